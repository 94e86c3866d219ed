/*
 * Runs one wave as a loop of two callbacks: SetRandomWave puts the tile at a random angle and
 * distance from the island's centre and fades it in, then FadeOutWave fades it out and calls
 * SetRandomWave again. Drift and swell act on the picture, position and alpha on the tile.
 */
#include "map/OceanTile.h"

#include "engine/Engine.h"
#include "engine/display/MovieClip.h"
#include "engine/tween/Tween.h"
#include "ui/ExternalAssets.h"
#include "ui/Layout.h"

#include <cmath>

namespace zumbary {
namespace {

constexpr double WAVE_REACH_MIN = 300;
constexpr double WAVE_REACH_MAX = 1500;
constexpr double WAVE_LIFETIME_MIN = 5;
constexpr double WAVE_LIFETIME_MAX = 10;
constexpr double WAVE_SCALE_MIN = 0.5;
constexpr double WAVE_SCALE_MAX = 1.5;
constexpr double WAVE_STAGGER = 0.2;

} // namespace

OceanTile::OceanTile(Point islandCentre, int index)
    : m_islandCentre(islandCentre),
      m_picture(add<MovieClip>(ExternalAssets::getAtlas(Constants::AREA_MAP).getTextures("Wave"))) {
    setTouchable(false);
    setAlpha(0);
    // Index 5 waits 5 * 0.2 = 1 second before its first round; the zero alpha hides it until then.
    delayedCall(*this, index * WAVE_STAGGER, [this] { SetRandomWave(); });
}

void OceanTile::SetRandomWave() {
    Random& random = Engine::get().random();
    const double angle = radians(random.between(0, 360));
    const double reach = scaled(random.between(WAVE_REACH_MIN, WAVE_REACH_MAX));
    setPosition(m_islandCentre + Point{std::cos(angle), std::sin(angle)} * reach);

    m_picture.setCurrentFrame(random.below(m_picture.numFrames()));
    m_picture.setScale(1);
    m_picture.alignPivot();

    // One lifetime spans both fades: of 8 seconds, 4 go to fading in and 4 to fading out, while
    // the picture drifts for all 8.
    const double lifetime = random.between(WAVE_LIFETIME_MIN, WAVE_LIFETIME_MAX);
    const double drift = random.between(-m_picture.width(), m_picture.width());
    const double swell = random.between(WAVE_SCALE_MIN, WAVE_SCALE_MAX);
    tween(m_picture, lifetime, Ease::Linear).x(m_picture.x() + drift).scale(swell);
    tween(*this, lifetime / 2, Ease::Linear).alpha(1).onComplete([this, lifetime] { FadeOutWave(lifetime / 2); });
}

void OceanTile::FadeOutWave(double seconds) {
    tween(*this, seconds, Ease::Linear).alpha(0).onComplete([this] { SetRandomWave(); });
}

} // namespace zumbary
