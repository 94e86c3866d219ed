// The named pictures of one sheet. Asking for one that is not there throws an error that names it.
#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <string_view>
#include <vector>

namespace zumbary {

class TextureAtlas final {
public:
    // `xml` is a <TextureAtlas> of <SubTexture name x y width height/>. Throws, naming the sheet, if it is not.
    TextureAtlas(const Texture& sheet, std::string_view xml);

    bool has(std::string_view name) const { return m_regions.contains(name); }
    const Texture& getTexture(std::string_view name) const;
    // The frames whose names begin with the prefix, in name order; there must be at least one.
    std::vector<Texture> getTextures(std::string_view prefix) const;

private:
    [[noreturn]] void failMissing(std::string_view name) const;

    std::string m_name;
    std::map<std::string, Texture, std::less<>> m_regions;
};

} // namespace zumbary
