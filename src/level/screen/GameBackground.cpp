/*
 * Keeps a fixed set of clouds and bees crossing the screen without end. The end of one crossing
 * calls the same handler again, which picks a new side, height and pace, so objects are reused
 * rather than created. Staggered first starts spread them out. A bee sits inside a sprite of its
 * own that bobs, so the crossing and the bobbing move different objects and do not disturb each
 * other.
 */
#include "level/screen/GameBackground.h"

#include "engine/Engine.h"
#include "engine/display/MovieClip.h"
#include "engine/tween/Tween.h"
#include "ui/ExternalAssets.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {

namespace {

constexpr int NUM_CLOUDS = 10;
constexpr int NUM_HONEYBEES = 5;
// Seconds of the quickest crossing; the slowest takes half as long again.
constexpr double CLOUD_SPEED = 40;
constexpr double HONEYBEE_SPEED = 6;
constexpr double SLOWEST_CROSSING = 1.5;
// Both keep to a band half the screen high, the bees' beginning this far down.
constexpr double HONEYBEE_BAND_TOP = 0.4;
constexpr double HONEYBEE_FLIGHT_UPDOWN = 40;
constexpr double HONEYBEE_FLIGHT_UPDOWNSPEED = 0.5;
constexpr double HONEYBEE_BOB_STAGGER = 1.3;

// Sends the object across the screen from either side. Returns whether it is going right.
bool cross(DisplayObject& object, double bandTop, double quickest, Callback arrived) {
    Random& random = Engine::get().random();
    const Rect screen = screenRect();
    const bool goingRight = random.below(2) == 0;
    // The position is that of the object's centre, so half a width beyond the edge puts it just
    // out of sight.
    const double offLeft = -object.width() / 2;
    const double offRight = screen.width + object.width() / 2;

    object.setVisible(true);
    object.setPosition(goingRight ? offLeft : offRight, bandTop + random.between(0, screen.height / 2));
    // The time is drawn anew for each crossing: 40 to 60 seconds for a cloud, 6 to 9 for a bee.
    tween(object, random.between(quickest, quickest * SLOWEST_CROSSING), Ease::Linear)
        .x(goingRight ? offRight : offLeft)
        .onComplete(std::move(arrived));
    return goingRight;
}

void HoneyBeeFlight(DisplayObject& bobbing, double delay) {
    tween(bobbing, HONEYBEE_FLIGHT_UPDOWNSPEED, Ease::SineInOut)
        .y(scaled(HONEYBEE_FLIGHT_UPDOWN))
        .delay(delay)
        .repeat()
        .yoyo();
}

} // namespace

GameBackground::GameBackground() {
    setTouchable(false);

    const std::vector<Texture> clouds = ExternalAssets::getAtlas().getTextures("Cloud_");
    for (int index = 0; index < NUM_CLOUDS; ++index) {
        MovieClip& cloud = add<MovieClip>(clouds);
        cloud.setVisible(false);
        // The first crossings begin 4 seconds apart, from 0 to 36. Until its turn a cloud has no
        // place in the sky yet, so it stays hidden.
        delayedCall(cloud, CLOUD_SPEED / NUM_CLOUDS * index, [this, &cloud] { HandleCloud(cloud); });
    }

    for (int index = 0; index < NUM_HONEYBEES; ++index) {
        Sprite& bobbing = add<Sprite>();
        HoneyBeeFlight(bobbing, HONEYBEE_BOB_STAGGER * index);
        Image& bee = addCentred(bobbing, gameTexture("Beebknd_frame01"));
        bee.setVisible(false);
        // Bees set off 1.2 seconds apart, the last after 4.8.
        delayedCall(bee, HONEYBEE_SPEED / NUM_HONEYBEES * index, [this, &bee] { HandleHoneyBee(bee); });
    }
}

void GameBackground::HandleCloud(MovieClip& cloud) {
    // The frame is chosen first, because the pivot and the width that cross uses both depend on
    // it.
    cloud.setCurrentFrame(Engine::get().random().below(cloud.numFrames()));
    cloud.alignPivot();
    cross(cloud, 0, CLOUD_SPEED, [this, &cloud] { HandleCloud(cloud); });
}

void GameBackground::HandleHoneyBee(DisplayObject& bee) {
    // The bob only moves down from its resting place, by up to 40, so the band is raised by half
    // of that to centre the movement on it.
    const double bandTop = HONEYBEE_BAND_TOP * screenRect().height - scaled(HONEYBEE_FLIGHT_UPDOWN / 2);
    const bool goingRight = cross(bee, bandTop, HONEYBEE_SPEED, [this, &bee] { HandleHoneyBee(bee); });
    // The direction is known only once cross has chosen it. The bee is mirrored when it flies to
    // the right.
    bee.setScaleX(goingRight ? -1 : 1);
}

} // namespace zumbary
