/*
 * Lays out the question pop-up with a portrait above the message, and publishes the player's
 * answer before closing.
 */
#include "dialogs/YesNoOverlay.h"

#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr double TEXT_MARGIN = 40; // Above the buttons.

} // namespace

void YesNoOverlay::_buildOverlay(std::string_view title) {
    QuestionOverlay::_buildOverlay(title);
    addPortrait(popupTexture("Char_Rudu"));
    // The field fills the space between portrait and buttons, so the portrait has to be added
    // first.
    addMessageField(portraitBottom(), buttonsTop() - scaled(TEXT_MARGIN), whiteText(60));
}

void YesNoOverlay::answered(int answer) {
    publish(answer);
    close();
}

} // namespace zumbary
