/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes files in it,
 * and deletes it with its contents when the object goes.
 */
#include "headless/TempFolder.h"

#include "desktop/system/DiskFiles.h"

#include <cstdlib>
#include <fstream>

namespace zumbary {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zumbary-XXXXXX";
    // Fills in the X's in place, so the string then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Taking the error here keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path file = m_path / name;
    // Flushed inside the test, so that a failed write is noticed before the stream closes.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return readFile(m_path / name);
}

} // namespace zumbary
