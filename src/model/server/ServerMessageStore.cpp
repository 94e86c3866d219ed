#include "model/server/ServerMessageStore.h"

#include "catalogue/TextLibrary.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

constexpr std::size_t MAX_TEXT_BYTES = 2048;

std::string withPoundSigns(std::string text) {
    constexpr std::string_view ENTITY = "&pound;";
    for (auto at = text.find(ENTITY); at != std::string::npos; at = text.find(ENTITY))
        text.replace(at, ENTITY.size(), "£");
    return text;
}

std::optional<ServerMessage> readMessage(const Json& entry) {
    using Store = ServerMessageStore;
    const auto text = [&entry](const char* key) { return asText(member(entry, key), MAX_TEXT_BYTES); };

    ServerMessage message{.id = asInt(member(entry, "id")).value_or(Store::NO_MESSAGE),
                          .type = text("type").value_or("")};
    if (message.id < 0)
        return std::nullopt;
    if (message.type == Store::MESSAGE_TYPE_BANNER) {
        message.url = text("url").value_or("");
        return message;
    }

    const bool promotion = message.type == Store::MESSAGE_TYPE_PROMO;
    const bool asks = promotion || message.type == Store::MESSAGE_TYPE_YESNO;
    const std::optional<std::string> body = text("message");
    if (!body || (!asks && message.type != Store::MESSAGE_TYPE_STANDARD))
        return std::nullopt;
    message.message = withPoundSigns(*body);
    if (asks) {
        message.link = text("link").value_or("");
        message.yesText = text("yes").value_or(TextLibrary::BUTTON_TITLE_YES);
        message.noText = text("no").value_or(TextLibrary::BUTTON_TITLE_NO);
    }
    if (promotion)
        message.title = text("title").value_or("");
    return message;
}

} // namespace

void ServerMessageStore::parseMessages(const Json& list) {
    messageContainer.clear();
    messageList.clear();
    for (const Json& entry : list) {
        if (const std::optional<ServerMessage> message = readMessage(entry)) {
            messageContainer.emplace(message->id, *message);
            messageList.insert(message->id);
        }
    }
}

int ServerMessageStore::getNextMessage() const {
    return messageList.empty() ? NO_MESSAGE : *messageList.begin();
}

const ServerMessage* ServerMessageStore::getMessageDetails(int id) const {
    const auto found = messageContainer.find(id);
    return found == messageContainer.end() ? nullptr : &found->second;
}

void ServerMessageStore::setShown(int id) {
    if (id == getNextMessage())
        messageList.erase(id);
}

} // namespace zumbary
