/*
 * Shares pictures out over pages and writes each page as a texture and an XML list of regions.
 * Pages hold pointers into the caller's list, which has to outlive them. Each page is laid out
 * with padded sizes, and then its pictures are rendered and stamped one at a time, so both outputs
 * take their positions from the same layout.
 */
#include "Atlas.h"

#include "Layout.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace zumbary {
namespace {

constexpr int PADDING = 2;
constexpr int MAX_SIDE = 4096;

using Page = std::vector<const Picture*>;

// A frame's name ends in two digits with something before them: "walk07" is one, but "walk7" and
// "07" are not.
bool isFrame(const Picture& picture) {
    const std::string name = picture.name();
    return name.size() > 2 && name.find_first_not_of("0123456789", name.size() - 2) == std::string::npos;
}

// Measured at full size, so that a picture is on the same page at every scale.
double area(const Picture& picture) {
    const auto [width, height] = picture.sizeAt(1);
    return static_cast<double>(width) * height;
}

// Pages of about equal area. Animation frames all go on the last one: they are fetched together by
// their prefix, and the game looks on the last page for any name that is not itself a region.
std::vector<Page> paginate(const std::vector<Picture>& pictures, std::size_t count) {
    // Frames count towards the total although they are placed apart, so the other pictures stop
    // short of the end and leave room on the last page.
    double total = 0;
    for (const Picture& picture : pictures)
        total += area(picture);

    std::vector<Page> pages(count);
    double placed = 0;
    for (const Picture& picture : pictures) {
        if (isFrame(picture)) {
            pages.back().push_back(&picture);
        } else {
            // The page follows from the area placed before this picture, which is less than the
            // total, so the index stays below the count. Four equal pictures on two pages give 0,
            // 0.5, 1 and 1.5, hence pages 0, 0, 1 and 1.
            pages[static_cast<std::size_t>(placed / total * static_cast<double>(count))].push_back(&picture);
            placed += area(picture);
        }
    }
    return pages;
}

void writeAtlas(const Page& page, double scale, const std::string& stem) {
    std::vector<PixelSize> sizes;
    for (const Picture* picture : page) {
        const auto [width, height] = picture->sizeAt(scale);
        // Room for the border on both sides: a picture 60 wide takes 64.
        sizes.push_back({width + 2 * PADDING, height + 2 * PADDING});
    }
    const std::optional<Layout> layout = layOut(sizes, MAX_SIDE);
    if (!layout)
        throw std::runtime_error(stem + ": the pictures do not fit " + std::to_string(MAX_SIDE) + " pixels square");

    const std::filesystem::path textureFile = stem + ".atf";
    Bitmap texture(layout->size);
    pugi::xml_document document;
    pugi::xml_node regions = document.append_child("TextureAtlas");
    regions.append_attribute("imagePath") = textureFile.filename().c_str();
    for (std::size_t index = 0; index < page.size(); ++index) {
        const Bitmap bitmap = page[index]->render(scale);
        // Layout places include the padding, so the picture itself starts further in. The XML
        // lists this inner corner and the unpadded size, which keeps the border out of the region.
        const int x = layout->places[index].x + PADDING;
        const int y = layout->places[index].y + PADDING;
        texture.stampExtruded(bitmap, x, y, PADDING);

        pugi::xml_node region = regions.append_child("SubTexture");
        region.append_attribute("name") = page[index]->name().c_str();
        region.append_attribute("x") = x;
        region.append_attribute("y") = y;
        region.append_attribute("width") = bitmap.size().width;
        region.append_attribute("height") = bitmap.size().height;
    }

    texture.savePng(textureFile);
    if (!document.save_file((stem + ".xml").c_str(), "  "))
        throw std::runtime_error(stem + ".xml: cannot be written");
}

} // namespace

void writeAtlases(const std::vector<Picture>& pictures, double scale, const std::vector<std::string>& stems) {
    const std::vector<Page> pages = paginate(pictures, stems.size());
    for (std::size_t index = 0; index < pages.size(); ++index)
        writeAtlas(pages[index], scale, stems[index]);
}

} // namespace zumbary
