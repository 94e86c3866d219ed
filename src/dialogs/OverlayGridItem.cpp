/*
 * Draws one cell of a grid: a panel that may carry an icon, a text block, a price tag, a lock text
 * and a result mark. The constructor chosen decides which parts exist, and methods check for the
 * optional ones before using them. Positions are derived from the panel's current bounds, so a
 * change of its scale means placing the parts anew. Locking, results and purchases all act on the
 * same icon and tag, so the timers and tweens still running on them have to be stopped or
 * respected.
 */
#include "dialogs/OverlayGridItem.h"

#include "dialogs/Overlay.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace zumbary {
namespace {

constexpr std::array<std::string_view, 2> SPECIAL_ICONS{"icon_mostpopular", "icon_bestvalue"};

constexpr double TEXT_SIZE = 38;
constexpr double NAME_HEIGHT = 130;
constexpr double DESCRIPTION_HEIGHT = 200;
constexpr double DESCRIPTION_GAP = 10;
constexpr double EXTRA_TIME_HEIGHT = 110;
constexpr double LOCK_TEXT_MARGIN = 22;
constexpr double LOCKED_ICON_ALPHA = 0.4; // Faint enough to read the lock text over it.
constexpr Colour ACTIVE_GEAR_COLOUR = 0xFFF066;

constexpr double PLUS_SHARE = 0.6;  // Of the panel.
// Above 1, so that a strip of panel stays visible under the tag.
constexpr double TAG_RISE = 1.15;   // Of the tag's height, from the panel's bottom.
constexpr double COIN_INDENT = 0.3; // Of the tag's width.

constexpr double ENLARGEMENT = 1.3;
constexpr Point ENLARGED_TEXT_OFFSET{44, 86};
constexpr double ENLARGED_DESCRIPTION_MARGIN = 60;

constexpr double RESULT_TIME = 2;
constexpr double UNLOCK_TIME = 1;

// Clothing is decided by its type, before the picture's name is looked at. The rest come from the
// pop-up pictures unless the name contains ExtraTimeIcon.
const Texture& iconOf(const ShopItem& item) {
    if (item.ItemType == Constants::ITEMTYPE_CLOTHING)
        return mapTexture(item.imgRef);
    if (item.imgRef.find("ExtraTimeIcon") != std::string_view::npos)
        return tutorialTexture(item.imgRef);
    return popupTexture(item.imgRef);
}

} // namespace

// An empty slot: no icon, text or tag, so hideText and setToLarge do nothing on it.
OverlayGridItem::OverlayGridItem() : m_Panel(add<Image>(popupTexture("ItemSlot"))) {}

// Starts with the blank picture and remembers the achievement's own for SetCompleted. There is no
// icon button.
OverlayGridItem::OverlayGridItem(const AchievementInfo& achievement, double textWidth)
    : m_Panel(add<Image>(achievementsTexture("Achievements_blank"))),
      m_itemType(achievement.ItemType),
      m_sAchievementIcon(achievement.imgRef) {
    addTextBlock(achievement.name, achievement.desc, textWidth);
}

OverlayGridItem::OverlayGridItem(const ShopItem& item, bool large, int buttonId, PressedDelegate pressed)
    : m_Panel(add<Image>(popupTexture(large ? "ItemSlotLarge" : "ItemSlot"))),
      m_iButtonID(buttonId),
      m_ButtonPressedDelegate(std::move(pressed)),
      m_itemType(item.ItemType),
      m_type(item.type),
      m_largeAssets(large) {
    m_ItemBtn = add<Button>(iconOf(item));
    placeAt(*m_ItemBtn, panelBounds().centre());
    m_ItemBtn->onTriggered(*this, [this] { iconTapped(); });
    addTextBlock(item.name, item.desc, panelBounds().width);
}

void OverlayGridItem::addTextBlock(std::string_view name, std::string_view description, double width) {
    const Rect panel = panelBounds();
    // Centres the text under the panel even if it is wider: a width of 300 under a panel of 200
    // starts at -50.
    const double left = (panel.width - width) / 2;
    textContainer = add<Sprite>();
    const TextField& title = addText(*textContainer, {left, panel.bottom(), width, scaled(NAME_HEIGHT)}, name,
                                     whiteText(TEXT_SIZE, {.vAlign = VAlign::Top}));
    // Follows the height the name really takes, so the description moves down when the name wraps.
    const double top = title.y() + title.textBounds().height + scaled(DESCRIPTION_GAP);
    m_description = addText(*textContainer, {left, top, width, scaled(DESCRIPTION_HEIGHT)}, description,
                            whiteText(TEXT_SIZE, {.bold = false, .vAlign = VAlign::Top, .shrinkToFit = false}));
    textContainer->flatten();
}

void OverlayGridItem::addPlus(Callback onTap, bool enabled) {
    const Rect panel = panelBounds();
    Button& plus = add<Button>(popupTexture("PowerUpPlus"));
    // The picture is round and the panel not quite square.
    scaleToWidth(plus, PLUS_SHARE * panel.width);
    placeAt(plus, panel.centre());
    plus.setEnabled(enabled);
    plus.onTriggered(*this, std::move(onTap));
}

void OverlayGridItem::setToLarge() {
    // Only the shop constructor makes an icon, and it also makes the texts that are used unchecked
    // below.
    if (!m_ItemBtn)
        return;
    // Comes first, since everything after it is placed by the enlarged bounds.
    m_Panel.setScale(ENLARGEMENT);
    m_ItemBtn->setScale(ENLARGEMENT);
    placeAt(*m_ItemBtn, panelBounds().centre());
    if (m_resultMark)
        m_resultMark->setPosition(panelBounds().centre());
    // After the icon has been centred, because the tag moves it again to stand on top.
    if (m_PriceSlot)
        placePriceTag();
    textContainer->setPosition(scaled(ENLARGED_TEXT_OFFSET));
    // The description began at 0 with the panel's width. Moving it left by the margin and adding
    // twice the margin keeps it centred: 0 to 300 becomes -60 to 360 at a scale of 1.
    m_description->setX(-scaled(ENLARGED_DESCRIPTION_MARGIN));
    m_description->setWidth(m_description->width() + 2 * scaled(ENLARGED_DESCRIPTION_MARGIN));
}

void OverlayGridItem::hideText(bool all) {
    if (!textContainer)
        return;
    if (all)
        textContainer->setVisible(false);
    else
        m_description->setVisible(false);
}

void OverlayGridItem::addExtraTime(std::string_view label) {
    const Rect panel = panelBounds();
    hideText();
    addText(*this, {0, panel.bottom(), panel.width, scaled(EXTRA_TIME_HEIGHT)}, std::string("+").append(label),
            whiteText(80));
}

void OverlayGridItem::AddCustomGearHandling() {
    addPriceTag();
    // Fills in the label for gear that is not in use; the tag has to exist by then.
    ActivateCustomGear(false);
}

void OverlayGridItem::AddItemCost(std::string_view text, int paywith) {
    addPriceTag();
    m_ItemCost->setText(text);
    if (paywith != Constants::PAYWITH_COINS)
        return;
    // Local bounds, because the coin is a child of the tag and is scaled with it.
    const Rect tag = m_PriceSlot->localBounds();
    addCentred(*m_PriceSlot, popupTexture("coinicon_small"), {COIN_INDENT * tag.width, tag.height / 2});
}

// Replaces the tag that is there with an empty one.
void OverlayGridItem::addPriceTag() {
    if (m_PriceSlot)
        m_PriceSlot->dispose();
    m_PriceSlot = add<Sprite>();
    const Image& tag = addPicture(*m_PriceSlot, popupTexture("shopiconblank"));
    m_ItemCost = addText(*m_PriceSlot, tag.bounds(), "", whiteText(34));
    m_PriceSlot->setScale(m_largeAssets ? 2 : 1);
    // A tag added while the item is locked stays hidden until unlock fades it in.
    m_PriceSlot->setAlpha(m_bItemLocked ? 0 : 1);
    placePriceTag();
}

void OverlayGridItem::placePriceTag() {
    const Rect panel = panelBounds();
    // For a tag 40 high on a panel ending at 200, the top is at 200 - 46 = 154 and the foot at
    // 194.
    placeAt(*m_PriceSlot, {panel.centre().x, panel.bottom()}, 0.5, TAG_RISE);
    if (!m_ItemBtn)
        return;
    // The icon stands on the tag, which would otherwise hide its foot. The tag looks like a button, so it is part of
    // one.
    placeAt(*m_ItemBtn, {panel.centre().x, m_PriceSlot->y()}, 0.5, 1);
    // The touch area is given in the button's own units, so the panel's corner is taken relative
    // to the button and divided by its scale. At a scale of 1.3, a panel 260 wide becomes 200.
    const Point corner = (Point{panel.x, panel.y} - m_ItemBtn->position()) * (1 / m_ItemBtn->scaleX());
    m_ItemBtn->setTouchArea(
        {corner.x, corner.y, panel.width / m_ItemBtn->scaleX(), panel.height / m_ItemBtn->scaleY()});
}

void OverlayGridItem::AddSpecial(int special) {
    // Kinds count from 1: 1 takes the first icon and 2 the second, and a number beyond the table
    // throws. The icon is centred on the panel's top edge.
    if (special != Constants::SPECIAL_NONE)
        addCentred(*this, popupTexture(SPECIAL_ICONS.at(special - 1)), {panelBounds().centre().x, 0});
}

void OverlayGridItem::SetLocked(std::string_view text, bool locked) {
    // The old state is needed because unlock fades out a lock text, which exists only after a
    // lock. Unlocking an item that was not locked changes nothing.
    const bool wasLocked = std::exchange(m_bItemLocked, locked);
    if (locked)
        lock(text);
    else if (wasLocked)
        unlock();
}

void OverlayGridItem::lock(std::string_view text) {
    // Locking again replaces the text, so the latest reason is the one shown.
    if (m_ItemLockedDesc)
        m_ItemLockedDesc->dispose();
    m_ItemLockedDesc =
        addText(*this, panelBounds().grown(-scaled(LOCK_TEXT_MARGIN)), text, whiteText(32, {.glow = INK}));
    if (m_PriceSlot) {
        // A fade left over from unlock would bring the tag back.
        killTweensOf(*m_PriceSlot);
        m_PriceSlot->setAlpha(0);
    }
    if (m_ItemBtn)
        m_ItemBtn->setAlpha(LOCKED_ICON_ALPHA);
    enableIcon(false);
}

void OverlayGridItem::unlock() {
    if (m_ItemBtn)
        tween(*m_ItemBtn, UNLOCK_TIME, Ease::SineOut).alpha(1);
    if (m_PriceSlot)
        tween(*m_PriceSlot, UNLOCK_TIME, Ease::SineOut).alpha(1);
    // The icon can be tapped only when the lock text has faded, a second after the unlocking.
    tween(*m_ItemLockedDesc, UNLOCK_TIME, Ease::SineOut).alpha(0).onComplete([this] {
        enableIcon(true);
        m_ItemLockedDesc->dispose();
    });
}

void OverlayGridItem::SetPurchased() {
    // A clearing still due from TriggerResult would take this mark away, and it is meant to stay.
    m_resultClearing.cancel();
    showMark(true);
    // In the middle it would hide for good what is owned.
    placeAt(*m_resultMark, {panelBounds().right(), panelBounds().bottom()}, 1, 1);
    if (m_PriceSlot)
        m_PriceSlot->dispose();
}

void OverlayGridItem::SetEnabled(bool enabled) {
    enableIcon(enabled);
    if (m_PriceSlot)
        m_PriceSlot->setAlpha(0.5);
}

void OverlayGridItem::SetCompleted() {
    m_Panel.setTexture(achievementsTexture(m_sAchievementIcon));
}

void OverlayGridItem::ActivateCustomGear(bool active) {
    using namespace TextLibrary;
    // Without a tag there is no label to change, for example before AddCustomGearHandling or after
    // a purchase removed the tag.
    if (!m_ItemCost)
        return;
    m_ItemCost->setColour(active ? ACTIVE_GEAR_COLOUR : WHITE);
    // Types other than clothing and launchers change colour but keep their text.
    if (m_itemType == Constants::ITEMTYPE_CLOTHING)
        m_ItemCost->setText(active ? CUSTOMGEAR_STATUS_WEARING : CUSTOMGEAR_STATUS_PUTON);
    else if (m_itemType == Constants::ITEMTYPE_LAUNCHER)
        m_ItemCost->setText(active ? CUSTOMGEAR_STATUS_EQUIPPED : CUSTOMGEAR_STATUS_USE);
}

void OverlayGridItem::TriggerResult(bool success) {
    showMark(success);
    // After RESULT_TIME the mark goes and the icon is enabled, whether it was a success or not.
    m_resultClearing.start(RESULT_TIME);
}

void OverlayGridItem::showMark(bool success) {
    // One mark at a time: a new result replaces the one still on show.
    if (m_resultMark)
        m_resultMark->dispose();
    m_resultMark = addCentred(*this, popupTexture(success ? "tick" : "cross"), panelBounds().centre());
}

void OverlayGridItem::clearResult() {
    m_resultMark->dispose();
    enableIcon(true);
}

void OverlayGridItem::enableIcon(bool enabled) {
    if (m_ItemBtn)
        m_ItemBtn->setEnabled(enabled);
}

void OverlayGridItem::iconTapped() {
    // A cell made without a delegate, such as one that is only for display, ignores taps.
    if (!m_ButtonPressedDelegate)
        return;
    // Otherwise the previous result could run out and enable the icon while this press is being
    // handled. The old mark then stays until another replaces it.
    m_resultClearing.cancel();
    // Runs after the touch is over, as with a dialog's own buttons, and belongs to this cell.
    delayedCall(*this, Overlay::PRESS_DELAY, [this] { m_ButtonPressedDelegate(m_iButtonID, *this); });
}

} // namespace zumbary
