// One line of a script, read word by word. Words are separated by blanks; within double quotes, \" \\ and
// \n stand for a quote, a backslash and a line break; a word that begins with # starts a comment. Asking
// for something that is not next throws std::runtime_error.
#pragma once

#include "playtest/driver/Sight.h"

#include <deque>
#include <string_view>

namespace zumbary {

class ScriptLine final {
public:
    explicit ScriptLine(std::string_view line);

    bool atEnd() const { return m_words.empty(); }
    bool atTarget() const;

    std::string word();
    double number();
    double seconds();
    Point point() { return {number(), number()}; }
    // "TEXT", @NAME or @"NAME WITH BLANKS".
    Target target();
    // Nothing may be left.
    void end() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
        bool named = false;
    };

    std::deque<Word> m_words;
};

} // namespace zumbary
