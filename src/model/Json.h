// Reading JSON that the game did not write itself. Nothing here throws, and what comes back is small
// enough to keep: a value of the wrong shape simply reads as absent.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zumbary {

using Json = nlohmann::json;

// Absent when the text is not JSON, or is far larger or deeper than anything the game exchanges.
std::optional<Json> parseJson(std::string_view text);

// Compact JSON text. Bytes that are not UTF-8 become U+FFFD.
std::string jsonText(const Json& value);

// Null when `object` is no object or lacks the member.
const Json& member(const Json& object, std::string_view key);

// A number, or a text that spells one, without its fraction and held within the range of int.
std::optional<int> asInt(const Json& value);

// A text, or an integer as its digits, cut to `maxBytes` between two characters.
std::optional<std::string> asText(const Json& value, std::size_t maxBytes = 256);

// True, or the 1 or "1" that servers write for it.
bool isTrue(const Json& value);

} // namespace zumbary
