// The power-up slots as a player meets them: where a touch counts for which slot, and how the count badges look.
#include "flow/LevelFixture.h"

#include <cmath>

namespace zumbary {
namespace {

using namespace Constants;

// In stage pixels.
struct SlotLayout {
    Point first;  // The centre of the first slot's picture.
    Point second; // And of the second's.
    Point badge;  // The centre of the first slot's badge.
    double unit;  // Pixels to a design unit.

    Point towardsSecond(double units) const {
        const Point across = second - first;
        return across * (units * unit / std::hypot(across.x, across.y));
    }
    Point midway() const { return (first + second) * 0.5; }
    Point units(double x, double y) const { return Point{x, y} * unit; }
};

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct SlotTouch {
    const char* where;
    Point (*point)(const SlotLayout&);
    int slot; // The one that acts: 0 for the first.
};

// In this order, after a tap on the first slot's badge has used one of its three ice bombs: the next two rows use
// the rest and leave that slot empty as well, so that from then on a touch opens the shop for the slot that takes
// it. Each slot's touch square is 200 units wide.
const SlotTouch SLOT_TOUCHES[] = {
    {"the edge of the first slot's badge, nearer the second slot's centre",
     [](const SlotLayout& at) { return at.badge + at.towardsSecond(28); }, 0},
    {"the first slot's picture", [](const SlotLayout& at) { return at.first; }, 0},
    {"the first square alone", [](const SlotLayout& at) { return at.first + at.units(-90, -90); }, 0},
    {"the overlap, just on the first slot's side",
     [](const SlotLayout& at) { return at.midway() - at.towardsSecond(4); }, 0},
    {"the overlap, just on the second slot's side",
     [](const SlotLayout& at) { return at.midway() + at.towardsSecond(4); }, 1},
    {"the second slot's picture", [](const SlotLayout& at) { return at.second; }, 1},
    {"the second square alone", [](const SlotLayout& at) { return at.second + at.units(0, 90); }, 1},
};

class PowerUpSlotsTest : public LevelFixture, public testing::WithParamInterface<const char*> {
protected:
    PowerUpSlotsTest() { options.game.device = GetParam(); }

    int iceBombs() { return player().GetPlayerSaveData().iPowerUps[POWERUP_ICEBOMB]; }
    bool shopShows() { return showsText(OVERLAY_GAME_SHOP_POWERUP); }
    Point centreOf(const std::string& picture) { return game().locate(Target::named(picture)); }
    // Of the badge pictures on screen, the one nearest the point.
    Rect badgeNearest(Point point) {
        const std::vector<Sighting> badges = findOnScreen(game().stage(), Target::named("PowerUpCounter"));
        EXPECT_FALSE(badges.empty());
        return std::ranges::min(badges, {}, [&](const Sighting& seen) { return distance(seen.area.centre(), point); })
            .area;
    }
    // The badge that shows the number.
    Rect badgeShowing(const std::string& number) {
        game().expect(Target::text(number));
        const std::vector<Sighting> texts = findOnScreen(game().stage(), Target::text(number));
        const auto nearness = [&](const Sighting& text) {
            return distance(badgeNearest(text.area.centre()).centre(), text.area.centre());
        };
        return badgeNearest(std::ranges::min(texts, {}, nearness).area.centre());
    }

    // The slot that a tap there uses or opens the shop for; -1 for neither.
    int slotTakingTap(Point point) {
        const int before = iceBombs();
        player().iPowerUpSlotSelected = -1;
        game().tap(point);
        if (!game().waitUntil([this] { return shopShows(); }, 1))
            return iceBombs() == before - 1 ? 0 : -1;
        const int slot = player().iPowerUpSlotSelected;
        play("tap @CloseButton\nwait 0.5");
        return slot;
    }

    // How much of a badge's number lies on its gold ring, in pixels of the screen, and how wide it is on the red.
    struct Lettering {
        long pixelsOnRing = 0;
        double widthInFace = 0;
    };
    Lettering letteringOf(const Rect& badge) {
        // As drawn, in an 80-unit picture: a red face of radius 30.5 with its rim, about (39, 41), in a gold ring
        // that ends at 37. Widths are in those units.
        constexpr double PICTURE = 80, FACE = 30.5, RING_END = 37;
        const double unit = badge.width / PICTURE;
        const Point centre = Point{badge.x, badge.y} + Point{39, 41} * unit;
        const Bitmap screen = game().capture();
        const double pixels = screen.width / game().stage().viewport().width;
        Lettering seen;
        double left = INFINITY, right = -INFINITY;
        for (int y = static_cast<int>(badge.y * pixels); y < static_cast<int>(badge.bottom() * pixels); ++y)
            for (int x = static_cast<int>(badge.x * pixels); x < static_cast<int>(badge.right() * pixels); ++x) {
                if (x < 0 || y < 0 || x >= screen.width || y >= screen.height)
                    continue;
                const Rgba& pixel = screen.pixels[static_cast<std::size_t>(y * screen.width + x)];
                if (std::min({pixel.r, pixel.g, pixel.b}) < 200)
                    continue;
                const double away = distance(Point{x + 0.5, y + 0.5} * (1 / pixels), centre) / unit;
                if (away > FACE && away < RING_END) {
                    ++seen.pixelsOnRing;
                } else if (away <= FACE) {
                    left = std::min(left, x / pixels);
                    right = std::max(right, (x + 1) / pixels);
                }
            }
        seen.widthInFace = std::max(0.0, right - left) / unit;
        return seen;
    }
    void expectNumbersWithinBadges(const std::vector<std::string>& numbers) {
        for (const std::string& number : numbers) {
            SCOPED_TRACE(number);
            const Lettering lettering = letteringOf(badgeShowing(number));
            EXPECT_EQ(lettering.pixelsOnRing, 0);
            // Still big enough to read.
            EXPECT_GT(lettering.widthInFace, 20);
        }
    }
};

TEST_P(PowerUpSlotsTest, ATouchOnASlotsPictureOrBadgeIsForThatSlotAndElsewhereForTheNearest) {
    // A laser guide keeps the third slot from showing a plus as well.
    prepareSave([](ZumbaryPlayer& player) {
        player.GetPlayerSaveData().iPowerUps = {0, 0, 3, 1, 0, 0};
        player.GetPlayerSaveData().iPowerUpSlot = {0, 0, 0, 2, 0, 0};
    });
    startLevel(endlessLevel());
    const Point first = centreOf("IceBombIcon");
    const SlotLayout layout{first, centreOf("PowerUpPlus"), badgeNearest(first).centre(), fImageScale};
    // So a badge must come before the nearest centre.
    const Point badgeEdge = SLOT_TOUCHES[0].point(layout);
    ASSERT_LT(distance(badgeEdge, layout.second), distance(badgeEdge, layout.first));

    // The count "3" on the first slot's badge lies in the second slot's square too.
    EXPECT_EQ(slotTakingTap(layout.badge), 0);
    EXPECT_EQ(iceBombs(), 2);
    EXPECT_TRUE(showsName("Ice01"));
    EXPECT_TRUE(showsText("2"));
    for (const SlotTouch& touch : SLOT_TOUCHES) {
        SCOPED_TRACE(touch.where);
        EXPECT_EQ(slotTakingTap(touch.point(layout)), touch.slot);
    }
}

TEST_P(PowerUpSlotsTest, ATwoDigitCountFitsItsBadgeBeforeTheLevelAndInIt) {
    prepareSave([](ZumbaryPlayer& player) {
        player.GetPlayerSaveData().iPowerUps = {0, 0, 3, 50, 0, 0};
        player.GetPlayerSaveData().iPowerUpSlot = {0, 0, 0, 1, 0, 0};
    });
    enterMap();
    play("tap @level0\nwait 1");
    expectNumbersWithinBadges({"3", "50"});
    play("tap \"Play\"\nexpect @LaserIcon\nwait 1");
    expectNumbersWithinBadges({"3", "50"});
}

INSTANTIATE_TEST_SUITE_P(Devices, PowerUpSlotsTest, testing::Values("iphone5", "ipad3"));

} // namespace
} // namespace zumbary
