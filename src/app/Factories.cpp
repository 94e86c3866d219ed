/*
 * Turns the refs that travel in events and requests into new objects. Screens are picked by a
 * plain comparison, dialogs through a table that pairs each ref with a creating function. The
 * caller owns what it gets, and a dialog still has to be built: DialogSlot calls _buildOverlay on
 * it afterwards.
 */
#include "app/Factories.h"

#include "catalogue/Names.h"
#include "dialogs/AchievementOverlay.h"
#include "dialogs/EndCeremonyOverlay.h"
#include "dialogs/GiftOverlay.h"
#include "dialogs/InviteOverlay.h"
#include "dialogs/LevelOverlay.h"
#include "dialogs/OptionsOverlay.h"
#include "dialogs/PauseOverlay.h"
#include "dialogs/ShareAchievementsOverlay.h"
#include "level/GameMenu.h"
#include "map/MapMenu.h"
#include "shop/DailyRewardOverlay.h"
#include "shop/GameShopOverlay.h"
#include "shop/IslandTicketOverlay.h"
#include "shop/NeedCoinsOverlay.h"
#include "shop/ShopOverlay.h"

namespace zumbary {
namespace {

struct DialogClass {
    std::string_view ref;
    Owned<Overlay> (*create)();
};

template <class Dialog>
constexpr DialogClass dialog(std::string_view ref) {
    // The lambda captures nothing, so it converts to the plain function pointer that DialogClass
    // holds.
    return {ref, []() -> Owned<Overlay> { return make<Dialog>(); }};
}

// GameShopOverlay stands under two refs; DialogSlot passes the ref on to _buildOverlay, so the
// dialog can tell them apart.
constexpr std::initializer_list<DialogClass> DIALOGS{
    // Around a level
    dialog<LevelOverlay>(Constants::OVERLAY_LEVEL),
    dialog<PauseOverlay>(Constants::OVERLAY_PAUSE),
    dialog<ShareAchievementsOverlay>(Constants::OVERLAY_SHAREACHIEVEMENTS),
    dialog<EndCeremonyOverlay>(Constants::OVERLAY_END_CEREMONY),

    // From the map
    dialog<OptionsOverlay>(Constants::OVERLAY_OPTIONS),
    dialog<GiftOverlay>(Constants::OVERLAY_GIFT),
    dialog<AchievementOverlay>(Constants::OVERLAY_ACHIEVEMENTS),
    dialog<InviteOverlay>(Constants::OVERLAY_INVITE),

    // Shops and rewards
    dialog<DailyRewardOverlay>(Constants::OVERLAY_DAILYREWARD),
    dialog<GameShopOverlay>(Constants::OVERLAY_GAME_SHOP_POWERUP),
    dialog<GameShopOverlay>(Constants::OVERLAY_GAME_SHOP_EXTRATIMELASTCHANCE),
    dialog<ShopOverlay>(Constants::OVERLAY_SHOP),
    dialog<NeedCoinsOverlay>(Constants::OVERLAY_NEEDCOINS),
    dialog<IslandTicketOverlay>(Constants::OVERLAY_ISLANDTICKET),
};

} // namespace

Owned<BasicMenu> getMenuFromRef(std::string_view menuRef) {
    // Any ref other than MENU_GAME gives the map, so the caller gets a screen even for an unknown
    // one.
    if (menuRef == Constants::MENU_GAME)
        return make<GameMenu>();

    return make<MapMenu>(Constants::MENU_MAP);
}

Owned<Overlay> makeOverlay(std::string_view overlayRef) {
    const auto* found = std::ranges::find(DIALOGS, overlayRef, &DialogClass::ref);
    // On null, DialogSlot::createOverlay drops the request and answers false.
    return found == DIALOGS.end() ? nullptr : found->create();
}

} // namespace zumbary
