// The cell that dialogs arrange in grids: a power-up slot, an achievement or something in a shop. Its
// owner shapes it with further calls. It decides nothing: it shows what it is told and passes taps on.
// Its origin is the top left corner of its panel; the name and the description hang below that.
#pragma once

#include "catalogue/Achievements.h"
#include "catalogue/Shop.h"
#include "engine/display/Button.h"
#include "engine/display/TextField.h"
#include "engine/tween/Timer.h"

namespace zumbary {

class OverlayGridItem final : public Sprite {
public:
    // Called just after a tap on the icon, unless the cell is gone by then. Without one, the tap's
    // Event::TRIGGERED merely bubbles up through the cell.
    using PressedDelegate = std::function<void(int buttonId, OverlayGridItem& cell)>;

    // An empty slot.
    OverlayGridItem();
    // Its texts are so many pixels wide.
    OverlayGridItem(const AchievementInfo& achievement, double textWidth);
    explicit OverlayGridItem(const ShopItem& item, bool large = false, int buttonId = 0, PressedDelegate pressed = {});

    int GetButtonID() const { return m_iButtonID; }
    int GetItemType() const { return m_itemType; }
    int GetType() const { return m_type; }
    Rect panelBounds() const { return m_Panel.bounds(); }

    void addPlus(Callback onTap, bool enabled);
    void setToLarge();
    // Hides the description and, by default, the name.
    void hideText(bool all = true);
    // Shows "+" and the label in place of the text.
    void addExtraTime(std::string_view label);
    // Makes the cell a switch, whose price tag tells whether the gear is in use.
    void AddCustomGearHandling();
    // The text is centred on the whole tag; leading blanks make it keep clear of the coin.
    void AddItemCost(std::string_view text, int paywith);
    void AddSpecial(int special);
    void SetLocked(std::string_view text, bool locked);
    // Shows a tick for good, in place of the price.
    void SetPurchased();
    // Also dims the price, for good.
    void SetEnabled(bool enabled);
    // Shows an achievement's own picture.
    void SetCompleted();
    void ActivateCustomGear(bool active);
    // Shows a tick or a cross for two seconds.
    void TriggerResult(bool success);

private:
    void addTextBlock(std::string_view name, std::string_view description, double width);
    void addPriceTag();
    void placePriceTag();
    void showMark(bool success);
    void clearResult();
    void lock(std::string_view text);
    void unlock();
    void enableIcon(bool enabled);
    void iconTapped();

    Image& m_Panel;
    Ref<Button> m_ItemBtn;
    Ref<Image> m_resultMark;
    Ref<Sprite> textContainer;
    Ref<TextField> m_description;
    Ref<Sprite> m_PriceSlot; // The tag with the coin and the text on it.
    Ref<TextField> m_ItemCost;
    Ref<TextField> m_ItemLockedDesc;
    Timer m_resultClearing{*this, [this] { clearResult(); }};

    int m_iButtonID = 0;
    PressedDelegate m_ButtonPressedDelegate;
    int m_itemType = Constants::ITEMTYPE_SHOPITEM;
    int m_type = 0;
    std::string_view m_sAchievementIcon;
    bool m_largeAssets = false;
    bool m_bItemLocked = false;
};

} // namespace zumbary
