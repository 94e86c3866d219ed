/*
 * Turns finger moves into short tweens of the layer and keeps count of how far the layer lags
 * behind. On release that lag becomes the length of the fling. Tween updates check the bounds, and
 * once no drag is active they start the way back.
 */
#include "map/MapDrag.h"

#include "engine/tween/Tween.h"
#include "ui/Layout.h"

#include <cmath>

namespace zumbary {
namespace {

constexpr double DRAG_THRESHOLD = 10; // Sideways, within one move of the finger.
constexpr double MAP_MOVE_TIME = 0.2;
constexpr double MAP_MOVE_OUT_TIME = 0.8;
// Comes to 3.2, so a lag of 50 flings the map 160 further.
constexpr double FLING_REACH = MAP_MOVE_OUT_TIME / MAP_MOVE_TIME * 0.8; // Times the lag.
constexpr double RETURN_TIME = 0.75;
constexpr double SIDEWAYS_RESISTANCE = 3;
constexpr double UPRIGHT_GIVE = 0.3;

Point nearestWithin(const Rect& bounds, Point point) {
    return {std::clamp(point.x, bounds.x, bounds.right()), std::clamp(point.y, bounds.y, bounds.bottom())};
}

} // namespace

void MapDrag::move(const Touch& touch) {
    const double step = touch.position.x - touch.previous.x;
    if (!m_bMapMoveActive) {
        if (std::abs(step) <= scaled(DRAG_THRESHOLD))
            return;
        // Taken now rather than when the finger came down: a fling may have carried the map on since.
        m_bMapMoveActive = true;
        m_nMoveMapPos = m_nLastMapPos = m_layer.position();
        m_nDeltaMoveX = 0;
    }
    m_nDeltaMoveX += step;
    // The target is the map's place at the start plus the finger's whole path, so replacing a
    // running tween loses no distance.
    tween(m_layer, MAP_MOVE_TIME, Ease::SineOut)
        .position(resisted(m_nMoveMapPos + touch.position - touch.start))
        .takeOver()
        .onUpdate([this] { UpdateDeltaMove(); });
}

Point MapDrag::resisted(Point target) {
    const Point now = m_layer.position();
    const Point bound = nearestWithin(m_bounds, now);
    if (now.x != bound.x) {
        // With the bound at 0, the map at 20 and a target of 50, the new target is 50 - 3 * 20 =
        // -10. Upright, a target 100 past the bound becomes 30.
        target.x -= SIDEWAYS_RESISTANCE * (now.x - bound.x);
        m_nDeltaMoveX = 0;
    }
    if (now.y != bound.y)
        target.y = std::lerp(bound.y, target.y, UPRIGHT_GIVE);
    return target;
}

void MapDrag::UpdateDeltaMove() {
    // Takes off what the layer has covered since the last update: after a finger step of 30 and a
    // layer move of 12, the lag is 18.
    m_nDeltaMoveX -= m_layer.x() - std::exchange(m_nLastMapPos, m_layer.position()).x;
    returnWithinBounds();
}

void MapDrag::release() {
    if (!std::exchange(m_bMapMoveActive, false))
        return;
    if (m_nDeltaMoveX != 0)
        tween(m_layer, MAP_MOVE_OUT_TIME, Ease::ExpoOut)
            .x(m_layer.x() + FLING_REACH * m_nDeltaMoveX)
            .takeOver()
            .onUpdate([this] { returnWithinBounds(); });
    // Needed for a map let go beyond its bounds: the way back then takes over from the fling.
    returnWithinBounds();
}

void MapDrag::returnWithinBounds() {
    const Point now = m_layer.position();
    const Point bound = nearestWithin(m_bounds, now);
    if (m_bMapMoveActive || now == bound)
        return;
    Tween back = tween(m_layer, RETURN_TIME, Ease::SineOut).takeOver();
    if (now.x != bound.x)
        back.x(bound.x);
    if (now.y != bound.y)
        back.y(bound.y);
}

} // namespace zumbary
