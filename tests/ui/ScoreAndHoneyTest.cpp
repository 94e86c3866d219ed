/*
 * Checks the score and honey displays of a level, the pop-up labels and the honey jar. A number is
 * read through shown(), while the honey's level is read from the clip rectangle that uncovers its
 * picture. Many checks compare the display with the total behind it, since the two may differ
 * while an animation runs or after a ceremony has emptied the display.
 */
#include "support/UiFixture.h"
#include "ui/GameScore.h"
#include "ui/HoneyJar.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;

class ScoreAndHoneyTest : public UiFixture {
protected:
    // The clip through which a widget's honey shows.
    static Rect meterOf(GameScore& score) { return *child(child(score, 0), 1).clipRect(); }
    static Rect goldOf(HoneyJar& jar) { return *child(jar, 1).clipRect(); }

private:
    // The children are found by their place, so a new layer in a widget shifts these indices. A
    // child that is not a Sprite makes the cast throw.
    static Sprite& child(Sprite& parent, int index) { return dynamic_cast<Sprite&>(parent.childAt(index)); }
};

TEST_F(ScoreAndHoneyTest, TheScoreCountsFromTheNumberOnScreen) {
    auto& score = tree().add<GameScore>();
    score.AddScore(100);
    // Just over half of the half-second count, so 100 points stand at 50.
    step(0.251);
    EXPECT_THAT(shown(score), Contains("50"));
    EXPECT_EQ(score.AddScore(150), 250);
    step(0.251);
    // The count goes from the 50 on screen to 250, and halfway is 150. Starting from the old total
    // of 100 would give 175.
    EXPECT_THAT(shown(score), Contains("150"));
    score.FinishAddScoreCeremony();
    step();
    EXPECT_THAT(shown(score), Contains("250"));
}

TEST_F(ScoreAndHoneyTest, TheCeremonyEmptiesTheDisplayButNotTheTotals) {
    auto& score = tree().add<GameScore>();
    score.AddScore(70, 0);
    score.AddHoney(30, 0);
    const double half = meterOf(score).width;
    score.AddHoney(45, 0);
    // 30 and 45 make 75, but the honey stops at 60, which is twice the first amount.
    EXPECT_DOUBLE_EQ(meterOf(score).width, 2 * half);

    score.EngGameCeremony(GameScore::CEREMONY_SCORE, 2);
    score.EngGameCeremony(GameScore::CEREMONY_HONEY, 1.5);
    wait(2.1);
    EXPECT_THAT(shown(score), ElementsAre("ScoreBar", "0"));
    EXPECT_EQ(score.GetScore(), 70);
    EXPECT_EQ(score.GetHoney(), 60);
}

TEST_F(ScoreAndHoneyTest, EachResetStopsTheMeterAndAsksWhetherHoneyCounts) {
    auto& score = tree().add<GameScore>();
    player().GetIslandSaveData("island1").bComplete = true;
    // The number beside each island is the honey expected after adding 5: 0 where honey does not
    // count, as on the completed island1.
    for (const auto& [island, honey] : {std::pair{"island2", 5}, {"island1", 0}, {"island11", 0}, {"island14", 5}}) {
        LevelData::RetInstance().sActiveIsland = island;
        score.Reset();
        // From the second round on, the meter was still filling when Reset() came. Any movement
        // left over would show by now.
        step(0.2);
        EXPECT_EQ(meterOf(score).width, 0) << island;
        score.AddHoney(5);
        EXPECT_EQ(score.GetHoney(), honey) << island;
    }

    LevelData::RetInstance().sActiveIsland = "island1";
    // Made with true, the widget counts honey even on a completed island and shows no score.
    auto& meter = tree().add<GameScore>(true);
    meter.AddHoney(5);
    EXPECT_EQ(meter.GetHoney(), 5);
    EXPECT_THAT(shown(meter), Not(Contains("0")));
}

TEST_F(ScoreAndHoneyTest, AFadedLabelIsUsedAgainAndAShowingOneGoesWithThePool) {
    ScorePopUp::RetInstance().ShowScore(tree(), {100, 100}, 30);
    // The reference empties when the label is destroyed. That tells a label waiting in the pool
    // from one that is gone.
    const Ref<DisplayObject> label = tree().childAt(0);
    wait(1.6);
    EXPECT_EQ(tree().numChildren(), 0);
    ScorePopUp::RetInstance().ShowScore(tree(), {100, 100}, 40, true);
    EXPECT_EQ(&tree().childAt(0), label.get());
    ScorePopUp::destroyInstance();
    EXPECT_FALSE(label);
}

TEST_F(ScoreAndHoneyTest, TheJarFillsFromTheBottomUpToItsCapacityAndRemembersADrain) {
    auto& jar = tree().add<HoneyJar>();
    jar.LoadGlobalHoney();
    EXPECT_THAT(shown(jar), Not(Contains("Honey_Gold")));
    jar.AddHoney(100, true);
    const Rect third = goldOf(jar);

    jar.EmptyHoneyJar(2);
    wait(2.1);
    EXPECT_THAT(shown(jar), Not(Contains("Honey_Gold")));
    jar.AddHoney(100, true);
    // The drain emptied the picture but not the total, so another 100 shows the level of 200.
    EXPECT_DOUBLE_EQ(goldOf(jar).height, 2 * third.height);
    jar.AddHoney(250, true);
    // The total is now 450, yet the level is that of 300, where the jar is full. The equal bottom
    // edge below shows that the honey grows upwards.
    EXPECT_DOUBLE_EQ(goldOf(jar).height, 3 * third.height);
    EXPECT_DOUBLE_EQ(goldOf(jar).bottom(), third.bottom());
}

TEST_F(ScoreAndHoneyTest, PouringIsHeardUntilItEndsOrTheJarGoes) {
    auto& jar = tree().add<HoneyJar>();
    jar.AddHoney(20);
    wait(1.4);
    ASSERT_THAT(platform().audio().playing(), SizeIs(1));
    // A pan of 1 is the far right.
    EXPECT_EQ(platform().audio().playing()[0].transform.pan, 1);
    wait(0.2);
    EXPECT_THAT(platform().audio().playing(), IsEmpty());

    jar.AddHoney(20);
    wait(0.2);
    // Destroyed 0.2 s into the pouring, the jar has to silence its sound itself.
    jar.destroy();
    EXPECT_THAT(platform().audio().playing(), IsEmpty());
}

} // namespace
} // namespace zumbary
