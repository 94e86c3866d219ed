// Lays pictures out in labelled rows, for a person to look over.

#pragma once

#include "Picture.h"

#include <vector>

namespace zumbary {

struct ContactSheetStyle {
    double scale = 1;
    int width = 2000; // Rows wrap here.
    std::string background = "#6f8fa3";
    bool greyscale = false;
    bool labels = true;
};

Bitmap makeContactSheet(const std::vector<Picture>& pictures, const ContactSheetStyle& style);

} // namespace zumbary
