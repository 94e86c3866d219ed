/*
 * Turns the server's JSON list into typed message records and hands them out by ascending id. The
 * records stay in a map until the next list is parsed, while a separate set holds the ids not yet
 * shown. Marking a message as shown takes its id from the set alone, so its details can still be
 * fetched.
 */
#include "model/server/ServerMessageStore.h"

#include "catalogue/TextLibrary.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

constexpr std::size_t MAX_TEXT_BYTES = 2048;

// Each pass replaces one entity, and the sign put in cannot complete another, so the loop ends. A
// text of "&pound;5" becomes "£5".
std::string withPoundSigns(std::string text) {
    constexpr std::string_view ENTITY = "&pound;";
    for (auto at = text.find(ENTITY); at != std::string::npos; at = text.find(ENTITY))
        text.replace(at, ENTITY.size(), "£");
    return text;
}

std::optional<std::string> text(const Json& entry, const char* key) {
    return asText(member(entry, key), MAX_TEXT_BYTES);
}

// Fills what a question and a promotion share. Missing button texts fall back to the game's own
// yes and no, a missing link to an empty text.
template <class Record>
std::unique_ptr<Record> readQuestion(const Json& entry, const std::string& message) {
    auto question = std::make_unique<Record>();
    question->message = message;
    question->link = text(entry, "link").value_or("");
    question->yesText = text(entry, "yes").value_or(TextLibrary::BUTTON_TITLE_YES);
    question->noText = text(entry, "no").value_or(TextLibrary::BUTTON_TITLE_NO);
    return question;
}

// The fields that a type adds to the id. Null for an unknown type, and when the text is missing.
std::unique_ptr<BasicMessage> readRecord(const Json& entry, std::string_view type) {
    // Comes before the message is read, because a banner needs none.
    if (type == ServerMessageStore::MESSAGE_TYPE_BANNER) {
        auto banner = std::make_unique<BannerMessage>();
        banner->url = text(entry, "url").value_or("");
        return banner;
    }

    const std::optional<std::string> body = text(entry, "message");
    if (!body)
        return nullptr;
    const std::string message = withPoundSigns(*body);
    if (type == ServerMessageStore::MESSAGE_TYPE_STANDARD) {
        auto standard = std::make_unique<StandardMessage>();
        standard->message = message;
        return standard;
    }
    if (type == ServerMessageStore::MESSAGE_TYPE_YESNO)
        return readQuestion<YesNoMessage>(entry, message);
    if (type == ServerMessageStore::MESSAGE_TYPE_PROMO) {
        auto promotion = readQuestion<PromoMessage>(entry, message);
        promotion->title = text(entry, "title").value_or("");
        return promotion;
    }
    return nullptr;
}

} // namespace

void ServerMessageStore::parseMessages(const Json& list) {
    messageContainer.clear();
    messageList.clear();
    for (const Json& entry : list) {
        const int id = asInt(member(entry, "id")).value_or(NO_MESSAGE);
        const std::string type = text(entry, "type").value_or("");
        std::unique_ptr<BasicMessage> record = readRecord(entry, type);
        if (id < 0 || !record)
            continue;
        record->id = id;
        record->type = type;
        // With a repeated id the first entry is kept, as emplace leaves an existing key alone.
        messageContainer.emplace(id, std::move(record));
        messageList.insert(id);
    }
}

int ServerMessageStore::getNextMessage() const {
    return messageList.empty() ? NO_MESSAGE : *messageList.begin();
}

const BasicMessage* ServerMessageStore::getMessageDetails(int id) const {
    const auto found = messageContainer.find(id);
    return found == messageContainer.end() ? nullptr : found->second.get();
}

// With 3, 5 and 9 waiting, marking 5 does nothing until 3 has been marked.
void ServerMessageStore::setShown(int id) {
    if (id == getNextMessage())
        messageList.erase(id);
}

} // namespace zumbary
