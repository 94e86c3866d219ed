#include "ui/Advert.h"

#include "catalogue/TextLibrary.h"
#include "engine/Engine.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double MIN_DISPLAY_TIME = 2.7;
// Shares of the screen: on the plank of the Android loading picture. The banner moves the tip onto the sign of
// the other platforms' picture, which lies where that picture does.
constexpr Rect TIP_BOX{0.08, 0.78, 0.84, 0.17};

} // namespace

Advert::Advert() : m_tip(addText(*this, screenPart(TIP_BOX), "", bannerText(WHITE))) {
    hideAd();
}

std::vector<std::string_view> Advert::tipPool() {
    using namespace TextLibrary;
    std::vector<std::string_view> tips{
        HINTS_TIPS_01, HINTS_TIPS_02, HINTS_TIPS_04, HINTS_TIPS_10, HINTS_TIPS_12, HINTS_TIPS_13, HINTS_TIPS_16,
        HINTS_TIPS_17, HINTS_TIPS_18, HINTS_TIPS_19, HINTS_TIPS_20, HINTS_TIPS_21, HINTS_TIPS_22, HINTS_TIPS_23,
        HINTS_TIPS_25, HINTS_TIPS_26, HINTS_TIPS_27, HINTS_TIPS_28, HINTS_TIPS_29, HINTS_TIPS_30, HINTS_TIPS_31};
    const auto& player = ZumbaryPlayer::RetInstance().GetPlayerSaveData();
    if (player.sFacebookID.empty())
        tips.push_back(HINTS_TIPS_03);
    if (!player.bDLCCustomGearUnlocked)
        tips.push_back(HINTS_TIPS_15);
    return tips;
}

void Advert::placeTip(const Rect& area) {
    m_tip.setPosition(area.x, area.y);
    m_tip.setWidth(area.width);
    m_tip.setHeight(area.height);
}

void Advert::showAd() {
    const auto tips = tipPool();
    m_tip.setText(tips[Engine::get().random().below(static_cast<int>(tips.size()))]);
    m_tip.setVisible(true);
    m_ready = false;
    delayedCall(*this, MIN_DISPLAY_TIME, [this] { displayFinished(); });
}

void Advert::hideAd() {
    m_tip.setVisible(false);
    m_tip.setText("");
}

} // namespace zumbary
