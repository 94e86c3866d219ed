#include "engine/display/TextLayout.h"

#include "engine/display/Fonts.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zumbary {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr double SHRINK_STEP = 0.96;
constexpr double MIN_SIZE = 4;

// Widths are in multiples of the font size, so that a text is measured once however often it shrinks.
struct Character {
    char32_t code;
    double width;
    double inset = 0; // From the start of its width to the pen.
};

struct Line {
    std::span<const Character> characters;
    double width;
};

struct Wrapping {
    std::vector<Line> lines;
    bool brokeWord = false;
};

char32_t takeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool isDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

// Digits of one width hold the widest digit's ink, with the room beside it that the zero has: the digits'
// own advances would leave a narrow digit standing apart, as this font gives its four much room.
double digitCell(bool bold) {
    Fonts& fonts = Fonts::get();
    double widestInk = 0;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        widestInk = std::max(widestInk, fonts.metrics(digit, bold).inkWidth);
    const Fonts::Metrics& zero = fonts.metrics(U'0', bold);
    return widestInk + zero.advance - zero.inkWidth;
}

std::vector<Character> measure(std::string_view text, const TextFormat& format) {
    const double cell = format.tabularDigits ? digitCell(format.bold) : 0;
    std::vector<Character> characters;
    while (!text.empty()) {
        const char32_t code = takeCode(text);
        if (code == U'\n') {
            characters.push_back({code, 0});
        } else if (const char32_t shown = code == U'\t' ? U' ' : code; cell > 0 && isDigit(shown)) {
            const Fonts::Metrics& digit = Fonts::get().metrics(shown, format.bold);
            characters.push_back({shown, cell, (cell - digit.inkWidth) / 2 - digit.inkLeft});
        } else if (shown >= U' ') {
            characters.push_back({shown, Fonts::get().advance(shown, format.bold)});
        }
    }
    return characters;
}

Wrapping wrap(std::span<const Character> rest, double room) {
    Wrapping result;
    while (!rest.empty()) {
        // Blanks at the end of a line take no room.
        Line line{{}, 0};
        Line upToBlank = line;
        std::size_t end = 0;
        std::size_t wordStart = 0;
        for (double pen = 0; end < rest.size() && rest[end].code != U'\n'; ++end) {
            pen += rest[end].width;
            if (rest[end].code == U' ') {
                upToBlank = line;
                wordStart = end + 1;
            } else if (pen <= room || line.characters.empty()) {
                line = {rest.first(end + 1), pen};
            } else {
                break;
            }
        }

        if (end == rest.size() || rest[end].code == U'\n') {
            end = std::min(end + 1, rest.size());
        } else if (upToBlank.characters.empty()) {
            result.brokeWord = true;
        } else {
            line = upToBlank;
            end = wordStart;
        }
        result.lines.push_back(line);
        rest = rest.subspan(end);
    }
    return result;
}

// The share of the spare room that goes before the text.
template <class Align>
double lead(Align align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const Rect& box)
    : size(std::max(format.size, 1.0)) {
    const std::vector<Character> characters = measure(text, format);
    const auto lineUp = [&] {
        return wrap(characters, format.wrap ? box.width / size : std::numeric_limits<double>::infinity());
    };
    Wrapping wrapping = lineUp();
    const auto height = [&] { return static_cast<double>(wrapping.lines.size()) * Fonts::LINE_HEIGHT * size; };
    // Wrapped lines are wider than the box only where a word is broken.
    const auto tooWide = [&] {
        return !format.wrap &&
               std::ranges::any_of(wrapping.lines, [&](const Line& line) { return line.width * size > box.width; });
    };
    while (format.shrinkToFit && size > MIN_SIZE && (wrapping.brokeWord || height() > box.height || tooWide())) {
        size *= SHRINK_STEP;
        wrapping = lineUp();
    }

    const auto leftEdge = [&](double width) { return (box.width - width) * lead(format.hAlign); };
    bounds = {0, (box.height - height()) * lead(format.vAlign), 0, height()};
    Point pen{0, bounds.y + Fonts::ASCENT * size};
    for (const Line& line : wrapping.lines) {
        pen.x = leftEdge(line.width * size);
        for (const Character& character : line.characters) {
            if (character.code != U' ')
                letters.push_back({character.code, {pen.x + character.inset * size, pen.y}});
            pen.x += character.width * size;
        }
        pen.y += Fonts::LINE_HEIGHT * size;
        bounds.width = std::max(bounds.width, line.width * size);
    }
    bounds.x = leftEdge(bounds.width);
}

} // namespace zumbary
