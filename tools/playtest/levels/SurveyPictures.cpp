/*
 * Draws survey results on a Cairo image in memory and writes it out as a PNG file. Canvas wraps
 * the image and offers boxes, discs and text, with the colour given at each call. Both pictures
 * are laid out in pixels with y growing downwards, and their size is worked out before the canvas
 * is made, since it cannot grow. One shows the boards, the other the shares of plays won.
 */
#include "playtest/levels/SurveyPictures.h"

#include <cairo.h>

#include <cmath>
#include <memory>

namespace zumbary {
namespace {

// Colours are 0xRRGGBB, as pen() takes them apart.
constexpr unsigned PAPER = 0xFFF4D6;
constexpr unsigned INK = 0x3A1F0E;
constexpr unsigned RULE = 0xE4D2A6;
constexpr unsigned WAX = 0x9A8560;
constexpr unsigned SKILLED = 0x2A7FD6;
constexpr unsigned CASUAL = 0xE0700A;
// Indexed by the flower's code, so the order counts.
constexpr unsigned FLOWER_COLOURS[] = {0xE5322D, 0xFFDD2E, 0xFF9CC8, 0xFFFFFF, 0x9448D0, 0xF58A12, 0x3D9BF0};
constexpr unsigned CHAMELEON_COLOUR = 0x62B83A;

class Canvas final {
public:
    Canvas(double width, double height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height))),
          m_pen(cairo_create(m_surface.get())) {
        cairo_select_font_face(m_pen.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        box({0, 0, width, height}, PAPER);
    }

    void box(const Rect& rect, unsigned colour) {
        cairo_rectangle(pen(colour), rect.x, rect.y, rect.width, rect.height);
        cairo_fill(m_pen.get());
    }

    void disc(Point centre, double radius, unsigned colour) {
        // On whole pixels all discs of a colour are alike, which makes the file several times smaller.
        cairo_arc(pen(colour), std::round(centre.x), std::round(centre.y), radius, 0, 2 * std::numbers::pi);
        cairo_fill(m_pen.get());
    }

    void text(Point baseline, double size, const std::string& words, unsigned colour = INK) {
        cairo_set_font_size(pen(colour), size);
        cairo_move_to(m_pen.get(), baseline.x, baseline.y);
        cairo_show_text(m_pen.get(), words.c_str());
        // Showing text leaves a current point behind, from which the next arc would draw a line to
        // its own start.
        cairo_new_path(m_pen.get());
    }

    void save(const std::filesystem::path& file) const {
        if (cairo_surface_write_to_png(m_surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("Cannot write " + file.string());
    }

private:
    // One deleter for both kinds of handle; the argument's type picks the call.
    struct Release {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
        void operator()(cairo_t* pen) const { cairo_destroy(pen); }
    };

    // Sets the colour and returns the context, so it can stand as the first argument of a Cairo
    // call. 0x2A7FD6 splits into 42, 127 and 214, each over 255. Red is not masked, so a colour
    // must not exceed 0xFFFFFF.
    cairo_t* pen(unsigned colour) {
        cairo_set_source_rgb(m_pen.get(), (colour >> 16) / 255.0, (colour >> 8 & 255) / 255.0, (colour & 255) / 255.0);
        return m_pen.get();
    }

    // Declared first, because the constructor makes m_pen from it.
    std::unique_ptr<cairo_surface_t, Release> m_surface;
    std::unique_ptr<cairo_t, Release> m_pen;
};

// Makes a flower 16 pixels across, so a disc in drawBoard() has a radius of 8.
constexpr double BOARD_SCALE = 16 / FLOWER_SIZE;
constexpr double MARGIN = 12;
constexpr double TITLE_HEIGHT = 34;
constexpr double LABEL_HEIGHT = 22;
constexpr double PANEL_WIDTH = (BOARD_WIDTH + FLOWER_SIZE - FLOWER_COLUMN_WIDTH) * BOARD_SCALE;

// The level that hangs lowest sets the height for the whole row, with one flower to spare: a depth
// of three flowers gives (3 + 1) * 16 = 64 pixels.
double panelHeight(const IslandSurvey& island) {
    double lowest = 0;
    for (const LevelSurvey& level : island.levels)
        lowest = std::max(lowest, Board(level.source.level).GetFlowerCollisionHeight());
    return (lowest + FLOWER_SIZE) * BOARD_SCALE;
}

void drawBoard(Canvas& canvas, const Board& board, Point corner) {
    constexpr double RADIUS = FLOWER_SIZE / 2 * BOARD_SCALE;
    for (int cell = 0; cell < GRID_NUM_CELLS; ++cell) {
        const Point centre = corner + cellCentre(cell) * BOARD_SCALE;
        const int code = board.codeAt(cell);
        // Wax is grown by 0.8 * 8 = 6.4 pixels from the centre. Among the other codes, those from
        // NUM_FLOWER_TYPES upwards have no entry in FLOWER_COLOURS and share the chameleon's
        // colour.
        if (code == Constants::WAX_PLUG)
            canvas.box(Rect{centre.x, centre.y}.grown(0.8 * RADIUS), WAX);
        else if (code != EMPTY_SLOT)
            canvas.disc(centre, RADIUS, code < Constants::NUM_FLOWER_TYPES ? FLOWER_COLOURS[code] : CHAMELEON_COLOUR);
    }
}

constexpr Point PLOT_CORNER{60, 50};
constexpr double PLOT_HEIGHT = 400;
constexpr double LEVEL_WIDTH = 10;
constexpr double ISLAND_WIDTH = LEVEL_WIDTH * Constants::LEVELS_PER_ISLAND;

// A share of 1 lies at 50, 0.25 at 50 + 400 * 0.75 = 350, and 0 at 450.
double plotY(double share) {
    return PLOT_CORNER.y + PLOT_HEIGHT * (1 - share);
}

void plotIsland(Canvas& canvas, const IslandSurvey& island, double left) {
    canvas.box({left, PLOT_CORNER.y, 1, PLOT_HEIGHT}, RULE);
    canvas.text({left + 4, plotY(0) + 20}, 13, island.island->title.str());
    if (island.island->dlc)
        canvas.text({left + 4, plotY(0) + 38}, 13, "(extra)");
    // Half of the bar's 3 pixels go above the share, so its middle marks the average.
    canvas.box({left, plotY(island.casual().shareWon()) - 1.5, ISLAND_WIDTH, 3}, CASUAL);
    double x = left + LEVEL_WIDTH / 2;
    for (const LevelSurvey& level : island.levels) {
        canvas.disc({x, plotY(level.skilled.shareWon())}, 3, SKILLED);
        // Drawn second, so it hides the skilled player's disc where the shares are equal.
        canvas.disc({x, plotY(level.casual.shareWon())}, 3, CASUAL);
        x += LEVEL_WIDTH;
    }
}

} // namespace

void drawBoards(const std::vector<IslandSurvey>& islands, const std::filesystem::path& file) {
    double height = MARGIN;
    // Must add up the same heights as the drawing loop, or the last row would be cut off or leave
    // a gap.
    for (const IslandSurvey& island : islands)
        height += TITLE_HEIGHT + LABEL_HEIGHT + panelHeight(island);
    Canvas canvas(MARGIN + (PANEL_WIDTH + MARGIN) * Constants::LEVELS_PER_ISLAND, height);

    double top = 0;
    for (const IslandSurvey& island : islands) {
        canvas.text({MARGIN, top + TITLE_HEIGHT - 4}, 22, island.island->title.str());
        Point corner{MARGIN, top + TITLE_HEIGHT + LABEL_HEIGHT};
        for (const LevelSurvey& level : island.levels) {
            canvas.text(corner - Point{0, 6}, 14,
                        std::to_string(Constants::shownLevelNumber(level.id)) + " " + level.source.name);
            canvas.box({corner.x, corner.y, PANEL_WIDTH, panelHeight(island)}, INK);
            drawBoard(canvas, Board(level.source.level), corner);
            corner.x += PANEL_WIDTH + MARGIN;
        }
        top = corner.y + panelHeight(island);
    }
    canvas.save(file);
}

void drawDifficulty(const std::vector<IslandSurvey>& islands, const std::filesystem::path& file) {
    const double width = ISLAND_WIDTH * static_cast<double>(islands.size());
    Canvas canvas(PLOT_CORNER.x + width + MARGIN, plotY(0) + 50);
    canvas.text({PLOT_CORNER.x, 28}, 18, "Share of plays won:");
    canvas.text({PLOT_CORNER.x + 190, 28}, 18, "skilled player", SKILLED);
    canvas.text({PLOT_CORNER.x + 330, 28}, 18, "casual player, with each island's average", CASUAL);
    for (int percent = 0; percent <= 100; percent += 25) {
        canvas.box({PLOT_CORNER.x, plotY(percent / 100.0), width, 1}, RULE);
        canvas.text({MARGIN, plotY(percent / 100.0) + 5}, 14, std::to_string(percent) + " %");
    }

    double left = PLOT_CORNER.x;
    // Two passes put the extra islands after the others and keep the given order within each
    // group. exchange() hands over the old left edge and moves on by an island's width.
    for (const bool extra : {false, true})
        for (const IslandSurvey& island : islands)
            if (island.island->dlc == extra)
                plotIsland(canvas, island, std::exchange(left, left + ISLAND_WIDTH));
    canvas.save(file);
}

} // namespace zumbary
