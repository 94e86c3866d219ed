// PNG and JPEG files. All of this may run on any thread, and throws std::runtime_error for bytes that
// are neither or that claim an absurd size.
#pragma once

#include "platform/Gpu.h"

#include <filesystem>
#include <string_view>

namespace zumbary {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// From the file's header alone.
PictureSize measurePicture(std::string_view bytes);
Bitmap decodeBitmap(std::string_view bytes);
// For opaque pictures, such as screenshots.
void writePng(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace zumbary
