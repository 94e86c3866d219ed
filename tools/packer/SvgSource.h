// Reads an SVG file and makes it self-contained. librsvg follows no link out of a file's own
// folder, so every file named by an `href` or a `url()` is copied into the picture's <defs>, and so
// are the files that those name. A link to a missing id, or an id used twice, is an error.

#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace zumbary {

using FileSet = std::set<std::filesystem::path>;

struct SvgSource {
    std::string text;
    FileSet files; // The picture and all that it drew in.
};

SvgSource readSvg(const std::filesystem::path& file);

} // namespace zumbary
