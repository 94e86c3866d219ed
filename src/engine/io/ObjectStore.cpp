#include "engine/io/ObjectStore.h"

#include "platform/Platform.h"

#include <nlohmann/json.hpp>

namespace zumbary {

namespace {

using nlohmann::json;

// Copying and writing JSON recurse, so a file nested beyond all reason counts as unreadable.
constexpr int MAX_DEPTH = 256;

json parseObject(const std::string& text) {
    json parsed = json::parse(text, [](int depth, json::parse_event_t, json&) {
        if (depth > MAX_DEPTH)
            throw std::runtime_error("it is nested too deeply");
        return true;
    });
    if (!parsed.is_object())
        throw std::runtime_error("it holds no JSON object");
    return parsed;
}

} // namespace

ObjectStore::ObjectStore(Platform& platform, std::string_view name, const Check& isIntact)
    : m_platform(platform),
      m_current(std::string(name) + ".json"),
      m_previous(std::string(name) + ".previous.json"),
      m_data(std::make_unique<json>(json::object())) {
    if (!read(m_current, isIntact))
        read(m_previous, isIntact);
}

ObjectStore::~ObjectStore() = default;

void ObjectStore::setAside() {
    for (const std::string& file : {m_current, m_previous})
        if (m_platform.files().hasSaved(file))
            moveAside(file);
    *m_data = json::object();
}

// Between the two renames there is no current file; a start at that point finds the previous one.
bool ObjectStore::flush() {
    Files& files = m_platform.files();
    const std::string draft = m_current + ".new";
    try {
        files.writeSaved(draft, m_data->dump(1, '\t', false, json::error_handler_t::replace) + '\n');
        if (files.hasSaved(m_current))
            files.renameSaved(m_current, m_previous);
        files.renameSaved(draft, m_current);
        return true;
    } catch (const std::runtime_error& error) {
        m_platform.log(std::string("Not saved: ") + error.what());
        return false;
    }
}

bool ObjectStore::read(const std::string& file, const Check& isIntact) {
    if (!m_platform.files().hasSaved(file))
        return false;
    try {
        json object = parseObject(m_platform.files().readSaved(file));
        if (isIntact && !isIntact(object))
            throw std::runtime_error("a value in it is damaged");
        *m_data = std::move(object);
        return true;
    } catch (const std::exception& error) {
        m_platform.log("Setting " + file + " aside: " + error.what());
        moveAside(file);
        return false;
    }
}

// A failure here is let through: to play on would be to overwrite a file that might yet be rescued.
void ObjectStore::moveAside(const std::string& file) {
    Files& files = m_platform.files();
    std::string aside;
    int number = 0;
    do
        aside = file + ".unreadable-" + std::to_string(++number);
    while (files.hasSaved(aside));
    files.renameSaved(file, aside);
}

} // namespace zumbary
