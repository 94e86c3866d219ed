// Mutes the standard error stream while it lives. The system's display and sound libraries print a
// page of complaints while SDL tries one after another; the game says in one line what matters.
#pragma once

#include "desktop/system/FileDescriptor.h"

#include <fcntl.h>

namespace zumbary {

class QuietStderr final {
public:
    QuietStderr() {
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (m_original && nowhere)
            dup2(nowhere.get(), STDERR_FILENO);
    }
    ~QuietStderr() {
        if (m_original)
            dup2(m_original.get(), STDERR_FILENO);
    }

private:
    FileDescriptor m_original{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

} // namespace zumbary
