/*
 * Parses JSON under limits of size and depth, then reads single values from it without throwing.
 * The readers chain: member hands back a null value for whatever is missing, asInt and asText turn
 * that into an empty optional, and isTrue turns it into false.
 */
#include "model/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zumbary {
namespace {

constexpr std::size_t MAX_JSON_BYTES = 2 * 1024 * 1024;
constexpr int MAX_JSON_DEPTH = 32;

// Copying, comparing and printing a value all recurse, so depth is refused before a value exists.
bool tooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings do not count. A backslash skips the character after it, so an
        // escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MAX_JSON_DEPTH)
            return true;
    }
    return false;
}

std::optional<double> asNumber(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" passes, "12px" and "" do not.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (text.size() > MAX_JSON_BYTES || tooDeep(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::optional<int> asInt(const Json& value) {
    const std::optional<double> number = asNumber(value);
    // The text "nan" or "inf" parses as a double but has no int value. Beyond the range, 3e9
    // becomes 2147483647.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(*number, -Limits::max(), Limits::max()));
}

std::optional<std::string> asText(const Json& value, std::size_t maxBytes) {
    if (value.is_number_integer())
        return value.dump();
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    std::size_t length = std::min(text.size(), maxBytes);
    // The byte at `length` is the first one cut off. While it continues a UTF-8 character, the cut
    // moves back to that character's start, so a two-byte letter cut at 1 byte leaves an empty
    // text.
    while (length > 0 && length < text.size() && continuesCharacter(text[length]))
        --length;
    return text.substr(0, length);
}

bool isTrue(const Json& value) {
    return value.is_boolean() ? value.get<bool>() : asInt(value) == 1;
}

} // namespace zumbary
