/*
 * Moves server messages from the store to the screen and, for questions and promotions, waits for
 * the player's answer. showMessage turns a record into an event on the registered target; for a
 * question it also keeps a copy and starts the poll timer. The answer arrives through the state
 * shared in ServerQuery, which checkYesNo reads until it is no longer waiting, then follows the
 * link or lets the matter rest.
 */
#include "model/server/ZumbaryMessageManager.h"

#include "catalogue/Names.h"
#include "engine/display/DisplayObject.h"
#include "model/ThePlatform.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "model/services/ZumbaryFlurry.h"
#include "platform/WebAddress.h"

namespace zumbary {
namespace {

constexpr double POLL_INTERVAL = 0.3;

bool isPromotion(const BasicMessage& message) {
    return message.type == ServerMessageStore::MESSAGE_TYPE_PROMO;
}

} // namespace

void ZumbaryMessageManager::setEventInstance(DisplayObject& target) {
    get().dispatchInstance = target;
}

// An id of -1 has no record, so the cast gives null and the loop ends by returning it.
int ZumbaryMessageManager::getNextMessage() {
    for (;;) {
        const int id = get().m_store.getNextMessage();
        const auto* promotion = getMessageDetails<PromoMessage>(id);
        // Every player has the extra quest, so there is no point in promoting it.
        if (!promotion || promotion->link != Constants::NAVIGATE_LINK_DLC01)
            return id;
        // Marking the skipped promotion as shown is what lets the loop move on; without it the
        // store could offer the same id again.
        setShown(id);
    }
}

// An unknown id changes nothing, not even lastMessageReceived.
void ZumbaryMessageManager::showMessage(int id) {
    if (!getMessageDetails(id))
        return;
    ZumbaryPlayer::RetInstance().lastMessageReceived = id;
    setShown(id);

    ZumbaryMessageManager& manager = get();
    if (const auto* standard = getMessageDetails<StandardMessage>(id)) {
        manager.raise(Constants::EVENT_SHOW_MESSAGE, standard->message);
    } else if (const auto* banner = getMessageDetails<BannerMessage>(id)) {
        manager.raise(Constants::EVENT_SHOW_BANNER, banner->url);
    } else if (const auto* question = getMessageDetails<YesNoMessage>(id)) {
        // Copied because the record's pointer is valid only until the next list is parsed, which
        // may happen before the player answers.
        manager.currentMessage = *question;
        // The status is shared by all questions. A confirm left from an earlier one would
        // otherwise be taken as the answer to this one at the first poll.
        ServerQuery::state().stateYesNoStatus = ServerQuery::STATE_YESNO_WAITING;
        manager.m_poll.start(POLL_INTERVAL);
        manager.raise(isPromotion(*question) ? Constants::EVENT_SHOW_PROMO : Constants::EVENT_SHOW_SERVERQUESTION, id);
    }
}

// Without a target the event is dropped, though showMessage has by then marked the message as
// shown.
void ZumbaryMessageManager::raise(std::string_view event, std::any data) {
    if (dispatchInstance)
        dispatchInstance->bubbleEvent(event, std::move(data));
}

void ZumbaryMessageManager::checkYesNo() {
    const int answer = ServerQuery::state().stateYesNoStatus;
    if (answer == ServerQuery::STATE_YESNO_WAITING) {
        m_poll.start(POLL_INTERVAL);
        return;
    }
    // Any status other than waiting and confirm counts as a no.
    const bool confirmed = answer == ServerQuery::STATE_YESNO_CONFIRM;
    if (confirmed)
        follow(currentMessage.link);
    if (isPromotion(currentMessage))
        ZumbaryFlurry::promotionResponded(confirmed, currentMessage.message);
}

// A web address leaves the game through the platform, another non-empty link becomes a navigation
// event, and an empty link does nothing.
void ZumbaryMessageManager::follow(const std::string& link) {
    if (isWebAddress(link))
        thePlatform().openLink(link);
    else if (!link.empty() && dispatchInstance)
        dispatchInstance->dispatchEvent(Constants::EVENT_NAVIGATE_TO, link);
}

} // namespace zumbary
