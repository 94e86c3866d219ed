/*
 * Swaps between two pictures of Rudu, one for standing and one for flying, around a tween of his
 * position.
 */
#include "map/Rudu.h"

#include "ui/Pictures.h"

namespace zumbary {

Rudu::Rudu()
    : m_standing(addPicture(*this, mapTexture("Rudu Stand"))), m_flying(addPicture(*this, mapTexture("RuduFly"))) {
    setName("rudu");
    m_standing.alignPivot(0.5, 0);
    m_flying.alignPivot(0.5, 0);
    _showStanding();
}

void Rudu::_fly(double seconds, Point target) {
    // A flight still under way is replaced even if he is just passing over the target, or he would
    // fly on.
    if (position() == target && !m_flight.active())
        return;
    // The picture looks left.
    m_flying.setScaleX(target.x > x() ? -1 : 1);
    _showFlying();
    m_flight.kill();
    m_flight = tween(*this, seconds, Ease::SineOut).position(target).onComplete([this] { _showStanding(); });
}

void Rudu::_showFlying() {
    m_standing.setVisible(false);
    m_flying.setVisible(true);
}

void Rudu::_showStanding() {
    m_standing.setVisible(true);
    m_flying.setVisible(false);
}

} // namespace zumbary
