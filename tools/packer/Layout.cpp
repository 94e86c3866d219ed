/*
 * Packs rectangles by trying many combinations of order and sheet width and keeping the smallest
 * result. Each try starts with one empty gap the size of the room, puts every rectangle into the
 * highest gap that holds it, and cuts the gaps around it. A try ends as soon as one rectangle
 * finds no gap. Nothing is random, and ties go to the earlier try, which makes the result
 * repeatable.
 */
#include "Layout.h"

#include <algorithm>
#include <numeric>

namespace zumbary {
namespace {

constexpr int WIDTH_STEP = 16;

bool overlap(const PixelRect& a, const PixelRect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap, so neighbours may
    // touch.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// `gaps` holds every largest empty rectangle, so they overlap. Each one that `taken` cuts into
// gives way to what is left of it on the four sides.
void occupy(std::vector<PixelRect>& gaps, const PixelRect& taken) {
    std::vector<PixelRect> remains;
    for (const PixelRect& gap : gaps) {
        if (!overlap(gap, taken))
            continue;
        // The four strips run the gap's full height or width and so overlap each other. Taking 30
        // x 20 from the corner of a 100 x 100 gap leaves 70 x 100 on the right and 100 x 80 below;
        // the left and top strips have no size and are dropped later.
        remains.push_back({gap.x, gap.y, taken.x - gap.x, gap.height});
        remains.push_back({gap.x, gap.y, gap.width, taken.y - gap.y});
        remains.push_back({taken.right(), gap.y, gap.right() - taken.right(), gap.height});
        remains.push_back({gap.x, taken.bottom(), gap.width, gap.bottom() - taken.bottom()});
    }
    std::erase_if(gaps, [&](const PixelRect& gap) { return overlap(gap, taken); });

    // Keeps only the largest gaps: a strip inside another gap adds nothing, and a strip that
    // covers a gap replaces it.
    for (const PixelRect& rest : remains) {
        if (rest.width <= 0 || rest.height <= 0 ||
            std::ranges::any_of(gaps, [&](const PixelRect& gap) { return contains(gap, rest); }))
            continue;
        std::erase_if(gaps, [&](const PixelRect& gap) { return contains(rest, gap); });
        gaps.push_back(rest);
    }
}

// Puts each rectangle in turn as high, and then as far left, as it will go.
std::optional<Layout> fill(const std::vector<PixelSize>& sizes, const std::vector<std::size_t>& order, PixelSize room) {
    // Starts at 1 x 1, so that even an empty list gives a sheet that can be made.
    Layout layout{{1, 1}, std::vector<PixelRect>(sizes.size())};
    std::vector<PixelRect> gaps{{0, 0, room.width, room.height}};
    for (const std::size_t index : order) {
        const auto [width, height] = sizes[index];
        std::optional<PixelRect> place;
        for (const PixelRect& gap : gaps)
            if (gap.width >= width && gap.height >= height &&
                (!place || std::pair(gap.y, gap.x) < std::pair(place->y, place->x)))
                place = {gap.x, gap.y, width, height};
        if (!place)
            return std::nullopt;

        occupy(gaps, *place);
        // Stored under the rectangle's own index, so places match the caller's order whatever
        // order they were filled in.
        layout.places[index] = *place;
        layout.size = {std::max(layout.size.width, place->right()), std::max(layout.size.height, place->bottom())};
    }
    return layout;
}

int area(PixelSize size) {
    return size.width * size.height;
}

int height(PixelSize size) {
    return size.height;
}

int longerSide(PixelSize size) {
    return std::max(size.width, size.height);
}

} // namespace

std::optional<Layout> layOut(const std::vector<PixelSize>& sizes, int maxSide) {
    std::optional<Layout> best;
    // Big rectangles go first, but no one measure of "big" and no one width suits every sheet.
    for (const auto measure : {area, height, longerSide}) {
        std::vector<std::size_t> order(sizes.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts indices from large to small. The stable sort keeps equal sizes in the order given,
        // which the repeatable result depends on.
        std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return measure(sizes[index]); });

        // Only the width shrinks; the height may always go up to the maximum, and the used size
        // decides. From 4096 this makes 256 tries for each measure.
        for (int width = maxSide; width > 0; width -= WIDTH_STEP) {
            std::optional<Layout> layout = fill(sizes, order, {width, maxSide});
            if (layout && (!best || area(layout->size) < area(best->size)))
                best = std::move(layout);
        }
    }
    return best;
}

} // namespace zumbary
