// The pictures that the test gateway serves, as PNG files.
#pragma once

#include <string>

namespace zumbary {

// A cheerful face whose colours depend on the id, so that friends can be told apart.
std::string drawProfilePicture(const std::string& id);

// A meadow, for a banner message.
std::string drawBannerPicture();

} // namespace zumbary
