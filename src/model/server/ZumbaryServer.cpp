#include "model/server/ZumbaryServer.h"

#include "model/profile/SaveFormat.h"
#include "model/profile/ZumbaryPlayer.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

constexpr FixedText SERVICE = "request.";

using Source = QueryKind::Argument::Source;

std::string argumentText(const QueryKind::Argument& argument, const Query& query) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    if (argument.source == Source::AccountId)
        return std::to_string(player.GetPlayerSaveData().iPlayerID);
    if (argument.source == Source::LastMessageId)
        return std::to_string(player.lastMessageReceived);
    const Query::Value& value = query.fields.at(argument.field);
    return argument.source == Source::Text ? std::get<std::string>(value) : jsonText(SaveFormat::toJson(value));
}

} // namespace

void ZumbaryServer::call(const Query& query, Responder responder) {
    const QueryKind& kind = *findQueryKind(query.query);
    std::vector<std::string> arguments;
    for (const QueryKind::Argument& argument : kind.arguments)
        if (argument.source != Source::None)
            arguments.push_back(argumentText(argument, query));
    m_connection.call(SERVICE + kind.method, arguments, std::move(responder));
}

void ZumbaryServer::log(const std::string& text) {
    m_connection.call(SERVICE + "log", {text});
}

} // namespace zumbary
