/*
 * Sets up the shared platform from the options. LocalServices receives this object before m_files
 * is built, so its constructor must not touch the files.
 */
#include "desktop/DesktopPlatform.h"

#include "desktop/system/DeviceProfiles.h"

namespace zumbary {

DesktopPlatform::DesktopPlatform(const GameOptions& options, DiskFiles::Sync sync)
    : m_device(deviceNamed(options.device)),
      m_services(options.social.empty() ? nullptr : std::make_unique<LocalServices>(*this, options.social)),
      m_files(executableFolder(), options.dataDir.empty() ? defaultDataFolder().string() : options.dataDir, sync) {}

} // namespace zumbary
