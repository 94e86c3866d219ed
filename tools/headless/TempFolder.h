// A new, empty folder that is removed with all it holds when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zumbary {

class TempFolder final {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }
    // Gives the path of the file written.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

} // namespace zumbary
