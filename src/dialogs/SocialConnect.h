// A dialog's way to a linked account: it logs the player in to the social network, asks the screen
// controller to link the profile, and tells the dialog how that ended. It shows the message of a
// failure itself. A link that was given up for want of an answer ends a second time if one comes after
// all. Nothing of it goes on once the dialog is gone.
//
//     SocialConnect m_connect{*this, [this](SocialConnect::Result result) { ... }};
#pragma once

#include "ui/Poll.h"

#include <optional>

namespace zumbary {

class DisplayObject;

class SocialConnect final {
public:
    enum class Result {
        Linked,
        Retrieved, // Linked, to an account that existed and is now merged into the profile.
        Declined,  // The player did not want that account.
        Failed,
    };

    static constexpr double LINK_INTERVAL = 0.5;

    // Seconds until the first look at the login, and from its success to the first look at the link.
    struct Pace {
        double login = 0;
        double link = 0;
    };
    static constexpr Pace USUAL_PACE{.login = Poll::USUAL_INTERVAL, .link = 0};

    SocialConnect(DisplayObject& host, std::function<void(Result)> onEnded, Pace pace = USUAL_PACE);

    static bool isLinked(Result result) { return result == Result::Linked || result == Result::Retrieved; }

    // Replaces an attempt that is under way. `onLoggedIn` is called between the login and the link.
    void start(Callback onLoggedIn = {});

private:
    static std::optional<Result> linkResult();
    void link();
    void end(Result result);

    DisplayObject& m_host;
    std::function<void(Result)> m_onEnded;
    Pace m_pace;
    Poll m_login;
    Poll m_link;
};

} // namespace zumbary
