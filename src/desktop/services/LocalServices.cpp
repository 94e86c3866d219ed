/*
 * Plays the outside services from one JSON file and a few flags. Each request is logged at once,
 * and where an answer is due it goes through `later`, which hands it to the platform as the
 * completion of an empty job. Social answers all end at the one listener given to `initialise`,
 * while sharing and signing in call back the function that came with the request. Pending social
 * and sign-in answers hold a plain pointer to this object, so it must outlive them.
 */
#include "desktop/services/LocalServices.h"

#include "desktop/system/DiskFiles.h"

#include <nlohmann/json.hpp>

namespace zumbary {

namespace {

using nlohmann::json;

// An id may be written as a text or as a number.
std::string readId(const json& person) {
    // The number 200 and the text "200" both give 200. A missing id, or one of another kind such
    // as 1.5, throws a JSON exception, which the constructor turns into its own message.
    const json& id = person.at("id");
    return id.is_number_integer() ? id.dump() : id.get<std::string>();
}

// Quoted and escaped, so that whatever a text holds, it stays on its line of the log.
std::string describe(const json& value) {
    // The -1 keeps the value on one line, and a line break within a text is written as an escape.
    // Bytes that are not valid UTF-8 are replaced, where the default would be to throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

LocalServices::LocalServices(Platform& platform, const std::filesystem::path& file) : m_platform(platform) {
    try {
        const json player = json::parse(readFile(file));
        m_id = readId(player);
        m_name = player.at("name").get<std::string>();
        // A file without "friends" is accepted and gives an empty list.
        for (const json& person : player.value("friends", json::array()))
            m_friends.push_back(readId(person));
    } catch (const json::exception&) {
        throw std::runtime_error(file.string() +
                                 R"( must be JSON with "id", "name" and "friends", a list of "id" and "name")");
    }
}

void LocalServices::later(std::function<void()> answer) {
    m_platform.runInBackground([] {}, std::move(answer));
}

// The data moves into the answer because the caller's copy is gone by the time it runs. The
// listener is looked up only then, so a newer one would receive it.
void LocalServices::report(SocialReport kind, SocialData data) {
    later([this, kind, data = std::move(data)] { m_listener(kind, data); });
}

// Whether the player is logged in is decided when the request is made, not when the answer
// arrives. A request made right after `authenticate`, before its answer, therefore fails.
void LocalServices::answerRequest(SocialData data) {
    if (m_authenticated)
        report(SocialReport::RequestAnswered, std::move(data));
    else
        report(SocialReport::RequestFailed);
}

void LocalServices::finishDialog(SocialData data) {
    if (m_authenticated)
        report(SocialReport::DialogFinished, std::move(data));
    else
        report(SocialReport::DialogFailed);
}

// Until this is called, reports go to the member's default, which does nothing.
void LocalServices::initialise(const std::string&, Listener listener) {
    m_listener = std::move(listener);
}

void LocalServices::authenticate(const std::string& readPermissions) {
    m_platform.log("social: login " + describe(readPermissions));
    later([this] {
        // Set before the listener is told, so that it can request the profile from within the
        // call.
        m_authenticated = true;
        m_listener(SocialReport::LoginSucceeded, {});
    });
}

void LocalServices::logout() {
    m_platform.log("social: logout");
    // Takes effect at once, so requests made before the listener hears of the logout already fail.
    m_authenticated = false;
    report(SocialReport::LoggedOut);
}

void LocalServices::requestProfile() {
    m_platform.log("social: profile");
    answerRequest({.id = m_id, .name = m_name});
}

// The choice of players only is ignored, and the whole list is sent either way.
void LocalServices::requestFriends(bool) {
    m_platform.log("social: friends");
    answerRequest({.friends = m_friends});
}

void LocalServices::showFeedDialog(const FeedPost& post) {
    // The braces make a JSON array, so the six texts are logged in this order within one pair of
    // brackets.
    m_platform.log("social: post " +
                   describe({post.name, post.caption, post.message, post.description, post.link, post.picture}));
    finishDialog({});
}

void LocalServices::showRequestDialog(const Invitation& invitation) {
    m_platform.log("social: request " + describe(invitation.title) + ' ' + describe(invitation.message) + " to " +
                   describe(m_friends));
    // Without a login the invitation is still logged, but the listener hears that the dialog
    // failed.
    finishDialog({.to = m_friends});
}

void LocalServices::show(const std::string& text, std::function<void(ShareReport)> done) {
    m_platform.log("share sheet: " + describe(text));
    later([done = std::move(done)] { done(ShareReport::Finished); });
}

void LocalServices::signIn(std::function<void(bool)> done) {
    m_platform.log("game service: sign in");
    later([this, done = std::move(done)] {
        // Separate from the social login: neither flag affects the other.
        m_signedIn = true;
        done(true);
    });
}

void LocalServices::unlockAchievement(const std::string& id) {
    m_platform.log("game service: unlock " + describe(id));
}

void LocalServices::submitScore(const std::string& leaderboardId, double score) {
    m_platform.log("game service: score " + describe(score) + " on " + describe(leaderboardId));
}

// The key stays out of the log.
void LocalServices::beginTracking(const std::string&) {
    m_platform.log("analytics: begin");
}

void LocalServices::endTracking() {
    m_platform.log("analytics: end");
}

void LocalServices::setUser(const std::string& id) {
    m_platform.log("analytics: user " + describe(id));
}

void LocalServices::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // Starts as an object so that an event without parameters is logged as {} and not as null.
    json values = json::object();
    // Each value becomes JSON of the type it holds, so numbers stay unquoted. The object sorts its
    // keys, so the log shows them in that order.
    for (const auto& [key, value] : parameters)
        values[key] = std::visit([](const auto& held) { return json(held); }, value);
    m_platform.log("analytics: " + name + ' ' + describe(values));
}

} // namespace zumbary
