/*
 * Builds either a tabbed power-up shop or a row of extra-time offers, depending on the ref, and
 * carries out the sale. Each cell is given a callback and its index in the offer table, and the
 * purchase methods look the offer up again by that index. Both check that the player can pay
 * before they charge through payFor() and close the dialog; a player who cannot pay gets a nudge
 * of the coin display and stays in the shop. Power-ups go into the profile, while extra time
 * leaves with the dialog's result.
 */
#include "shop/GameShopOverlay.h"

#include "catalogue/Names.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/services/ZumbaryFlurry.h"
#include "shop/ShopTabs.h"
#include "shop/ShopTutorial.h"
#include "ui/AudioManager.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/RuduAnimation.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

using namespace Constants;

// In design units, before the page applies its cell scale: at a scale of 0.8 the rows are 400
// units apart.
constexpr double POWER_UP_ROW_PITCH = 500;

// Shares of the frame.
constexpr double OFFSET_LASTCHANCE_DETAILS_Y = 0.15;
constexpr double SCALE_LASTCHANCE_DETAILS_HEIGHT = 0.12;
constexpr double OFFSET_LASTCHANCE_GRIDITEM_Y = 0.32;
constexpr double SCALE_LASTCHANCE_GRIDITEM_WIDTH = 0.27;
constexpr double LASTCHANCE_GRIDITEM_PITCH = 0.3;
constexpr double OFFSET_LASTCHANCE_BUTTONS_Y = 0.7;

// The offers open under a finger that may still be tapping at the board: for this long they take no press.
constexpr double LASTCHANCE_OFFERS_SETTLE_TIME = 0.5;

constexpr double LASTCHANCE_DETAILS_WIDTH = 720; // The line then breaks at its comma.
constexpr double LASTCHANCE_RUDU_SCALE = 0.8;
constexpr Point LASTCHANCE_RUDU_FROM_CORNER{310, -550}; // The frame's bottom left one.

ZumbaryPlayer& player() {
    return ZumbaryPlayer::RetInstance();
}

// The label on the cell, the charge and the analytics event all use this converted figure, while
// canAfford() is handed the offer's raw cost.
int priceOf(const ShopItem& offer) {
    return player().convertCost(offer.cost);
}

void showPrice(OverlayGridItem& cell, const ShopItem& offer) {
    cell.AddItemCost("  " + std::to_string(priceOf(offer)), offer.paywith);
}

// Does not look at the balance, so the caller must have asked canAfford() first. UpdateCoins()
// takes a change and not a new total, hence the minus sign: a price of 50 is passed as -50.
void payFor(const ShopItem& offer) {
    playSound("ShopPurchase");
    player().UpdateCoins(-priceOf(offer));
    player().SaveGameData();
}

// The lesson can only be left by buying, so a player who cannot pay is spared it.
bool tutorialIsDue() {
    return player().tutorialStage() == TUTORIAL_STAGE_03_LEVEL && player().canAfford(TUTORIAL_OFFER.cost);
}

// The Hi-Tech Shooter has a laser guide of its own.
bool isOfNoUse(const ShopItem& offer) {
    return offer.type == POWERUP_LASERGUIDE && player().GetPlayerSaveData().bCustomGearActive[CUSTOM_GEAR_07];
}

} // namespace

void GameShopOverlay::_buildOverlay(std::string_view ref) {
    const bool beforeLevel = ref == OVERLAY_GAME_SHOP_POWERUPLEVEL;
    // The base class gets the plain power-up ref in the pre-level mode too, so it builds the same
    // for both; from here on only beforeLevel tells them apart.
    BasicShopOverlay::_buildOverlay(beforeLevel ? std::string_view(OVERLAY_GAME_SHOP_POWERUP) : ref);
    addCoinDisplay();
    if (ref == OVERLAY_GAME_SHOP_EXTRATIMELASTCHANCE)
        addLastChance();
    else
        addPowerUpShop(beforeLevel);
}

void GameShopOverlay::addPowerUpShop(bool withUpgrades) {
    ShopTabs& tabs = add<ShopTabs>(frameRect());
    ShopPage& page = tabs.addTab(ShopTabs::POWER_UPS);
    if (withUpgrades)
        m_wardrobe.showUpgrades(tabs.addTab(ShopTabs::UPGRADES));

    // Asked once, so that the cells and the block after the loop act on the same answer.
    const bool teaching = tutorialIsDue();
    const auto purchase = [this](int offerIndex, OverlayGridItem& cell) { PurchasePowerUp(offerIndex, cell); };
    for (int index = 0; index < std::ssize(SHOP_POWERUPS); ++index) {
        const ShopItem& offer = SHOP_POWERUPS[index];
        OverlayGridItem& cell =
            page.addCell(make<OverlayGridItem>(offer, false, index, purchase), index, POWER_UP_ROW_PITCH);
        showPrice(cell, offer);
        cell.AddSpecial(offer.special);

        const bool taught = teaching && &offer == &TUTORIAL_OFFER;
        // In the lesson each cell is set explicitly, on for the taught offer and off for the rest.
        // Outside it taught is false, so only an offer of no use is touched, and it is switched
        // off.
        if (teaching || isOfNoUse(offer))
            cell.SetEnabled(taught);
        // The cell lies inside a page, whereas the hand is placed in the dialog's space, so the
        // centre is converted by way of global coordinates. The cell must already be on its page
        // for this to give its final place.
        if (taught)
            add<ShopTutorial>(*this, frameRect(), globalToLocal(cell.localToGlobal(cell.panelBounds().centre())));
    }

    // Has to follow the last addTab(), since disableTabs() reaches only the tabs that exist when
    // it is called.
    if (teaching) {
        tabs.disableTabs();
        m_CloseBtn->setEnabled(false);
    }
}

void GameShopOverlay::addLastChance() {
    const Rect box{0, 0, scaled(LASTCHANCE_DETAILS_WIDTH), SCALE_LASTCHANCE_DETAILS_HEIGHT * overlayHeight};
    TextField& details = addText(*this, box, TextLibrary::LASTCHANCE_OVERLAY_BODY_01, whiteText(72));
    placeAt(details, framePoint(0.5, OFFSET_LASTCHANCE_DETAILS_Y), 0.5, 0);

    const auto purchase = [this](int offerIndex, OverlayGridItem&) { PurchaseExtraTime(offerIndex); };
    // Copied into the delayed call below, because this local list is gone by the time that call
    // runs.
    std::vector<OverlayGridItem*> offers;
    for (int index = 0; index < std::ssize(SHOP_EXTRATIME); ++index) {
        const ShopItem& offer = SHOP_EXTRATIME[index];
        OverlayGridItem& cell = add<OverlayGridItem>(offer, true, index, purchase);
        cell.addExtraTime(offer.name);
        showPrice(cell, offer);
        scaleToWidth(cell, SCALE_LASTCHANCE_GRIDITEM_WIDTH * overlayWidth);
        // Index 1 stands in the middle and its neighbours 0.3 of the frame to either side, so
        // indexes 0, 1 and 2 land at 0.2, 0.5 and 0.8. With cells 0.27 wide, that leaves 0.03
        // between them.
        placeAt(cell, framePoint(0.5 + LASTCHANCE_GRIDITEM_PITCH * (index - 1), OFFSET_LASTCHANCE_GRIDITEM_Y), 0.5, 0);
        cell.setTouchable(false);
        offers.push_back(&cell);
    }
    // The cells are the dialog's, and the call dies with it.
    delayedCall(*this, LASTCHANCE_OFFERS_SETTLE_TIME, [offers] {
        for (OverlayGridItem* cell : offers)
            cell->setTouchable(true);
    });

    RuduAnimation& rudu = add<RuduAnimation>();
    // The negative horizontal scale mirrors him without changing his size.
    rudu.setScale(-LASTCHANCE_RUDU_SCALE, LASTCHANCE_RUDU_SCALE);
    rudu.setPosition(framePoint(0, 1) + scaled(LASTCHANCE_RUDU_FROM_CORNER));
    rudu.changeAnimation(RuduAnimation::RUDU_STATE_WORRY, true);

    addButton(TextLibrary::BUTTON_TITLE_NOTHANKS, framePoint(0.5, OFFSET_LASTCHANCE_BUTTONS_Y),
              [this] { _removeOverlay(); });
}

void GameShopOverlay::PurchasePowerUp(int offerIndex, OverlayGridItem& cell) {
    // A tap that arrives once the dialog is closing stops here, so it cannot charge the player a
    // second time.
    if (closed())
        return;
    const ShopItem& offer = SHOP_POWERUPS.at(offerIndex);
    const bool affordable = player().canAfford(offer.cost);
    cell.TriggerResult(affordable);
    if (!affordable) {
        nudgeCoinDisplay();
        return;
    }

    // The goods first: paying may write the save at once, and no save may hold the payment without them.
    PlayerSaveData& belongings = player().GetPlayerSaveData();
    int& stock = belongings.iPowerUps[offer.type];
    // A power-up that the player had run out of goes into the selected slot; one still in stock
    // keeps the slot it has. The test must come before the count is added: with a pack of 3, stock
    // would already be 3 and the slot would not be assigned.
    if (stock == 0)
        belongings.iPowerUpSlot[offer.type] = player().iPowerUpSlotSelected;
    stock += offer.count;
    payFor(offer);
    ZumbaryFlurry::powerupPurchased(offer.name, priceOf(offer));
    _removeOverlay();
}

void GameShopOverlay::PurchaseExtraTime(int offerIndex) {
    const ShopItem& offer = SHOP_EXTRATIME.at(offerIndex);
    if (!player().canAfford(offer.cost)) {
        nudgeCoinDisplay();
        return;
    }
    payFor(offer);
    ZumbaryFlurry::lastChancePurchased(offer.seconds, priceOf(offer));
    // Nothing here writes the seconds to the profile. They travel in the result, so granting them
    // is left to whoever receives it.
    removeWith({.extraSeconds = offer.seconds});
}

} // namespace zumbary
