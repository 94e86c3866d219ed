/*
 * Shows how full a jar is by clipping a gold picture to a level. AddHoney and ClearHoney set the
 * total, the gauge moves the shown level to it, and each step of the gauge runs UpdateClipRect,
 * which gets the gold's top edge from yOf. The target marker is placed by the same yOf, so both
 * share one scale.
 */
#include "ui/HoneyJar.h"

#include "catalogue/Codes.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/AudioManager.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr Point FILL_POSITION{35, 100};
constexpr std::string_view POURING_SOUND = "HoneyFill";
constexpr double POURING_PAN = 1;

} // namespace

HoneyJar::HoneyJar() : m_fill(add<Sprite>()) {
    // The gold's sprite is a child already, so the back has to go beneath it.
    setChildIndex(addPicture(*this, popupTexture("HoneyJarBack")), 0);
    m_fillArea = addPicture(m_fill, popupTexture("Honey_Gold"), scaled(FILL_POSITION)).bounds();
    addPicture(*this, popupTexture("HoneyJar"));
    m_marker = &addPicture(*this, popupTexture("TargetMarker"), {0, m_fillArea.y});
    m_marker->alignPivot(0, 0.5);
    // The gauge does not show its starting 0, so without this the gold would be seen full.
    UpdateClipRect();
}

void HoneyJar::SetTargetMarker(int honeyTarget, double seconds) {
    killTweensOf(*m_marker);
    m_marker->setY(seconds > 0 ? m_fillArea.y : yOf(honeyTarget));
    if (seconds > 0)
        tween(*m_marker, seconds, Ease::SineOut).y(yOf(honeyTarget));
}

void HoneyJar::AddHoney(int honey, bool immediate) {
    if (honey == 0)
        return;
    // Keeps the total between 0 and the capacity: at a total of 30, adding -50 takes away just 30.
    m_total += std::clamp(honey, -m_total, Constants::GLOBAL_HONEY_CAPACITY - m_total);
    m_level.moveTo(m_total, immediate ? 0 : HONEY_FILL_SPEED);
    if (immediate)
        return;
    m_sounding = true;
    // Honey added during a pour starts the 1.5 seconds anew, so the sound lasts until the latest
    // pour ends.
    m_pouring.kill();
    m_pouring = tween(*this, HONEY_FILL_SPEED)
                    .onUpdate([] { AudioManager::RetInstance().PlaySound(POURING_SOUND, 1, POURING_PAN, false, true); })
                    .onComplete([this] { stopPouring(); });
}

void HoneyJar::LoadGlobalHoney() {
    AddHoney(ZumbaryPlayer::RetInstance().GetGlobalHoney(), true);
}

void HoneyJar::ClearHoney() {
    m_total = 0;
    m_level.moveTo(0, 0);
}

void HoneyJar::EmptyHoneyJar(double seconds) {
    m_level.moveTo(0, seconds);
}

void HoneyJar::UpdateClipRect() {
    const double top = yOf(m_level.value());
    const double height = m_fillArea.bottom() - top;
    m_fill.setClipRect(Rect{m_fillArea.x, top, m_fillArea.width, height});
    m_fill.setVisible(height > 1);
}

void HoneyJar::stopPouring() {
    // Reached from the end of a pour and from disposal; the flag keeps the second from stopping
    // the sound again.
    if (std::exchange(m_sounding, false))
        AudioManager::RetInstance().StopSound(POURING_SOUND);
}

double HoneyJar::yOf(double honey) const {
    return m_fillArea.bottom() - m_fillArea.height * honey / Constants::GLOBAL_HONEY_CAPACITY;
}

} // namespace zumbary
