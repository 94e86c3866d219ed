/*
 * Checks how the playtest driver reads the stage: which texts count as seen, and which sighted
 * things a touch would reach. Each test builds a small scene by hand and then changes it, so that
 * the same question gets a new answer.
 */
#include "playtest/driver/Sight.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using testing::ElementsAre;

class SightTest : public EngineFixture {
protected:
    static TextField& addText(Sprite& parent, std::string_view text) {
        return parent.add<TextField>(100, 100, text, TextFormat{});
    }
    static Quad& addCover(Sprite& parent) { return parent.add<Quad>(768, 1024, 0); }
    // The target must be on screen, or at(0) throws. False therefore means seen but out of reach.
    bool canTouch(const Target& target) { return touchPoint(stage(), findOnScreen(stage(), target).at(0)).has_value(); }

    Sprite& screen = stage().tree().add<Sprite>();
};

TEST_F(SightTest, OnlyWhatAPlayerCanSeeIsOnScreen) {
    addText(screen, "two\nlines");
    addText(screen, "hidden").setVisible(false);
    addText(screen, "faded").setAlpha(0);
    addText(screen, "beyond the edge").setX(800);
    Sprite& list = screen.add<Sprite>();
    list.setClipRect(Rect{0, 0, 100, 100});
    // The clip ends at 100, just where this label starts, so none of it shows.
    addText(list, "scrolled away").setY(100);
    EXPECT_THAT(textsOnScreen(stage()), ElementsAre("two lines"));
    EXPECT_TRUE(findOnScreen(stage(), Target::text("two")).empty());

    Sprite& banner = stage().classicLayer().add<Sprite>();
    addText(banner, "tip");
    EXPECT_THAT(textsOnScreen(stage()), ElementsAre("tip"));
    banner.setVisible(false);
    EXPECT_THAT(textsOnScreen(stage()), ElementsAre("two lines"));
}

TEST_F(SightTest, ALabelTakesATouchOnlyWhileItsControlDoes) {
    addCover(screen);
    Button& button = screen.add<Button>(Texture(platform().gpu().createTarget(100, 100), 1, "face"));
    addText(button, "Play");
    Sprite& cell = screen.add<Sprite>();
    cell.setX(200);
    cell.add<Quad>(100, 100, 0);
    // The label takes no touch itself; the cell's quad behind it does, and that is enough.
    addText(cell.add<Sprite>(), "Buy").setTouchable(false);
    const auto touchable = [&] {
        return std::vector{canTouch(Target::text("Play")), canTouch(Target::named("face")),
                           canTouch(Target::text("Buy"))};
    };
    EXPECT_THAT(touchable(), ElementsAre(true, true, true));

    Sprite& dialog = stage().tree().add<Sprite>();
    addCover(dialog);
    EXPECT_THAT(touchable(), ElementsAre(false, false, false));

    // The cover has to go first, or it alone would explain the answers below.
    dialog.dispose();
    button.setEnabled(false);
    cell.setTouchable(false);
    EXPECT_THAT(touchable(), ElementsAre(false, false, false));
}

} // namespace
} // namespace zumbary
