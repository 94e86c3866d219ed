// An open file of the operating system, closed when it goes.
#pragma once

#include <unistd.h>

namespace zumbary {

class FileDescriptor final {
public:
    // Takes what `open` or `dup` returned, which is negative after a failure.
    explicit FileDescriptor(int number) : m_number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this)
            close(m_number);
    }

    explicit operator bool() const { return m_number >= 0; }
    int get() const { return m_number; }

private:
    int m_number;
};

} // namespace zumbary
