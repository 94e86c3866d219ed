// One SVG picture, ready to be drawn at any scale. A file that does not parse, has no size or comes
// out blank is an error that names it.

#pragma once

#include "Bitmap.h"
#include "SvgSource.h"

#include <librsvg/rsvg.h>

namespace zumbary {

class Picture final {
public:
    explicit Picture(std::filesystem::path file);

    // The file's name less ".svg": what the game calls the picture.
    std::string name() const { return m_file.stem().string(); }
    const FileSet& sourceFiles() const { return m_sourceFiles; }
    double width() const { return m_width; }
    PixelSize sizeAt(double scale) const;
    Bitmap render(double scale) const;

private:
    [[noreturn]] void fail(const std::string& problem) const;
    void check(GError* error) const;

    std::filesystem::path m_file;
    FileSet m_sourceFiles;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> m_handle{nullptr, g_object_unref};
    double m_width = 0;
    double m_height = 0;
};

} // namespace zumbary
