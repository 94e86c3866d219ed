/*
 * Tests texts for use as web addresses and encodes them for use inside one, byte by byte.
 */
#include "platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace zumbary {
namespace {

bool hasScheme(std::string_view text, std::string_view scheme) {
    const auto lowerCase = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    return text.size() > scheme.size() && std::ranges::equal(text.substr(0, scheme.size()), scheme, {}, lowerCase);
}

} // namespace

bool isWebAddress(std::string_view text) {
    return (hasScheme(text, "http://") || hasScheme(text, "https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_')
            encoded += static_cast<char>(c);
        else
            encoded += {'%', DIGITS[c / 16], DIGITS[c % 16]};
    }
    return encoded;
}

} // namespace zumbary
