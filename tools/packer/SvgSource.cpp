/*
 * Gathers a picture and the parts it links to into one XML document, by working through a growing
 * list of links. `scan` walks a tree, records which file owns each id, and turns links into a bare
 * `#id` while noting their targets. `read` then takes the links in turn, copies in each target not
 * yet seen and scans the copy, which may lengthen the list. A file is copied once however many
 * links name it, so files may refer to each other in a circle.
 */
#include "SvgSource.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zumbary {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& file, const std::string& problem) {
    throw std::runtime_error(file.string() + ": " + problem);
}

pugi::xml_document parse(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream)
        fail(file, "cannot be read");
    const std::string text(std::istreambuf_iterator<char>(stream), {});

    pugi::xml_document document;
    // The blank between two <tspan> elements is part of the lettering.
    const auto result = document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        fail(file, "line " + std::to_string(line) + ": " + result.description());
    }
    return document;
}

class Inliner final {
public:
    SvgSource read(const fs::path& picture) {
        pugi::xml_document document = parse(picture);
        pugi::xml_node root = document.document_element();
        // The picture counts as read from the start, so a link back to it copies nothing.
        FileSet files{picture};
        scan(root, picture);

        // Scanning a part adds its own links to the list.
        for (std::size_t next = 0; next < m_links.size(); ++next) {
            // A copy, because `scan` can grow the vector and move its elements.
            const Link link = m_links[next];
            if (files.insert(link.target).second) {
                if (!fs::exists(link.target))
                    fail(link.from, "refers to the missing file " + link.target.string());
                const pugi::xml_document part = parse(link.target);
                // Only the children of the part's root are copied, so an id on that root itself is
                // not found.
                pugi::xml_node defs = root.append_child("defs");
                for (const pugi::xml_node child : part.document_element())
                    defs.append_copy(child);
                scan(defs, link.target);
            }
            // Looked up after the target is scanned, since its ids are unknown until then.
            const auto owner = m_owners.find(link.id);
            if (owner == m_owners.end() || owner->second != link.target)
                fail(link.from, "refers to #" + link.id + ", which is not in " + link.target.filename().string());
        }

        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return {text.str(), files};
    }

private:
    struct Link {
        fs::path from;
        fs::path target;
        std::string id;
    };

    // Notes the ids and links under `node`, and makes the links local.
    void scan(pugi::xml_node node, const fs::path& file) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "id") {
                if (const auto [owner, added] = m_owners.emplace(attribute.value(), file); !added)
                    fail(file, "the id " + owner->first + " is already used in " + owner->second.string());
            } else if (name == "href" || name == "xlink:href") {
                // A plain `href` needs no xlink namespace. A part's declaration of it may sit on
                // its root, which is not copied.
                attribute.set_name("href");
                attribute.set_value(localLink(attribute.value(), file).c_str());
            } else {
                attribute.set_value(localUrls(attribute.value(), file).c_str());
            }
        }
        if (std::string_view(node.name()) == "style")
            node.text().set(localUrls(node.text().get(), file).c_str());
        for (const pugi::xml_node child : node)
            scan(child, file);
    }

    std::string localLink(const std::string& link, const fs::path& file) {
        const std::size_t hash = link.find('#');
        if (hash == std::string::npos)
            fail(file, "the link \"" + link.substr(0, 60) + "\" names no #id");
        // In /art/a/x.svg, `../b/y.svg#leaf` has the target /art/b/y.svg and the id `leaf`, and
        // becomes `#leaf`.
        const fs::path target = hash == 0 ? file : (file.parent_path() / link.substr(0, hash)).lexically_normal();
        m_links.push_back({file, target, link.substr(hash + 1)});
        return link.substr(hash);
    }

    std::string localUrls(std::string text, const fs::path& file) {
        for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at)) {
            // Steps past `url(`, so that the next search does not find the same one again.
            at += 4;
            const std::size_t length = text.find(')', at) - at;
            std::string link = text.substr(at, length);
            // `url('sea.svg#wave')` becomes `url(#wave)`. Left in, the quotes would become part of
            // the path and the id.
            std::erase_if(link, [](char letter) { return letter == '"' || letter == '\''; });
            text.replace(at, length, localLink(link, file));
        }
        return text;
    }

    std::vector<Link> m_links;
    std::map<std::string, fs::path> m_owners; // The file that defines each id.
};

} // namespace

SvgSource readSvg(const fs::path& file) {
    // Targets are built from this path and compared with it in the set, so it must be absolute and
    // normal too. The lists in an Inliner belong to one picture, hence a new one for each call.
    return Inliner().read(fs::absolute(file).lexically_normal());
}

} // namespace zumbary
