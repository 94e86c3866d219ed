/*
 * Puts the speech bubble, the tutorial's pointer and hand, and Rudu on the stage and checks what
 * they show as time passes. The tests ask something of a widget, move the clock, and read its
 * pictures and texts through shown(), or its children's places directly. The waits are chosen to
 * fall between the widgets' own timings, so a change to an animation's length can call for new
 * numbers here.
 */
#include "support/UiFixture.h"
#include "ui/Pictures.h"
#include "ui/RuduAnimation.h"
#include "ui/SpeechBubble.h"
#include "ui/TutorialHand.h"
#include "ui/TutorialPointer.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;

using CharactersTest = UiFixture;

TEST_F(CharactersTest, ANewLineWaitsForTheOldOneToPopOutAndKeepsItsOwnTime) {
    auto& bubble = tree().add<SpeechBubble>();
    bubble.HideSpeechBubble();
    EXPECT_TRUE(bubble.bActive());
    bubble.ShowSpeechBubble("A", 3);
    // The flag falls as soon as a line is asked for and is up again a second later, when the
    // bubble has opened.
    EXPECT_FALSE(bubble.bActive());
    wait(1);
    EXPECT_TRUE(bubble.bActive());

    bubble.ShowSpeechBubble("B", 3);
    // At 0.4 s the old line has gone and the new one has not yet appeared.
    wait(0.4);
    EXPECT_THAT(shown(bubble), IsEmpty());
    // A was due to end 3 s after it was shown, which is 2 s after B was asked for. B still showing
    // at 3.4 s proves that A's timer no longer counts, and B is gone by 3.9 s.
    wait(3);
    EXPECT_THAT(shown(bubble), ElementsAre("SpeechBubble", "B"));
    wait(0.5);
    EXPECT_THAT(shown(bubble), IsEmpty());
    EXPECT_FALSE(bubble.bActive());
}

TEST_F(CharactersTest, PicturesChangeInsideAnOpenBubbleAndAClipShowsAlone) {
    const auto picture = [](const char* name) { return make<Image>(tutorialTexture(name)); };
    auto& bubble = tree().add<SpeechBubble>(true);
    bubble.ShowSpeechBubble("Timed", 1, false, true);
    wait(0.5);
    bubble.tutNextBtn.setEnabled(false);
    // The open bubble has half a second left. The clip must take over its contents at once,
    // without a pop out, and must cancel that timer: with a time of 0 it is still there 5 s later.
    bubble.ShowClipBubble(picture("SwipeArrow"), 0, false, true);
    step(0.03);
    EXPECT_THAT(shown(bubble), IsSupersetOf({"Tut_Speechbub", "SwipeArrow", "Next"}));
    wait(5);
    EXPECT_THAT(shown(bubble), Contains("SwipeArrow"));
    EXPECT_TRUE(bubble.tutNextBtn.enabled());
    EXPECT_FALSE(bubble.bActive());

    bubble.AddClip(picture("Handpoint"));
    wait(0.4);
    EXPECT_THAT(shown(bubble), ElementsAre("Handpoint"));
    bubble.ShowSpeechBubble("Again");
    wait(0.9);
    EXPECT_THAT(shown(bubble), ElementsAre("Tut_Speechbub", "Again"));
}

TEST_F(CharactersTest, ABubbleOpensToTheLeftUnlessFlippedInEitherStyle) {
    for (const bool tutorialStyle : {false, true}) {
        for (const bool flip : {false, true}) {
            auto& bubble = tree().add<SpeechBubble>(tutorialStyle, flip);
            bubble.ShowSpeechBubble("Hello");
            wait(0.4);
            const Rect picture = bubble.childAt(0).bounds();
            // Child 0 is the bubble's picture and child 1 its text. The picture's centre lies
            // right of the bubble's origin exactly when flipped.
            EXPECT_EQ(picture.centre().x > 0, flip);
            EXPECT_TRUE(picture.contains(bubble.childAt(1).bounds().centre()));
        }
    }
}

TEST_F(CharactersTest, ThePointerBouncesAwayFromWhatItPointsAtAndSurvivesAnEarlierHide) {
    auto& pointer = tree().add<TutorialPointer>();
    pointer.ShowPointer(TutorialPointer::POINTER_DIRECTION_UP, 100, 200);
    step(0.5);
    // Pointing up at y 200, it stands 37 below the target. Pointing right at x 100, it stands 50
    // to the left.
    EXPECT_EQ(pointer.childAt(0).position(), (Point{100, 237}));
    pointer.HidePointer();
    step(0.1);
    // Comes 0.1 s after the hide, so what is left of that hide must not take away the pointer now
    // shown.
    pointer.ShowPointer(TutorialPointer::POINTER_DIRECTION_RIGHT, 100, 200);
    step(0.5);
    EXPECT_EQ(pointer.childAt(0).position(), (Point{50, 200}));
    pointer.HidePointer();
    step(0.3);
    EXPECT_EQ(pointer.numChildren(), 0);
}

TEST_F(CharactersTest, TheHandTapsOverAndOver) {
    auto& hand = tree().add<TutorialHand>();
    hand.initialise();
    // The steps of a round add up to 2.5 s, so the three looks meet the same phases in later
    // rounds only if the loop keeps that length.
    for (int cycle = 0; cycle < 3; ++cycle) {
        step(0.1);
        EXPECT_THAT(shown(hand), IsEmpty());
        step(1.2);
        EXPECT_THAT(shown(hand), ElementsAre("TouchRing", "Handpress"));
        step(1);
        EXPECT_THAT(shown(hand), ElementsAre("Handpress"));
        step(0.2);
    }
}

TEST_F(CharactersTest, RuduWearsTheFirstOfHisGear) {
    using namespace Constants;
    const auto dressed = [](std::initializer_list<int> gear) {
        auto& worn = player().GetPlayerSaveData().bCustomGearActive;
        // Clears the gear of the previous call. The flags must be set before the figure is made,
        // because it is looked at straight after.
        worn = {};
        for (const int item : gear)
            worn[item] = true;
        return shown(*make<RuduAnimation>());
    };
    const auto frame = [](const char* name, int index) {
        return ExternalAssets::getAtlas().getTextures(name)[index].name();
    };
    // The wildcard stands for the picture between outfit and hat, whose frame is left open. The
    // second case has no third entry, so no hat is drawn.
    EXPECT_THAT(dressed({CUSTOM_GEAR_01, CUSTOM_GEAR_08}), ElementsAre(frame("RuduOutfit", 5), _, frame("RuduHat", 1)));
    EXPECT_THAT(dressed({CUSTOM_GEAR_07}), ElementsAre(frame("RuduOutfit", 0), _));
}

TEST_F(CharactersTest, RudusFacesGiveWayToIdleUnlessHeld) {
    using Rudu = RuduAnimation;
    auto& rudu = tree().add<Rudu>();
    const auto stateAfter = [&](double seconds) {
        step(seconds);
        return rudu.state();
    };
    rudu.changeAnimation(Rudu::RUDU_STATE_SAD, true);
    EXPECT_EQ(stateAfter(20), Rudu::RUDU_STATE_SAD);
    EXPECT_THAT(shown(rudu), ElementsAre(_, StartsWith("RuduHedSad")));
    // Asked for with the same arguments as the sad face, which was still there after 20 s, yet
    // this one is over within 3.1 s.
    rudu.changeAnimation(Rudu::RUDU_STATE_YAY, true);
    EXPECT_EQ(stateAfter(3.1), Rudu::RUDU_STATE_IDLE);
    EXPECT_EQ(stateAfter(13), Rudu::RUDU_STATE_BLINK);
    EXPECT_EQ(stateAfter(1), Rudu::RUDU_STATE_IDLE);
}

} // namespace
} // namespace zumbary
