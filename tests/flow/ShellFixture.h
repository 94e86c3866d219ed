// The ground for flow tests of the application around the screens: a player who is past the tutorial,
// and a way to the screen controller, from which requests can be made as a screen would make them.
#pragma once

#include "app/MenuController.h"
#include "catalogue/Constants.h"
#include "flow/FlowFixture.h"
#include "model/profile/DailyCheck.h"
#include "playtest/driver/Whereabouts.h"
#include "ui/LoadingBanner.h"
#include "ui/Requests.h"

namespace zumbary {

class ShellFixture : public FlowFixture {
protected:
    ShellFixture() { prepareSave(skipTutorial); }

    static void skipTutorial(ZumbaryPlayer& player) {
        player.GetTutorialSaveData().m_iActiveTutorialStage = Constants::TUTORIAL_COMPLETED;
        player.GetTutorialSaveData().m_bTutorialHoneyDrop = true;
        collectDailyReward();
    }
    static void collectDailyReward() {
        DailyCheck::checkLogin();
        DailyCheck::commitDayValue();
    }
    static ZumbaryPlayer& player() { return ZumbaryPlayer::RetInstance(); }
    static bool bannerUp() { return Constants::loadingBanner().visible(); }

    MenuController& controller() { return *screenController(game().stage()); }
    void waitForScreen(std::string_view menuRef) {
        ASSERT_TRUE(game().waitUntil([] { return !bannerUp(); }));
        ASSERT_EQ(controller().screen()->name(), menuRef);
    }
    void enterMap(const std::string& button = "playbutton") {
        game().tap(Target::named(button));
        waitForScreen(Constants::MENU_MAP);
    }
    void changeTo(std::string_view menuRef) {
        requestMenu(controller(), menuRef);
        waitForScreen(menuRef);
    }
    void expectText(std::string text) { game().expect(Target::text(std::move(text))); }
};

} // namespace zumbary
