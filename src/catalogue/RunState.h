// The few shared values that change while the game runs: the device's metrics, the layout factors
// and the gates of the start-up. Nothing here is saved. A `RunScope` puts every one of them back when it
// ends, so that the game can start more than once in a process.
#pragma once

#include "catalogue/Settings.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zumbary {

class DisplayObject;

namespace Constants {

// Device metrics, written once by the shell
inline bool isAndroid = false;
inline std::string sDevice;       // "iPhone4", "iPhone5", "iPad1", "iPad2" or "iPad3"
inline double fGlobalWidth = 320; // the design size of the device class
inline double fGlobalHeight = 480;
inline double fGlobalScale = 1;
inline double fSpritesheetScale = 1;
inline int realWidth = 0; // pixels
inline int realHeight = 0;
inline int iPhoneTextOffsetValue = 1;

// Layout factors, written each time a screen is built
inline double fImageScale = 1; // pixels per design unit
inline double fBackgroundScale = 1;
inline double fBackgroundY = 0;
inline double fGridX = 0;
inline double fGridY = 0;

inline bool bannerReady = false;          // the player has left the title
inline bool initialFBLogin = false;       // the title's social button was pressed and the link is still to come
inline bool showInviteOverlay = false;    // invite friends once the open dialog has closed
inline bool dailyRewardDisplayed = false; // the daily reward has been offered in this run

// The pre-level dialog was opened between two levels, not from the map. Whoever requests it says which.
inline bool bJustRemove = false;

// The newest version and its question as the server reports them, and whether this run is past asking
inline int CURRENT_VERSION_LATEST = CURRENT_VERSION_INSTALLED;
inline std::string CURRENT_VERSION_MESSAGE;
inline bool CURRENT_VERSION_DISPLAYED = false;

// Hears of the achievements that a retrieved account completes. Whoever sets it owns it and clears it.
inline DisplayObject* achievementEventDispatcher = nullptr;

// The refs of the achievements completed during the current level, in order.
inline std::vector<std::string> newlyAchieved;

inline void addNewAchievement(std::string_view ref) {
    newlyAchieved.emplace_back(ref);
}

class RunScope final {
public:
    RunScope();
    ~RunScope() { m_restore(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    std::function<void()> m_restore;
};

} // namespace Constants
} // namespace zumbary
