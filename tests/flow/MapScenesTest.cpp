/*
 * Plays the scripted scenes of the map: the story and pointers for a new player, the celebration
 * of a completed island, and the scene for one that is short of honey. The tests write a save in
 * the state just before a scene, enter the map and follow the spoken lines, the open islands and
 * the profile. The ceremony flags in the profile start the scenes and are cleared when they end,
 * so tests wait on them. Two tests go further: one leaves the map at many moments of each scene,
 * the other resumes the celebration from the saves it leaves behind.
 */
#include "catalogue/TutorialLines.h"
#include "engine/display/Graveyard.h"
#include "engine/tween/TweenClock.h"
#include "flow/MapFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;
using namespace TextLibrary;

constexpr int HONEY = GLOBAL_HONEY_CAPACITY;
// What a full jar sells for, and so the exact rise in coins that a celebration with a sale must
// show.
constexpr int HONEY_PRICE = HONEY * HONEY_CONVERSION_RATES;

class MapScenesTest : public MapFixture {
protected:
    static int stage() { return player().GetTutorialSaveData().m_iActiveTutorialStage; }

    void prepareNewPlayer() {
        prepareSave([](ZumbaryPlayer& profile) { profile.GetTutorialSaveData() = {}; });
    }
    // The save as it is after the island's last level has filled the jar.
    void prepareCompletion(int island) {
        // The order matters: the check for completion succeeds only once the levels are won and
        // the honey is in. The coins are noted last, before the map has sold anything.
        prepareSave([this, island](ZumbaryPlayer& profile) {
            reachIsland(island);
            winLevels(island);
            profile.AddToGlobalHoney(HONEY);
            ASSERT_TRUE(profile.CheckIslandComplete(info(island).name));
            coinsBefore = profile.GetCoins();
        });
    }
    void enterLockedCeremony(int island) {
        prepareSave([=](ZumbaryPlayer&) { reachIsland(island), winLevels(island); });
        game().wait(1);
        // Raises the flag by hand, so the scene plays without a level being lost or won first.
        player().SetIslandLockedCeremony(true);
        enterMap();
    }
    // From the map to the results of an island's last level, with the others won.
    void winLastLevel(int island, int honey) {
        const int id = info(island).levelId(LEVELS_PER_ISLAND - 1);
        // Wins all the levels and then overwrites the last one as merely unlocked, so that it
        // alone is left to play. For island 4 that is level id 39, shown to the player as Level
        // 40.
        prepareSave([=](ZumbaryPlayer& profile) {
            reachIsland(island);
            winLevels(island);
            profile.GetLevelSaveData(id) = {.bUnlocked = true};
            profile.AddToGlobalHoney(honey);
        });
        startLevel(id, textLevel({". . . . . . R R"}));
        winLevel();
        openResults();
    }
    void expectLines(std::initializer_list<FixedText> lines) {
        for (const FixedText line : lines)
            expectText(line);
    }
    void waitOutCeremony() {
        // The flag falls when the ceremony is done. The two seconds after it let the map settle
        // before callers read it.
        ASSERT_TRUE(game().waitUntil([] { return !player().GetIslandCompleteCeremony(); }));
        game().wait(2);
    }

    // Set by prepareCompletion alone, and the base from which the sale of the honey is measured.
    int coinsBefore = 0;
};

TEST_F(MapScenesTest, ANewPlayerIsLedFromTheStoryToTheFirstLevel) {
    prepareNewPlayer();
    options.epochSeconds += 24 * 60 * 60;
    enterMap();
    for (const FixedText line : TUTORIAL_SPEECHBUBBLE_INTRO_TEXT) {
        expectText(line);
        // The map stays hidden for as long as the story is being told.
        EXPECT_FALSE(showsName("mapWorld"));
    }
    // The reward waits for a dialog that is in its way.
    play("key menu\n wait 10\n tap @CloseButton\n tap \"Collect\"");
    EXPECT_EQ(stage(), TUTORIAL_STAGE_01_MAP);
    expectText(TUTORIAL_SPEECH_MAP_TEXT_01);
    play("expect @islandPointer");
    EXPECT_EQ(textOf("mapCoins"), std::to_string(player().GetCoins()));

    // Nothing leads astray: not a drag, the shop, the settings or the sea.
    const Point before = world().position();
    play("drag 600 700 200 700 0.2\n tap 680 950\n tap 385 975\n wait 1");
    EXPECT_EQ(world().position(), before);
    EXPECT_FALSE(controller().overlay());
    // The tap at 20, 150 is on open sea. It must not zoom out here, or the medal tapped next would
    // be gone.
    play("tap @land1\n expect @medalPointer\n tap 20 150\n wait 1");
    EXPECT_FALSE(showsName("islandPointer"));
    play("tap @level0\n expect \"Level 1\"");
}

TEST_F(MapScenesTest, TapsHurryTheStoryAndAnUnfinishedOneIsToldAgain) {
    prepareNewPlayer();
    enterMap();
    expectText(TUTORIAL_SPEECH_INTRO_TEXT_05);
    // Breaks off in mid-story. The stage is not yet saved as told, so the next visit begins the
    // story again.
    game().restart();
    enterMap();
    // An estimate and not a clock: each round counts 0.2 for a tap and its wait of 0.15. The limit
    // ends the loop even if the story never does, and the check after it tells the two cases
    // apart.
    double seconds = 0;
    for (; showsName("story") && seconds < 15; seconds += 0.2)
        play("tap 300 300\n wait 0.15");
    EXPECT_LT(seconds, 15);
    EXPECT_EQ(stage(), TUTORIAL_STAGE_01_MAP);

    // Once told, it is not told again; and a player who taps the island at once needs no arrow.
    game().restart();
    enterMap();
    expectText(TUTORIAL_SPEECH_MAP_TEXT_01);
    play("tap @land1");
    EXPECT_FALSE(game().waitUntil([this] { return showsName("islandPointer"); }, 5));
    EXPECT_TRUE(showsName("medalPointer"));
}

TEST_F(MapScenesTest, TheStoryWaitsForALoginAndGivesWayToAnAccountThatHasSeenIt) {
    prepareNewPlayer();
    enterMap();
    initialFBLogin = true;
    game().wait(30);
    EXPECT_FALSE(showsName("Tut_Char_Boss"));
    // Stands in for the progress that an account brings with it. The story must then close without
    // setting the stage back to its own end.
    player().GetTutorialSaveData().m_iActiveTutorialStage = TUTORIAL_STAGE_03_LEVEL;
    initialFBLogin = false;
    game().wait(30);
    EXPECT_FALSE(showsName("story"));
    EXPECT_EQ(stage(), TUTORIAL_STAGE_03_LEVEL);
    EXPECT_TRUE(showsName("mapWorld"));
}

TEST_F(MapScenesTest, WinningAnIslandSellsItsHoneyAndOpensTheNext) {
    winLastLevel(3, HONEY);
    // Noted after the win but before Next, so that only the sale of the honey lies between this
    // and the later balance.
    const int coins = player().GetCoins() + HONEY_PRICE;
    play("tap \"Next\"");
    expectText(MAP_ISLAND_COMPLETE_01);
    // Island 4 is still shut while the first line is spoken. Island 11 is open because it begins
    // the other road.
    EXPECT_THAT(openIslands(), ElementsAre(1, 2, 3, 11));
    EXPECT_FALSE(showsName("shopButton"));

    const Point before = world().position();
    play("tap @land3\n drag 600 700 200 700 0.2");
    expectLines({MAP_ISLAND_COMPLETE_02, MAP_ISLAND_COMPLETE_03});
    EXPECT_EQ(world().position(), before);
    EXPECT_EQ(textOf("mapCoins"), std::to_string(coins));
    EXPECT_EQ(player().GetGlobalHoney(), 0);

    // The quickest of players zooms in just as the island rebuilds its ring.
    ASSERT_TRUE(game().waitUntil([this] { return world().island("island4").IsUnlocked(); }));
    // Looks the land up and taps it at once, with no wait after the unlocking, to hit the moment
    // when the ring is being rebuilt.
    game().tap(findOnScreen(game().stage(), Target::named("land4")).at(0).area.centre());
    play("tap @level30\n expect \"Level 31\"");
    EXPECT_TRUE(showsName("shopButton"));
}

TEST_F(MapScenesTest, AnIslandShortOfHoneyStaysShutAndFriendsMayBeAsked) {
    winLastLevel(4, 10);
    play("tap \"Next\"");
    expectLines({MAP_ISLAND_FAIL_01, MAP_ISLAND_FAIL_02});
    EXPECT_TRUE(waitForDialog(OVERLAY_ISLANDTICKET));
    EXPECT_THAT(openIslands(), ElementsAre(1, 2, 3, 4, 11));
    // At least, not exactly: the level just played may have added honey to the 10 that were there.
    EXPECT_GE(player().GetGlobalHoney(), 10);
    // The failed island itself stays playable after the scene.
    play("tap @CloseButton\n tap @land4\n tap @level39\n expect \"Level 40\"");
    EXPECT_FALSE(player().GetIslandLockedCeremony());
}

TEST_F(MapScenesTest, TapsHurryBenAndOnTheLastIslandNobodyIsAsked) {
    enterLockedCeremony(15);
    for (int taps = 0; taps < 16; ++taps)
        play("tap 20 150\n wait 0.1");
    EXPECT_FALSE(player().GetIslandLockedCeremony());
    // Gives the ticket dialog a second to appear. Island 15 is the last, so there is no next one
    // to ask friends for.
    EXPECT_FALSE(game().waitUntil([this] { return controller().overlay() != nullptr; }, 1));
    EXPECT_THAT(game().texts(), Each(AllOf(Ne(MAP_ISLAND_FAIL_01.str()), Ne(MAP_ISLAND_FAIL_02.str()))));
    EXPECT_FALSE(showsName("Tut_Char_BKBill"));
}

TEST_F(MapScenesTest, AfterTheLastExtraIslandVavivPointsToHerGift) {
    prepareCompletion(13);
    enterMap();
    expectLines({QUEEN_B_UNLOCK_MESSAGE_03, QUEEN_B_UNLOCK_MESSAGE_04});
    // One tap must bring the next line in less than a second, where it would otherwise take its
    // time.
    game().tap(OPEN_SEA);
    EXPECT_LT(secondsUntil([this] { return showsText(QUEEN_B_UNLOCK_MESSAGE_05); }), 1);
    play("expect @shopPointer\n tap @shopButton");
    EXPECT_TRUE(waitForDialog(OVERLAY_SHOP));
    EXPECT_FALSE(showsName("shopPointer"));
    EXPECT_FALSE(player().GetIslandCompleteCeremony());
    EXPECT_TRUE(player().GetPlayerSaveData().bCustomGear[CUSTOM_GEAR_08]);
}

TEST_F(MapScenesTest, AnIslandWonAfterPlayingOnFromAnotherIsTheOneCelebrated) {
    prepareSave([](ZumbaryPlayer& profile) {
        reachIsland(10);
        // Reaching island 10 has made it the active one, so this sets it back to island 9. The
        // ceremony must go by the island that was won and move on to island 14, since 11 to 13
        // belong to the extra road.
        profile.SetActiveIsland("island9");
        winLevels(10);
        profile.AddToGlobalHoney(HONEY);
        profile.CheckIslandComplete("island10");
    });
    enterMap();
    waitOutCeremony();
    EXPECT_EQ(player().GetActiveIsland(), "island14");
}

TEST_F(MapScenesTest, LeavingAtAnyMomentLeavesNothingRunning) {
    // Hides the map and gives whatever is still running 15 seconds to finish before it counts the
    // display objects and tweens that remain.
    const auto leaveAndCount = [this] {
        controller().screen()->hideMenu();
        game().wait(15);
        return std::pair{Graveyard::get().objectCount(), game().engine().tweens().count()};
    };
    enterMap();
    // The measure for all later counts: what remains after leaving a map on which no scene was
    // started.
    const auto leftAtRest = leaveAndCount();

    const std::function<void()> scenes[]{
        [] { player().GetTutorialSaveData().m_iActiveTutorialStage = TUTORIAL_STAGE_00_INTRO; },
        [] { player().GetTutorialSaveData().m_iActiveTutorialStage = TUTORIAL_STAGE_01_MAP; },
        [] { completeIsland(1), player().SetIslandCompleteCeremony(true); },
        [] { player().SetIslandLockedCeremony(true); },
        [] {},
    };
    for (const auto& prepareScene : scenes) {
        // Steps finely at first and coarsely later: 0.1, 0.5 and so on to 2.9, then 3.3, 4.4 and
        // on to 14.3.
        for (double moment = 0.1; moment < 15; moment += moment < 3 ? 0.4 : 1.1) {
            // Each round undoes what the last one left in the profile. This has to come before
            // prepareScene, which then sets only what its scene needs.
            player().GetTutorialSaveData().m_iActiveTutorialStage = TUTORIAL_COMPLETED;
            player().SetActiveIsland("island1");
            player().SetIslandCompleteCeremony(false);
            player().SetIslandLockedCeremony(false);
            prepareScene();
            controller().screen()->showMenu();
            game().wait(moment);
            // Has the map dragged shortly before it is left, so that its motion is covered along
            // with the scene.
            game().drag({600, 150}, {200, 150}, 0.1);
            if (controller().overlay())
                play("tap @CloseButton");
            const auto [objects, tweens] = leaveAndCount();
            ASSERT_EQ(objects, leftAtRest.first) << moment;
            ASSERT_LE(tweens, leftAtRest.second + 1) << "The screen controller's refresh apart, at " << moment;
        }
    }
}

// An island completed with a full jar, and the state that must follow however the ceremony was
// interrupted.
struct Completion {
    int island;
    // The island itself where no other follows, as with island 15.
    const char* activeAfterwards;
    bool sellsHoney;
    std::vector<int> open;
};

// Found by GoogleTest through the argument's namespace, and used to name the case in its messages
// instead of printing raw bytes.
void PrintTo(const Completion& completion, std::ostream* out) {
    *out << "island" << completion.island;
}

class InterruptedCeremonyTest : public MapScenesTest, public WithParamInterface<Completion> {};

TEST_P(InterruptedCeremonyTest, EndsAsAnUnbrokenOneDoes) {
    const Completion& completion = GetParam();
    prepareCompletion(completion.island);
    const std::string file = std::filesystem::directory_iterator(dataFolder().path())->path().filename();
    // Used for the unbroken run and for every resumed one. Because coinsBefore dates from the
    // preparation, honey sold twice or not at all shows up in the coins.
    const auto expectOutcome = [&] {
        waitOutCeremony();
        EXPECT_EQ(player().GetActiveIsland(), completion.activeAfterwards);
        EXPECT_EQ(openIslands(), completion.open);
        EXPECT_EQ(player().GetCoins(), coinsBefore + (completion.sellsHoney ? HONEY_PRICE : 0));
        EXPECT_EQ(player().GetGlobalHoney(), completion.sellsHoney ? 0 : HONEY);
    };

    // Every save that the app can leave behind, whether it is killed or closed.
    std::set<std::string> saves;
    enterMap();
    while (player().GetIslandCompleteCeremony()) {
        game().wait(0.2);
        // The first read is the file as a killed app would leave it, the second, after saveNow, as
        // a closed one would. The set keeps equal contents only once.
        saves.insert(dataFolder().read(file));
        player().saveNow();
        saves.insert(dataFolder().read(file));
    }
    expectOutcome();
    // With a single save there would be no difference between stages of the ceremony to resume
    // from.
    ASSERT_GE(saves.size(), 2U);

    for (const std::string& save : saves) {
        // The game has to be down before the file is replaced, or it could write its own state
        // over it.
        game().quit();
        dataFolder().write(file, save);
        game().restart();
        enterMap();
        expectOutcome();
    }
}

// Covers a plain step on the main road, the jump from 10 to 14, the extra road, where the honey is
// kept, and the end of the main road. Islands 1 and 11 are open in every case.
INSTANTIATE_TEST_SUITE_P(Islands, InterruptedCeremonyTest,
                         Values(Completion{1, "island2", true, {1, 2, 11}},
                                Completion{10, "island14", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14}},
                                Completion{11, "island12", false, {1, 11, 12}},
                                Completion{15, "island15", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15}}));

} // namespace
} // namespace zumbary
