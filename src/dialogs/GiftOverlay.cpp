/*
 * Fills a scrolling list with a line for each of the player's gifts and acts on the events that
 * bubble up from them. Accepting a line disposes of it, passes the gift to the player and stacks
 * the rest again. Disposing empties a line's Ref but leaves it in the list, and stacking then
 * drops it. Whether an island was completed is remembered in a flag that is read on closing.
 */
#include "dialogs/GiftOverlay.h"

#include "catalogue/Names.h"
#include "dialogs/GiftItem.h"
#include "engine/display/ScrollContainer.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/server/ServerQuery.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

// Shares of the frame's width or height.
constexpr double LIST_WIDTH = 0.93;
constexpr double ITEM_WIDTH = 0.88; // A line grows to this, which leaves room for the scroll bar.
constexpr double NO_MESSAGES_Y = 0.22;
constexpr double LONE_RUDU_Y = 0.54;

// Design units.
constexpr double LIST_TOP = 196;
constexpr double LIST_BOTTOM_MARGIN = 210;
constexpr double RAYS_WIDTH = 760;
constexpr double ITEM_GAP = 10;
constexpr Point ACCEPT_ALL_MARGIN{70, 60};
constexpr double ACCEPT_ALL_SCALE = 0.8;

} // namespace

void GiftOverlay::_buildOverlay(std::string_view ref) {
    Overlay::_buildOverlay(ref);
    addEventListener(Constants::EVENT_GIFT_ITEM_ACCEPTED, *this,
                     [this](Event& event) { accept(event.get<GiftDetails>()); });
    addEventListener(Constants::EVENT_WELCOME_MSG_ACCEPTED, *this, [this](Event&) { dismissWelcome(); });

    giftScroll =
        &add<ScrollContainer>(LIST_WIDTH * overlayWidth, overlayHeight - scaled(LIST_TOP + LIST_BOTTOM_MARGIN));
    placeAt(*giftScroll, framePoint(0.5, 0) + scaled(0, LIST_TOP), 0.5, 0);

    const ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // The welcome note goes in before the gifts because dismissWelcome takes it to be the first
    // item.
    if (!player.bDisplayedWelcome)
        addItem().showWelcome();
    for (const GiftDetails& gift : player.getCurrentGifts())
        addItem().addDetails(gift);
    stackItems();

    // Only an inbox that is empty from the start gets this text; one that is emptied later gets
    // just the drawing from stackItems.
    if (items.empty())
        addText(*this, frameBox(0.8, NO_MESSAGES_Y, 0.15), TextLibrary::GIFT_OVERLAY_NOMESSAGES, whiteText(72));
    // Asks for gifts, not items: a welcome note alone needs no such button.
    if (!player.getCurrentGifts().empty()) {
        Button& acceptButton = addButton(TextLibrary::GIFT_OVERLAY_ACCEPTALL, {}, [this] { acceptAll(); });
        acceptButton.setScale(ACCEPT_ALL_SCALE);
        placeAt(acceptButton, framePoint(1, 1) - scaled(ACCEPT_ALL_MARGIN), 1, 1);
    }
}

void GiftOverlay::_removeOverlay() {
    // The screen controller takes this as its cue to rebuild the map.
    if (m_islandCompleted)
        ServerQuery::state().retrievedAccountDetails.emplace();
    Overlay::_removeOverlay();
}

GiftItem& GiftOverlay::addItem() {
    GiftItem& item = giftScroll->content().add<GiftItem>();
    // Only ever enlarges, as the target is never less than the item's own width.
    scaleToWidth(item, std::max(item.width(), ITEM_WIDTH * overlayWidth));
    return *items.emplace_back(item);
}

void GiftOverlay::accept(const GiftDetails& gift) {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // One honey gift fills the jar to the island's target, so the others are of no use.
    const bool honey = gift.giftType == Constants::GIFT_TYPE_HONEYGIFT;
    // With three honey gifts, accepting one removes the other two from the profile and clears all
    // three lines. For another kind the loop stops at the first match, so one of two equal gifts
    // stays.
    for (const Ref<GiftItem>& item : items) {
        const bool matches = item->compareInfo(gift);
        const bool spareHoney = honey && item->isHoneyGift() && !matches;
        if (spareHoney)
            player.removeGift(*item->giftInfo());
        // Comes after the removal above, which still reads the item. The vector keeps its length
        // here, so the loop can go on.
        if (matches || spareHoney)
            item->dispose();
        if (matches && !honey)
            break;
    }
    player.acceptGift(gift);
    if (honey)
        testComplete();
    stackItems();
}

void GiftOverlay::dismissWelcome() {
    items.front()->dispose();
    stackItems();
    ZumbaryPlayer::RetInstance().bDisplayedWelcome = true;
    ZumbaryPlayer::RetInstance().SaveGameData();
}

void GiftOverlay::acceptAll() {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    player.bDisplayedWelcome = true;
    player.acceptAllGifts();
    // Has to come before the overlay is removed, since that is where the flag is read.
    testComplete();
    player.SaveGameData();
    _removeOverlay();
}

// Not left until the inbox closes: the back key leaves the app from here.
void GiftOverlay::testComplete() {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    // Sets the flag but never clears it, so a later gift cannot undo a completion.
    if (player.CheckIslandComplete(player.GetActiveProgressionIsland()))
        m_islandCompleted = true;
}

void GiftOverlay::stackItems() {
    std::erase_if(items, [](const Ref<GiftItem>& item) { return !item; });
    double top = 0;
    for (const Ref<GiftItem>& item : items) {
        placeAt(*item, {giftScroll->width() / 2, top}, 0.5, 0);
        // Rounded down, so that each line starts at a whole coordinate.
        top += std::floor(item->height() + scaled(ITEM_GAP));
    }
    // The content may have become shorter than the position it was scrolled to.
    giftScroll->keepInRange();
    if (items.empty()) {
        addSunburst(*this, framePoint(0.5, LONE_RUDU_Y), RAYS_WIDTH);
        addCentred(*this, popupTexture("RuduDozing"), framePoint(0.5, LONE_RUDU_Y));
    }
}

} // namespace zumbary
