// The ground for flow tests that play a level, as a player who has been through every tutorial.
//
//     startLevel(textLevel({". . . . . . R R"})); // or startLevel(24) for one of the game's own
//     winLevel();                                 // or loseLevel(), or turn by turn with level()
//     openResults();
#pragma once

#include "board/TextLevel.h"
#include "flow/ShellFixture.h"
#include "level/GameController.h"
#include "level/screen/PlayScreen.h"
#include "model/levels/LevelData.h"
#include "playtest/driver/LevelPlayer.h"

namespace zumbary {

class LevelFixture : public ShellFixture {
protected:
    // Where a test's own board is put: a level like any other, in the middle of the first island.
    static constexpr int TEST_LEVEL = 4;

    LevelFixture() {
        prepareSave([](ZumbaryPlayer& player) {
            for (const TutorialFlag& flag : ACCOUNT_TUTORIAL_FLAGS)
                player.GetTutorialSaveData().*flag.shown = true;
        });
    }

    // Goes to the game screen, past the map and its dialog. The level may not have loaded yet.
    void openLevel(int id, const std::optional<ZumbaryLevel>& record = {}) {
        if (!Constants::bannerReady)
            enterMap();
        LevelData& levels = LevelData::RetInstance();
        if (record)
            const_cast<ZumbaryLevel&>(*levels.GetLevelData(id)) = *record;
        levels.setActiveLevel(id);
        requestMenu(controller(), Constants::MENU_GAME);
        m_level.emplace(game());
    }
    // These return as soon as the first flower can be fired.
    void startLevel(int id, const std::optional<ZumbaryLevel>& record = {}) {
        openLevel(id, record);
        ASSERT_TRUE(level().waitForTurn());
    }
    void startLevel(const ZumbaryLevel& record) { startLevel(TEST_LEVEL, record); }

    // These return as Rudu announces the end.
    void winLevel() { ASSERT_TRUE(level().playLevel()); }
    void loseLevel() { level().loseLevel(); }
    // Waits out the ending, and closes the list of new achievements if there is one.
    void openResults() {
        ASSERT_TRUE(game().waitUntil([this] { return controller().overlay() != nullptr; }));
        if (showsText(Constants::OVERLAY_SHAREACHIEVEMENTS))
            play("tap @CloseButton");
        expectText(TextLibrary::BUTTON_TITLE_REPLAY);
    }

    // Fires, and waits for the next flower or the end of the level.
    void shoot(double degrees = 0) {
        level().shoot(radians(degrees));
        level().waitForTurn();
    }

    // A row of red flowers and a target score that is out of reach.
    static ZumbaryLevel endlessLevel(int barSeconds = 180) {
        ZumbaryLevel record = quietLevel({"R R R R R R R R R R R R R"}, barSeconds);
        record.iWinCondition = WIN_CONDITION_TARGET_SCORE;
        record.iWinConditionValue = 1'000'000;
        return record;
    }
    // Without honey cells.
    static ZumbaryLevel quietLevel(const std::vector<std::string_view>& rows, int barSeconds = 180) {
        return {.StartingGrid = parseBoard(rows), .iMinHoneyCells = 0, .iMaxHoneyCells = 0, .iBarSpeed = barSeconds};
    }
    // By kind. The first three kinds that are owned fill the slots in order.
    void ownPowerUps(const std::array<int, Constants::NUM_POWERUPS>& stock) {
        prepareSave([&](ZumbaryPlayer& player) { player.GetPlayerSaveData().iPowerUps = stock; });
    }
    void chooseSwiping() {
        prepareSave(
            [](ZumbaryPlayer& player) { player.GetOptionsSaveData().inputMethodType = Constants::INPUT_METHOD_SWIPE; });
    }

    LevelPlayer& level() { return *m_level; }
    GameController& gameController() { return level().controller(); }
    PlayScreen& screen() { return gameController().screen(); }
    const Board& board() { return gameController().board(); }

    // Game time until the condition holds.
    double secondsUntil(const std::function<bool()>& condition, double patience = Playtest::PATIENCE) {
        int frames = -1;
        EXPECT_TRUE(game().waitUntil([&] { return ++frames, condition(); }, patience));
        return frames * HeadlessPlatform::FRAME_SECONDS;
    }
    static bool achieved(std::string_view ref) { return player().GetAchievementsSaveData(ref).bComplete; }
    // Of all sounds that can be heard now.
    bool hears(std::string_view sound) {
        return std::ranges::any_of(game().platform().audio().playing(), [&](const SilentAudio::Playing& playing) {
            return playing.name.ends_with("_" + std::string(sound) + ".mp3");
        });
    }

private:
    std::optional<LevelPlayer> m_level;
};

} // namespace zumbary
