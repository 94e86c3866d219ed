#include "engine/io/ObjectStore.h"

#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <mutex>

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

// False after a failure.
bool report(Platform& platform, const std::string& failure) {
    if (!failure.empty())
        platform.log("Not saved: " + failure);
    return failure.empty();
}

} // namespace

// Takes the flushes of both threads, one at a time, and passes over one that a later one has overtaken.
class ObjectStore::Writer final {
public:
    Writer(Files& files, std::string current, std::string previous)
        : m_files(files), m_current(std::move(current)), m_previous(std::move(previous)) {}

    // Gives the reason for a failure, or else nothing. Between the two renames there is no current file;
    // a start at that point finds the previous one.
    std::string write(long number, std::string_view text) {
        const std::lock_guard lock(m_mutex);
        if (number < m_written)
            return {};
        const std::string draft = m_current + ".new";
        try {
            m_files.writeSaved(draft, text);
            if (m_files.hasSaved(m_current))
                m_files.renameSaved(m_current, m_previous);
            m_files.renameSaved(draft, m_current);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        m_written = number;
        return {};
    }

private:
    Files& m_files;
    std::string m_current;
    std::string m_previous;
    std::mutex m_mutex;
    long m_written = 0;
};

ObjectStore::ObjectStore(Platform& platform, std::string_view name, const Check& isIntact)
    : m_platform(platform),
      m_current(std::string(name) + ".json"),
      m_previous(std::string(name) + ".previous.json"),
      m_data(std::make_unique<json>(json::object())),
      m_writer(std::make_shared<Writer>(platform.files(), m_current, m_previous)) {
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

bool ObjectStore::flush() {
    return report(m_platform, m_writer->write(++m_flushes, text()));
}

void ObjectStore::flushInBackground() {
    const auto failure = std::make_shared<std::string>();
    m_platform.runInBackground(
        [writer = m_writer, number = ++m_flushes, text = text(), failure] { *failure = writer->write(number, text); },
        [&platform = m_platform, failure] { report(platform, *failure); });
}

std::string ObjectStore::text() const {
    return m_data->dump(1, '\t', false, json::error_handler_t::replace) + '\n';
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
