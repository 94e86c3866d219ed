/*
 * Turns each request into an event that bubbles up from the asking object, with its data packed in
 * a fixed type. A question also uses shared state: showQuestion sets one status to waiting, and
 * the two question functions read it, so there is room for one open question at a time.
 */
#include "ui/Requests.h"

#include "catalogue/Names.h"
#include "engine/display/DisplayObject.h"
#include "model/server/ServerQuery.h"

namespace zumbary {

void requestMenu(DisplayObject& from, std::string_view menuRef) {
    // Copied into a std::string, because the receiver goes by the exact type and a view would not
    // own its text.
    from.bubbleEvent(Constants::EVENT_CHANGE_MENU, std::string(menuRef));
}

void requestOverlay(DisplayObject& from, OverlayRequest request) {
    from.bubbleEvent(Constants::EVENT_CREATE_OVERLAY, std::move(request));
}

void requestLevelPowerUpShop(DisplayObject& from, RemoveDelegate removeDelegate) {
    from.bubbleEvent(Constants::EVENT_SHOW_LEVELPOWERUPSHOP,
                     OverlayRequest{.removeDelegate = std::move(removeDelegate)});
}

void requestFacebookLink(DisplayObject& from) {
    from.bubbleEvent(Constants::EVENT_LINK_FACEBOOK);
}

void reportTotalScore(DisplayObject& from, int score) {
    from.bubbleEvent(Constants::EVENT_SEND_TOTALSCORE, score);
}

void showMessage(DisplayObject& from, std::string_view text) {
    from.bubbleEvent(Constants::EVENT_SHOW_MESSAGE, std::string(text));
}

void showQuestion(DisplayObject& from, std::string_view text) {
    // Set before the event goes out, so that an earlier answer is not taken for this one and a
    // prompt new answer is not overwritten.
    ServerQuery::state().stateYesNoStatus = ServerQuery::STATE_YESNO_WAITING;
    from.bubbleEvent(Constants::EVENT_SHOW_QUESTION, std::string(text));
}

bool questionAnswered() {
    return ServerQuery::state().stateYesNoStatus != ServerQuery::STATE_YESNO_WAITING;
}

bool questionConfirmed() {
    // Also false while the answer is awaited, so a no is certain only once questionAnswered()
    // holds.
    return ServerQuery::state().stateYesNoStatus == ServerQuery::STATE_YESNO_CONFIRM;
}

void showHolding(DisplayObject& from, std::string_view text) {
    from.bubbleEvent(Constants::EVENT_SHOW_HOLDING, std::string(text));
}

void hideHolding(DisplayObject& from) {
    from.bubbleEvent(Constants::EVENT_HIDE_HOLDING);
}

} // namespace zumbary
