// The package and the data folder as folders on the disk. The data folder is made if need be, and is
// locked for as long as this object lives, so that two games never write the same save.
#pragma once

#include "desktop/system/FileDescriptor.h"
#include "platform/Files.h"

#include <filesystem>

namespace zumbary {

class DiskFiles final : public Files {
public:
    // Whether a write waits for the disk. Only then does it survive a power cut; a kill it survives anyway.
    enum class Sync { ToDisk, None };

    DiskFiles(std::filesystem::path package, std::filesystem::path data, Sync sync);

    std::string readPackaged(std::string_view path) const override;
    bool hasSaved(std::string_view name) const override;
    std::string readSaved(std::string_view name) const override;
    void writeSaved(std::string_view name, std::string_view bytes) override;
    void renameSaved(std::string_view from, std::string_view to) override;

private:
    std::filesystem::path m_package;
    std::filesystem::path m_data;
    FileDescriptor m_dataFolder;
    Sync m_sync;
};

// Throws std::runtime_error, naming the file.
std::string readFile(const std::filesystem::path& path);
// Where the running program is, and with it the package.
std::filesystem::path executableFolder();
// The game's folder under the user's XDG data folder.
std::filesystem::path defaultDataFolder();

} // namespace zumbary
