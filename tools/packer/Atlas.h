// Packs pictures into the game's texture atlases. An atlas is a PNG picture named <stem>.atf and a
// list of its regions in <stem>.xml. Regions are untrimmed and have two pixels of their own edge
// around them.

#pragma once

#include "Picture.h"

#include <vector>

namespace zumbary {

// Shares the pictures out over one atlas for each stem.
void writeAtlases(const std::vector<Picture>& pictures, double scale, const std::vector<std::string>& stems);

} // namespace zumbary
