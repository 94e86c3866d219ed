// The ground for a flow test: a save, touches, and what must show, on the whole game.
//
//     options.game.device = "iphone4";
//     prepareSave([](ZumbaryPlayer& player) { player.UpdateCoins(500); });
//     play(R"(tap "Play"
//             expect "Shop")");
//     EXPECT_EQ(ZumbaryPlayer::RetInstance().GetPlayerSaveData().iCoins, 1700);
//
// The game starts on first use, so set the options and the save before that. A script that fails ends
// the test, with its line and the texts on screen.
#pragma once

#include "model/profile/ZumbaryPlayer.h"
#include "playtest/driver/Playtest.h"

#include <gtest/gtest.h>

namespace zumbary {

class FlowFixture : public testing::Test {
protected:
    FlowFixture();

    // Changes the saved profile, or a new one, as an earlier run of the game might have. A game that is
    // running is quit first; the next use starts it again.
    void prepareSave(const std::function<void(ZumbaryPlayer&)>& change);
    // Switches the outside services' stand-ins on, from the JSON that `--social` takes.
    void useSocial(std::string_view json);

    Playtest& game();
    // Gives what the script printed.
    std::string play(std::string_view script);
    bool showsText(std::string text) { return game().shows(Target::text(std::move(text))); }
    bool showsName(std::string name) { return game().shows(Target::named(std::move(name))); }
    // The lines of this run's log that begin so.
    std::vector<std::string> logged(std::string_view start);

    const TempFolder& dataFolder() const { return m_dataFolder; }

    PlaytestOptions options;

private:
    TempFolder m_dataFolder;
    std::unique_ptr<Playtest> m_game;
};

} // namespace zumbary
