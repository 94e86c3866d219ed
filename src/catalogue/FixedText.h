// A text fixed when the game is built. It compares by content, joins with `+` and passes wherever a
// std::string or a std::string_view is wanted, which neither a plain view nor a `const char*` does.
#pragma once

#include <string>
#include <string_view>

namespace zumbary {

class FixedText final : public std::string_view {
public:
    constexpr FixedText(const char* text = "") : std::string_view(text) {}

    std::string str() const { return {data(), size()}; }
    operator std::string() const { return str(); }

    friend std::string operator+(FixedText left, FixedText right) { return left.str().append(right); }
    friend std::string operator+(FixedText left, const char* right) { return left.str().append(right); }
    friend std::string operator+(FixedText left, const std::string& right) { return left.str().append(right); }
    friend std::string operator+(const char* left, FixedText right) { return std::string(left).append(right); }
    friend std::string operator+(const std::string& left, FixedText right) { return std::string(left).append(right); }
};

} // namespace zumbary
