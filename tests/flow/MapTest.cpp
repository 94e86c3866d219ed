/*
 * Tests the map under the finger: which medals, islands and controls answer, how drags and flings
 * move it, and how it takes in the saved profile. A typical test writes a save, enters the map,
 * lets it come to rest and compares positions on the stage before and after a gesture. The
 * gestures are built in the fixture from single touches and frames, because the speed and the
 * moment of lifting decide what the map does. The test at the end covers the spacing of points on
 * a circle by itself.
 */
#include "flow/MapFixture.h"
#include "gateway/TestGateway.h"
#include "map/GetCirclePoints.h"
#include "model/server/ServerQuery.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

using namespace testing;
using namespace Constants;

class MapTest : public MapFixture {
protected:
    void enterAt(int island) {
        prepareSave([=](ZumbaryPlayer&) { reachIsland(island); });
        enterMap();
        // Lets the entry finish, so that positions measured afterwards hold still.
        game().wait(3);
    }
    void swipe(double distance) {
        game().drag({384, 150}, {384 + distance, 150}, 0.2);
        game().wait(1);
    }
    // Moves the finger at an even pace and leaves it down.
    void pull(Point from, Point by, int frames) {
        game().touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame) {
            // Reckoned from the start each time, so that no rounding adds up and the last frame
            // lies exactly at from + by. The cast keeps the division from being done in whole
            // numbers.
            m_finger = from + by * (double(frame) / frames);
            game().touch(TouchPhase::Moved, m_finger);
            game().step();
        }
    }
    void lift() {
        game().touch(TouchPhase::Ended, m_finger);
        game().wait(3);
    }
    // How far the map has moved once it is at rest again.
    Point travelOf(Point by, int frames, double restBeforeLifting) {
        const Point before = world().position();
        pull({384, 500}, by, frames);
        // A rest takes the speed out of the drag. With 0 the finger leaves while the map is still
        // moving.
        game().wait(restBeforeLifting);
        lift();
        return world().position() - before;
    }
    // Throws if nothing of that name is on screen, which fails the test.
    Rect areaOf(std::string name) { return findOnScreen(game().stage(), Target::named(std::move(name))).at(0).area; }

private:
    // Where pull left the finger, so lift must follow a pull.
    Point m_finger;
};

TEST_F(MapTest, MedalsShowEachLevelsStateAndOnlyAnOpenOneLeadsOn) {
    prepareSave([](ZumbaryPlayer& profile) {
        reachIsland(14);
        // The medal's value doubles as the level's offset: bronze, silver and gold fall on levels
        // 130, 131 and 132. Level 133 is then open and 134 still locked.
        for (const int medal : {PLAYER_PERFORMANCE_BRONZE, PLAYER_PERFORMANCE_SILVER, PLAYER_PERFORMANCE_GOLD})
            profile.GetLevelSaveData(130 + medal) = {
                .bCompleted = true, .bUnlocked = true, .iHighScore = 100, .iPerformanceRank = medal};
        profile.UnlockLevel("island14", 3);
    });
    enterMap();
    game().wait(3);
    const std::array icons{"HiveIconBronze", "HiveIconSilver", "HiveIconGold", "HiveIcon", "HiveIconSlot"};
    for (int index = 0; index < std::ssize(icons); ++index)
        EXPECT_EQ(areaOf(icons[index]), areaOf("level" + std::to_string(130 + index))) << icons[index];
    // Three of ten levels are won, with scores of 100 that add up to 300. Level id 134 is shown as
    // 105, because the 30 extra levels are left out of the count. The open level, 104, shows no
    // number.
    EXPECT_THAT(game().texts(), AllOf(IsSupersetOf({"Honey Falls 3/10", "105", "110", "300"}), Not(Contains("104"))));

    // Neither a tap on a locked level nor a drag that begins on the open one and ends 200 below it
    // may open the dialog.
    play("tap @level134");
    const Point open = areaOf("level133").centre();
    game().drag(open, open + Point{0, 200}, 0.2);
    game().wait(1);
    EXPECT_FALSE(controller().overlay());

    // A second finger, lifted after the dialog has opened, must not change the level behind its back.
    const Point other = areaOf("level130").centre();
    game().touch(TouchPhase::Began, other, 1);
    game().tap(open);
    game().touch(TouchPhase::Ended, other, 1);
    expectText("Level 104");
    EXPECT_EQ(LevelData::RetInstance().iActiveLevel, 133);
    EXPECT_EQ(player().GetPlayerSaveData().sLastPlayedIsland, "island14");
}

TEST_F(MapTest, CompleteIslandsOpenTheNextAndGoldOnesEarnAchievements) {
    enterMap();
    EXPECT_THAT(openIslands(), ElementsAre(1, 11));
    EXPECT_EQ(player().GetActiveIsland(), "island1");

    prepareSave([](ZumbaryPlayer& profile) {
        for (const int island : {1, 11, 12, 13})
            completeIsland(island);
        // A name that matches no island must not keep the map from opening.
        profile.SetActiveIsland("no island");
    });
    enterMap();
    // Island 14 opens because 13 is complete, even though island 10 is not.
    EXPECT_THAT(openIslands(), ElementsAre(1, 2, 11, 12, 13, 14));
    EXPECT_FALSE(achieved(AchievementRef::Golden_Touch));

    prepareSave([](ZumbaryPlayer& profile) {
        for (const IslandInfo& island : ISLAND_DATA)
            winLevels(island.number, island.dlc ? PLAYER_PERFORMANCE_BRONZE : PLAYER_PERFORMANCE_GOLD);
        // Level 149 is the last of island 15. This one silver medal is enough to hold back
        // Fort_Knox, but not Golden_Touch, which the other gold islands earn.
        profile.GetLevelSaveData(149).iPerformanceRank = PLAYER_PERFORMANCE_SILVER;
    });
    enterMap();
    EXPECT_TRUE(achieved(AchievementRef::Golden_Touch));
    EXPECT_FALSE(achieved(AchievementRef::Fort_Knox));

    // Makes the main road gold throughout. The extra islands keep their bronze, so they do not
    // count for Fort_Knox.
    prepareSave([](ZumbaryPlayer&) { winLevels(15, PLAYER_PERFORMANCE_GOLD); });
    enterMap();
    EXPECT_TRUE(achieved(AchievementRef::Fort_Knox));
}

TEST_F(MapTest, SwipesGoFromNeighbourToNeighbourButNotOnToALockedIsland) {
    enterAt(2);
    EXPECT_TRUE(showsName("mapHoneyJar"));
    // Each pair is a distance and the island that must be active afterwards. The first swipe stays
    // at island 2 because 3 is locked, and the second 300 stays at 11 because 12 is.
    const std::pair<double, const char*> swipes[]{
        {-300, "island2"}, {380, "island1"}, {300, "island11"}, {300, "island11"}, {-300, "island1"}};
    for (const auto& [distance, island] : swipes) {
        swipe(distance);
        EXPECT_EQ(player().GetActiveIsland(), island) << distance;
        EXPECT_TRUE(zoomedIn());
    }
    game().wait(2);
    EXPECT_TRUE(showsName("level0"));
    EXPECT_NEAR(areaOf("land1").centre().x, 384, 1);
    EXPECT_NEAR(areaOf("rudu").centre().x, areaOf("land1").right(), 50);
    EXPECT_FALSE(showsName("mapHoneyJar")) << "A complete island collects no honey";
}

TEST_F(MapTest, TapsZoomOutAndInButNotOnALockedIslandNorDuringAZoom) {
    enterAt(1);
    zoomOut();
    EXPECT_FALSE(showsName("level0"));
    EXPECT_TRUE(showsName("PathMarker"));
    play("tap @land2\n tap @QuestSignpost\n tap \"Country\"\n wait 1");
    EXPECT_FALSE(zoomedIn());

    play("tap @land1");
    // Put down while the map is zooming in and lifted after that. If this counted as a tap on the
    // sea, the map would zoom out again.
    game().touch(TouchPhase::Began, OPEN_SEA);
    game().wait(3);
    game().touch(TouchPhase::Ended, OPEN_SEA);
    game().wait(1);
    EXPECT_TRUE(zoomedIn());
    EXPECT_TRUE(showsName("level0"));
    EXPECT_FALSE(showsName("PathMarker"));
}

// The scenery covers most of the land; where it stands out over the water it is still no sea.
TEST_F(MapTest, TheSceneryTakesTapsForTheLandItCoversButNotForTheSea) {
    enterAt(1);
    zoomOut();
    // The middle of where the land and the scenery overlap. The check after it makes sure that the
    // tap does not land on the house instead.
    const Point onLand = areaOf("land1").intersection(areaOf(ISLAND_COUNTRY)).centre();
    ASSERT_FALSE(areaOf("House").contains(onLand));
    game().tap(onLand);
    game().wait(1);
    ASSERT_TRUE(zoomedIn());

    // Measured again because zooming in has moved everything. The point lies a tenth in from the
    // left and halfway between the two upper edges: with the scenery's at 100 and the land's at
    // 200, at 150, so above the land.
    const Rect scenery = areaOf(ISLAND_COUNTRY);
    const Point overWater{scenery.x + scenery.width / 10, (scenery.y + areaOf("land1").y) / 2};
    ASSERT_FALSE(areaOf("House").contains(overWater));
    game().tap(overWater);
    game().wait(1);
    EXPECT_TRUE(zoomedIn());
}

TEST_F(MapTest, TheMapFollowsADragAndFliesOnOnlyIfLetGoInMotion) {
    enterAt(5);
    zoomOut();
    // 200 over 100 frames is 2 a frame, too little to count as a drag. The next one is quick
    // enough but goes straight down.
    EXPECT_EQ(travelOf({-200, 0}, 100, 0), Point{}) << "too slow";
    EXPECT_EQ(travelOf({0, 100}, 5, 0), Point{}) << "not sideways";

    // At 20 a frame the map follows, and after the rest it stays exactly where the finger left it.
    const Point rested = travelOf({-200, 50}, 10, 0.5);
    EXPECT_NEAR(rested.x, -200, 0.5);
    EXPECT_NEAR(rested.y, 50, 0.5);
    const Point flung = travelOf({200, -50}, 10, 0);
    // Well past the 200 of the drag itself. Only the sideways motion carries on; the height stays
    // where the finger put it.
    EXPECT_GT(flung.x, 350);
    EXPECT_NEAR(flung.y, -50, 0.5);
    EXPECT_FALSE(zoomedIn());
}

TEST_F(MapTest, ASecondFingerDoesNotSteerAndLosingTheFirstIsNoTap) {
    enterAt(1);
    zoomOut();
    const Point land = areaOf("land1").centre();
    const Point before = world().position();
    // This finger comes first and stays down, so the drag that follows is the second one. Going to
    // the background then ends the touch, which must not be taken for a tap on the land.
    game().touch(TouchPhase::Began, land, 1);
    game().drag({600, 700}, {200, 700}, 0.2);
    play("background\n foreground\n wait 1");
    EXPECT_EQ(world().position(), before);
    play("tap @land1\n wait 1");
    EXPECT_TRUE(zoomedIn());
}

TEST_F(MapTest, TheMapResistsAtItsEndsAndComesBackWithinThem) {
    enterAt(1);
    zoomOut();
    for (const auto& [direction, outerLand] : {std::pair{-1, "land15"}, std::pair{1, "land12"}}) {
        // More flings than it takes to reach the end, so the last ones press against it. Each
        // position passed on the way must also keep within the limit on draw calls.
        for (int fling = 0; fling < 8; ++fling) {
            travelOf({direction * 350.0, 0}, 4, 0);
            game().engine().render(Redraw::Always);
            EXPECT_LE(game().stage().drawCalls(), 25);
        }
        EXPECT_NEAR(areaOf(outerLand).x, 250, 0.5);

        const Point bound = world().position();
        pull({384, 500}, {direction * 360.0, 0}, 60);
        // Past the end the map gives way by only a quarter of the pull: 360 moves it about 90.
        // Multiplying by the direction makes the distance positive at both ends.
        EXPECT_NEAR((world().x() - bound.x) * direction, 360 / 4.0, 15);
        lift();
        EXPECT_NEAR(world().x(), bound.x, 0.5);
    }
    travelOf({-200, 500}, 20, 0);
    EXPECT_NEAR(world().y(), 200, 0.5);
}

TEST_F(MapTest, EachControlOpensItsDialogAndTheBarKeepsUp) {
    enterAt(1);
    EXPECT_EQ(textOf("inboxCount"), "1") << "the welcome";
    const std::pair<const char*, FixedText> controls[]{{"awardsButton", OVERLAY_ACHIEVEMENTS},
                                                       {"settingsButton", OVERLAY_OPTIONS},
                                                       {"shopButton", OVERLAY_SHOP},
                                                       {"inboxButton", OVERLAY_GIFT},
                                                       {"plusButton", OVERLAY_NEEDCOINS}};
    for (const auto& [control, dialog] : controls) {
        game().tap(Target::named(control));
        EXPECT_TRUE(waitForDialog(dialog)) << control;
        // Changes the balance behind the open dialog, so the bar has to show the new sum once the
        // dialog is closed.
        const int coins = player().UpdateCoins(-100);
        play("tap @CloseButton\n wait 4");
        EXPECT_EQ(textOf("mapCoins"), std::to_string(coins));
        EXPECT_TRUE(zoomedIn());
    }
}

TEST_F(MapTest, ADamagedQueuedQueryCostsTheSaveNothingElse) {
    prepareSave([](ZumbaryPlayer& profile) {
        reachIsland(2);
        profile.GetPlayerSaveData().iCoins = 777;
        // Puts a query into the queue, so that there is a first entry for the damaged one to be
        // inserted after.
        ServerQuery::sendUpdateLevelScore(3, 900);
    });
    const char* copies[] = {"ZumbaryKerfleShared.json", "ZumbaryKerfleShared.previous.json"};
    const Json queue = Json::parse(dataFolder().read(copies[0]))["paServerQueries"];
    // Both copies are damaged in the same way, so the game cannot get round the bad entry by
    // loading the other.
    for (const char* copy : copies) {
        Json save = Json::parse(dataFolder().read(copy));
        save["paServerQueries"].insert(save["paServerQueries"].begin() + 1, R"({"query": "currencyEarned"})"_json);
        dataFolder().write(copy, save.dump());
    }

    enterMap();
    game().wait(3);

    EXPECT_EQ(textOf("mapCoins"), "777");
    EXPECT_EQ(player().GetActiveIsland(), "island2");
    EXPECT_THAT(logged("Dropped"), ElementsAre(HasSubstr(R"({"query":"currencyEarned"})")));
    std::vector<std::string> kinds;
    for (const Query& query : player().getServerQueries())
        kinds.push_back(query.query);
    // Entering the map may add queries of its own, so there may be more, but the old ones must
    // come first and in their order. The assertion also keeps the index below within range.
    ASSERT_GE(kinds.size(), queue.size());
    for (std::size_t i = 0; i < queue.size(); ++i)
        EXPECT_EQ(kinds[i], queue[i]["query"]) << i;
}

TEST_F(MapTest, FacesStandAtTheirLevelsAndFanOutWhenTouched) {
    TestGateway gateway;
    gateway.misbehave(TestGateway::EVERY_METHOD, TestGateway::Fault::Refuse);
    options.game.gateway = gateway.url();
    prepareSave([](ZumbaryPlayer& profile) {
        // Five friends at level 0, more than are shown there, and a sixth alone at level 4.
        for (const char* id : {"1", "2", "3", "4", "5"})
            profile.addFriendProgress(id, 0, 0);
        profile.addFriendProgress("6", 4, 0);
    });
    enterAt(1);
    EXPECT_FALSE(showsName("friendFace")) << "not linked";

    prepareSave([](ZumbaryPlayer& profile) { profile.setFacebookID("100"); });
    enterMap();
    play("tap @CloseButton\n expect @playerFace\n wait 3");
    // Level 0 shows three of its five friends and level 4 its one.
    EXPECT_THAT(findOnScreen(game().stage(), Target::named("friendFace")), SizeIs(3 + 1));

    const Rect stacked = areaOf("faces0");
    play("tap @playerFace\n wait 1");
    // Stacked faces overlap. Wider than four single ones means that they have spread out.
    EXPECT_GT(areaOf("faces0").width, 4 * areaOf("playerFace").width);
    play("tap @playerFace\n wait 3.1");
    EXPECT_EQ(areaOf("faces0"), stacked);
    EXPECT_FALSE(controller().overlay());
    // The gateway is local to this test and goes before the fixture does, so the game has to stop
    // using it first.
    game().quit();
}

TEST(CirclePoints, AnOpenArcEndsOnItsLastPointUnlessAskedNotTo) {
    using namespace GetCirclePoints;
    // Four points over 180 degrees with both ends included lie 60 apart, so point 1 is at sin 60,
    // or 0.866, to the side and point 3 is opposite the start. Without the end they lie 45 apart,
    // and point 2 at 90 degrees has x = 1.
    EXPECT_NEAR(getPointsAroundCircumference(0, 0, 1, 4, 0, 180).at(1).x, -0.866, 0.001);
    EXPECT_NEAR(getPointsAroundCircumference(0, 0, 1, 4, 0, 180).at(3).y, -1, 0.001);
    EXPECT_NEAR(getPointsAroundCircumference(0, 0, 1, 4, 0, 180, COUNTERCLOCKWISE, false).at(2).x, 1, 0.001);
}

} // namespace
} // namespace zumbary
