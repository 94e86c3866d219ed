// Checks and builds web addresses from texts that come from outside the game.
#pragma once

#include <string>
#include <string_view>

namespace zumbary {

// True only for an http or https address without blanks or control characters.
bool isWebAddress(std::string_view text);

// The text as one path segment or query value, whatever it holds.
std::string percentEncoded(std::string_view text);

} // namespace zumbary
