/*
 * Measures text as it is laid out: a long title must fit its banner, and a counter must not change
 * width with its digits. Both tests find the text field inside a finished widget with
 * fieldShowing() and work with its textBounds().
 */
#include "engine/display/Fonts.h"
#include "map/MapScore.h"
#include "shop/BasicShopOverlay.h"
#include "support/UiFixture.h"
#include "ui/GameScore.h"
#include "ui/Layout.h"
#include "ui/TitleBar.h"

#include <gtest/gtest.h>

namespace zumbary {
namespace {

class CoinDialog final : public BasicShopOverlay {
public:
    // The coins are set in the save data before this is called, so that the display is built with
    // the number to be measured.
    void _buildOverlay(std::string_view title) override {
        BasicShopOverlay::_buildOverlay(title);
        addCoinDisplay();
    }
};

class LetteringTest : public UiFixture {
protected:
    // The field at or below an object that shows this text.
    static const TextField* fieldShowing(const DisplayObject& object, std::string_view text) {
        // Goes depth first and wants the exact text. Unlike shown(), it also finds fields that are
        // hidden, and it gives null when there is none.
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && field->text() == text)
            return field;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
            for (int index = 0; index < sprite->numChildren(); ++index)
                if (const TextField* found = fieldShowing(sprite->childAt(index), text))
                    return found;
        return nullptr;
    }
};

TEST_F(LetteringTest, ATitleTooLongForTheBannerShrinksOntoOneLineWithinItsBand) {
    constexpr std::string_view LONG = "Midsummer Honey Festival: double coins all weekend";
    TitleBar& bar = tree().add<TitleBar>("Sale");
    // The reference is used again after updateTitle(), which therefore has to change this field
    // and not put a new one in its place.
    const TextField& title = *fieldShowing(bar, "Sale");
    // A short title keeps the full size, the scaled 82 rounded down, and its bounds are one line
    // high.
    EXPECT_DOUBLE_EQ(title.textBounds().height, Fonts::LINE_HEIGHT * std::floor(scaled(82)));

    bar.updateTitle(LONG);
    Rect shown = title.textBounds();
    // The bounds are relative to the field; adding its position makes them relative to the bar.
    shown.x += title.x();
    shown.y += title.y();
    // The band between the banner's tails, where it is least tall, in units of its 1100 x 180 picture.
    const double unit = bar.width() / 1100;
    // For a bar 550 wide the unit is 0.5, so the text must lie between 47 and 503 across and
    // between 11 and 75 down.
    EXPECT_GE(shown.x, 94 * unit);
    EXPECT_LE(shown.right(), 1006 * unit);
    EXPECT_GE(shown.y, 22 * unit);
    EXPECT_LE(shown.bottom(), 150 * unit);
    // As wide for its height as the whole title on one line.
    const Rect line = tree().add<TextField>(1e4, 100, LONG, title.format()).textBounds();
    // The ratio does not depend on the font size, so the shrunken title can be compared with one
    // set at another size in a field wide enough not to wrap. A second line would make the title
    // far too tall for its width.
    EXPECT_NEAR(shown.width / shown.height, line.width / line.height, 1e-6);
}

TEST_F(LetteringTest, ACounterIsAsWideForOnesAsForEights) {
    struct Counter {
        std::string_view name;
        std::string_view sheets;
        std::function<const DisplayObject&(Sprite&, int)> show;
    };
    const auto withCoins = [](int coins) { player().GetPlayerSaveData().iCoins = coins; };
    const std::vector<Counter> counters{
        {"level score", Constants::MENU_GAME,
         [](Sprite& tree, int number) -> const DisplayObject& {
             auto& score = tree.add<GameScore>();
             // With a time of 0 the number stands there at once instead of counting up.
             score.AddScore(number, 0);
             return score;
         }},
        {"map coins", Constants::MENU_MAP,
         [&](Sprite& tree, int number) -> const DisplayObject& {
             withCoins(number);
             return tree.add<MapScore>();
         }},
        {"shop coins", Constants::MENU_MAP,
         [&](Sprite& tree, int number) -> const DisplayObject& {
             withCoins(number);
             auto& dialog = tree.add<CoinDialog>();
             dialog._buildOverlay("");
             return dialog;
         }},
    };
    for (const Counter& counter : counters) {
        // Has to come before the widgets are built, since the counters belong to different
        // screens.
        loadSheets(counter.sheets);
        const auto widthOf = [&](int number) {
            const TextField* field = fieldShowing(counter.show(tree(), number), std::to_string(number));
            const double width = field ? field->textBounds().width : 0;
            // Clears the stage for the next number. The width is read first because the field goes
            // with its widget.
            tree().removeChildren();
            return width;
        };
        const double ones = widthOf(1111);
        // A field that was not found counts as 0 wide. Without this check two misses would pass as
        // equal widths.
        EXPECT_GT(ones, 0) << counter.name;
        EXPECT_DOUBLE_EQ(ones, widthOf(8888)) << counter.name;
    }
}

} // namespace
} // namespace zumbary
