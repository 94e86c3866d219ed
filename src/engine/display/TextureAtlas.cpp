/*
 * Cuts one sheet into named regions, as its XML description lists them. The constructor makes them
 * all, and the lookups, by exact name or by prefix, only read the sorted map it leaves behind.
 */
#include "engine/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace zumbary {

TextureAtlas::TextureAtlas(const Texture& sheet, std::string_view xml) : m_name(sheet.name()) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("TextureAtlas"))
        throw std::runtime_error("The description of the atlas " + m_name + " is broken");

    for (const pugi::xml_node node : document.child("TextureAtlas").children("SubTexture")) {
        const auto number = [&](const char* attribute) {
            // pugixml gives 0 for an attribute that is missing.
            return static_cast<double>(node.attribute(attribute).as_int());
        };
        const std::string name = node.attribute("name").as_string();
        // If a name occurs twice, `emplace` keeps the first region.
        m_regions.emplace(name, sheet.region({number("x"), number("y"), number("width"), number("height")}, name));
    }
}

const Texture& TextureAtlas::getTexture(std::string_view name) const {
    const auto found = m_regions.find(name);
    if (found == m_regions.end())
        failMissing(name);
    return found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> frames;
    // The map is sorted, so names with a common prefix lie side by side. The order is that of
    // text: "bee10" comes before "bee2".
    for (auto it = m_regions.lower_bound(prefix); it != m_regions.end() && it->first.starts_with(prefix); ++it)
        frames.push_back(it->second);
    if (frames.empty())
        failMissing(prefix);
    return frames;
}

void TextureAtlas::failMissing(std::string_view name) const {
    throw std::runtime_error("The atlas " + m_name + " has no picture \"" + std::string(name) + '"');
}

} // namespace zumbary
