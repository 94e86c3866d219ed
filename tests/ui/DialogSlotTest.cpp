/*
 * Checks the slot that holds a single dialog: which dialog may take another's place, who gets the
 * touches, and how a result comes back. Dialogs are made by create(), opened through open() and
 * closed by a tap on their close button. The delegates add to results, which the tests then
 * compare with the title of whatever is still open.
 */
#include "app/DialogSlot.h"
#include "support/UiFixture.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;

// Like the pause dialog, it goes by its ref.
class NamedOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view title) override {
        Overlay::_buildOverlay(title);
        setName(title);
    }
    using Overlay::m_CloseBtn;
    using Overlay::removeWith;
};

class DialogSlotTest : public UiFixture {
protected:
    // Returning null is how a ref without a dialog is played; the slot then refuses to open.
    static Owned<Overlay> create(std::string_view ref) { return ref == "Unknown" ? nullptr : make<NamedOverlay>(); }

    NamedOverlay& dialog() { return dynamic_cast<NamedOverlay&>(*slot.overlay()); }
    std::string title() { return slot.overlay() ? slot.overlay()->name() : ""; }
    bool open(
        std::string_view ref, const Callback& then = [] {}) {
        // The result is stored before then() runs, and nothing is touched after it, because then()
        // may replace the dialog or dispose of the slot.
        return slot.createOverlay({std::string(ref), {owner, [this, then](OverlayResult result) {
                                                          results.push_back(result);
                                                          then();
                                                      }}});
    }
    void pressClose() {
        tap(*dialog().m_CloseBtn);
        step();
    }

    Owner owner;
    std::vector<OverlayResult> results;
    // Members are built in the order of declaration, so this area enters the tree before the slot
    // and lies beneath it. The owner and the results come earlier still, so they outlive the
    // delegates that use them.
    DisplayObject& screen = addTouchArea(tree(), screenRect());
    DialogSlot& slot = tree().add<DialogSlot>(create, [this] { slot.discard(); });
};

TEST_F(DialogSlotTest, OnlyThePreLevelDialogReplacesAndOnlyThePauseDialog) {
    EXPECT_FALSE(open("Unknown"));
    EXPECT_TRUE(open(Constants::OVERLAY_PAUSE));
    EXPECT_FALSE(open(Constants::OVERLAY_OPTIONS));
    EXPECT_TRUE(open(Constants::OVERLAY_LEVEL));
    EXPECT_FALSE(open(Constants::OVERLAY_LEVEL));
    EXPECT_EQ(slot.numChildren(), 1);
    // The pause dialog was replaced, not closed, so its delegate has heard nothing.
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(DialogSlotTest, ADialogKeepsTouchesFromTheScreenUntilItHasClosed) {
    int touches = 0;
    screen.addTouchListener(owner, [&](const Touch&) { ++touches; });
    // The delegate runs while its dialog still fills the slot, so opening the shop from there is
    // refused.
    open(Constants::OVERLAY_OPTIONS, [this] { EXPECT_FALSE(open(Constants::OVERLAY_SHOP)); });
    tap(Point{1, 1});
    tap(screenRect().centre());
    pressClose();
    EXPECT_EQ(touches, 0);
    EXPECT_THAT(results, SizeIs(1));
    tap(Point{1, 1});
    // One tap reaches the listener as two touches. The taps made while the dialog was open added
    // none.
    EXPECT_EQ(touches, 2);
}

TEST_F(DialogSlotTest, AResultReachesTheDelegateOnce) {
    open(Constants::OVERLAY_END_CEREMONY);
    dialog().removeWith({.replay = true});
    EXPECT_THAT(results, ElementsAre(Field(&OverlayResult::replay, true)));
    EXPECT_EQ(title(), "");
}

TEST_F(DialogSlotTest, ADelegateMayReplaceOrTearDownItsOwnDialog) {
    // The pause dialog's delegate can open the level dialog because that one may replace it. The
    // level dialog's delegate then disposes of the slot, so after the second close the slot must
    // not be used, and the screen is the tree's one child.
    open(Constants::OVERLAY_PAUSE, [this] { open(Constants::OVERLAY_LEVEL, [this] { slot.dispose(); }); });
    pressClose();
    EXPECT_EQ(title(), Constants::OVERLAY_LEVEL);
    pressClose();
    EXPECT_THAT(results, SizeIs(2));
    EXPECT_EQ(tree().numChildren(), 1);
}

TEST_F(DialogSlotTest, ADelegateWhoseOwnerIsGoneIsNotCalled) {
    // This delegate belongs to the screen instead of the fixture's owner, so disposing of the
    // screen must silence it while the dialog still closes.
    slot.createOverlay({Constants::OVERLAY_OPTIONS, {screen, [] { FAIL(); }}});
    screen.dispose();
    pressClose();
    EXPECT_EQ(title(), "");
}

} // namespace
} // namespace zumbary
