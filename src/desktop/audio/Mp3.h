// How long an MP3 file plays, from its frame headers and without decoding it.
#pragma once

#include <string_view>

namespace zumbary {

// Throws std::runtime_error if the bytes do not begin as an MP3 file does.
double mp3Seconds(std::string_view bytes);

} // namespace zumbary
