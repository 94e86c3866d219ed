/*
 * Covers the bar's width with overlapping pieces of ice that begin invisible, and then grows or
 * melts them all together. Both directions go through resizePieces, which drops the running tweens
 * first, so either can take over from the other halfway.
 */
#include "level/screen/BarIce.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "ui/Pictures.h"

namespace zumbary {

namespace {

constexpr double DEPTH_ON_BAR = 0.6;
constexpr double MAX_TILT = radians(10);

void resizePieces(Sprite& ice, double share, double seconds, Ease ease) {
    for (int index = 0; index < ice.numChildren(); ++index) {
        killTweensOf(ice.childAt(index));
        tween(ice.childAt(index), seconds, ease).scale(share).alpha(share);
    }
}

} // namespace

BarIce::BarIce(const Rect& bar) {
    Random& random = Engine::get().random();
    while (true) {
        const Texture& texture = gameTexture(random.below(2) == 0 ? "Ice01" : "Ice02");
        // Moving on by half a width makes the pieces overlap. With pieces 80 wide on a bar of 200,
        // the centres are 40, 80, 120 and 160; 200 ends the loop.
        m_nIcePlacedX += texture.width() / 2;
        if (m_nIcePlacedX >= bar.width)
            break;
        Image& piece = addCentred(*this, texture, {m_nIcePlacedX, DEPTH_ON_BAR * bar.height});
        piece.setRotation(random.between(-MAX_TILT, MAX_TILT));
        piece.setScale(0);
        piece.setAlpha(0);
        // Index 0 puts each new piece behind the ones already laid.
        setChildIndex(piece, 0);
    }
}

void BarIce::grow() {
    resizePieces(*this, 1, ICE_FREEZE_TIME, Ease::SineOut);
}

void BarIce::DeFrostBar(double seconds) {
    resizePieces(*this, 0, seconds, Ease::SineIn);
}

} // namespace zumbary
