/*
 * Splits a line into words at once and then deals them out from the front of a queue. The
 * constructor records whether a word was quoted or named, and target() relies on those marks.
 * Every reader goes through word(), which removes what it returns, so the order of calls must be
 * that of the arguments.
 */
#include "playtest/driver/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zumbary {

namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr double LARGEST_NUMBER = 1e9;

bool skip(std::string_view& rest, char letter) {
    // A bool counts as 0 or 1 here, so nothing is dropped when the letter is not there.
    const bool found = rest.starts_with(letter);
    rest.remove_prefix(found);
    return found;
}

std::string takeQuoted(std::string_view& rest) {
    std::string text;
    while (!skip(rest, '"')) {
        const bool escaped = skip(rest, '\\');
        // Tested after the backslash is taken, since a line may end right behind one.
        if (rest.empty())
            throw std::runtime_error("a closing quote is missing");
        text += escaped && rest.front() == 'n' ? '\n' : rest.front();
        rest.remove_prefix(1);
    }
    return text;
}

std::string takeBare(std::string_view& rest) {
    const std::string_view text = rest.substr(0, rest.find_first_of(BLANKS));
    rest.remove_prefix(text.size());
    return std::string(text);
}

} // namespace

ScriptLine::ScriptLine(std::string_view line) {
    while (true) {
        // For a rest of blanks alone the search gives npos, which must be cut down to the length
        // before it is removed.
        line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
        if (line.empty() || line.starts_with('#'))
            return;
        Word& next = m_words.emplace_back();
        // The @ has to be taken before the quote: @"big door" then gives a word that is both, with
        // the text big door.
        next.named = skip(line, '@');
        next.quoted = skip(line, '"');
        next.text = next.quoted ? takeQuoted(line) : takeBare(line);
    }
}

bool ScriptLine::atTarget() const {
    return !atEnd() && (m_words.front().quoted || m_words.front().named) && !m_words.front().text.empty();
}

std::string ScriptLine::word() {
    if (atEnd())
        throw std::runtime_error("an argument is missing");
    std::string text = std::move(m_words.front().text);
    m_words.pop_front();
    return text;
}

double ScriptLine::number() {
    const std::string text = word();
    double value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first letter that does not fit: 12x gives 12 with rest at the x, and is
    // refused. After a full match rest stands on the string's closing zero. The comparison is
    // negated so that nan fails as well.
    if (error != std::errc() || *rest != '\0' || !(std::abs(value) <= LARGEST_NUMBER))
        throw std::runtime_error('"' + text + "\" is not a number");
    return value;
}

double ScriptLine::seconds() {
    const double value = number();
    if (value < 0)
        throw std::runtime_error("a time cannot be negative");
    return value;
}

Target ScriptLine::target() {
    if (!atTarget())
        throw std::runtime_error("\"TEXT\" or @NAME is missing");
    return m_words.front().named ? Target::named(word()) : Target::text(word());
}

void ScriptLine::end() const {
    if (!atEnd())
        throw std::runtime_error('"' + m_words.front().text + "\" is one argument too many");
}

} // namespace zumbary
