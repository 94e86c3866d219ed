// A named, persistent JSON object: the file `<name>.json` in the data folder.
//
// A flush is all or nothing, whenever the game is killed or the power fails, and keeps the copy that
// it replaces as `<name>.previous.json`. A file that cannot be read is moved aside, never deleted, and
// the previous copy is used; with neither, the object starts empty.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zumbary {

class Platform;

class ObjectStore final {
public:
    using Check = std::function<bool(const nlohmann::json&)>;

    // A file whose object fails `isIntact` counts as unreadable.
    ObjectStore(Platform& platform, std::string_view name, const Check& isIntact = {});
    ~ObjectStore();

    // Always a JSON object. Changes stay in memory until the next flush.
    nlohmann::json& data() { return *m_data; }
    const nlohmann::json& data() const { return *m_data; }
    // Starts again without any key. The files are moved aside, so no later flush overwrites them.
    // Only before the first flush.
    void setAside();
    // False if it could not be written: the disk is then as it was, and the reason is logged.
    bool flush();
    // Writes the object as it is now, but away from the frame, which a disk may hold up for long. A failure
    // is logged. Only `flush` is sure to be done when the game ends, and no earlier write ever undoes it.
    void flushInBackground();

private:
    class Writer;

    std::string text() const;
    bool read(const std::string& file, const Check& isIntact);
    void moveAside(const std::string& file);

    Platform& m_platform;
    std::string m_current;
    std::string m_previous;
    std::unique_ptr<nlohmann::json> m_data;
    std::shared_ptr<Writer> m_writer; // Shared with the writes that are under way.
    long m_flushes = 0;
};

} // namespace zumbary
