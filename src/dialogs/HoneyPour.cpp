/*
 * Builds the jar, the meter and the seal at their final places but hidden, then animates them on
 * request. Each drop-in uses the place set by the constructor as its target. The jar and the meter
 * should therefore be dropped in before pouring, and fading takes the whole group away.
 */
#include "dialogs/HoneyPour.h"

#include "catalogue/Shop.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/GameScore.h"
#include "ui/HoneyJar.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr Point JAR_CENTRE{0, -60};
constexpr Point METER_CORNER{-300, 182};
constexpr Point SEAL_CENTRE{260, 85};
constexpr double SEAL_SCALE = 0.55;
constexpr double MOVE_TIME = 0.5;

} // namespace

HoneyPour::HoneyPour(int jarHoney, int levelHoney, int honeyTarget)
    : m_levelHoney(levelHoney), m_jar(add<HoneyJar>()), m_meter(add<GameScore>(true)), m_royalSeal(add<Sprite>()) {
    setTouchable(false);

    placeAt(m_jar, scaled(JAR_CENTRE));
    m_jar.SetTargetMarker(honeyTarget, 0);
    m_jar.AddHoney(jarHoney, true);
    m_jar.setVisible(false);

    m_meter.setPosition(scaled(METER_CORNER));
    m_meter.AddHoney(levelHoney, 0);
    m_meter.setVisible(false);

    addCentred(m_royalSeal, popupTexture("ItemSlot"));
    // Shows the first upgrade of the shop's list, so reordering that list changes the picture.
    addCentred(m_royalSeal, popupTexture(Constants::SHOP_UPGRADES.front().imgRef));
    m_royalSeal.setScale(SEAL_SCALE);
    m_royalSeal.setPosition(scaled(SEAL_CENTRE));
    m_royalSeal.setVisible(false);
}

void HoneyPour::dropInJar() {
    dropIn(m_jar);
}

void HoneyPour::dropInMeter() {
    dropIn(m_meter);
    m_royalSeal.setVisible(ZumbaryPlayer::RetInstance().GetPlayerSaveData().bUpgrades[Constants::UPGRADE_ROYALSEAL]);
}

void HoneyPour::pour() {
    m_jar.AddHoney(m_levelHoney);
    // Runs at the jar's own filling speed, so that meter and jar move together.
    m_meter.EngGameCeremony(GameScore::CEREMONY_HONEY, HoneyJar::HONEY_FILL_SPEED);
}

void HoneyPour::fadeOut() {
    tween(*this, MOVE_TIME).alpha(0).onComplete([this] { setVisible(false); });
}

void HoneyPour::dropIn(DisplayObject& part) {
    // The target is the part's present y, so this must come before the part is moved away below.
    tween(part, MOVE_TIME, Ease::BackOut).y(part.y());
    tween(part, MOVE_TIME).alpha(1);
    // Starts the part its own height above the top of the stage, expressed in this sprite's
    // coordinates.
    part.setY(globalToLocal({}).y - part.height());
    part.setAlpha(0);
    part.setVisible(true);
}

} // namespace zumbary
