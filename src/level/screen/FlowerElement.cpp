/*
 * Picks the picture for a cell code or a projectile and plays the motions of its life on the
 * board. The pivot is set again after a change of texture, so that growing and turning stay
 * centred. popIn can lead into an endless wiggle, and StartFlowerRemoval ends whatever is playing
 * and finishes by disposing of the element.
 */
#include "level/screen/FlowerElement.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "level/screen/PowerUps.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {

namespace {

struct ColourPictures {
    std::string_view plain;
    std::string_view gilded;
};

// Indexed by the colour code, so the order here has to follow the colours' constants.
constexpr std::array<ColourPictures, Constants::NUM_FLOWER_TYPES> COLOUR_PICTURES{{
    {"FlowerRed01", "FlowerRedGilt"},
    {"FlowerYellow01", "FlowerYellowGilt"},
    {"FlowerPink01", "FlowerPinkGilt"},
    {"FlowerWhite01", "FlowerWhiteGilt"},
    {"FlowerPurple01", "FlowerPurpleGilt"},
    {"FlowerOrange01", "FlowerOrangeGilt"},
    {"FlowerBlue01", "FlowerBlueGilt"},
}};

constexpr double FLOWER_ANIMATE_IN_TIME = 0.5;
constexpr double POP_IN_TWIST = radians(-35);

constexpr double WIGGLE_TIME = 1.5;
constexpr double WIGGLE_LEAST = radians(5);
constexpr double WIGGLE_MOST = radians(8);

constexpr double FADE_TIME = 2 * FLOWER_ANIMATE_IN_TIME;
constexpr double FALL_TIME = 3 * FLOWER_ANIMATE_IN_TIME;
constexpr double REMOVAL_SCALE = 3;
constexpr double REMOVAL_TWIST = radians(45);
constexpr double TOSS_SIDEWAYS = 200;
constexpr double TOSS_UP = -300;
constexpr double GRAVITY = 500;

} // namespace

FlowerElement::FlowerElement(int code) : Image(gameTexture(GetFlowerType(code))) {
    setTouchable(false);
    alignPivot();
}

std::string_view FlowerElement::GetFlowerType(int code, bool gilded) {
    switch (code) {
    case Constants::FLOWER_TYPE_CHAMELEON: return "Chameleon";
    case Constants::WAX_PLUG: return "WaxPlug";
    case Constants::HONEY_CELL: return "HoneyCell";
    default: break;
    }
    // A code outside the table gets the plain red flower, even when a gilded one was asked for, so
    // the lookup below stays within its bounds.
    if (code < 0 || code >= Constants::NUM_FLOWER_TYPES)
        return COLOUR_PICTURES[Constants::FLOWER_TYPE_RED].plain;
    return gilded ? COLOUR_PICTURES[code].gilded : COLOUR_PICTURES[code].plain;
}

void FlowerElement::show(Projectile projectile) {
    // The gilded flower is a power-up that keeps its colour, so it takes its picture from the
    // colour table. Other power-ups replace the flower's picture with their own, whatever its
    // colour.
    const bool gilded = projectile.m_iPowerUpType == Constants::POWERUP_GILDEDFLOWER;
    const bool isFlower = gilded || projectile.m_iPowerUpType == Constants::POWERUP_NONE;
    setTexture(gameTexture(isFlower ? GetFlowerType(projectile.m_iType, gilded)
                                    : PowerUps::POWERUP_PROJECTILES[projectile.m_iPowerUpType]));
    alignPivot();
}

void FlowerElement::popIn(bool thenWiggle) {
    setScale(0);
    setRotation(POP_IN_TWIST);
    tween(*this, FLOWER_ANIMATE_IN_TIME, Ease::Linear).scale(1).rotation(0).onComplete([this, thenWiggle] {
        if (thenWiggle)
            WiggleFlower();
    });
}

void FlowerElement::WiggleFlower() {
    const double swing = Engine::get().random().between(WIGGLE_LEAST, WIGGLE_MOST);
    // The first swing leads from rest to one side, and the endless one starts from there, so there
    // is no jump. With a swing of 6 degrees it goes from 0 to 6 and then between 6 and -6. The
    // random size keeps neighbours from moving alike.
    tween(*this, WIGGLE_TIME, Ease::SineInOut).rotation(swing).onComplete([this, swing] {
        tween(*this, WIGGLE_TIME, Ease::SineInOut).rotation(-swing).repeat().yoyo();
    });
}

void FlowerElement::StartFlowerRemoval(bool falling) {
    // A wiggle never ends by itself and would fight the removal over the rotation.
    killTweensOf(*this);
    // Under the new name, a search for the old one no longer finds a flower that is on its way
    // out.
    setName(name() + "_Delete");
    Tween removal = tween(*this, falling ? FALL_TIME : FADE_TIME, Ease::Linear);
    removal.scale(REMOVAL_SCALE).rotation(REMOVAL_TWIST).alpha(0).onComplete([this] { dispose(); });
    if (falling) {
        const double sideways = Engine::get().random().between(-TOSS_SIDEWAYS, TOSS_SIDEWAYS);
        // Up is negative. Before scaling, a toss of 300 against a gravity of 500 climbs for 0.6
        // seconds to a height of 90, and is back at its starting height after 1.2 of the 1.5
        // seconds.
        removal.physics(scaled(sideways, TOSS_UP), scaled(0, GRAVITY));
    }
}

} // namespace zumbary
