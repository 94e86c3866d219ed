/*
 * Builds a figure from a body and a head that carries six faces and a hat, dresses it by the gear
 * in the player's save data, and keeps it moving in two independent loops. In one, changeAnimation
 * shows a face and times the next, so that each face leads back to idle unless it is held. In the
 * other, sway tilts the head from side to side while the body swells and shrinks.
 */
#include "ui/RuduAnimation.h"

#include "engine/display/MovieClip.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/ExternalAssets.h"
#include "ui/Layout.h"

namespace zumbary {
namespace {

// With just its frames and seconds given, a face returns to idle and ignores a request to hold it.
struct Face {
    std::string_view frames;
    double seconds; // Until it gives way to the next.
    int next = RuduAnimation::RUDU_STATE_IDLE;
    bool canBeHeld = false;
};

// By RUDU_STATE_.
constexpr std::array<Face, 6> FACES{{
    {"RuduHedDefault", 13, RuduAnimation::RUDU_STATE_BLINK},
    {"RuduHedBlink", 1},
    {"RuduHedHappy", 3},
    {.frames = "RuduHedUOO", .seconds = 3, .canBeHeld = true},
    {.frames = "RuduHedO", .seconds = 3, .canBeHeld = true},
    {.frames = "RuduHedSad", .seconds = 3, .canBeHeld = true},
}};

// Frames of the outfits and of the hats.
enum Outfit {
    // Passed to setCurrentFrame as they are, so their order has to match the frames of the clip.
    RUDU_OUTFIT_01,
    RUDU_OUTFIT_02,
    RUDU_OUTFIT_03,
    RUDU_OUTFIT_04,
    RUDU_OUTFIT_05,
    RUDU_OUTFIT_06,
    RUDU_OUTFIT_07
};
// Also the index into both hat offset tables: a new hat needs an entry in each.
enum Hat { RUDU_HAT_01, RUDU_HAT_02, RUDU_HAT_03, RUDU_HAT_04 };

struct Costume {
    int gear = 0;
    int outfit = RUDU_OUTFIT_01;
    int hat = RuduAnimation::RUDU_HAT_NONE;
};

// The first that is put on decides.
constexpr std::array<Costume, 6> COSTUMES{{
    {Constants::CUSTOM_GEAR_08, RUDU_OUTFIT_06, RUDU_HAT_02},
    {Constants::CUSTOM_GEAR_01, RUDU_OUTFIT_03, RUDU_HAT_04},
    {Constants::CUSTOM_GEAR_02, RUDU_OUTFIT_02},
    {Constants::CUSTOM_GEAR_03, RUDU_OUTFIT_04, RUDU_HAT_01},
    {Constants::CUSTOM_GEAR_04, RUDU_OUTFIT_05},
    {Constants::CUSTOM_GEAR_05, RUDU_OUTFIT_07, RUDU_HAT_03},
}};

constexpr Point BODY_OFFSET{-40, 35};
constexpr double NECK = 0.75; // How far down the face the head turns.
constexpr Point HAT_POSITION{20, 40};
constexpr std::array<double, 4> RUDU_HAT_X_OFFSETS{-10, -30, -15, -10};
constexpr std::array<double, 4> RUDU_HAT_Y_OFFSETS{10, 15, 15, 80};

constexpr double RUDU_HEAD_ROTATE = radians(5);
constexpr double RUDU_HEAD_ROTATE_TIME = 2;
constexpr double RUDU_BODY_BREATH = 0.1;

MovieClip& addClip(Sprite& parent, std::string_view frames, double pivotDown) {
    MovieClip& clip = parent.add<MovieClip>(ExternalAssets::getAtlas().getTextures(frames));
    clip.alignPivot(0.5, pivotDown);
    return clip;
}

Costume costumeWorn() {
    const auto& worn = ZumbaryPlayer::RetInstance().GetPlayerSaveData().bCustomGearActive;
    // The order of the table settles ties: with gear 08 and gear 01 both on, the costume of 08 is
    // worn. With none on, the default Costume gives the first outfit and no hat.
    const auto found = std::ranges::find_if(COSTUMES, [&](const Costume& costume) { return worn[costume.gear]; });
    return found == COSTUMES.end() ? Costume() : *found;
}

} // namespace

RuduAnimation::RuduAnimation()
    : m_body(addClip(*this, "RuduOutfit", 1)), m_head(add<Sprite>()), m_hat(addClip(m_head, "RuduHat", 1)) {
    // The pivot is the middle of the bottom edge, so the body's left edge comes to -40 design
    // units and its top to 35 below one body height.
    m_body.setPosition(Point{m_body.width() / 2, 2 * m_body.height()} + scaled(BODY_OFFSET));
    for (std::size_t state = 0; state < FACES.size(); ++state) {
        m_faces[state] = &addClip(m_head, FACES[state].frames, NECK);
        m_faces[state]->setVisible(false);
    }
    // The faces were added after the hat and would cover it.
    m_hat.bringToFront();
    // The faces' pivots lie on the head's origin, so this puts the idle face's top left corner at
    // the figure's origin and lets the head turn about the neck.
    m_head.setPosition(m_faces[RUDU_STATE_IDLE]->pivot());

    const Costume costume = costumeWorn();
    SetRuduBody(costume.outfit);
    SetRuduHat(costume.hat);
    changeAnimation(RUDU_STATE_IDLE);
    sway(1);
}

void RuduAnimation::changeAnimation(int state, bool hold) {
    const Face& face = FACES.at(state);
    // Leaves before the timer is touched, so a blink asked for during another face does not cut
    // short that face's time.
    if (state == RUDU_STATE_BLINK && m_state != RUDU_STATE_IDLE)
        return;
    showFace(state);
    // A held face stays until the next call. Otherwise idle runs for 13 seconds and the blink for
    // 1, over and over.
    if (hold && face.canBeHeld)
        m_faceChange.cancel();
    else
        m_faceChange.start(face.seconds, [this, next = face.next] { changeAnimation(next); });
}

void RuduAnimation::SetRuduBody(int outfit) {
    m_body.setCurrentFrame(outfit);
}

void RuduAnimation::SetRuduHat(int hat) {
    m_hat.setVisible(hat != RUDU_HAT_NONE);
    // No hat has neither a frame nor an offset, so the lookups below must not be reached.
    if (hat == RUDU_HAT_NONE)
        return;
    m_hat.setCurrentFrame(hat);
    // The first hat gets (20 - 10, 40 + 10) = (10, 50) design units, and is then raised by its own
    // height.
    const Point offset{RUDU_HAT_X_OFFSETS.at(hat), RUDU_HAT_Y_OFFSETS.at(hat)};
    m_hat.setPosition(scaled(HAT_POSITION + offset) - Point{0, m_hat.height()});
}

void RuduAnimation::showFace(int state) {
    // m_state still names the old face here, so it has to be hidden before the new state is
    // stored.
    m_faces[m_state]->setVisible(false);
    m_faces[m_state]->pause();
    m_state = state;
    m_faces[m_state]->setVisible(true);
    m_faces[m_state]->play();
}

void RuduAnimation::sway(int direction) {
    // On the way to +5 degrees the body grows to about 1.0087, which is 1 plus a tenth of the
    // angle in radians; on the way to -5 it returns to 1.
    const double breath = direction > 0 ? RUDU_HEAD_ROTATE * RUDU_BODY_BREATH : 0;
    tween(m_body, RUDU_HEAD_ROTATE_TIME, Ease::SineInOut).scale(1 + breath);
    // The end of each turn starts the opposite one, so a full swing takes 4 seconds and repeats
    // without end.
    tween(m_head, RUDU_HEAD_ROTATE_TIME, Ease::SineInOut)
        .rotation(direction * RUDU_HEAD_ROTATE)
        .onComplete([this, direction] { sway(-direction); });
}

} // namespace zumbary
