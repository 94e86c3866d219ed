// The short-message service's share sheet.
#pragma once

#include <functional>
#include <string>

namespace zumbary {

enum class ShareReport { Cancelled, Failed, Finished };

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // It can become available during a run, when the player sets up an account.
    virtual bool isAvailable() const = 0;
    virtual void show(const std::string& text, std::function<void(ShareReport)> done) = 0;
};

} // namespace zumbary
