// The app's package, which is only read, and its data folder, where saves live. Every failure is a
// std::runtime_error that names the file. All of it may be used on any thread.
#pragma once

#include <string>
#include <string_view>

namespace zumbary {

class Files {
public:
    virtual ~Files() = default;

    // By a path such as "assets/fonts/Bold.ttf".
    virtual std::string readPackaged(std::string_view path) const = 0;

    virtual bool hasSaved(std::string_view name) const = 0;
    virtual std::string readSaved(std::string_view name) const = 0;
    // Returns once the bytes are on the disk. An interrupted write may leave a part of them.
    virtual void writeSaved(std::string_view name, std::string_view bytes) = 0;
    // In one step, replacing any file of the new name.
    virtual void renameSaved(std::string_view from, std::string_view to) = 0;
};

} // namespace zumbary
