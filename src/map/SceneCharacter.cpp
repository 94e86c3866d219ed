/*
 * Slides a picture between the screen's bottom edge, where its top edge waits hidden, and a
 * resting height worked out once from the role's share.
 */
#include "map/SceneCharacter.h"

#include "engine/tween/Tween.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {

SceneCharacter::SceneCharacter(const Role& role)
    : Image(tutorialTexture(role.picture)), m_role(role), m_restingY(Constants::realHeight - height() * role.shown) {
    setName(role.picture);
    setTouchable(false);
    setVisible(false);
    alignPivot(0.5, 0);
    setY(Constants::realHeight);
}

void SceneCharacter::enter(double seconds) {
    setVisible(true);
    tween(*this, seconds, Ease::SineOut).y(m_restingY).takeOver();
}

// Stays visible until the slide has ended, or it would vanish at once.
void SceneCharacter::leave(double seconds) {
    tween(*this, seconds, Ease::SineOut).y(Constants::realHeight).takeOver().onComplete([this] { setVisible(false); });
}

} // namespace zumbary
