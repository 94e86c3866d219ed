/*
 * Reads packaged files, and reads, writes and renames saved ones, with POSIX calls on two folders.
 * The constructor makes and opens the data folder and keeps the descriptor, because the lock
 * against a second game hangs on it. A system call that fails becomes a std::system_error that
 * names the action and the path.
 */
#include "desktop/system/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace zumbary {

namespace fs = std::filesystem;

namespace {

// The default argument reads errno at the place of the call, so nothing that could change errno
// may come between the failure and this.
[[noreturn]] void fail(const char* action, const fs::path& path, int code = errno) {
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + ' ' + path.string());
}

int openFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        fail("make the data folder", path, error.value());
    // Gives -1 on failure, which the constructor checks. Without O_CLOEXEC a child program would
    // inherit the descriptor, and the lock with it.
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

DiskFiles::DiskFiles(fs::path package, fs::path data, Sync sync)
    : m_package(std::move(package)), m_data(std::move(data)), m_dataFolder(openFolder(m_data)), m_sync(sync) {
    // The folder is opened for reading, which says nothing about writing, hence the second check.
    if (!m_dataFolder || access(m_data.c_str(), W_OK) != 0)
        fail("use the data folder", m_data);
    // A file system that has no locks is no reason not to play.
    if (flock(m_dataFolder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("the game is already running on the data folder " + m_data.string());
}

std::string DiskFiles::readPackaged(std::string_view path) const {
    return readFile(m_package / path);
}

bool DiskFiles::hasSaved(std::string_view name) const {
    // Does not follow links: one whose target is gone counts as saved, though reading it fails.
    return fs::exists(fs::symlink_status(m_data / name));
}

std::string DiskFiles::readSaved(std::string_view name) const {
    return readFile(m_data / name);
}

// The old content is cut off at once, so a failure midway leaves a partial file. To keep the old
// bytes until the new ones are whole, write under another name and then call renameSaved().
void DiskFiles::writeSaved(std::string_view name, std::string_view bytes) {
    const fs::path path = m_data / name;
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file)
        fail("write", path);
    while (!bytes.empty()) {
        // One call may take just a part: of 10000 bytes it may accept 4096, and the next turn
        // offers the other 5904. A call broken off by a signal is repeated.
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            fail("write", path);
    }
    if (m_sync == Sync::ToDisk && fdatasync(file.get()) != 0)
        fail("write", path);
}

// The folder is not synced: a rename that a power cut undoes leaves the older file, whole.
void DiskFiles::renameSaved(std::string_view from, std::string_view to) {
    const fs::path path = m_data / from;
    // Replaces an existing file of that name in one step.
    if (std::rename(path.c_str(), (m_data / to).c_str()) != 0)
        fail("rename", path);
}

std::string readFile(const fs::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0)
        fail("read", path);

    // One byte to spare lets the end show without growing the buffer; a pipe has no size to go by.
    std::string bytes(status.st_size + 1, '\0');
    std::size_t filled = 0;
    // Ends when read() returns 0. A file of 100 bytes gets a buffer of 101: the first read fills
    // 100, the second finds the end.
    while (const ssize_t count = read(file.get(), bytes.data() + filled, bytes.size() - filled)) {
        if (count > 0)
            filled += count;
        else if (errno != EINTR)
            fail("read", path);
        // The buffer must not be full at the next read, since a read of no bytes returns 0 and
        // would pass for the end. From a pipe it grows 1, 2, 4, 8 and so on.
        if (filled == bytes.size())
            bytes.resize(2 * filled);
    }
    bytes.resize(filled);
    return bytes;
}

fs::path executableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path defaultDataFolder() {
    // A relative path is ignored, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "zumbary";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/zumbary";
    throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
}

} // namespace zumbary
