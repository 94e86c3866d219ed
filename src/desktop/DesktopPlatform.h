// The part of the platform that is the same with a window and without: the device it poses as, the
// files, the outside services or their absence, and the wish to quit.
#pragma once

#include "desktop/GameOptions.h"
#include "desktop/services/LocalServices.h"
#include "desktop/system/DiskFiles.h"
#include "platform/Platform.h"

namespace zumbary {

class DesktopPlatform : public Platform {
public:
    const Device& device() const override { return m_device; }
    Files& files() override { return m_files; }

    SocialNetwork* socialNetwork() override { return m_services.get(); }
    ShareSheet* shareSheet() override { return m_services.get(); }
    GameService* gameService() override { return m_services.get(); }
    Analytics* analytics() override { return m_services.get(); }

    void quit() override { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

protected:
    DesktopPlatform(const GameOptions& options, DiskFiles::Sync sync);

private:
    Device m_device;
    std::unique_ptr<LocalServices> m_services;
    DiskFiles m_files;
    bool m_quitRequested = false;
};

} // namespace zumbary
