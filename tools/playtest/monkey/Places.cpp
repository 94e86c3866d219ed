/*
 * Recognises places by the objects on screen and counts the visits to each. A table pairs each
 * name with a test for a single display object; a look runs the tests over everything in sight and
 * compares the result with that of the look before, so a place is counted when it appears and not
 * for as long as it stays. The counts are therefore only as good as the looks are frequent: what
 * comes and goes between two of them is not seen. The reports walk the same table, which gives
 * them their order.
 */
#include "playtest/monkey/Places.h"

#include "app/DialogSlot.h"
#include "catalogue/Names.h"
#include "dialogs/AchievementOverlay.h"
#include "dialogs/EndCeremonyOverlay.h"
#include "dialogs/GiftOverlay.h"
#include "dialogs/HoldingOverlay.h"
#include "dialogs/InviteOverlay.h"
#include "dialogs/LevelOverlay.h"
#include "dialogs/MessageOverlay.h"
#include "dialogs/OptionsOverlay.h"
#include "dialogs/PauseOverlay.h"
#include "dialogs/PromoOverlay.h"
#include "dialogs/ResultsTutorial.h"
#include "dialogs/ShareAchievementsOverlay.h"
#include "dialogs/YesNoOverlay.h"
#include "level/GameMenu.h"
#include "map/IslandCompleteCeremony.h"
#include "map/IslandLockedCeremony.h"
#include "map/MapMenu.h"
#include "map/MapTutorial.h"
#include "map/TutorialIntro.h"
#include "playtest/driver/Sight.h"
#include "playtest/driver/Whereabouts.h"
#include "shop/DailyRewardOverlay.h"
#include "shop/GameShopOverlay.h"
#include "shop/IslandTicketOverlay.h"
#include "shop/NeedCoinsOverlay.h"
#include "shop/ShopOverlay.h"
#include "shop/ShopTutorial.h"
#include "ui/BannerAnimation.h"

#include <ostream>

namespace zumbary {

namespace {

struct Place {
    std::string_view name;
    // A plain function pointer, so that the table can be a compile-time constant.
    bool (*isShownBy)(const DisplayObject&);
    bool needsServer = false;
};

template <class T>
bool is(const DisplayObject& object) {
    // Compares the exact class: an object of a class derived from T does not match, as it would
    // with a dynamic_cast.
    return typeid(object) == typeid(T);
}

// The one class serves as three shops.
bool isShopBeforeLevel(const DisplayObject& object) {
    // The class is tested first, so only a shop's parent is looked at, and a shop on screen must
    // have one.
    return is<GameShopOverlay>(object) && !is<DialogSlot>(*object.parent());
}

// Matches the button's text field and not the shop around it, wherever on screen that text stands.
bool isLastChance(const DisplayObject& object) {
    return is<TextField>(object) &&
           static_cast<const TextField&>(object).text() == TextLibrary::BUTTON_TITLE_NOTHANKS.str();
}

bool isShopInLevel(const DisplayObject& object) {
    const auto* title = is<GameShopOverlay>(object) ? childOf<TextField>(&static_cast<const Sprite&>(object)) : nullptr;
    // A shop with the last-chance title counts as neither of the other two, and one in which no
    // title is found is not counted here either.
    return title && !isShopBeforeLevel(object) &&
           title->text() != Constants::OVERLAY_GAME_SHOP_EXTRATIMELASTCHANCE.str();
}

// The names are the keys of the counts, so two rows with the same name would share one. They must
// also outlive the Places that keeps views of them, as literals do.
constexpr std::array PLACES{
    Place{"title", is<BannerAnimation>},
    Place{"story", is<TutorialIntro>},
    Place{"map", is<MapMenu>},
    Place{"map-tutorial", is<MapTutorial>},
    Place{"island-complete", is<IslandCompleteCeremony>},
    Place{"island-locked", is<IslandLockedCeremony>},
    Place{"level", is<GameMenu>},
    Place{"pre-level", is<LevelOverlay>},
    Place{"pause", is<PauseOverlay>},
    Place{"new-achievements", is<ShareAchievementsOverlay>},
    Place{"results", is<EndCeremonyOverlay>},
    Place{"results-tutorial", is<ResultsTutorial>},
    Place{"options", is<OptionsOverlay>},
    Place{"inbox", is<GiftOverlay>},
    Place{"achievements", is<AchievementOverlay>},
    Place{"daily-reward", is<DailyRewardOverlay>},
    Place{"shop", is<ShopOverlay>},
    Place{"shop-before-level", isShopBeforeLevel},
    Place{"shop-in-level", isShopInLevel},
    Place{"shop-tutorial", is<ShopTutorial>},
    Place{"last-chance", isLastChance},
    Place{"need-coins", is<NeedCoinsOverlay>},
    Place{"island-ticket", is<IslandTicketOverlay>},
    Place{"message", is<MessageOverlay>},
    Place{"holding", is<HoldingOverlay>, true},
    Place{"question", is<YesNoOverlay>, true},
    Place{"promotion", is<PromoOverlay>, true},
    Place{"invitation", is<InviteOverlay>, true},
};

} // namespace

void Places::look(Stage& stage) {
    const std::vector<Sighting> seen = objectsOnScreen(stage);
    // Takes the list of the last look and leaves an empty one to be filled below.
    const std::vector<std::string_view> before = std::exchange(m_inView, {});
    for (const Place& place : PLACES) {
        if (std::ranges::none_of(seen, [&](const Sighting& each) { return place.isShownBy(*each.object); }))
            continue;
        m_inView.push_back(place.name);
        // A pause dialog seen in two looks running, gone in the third and back in the fourth makes
        // two visits. Several objects that show the same place in one look still make one.
        if (std::ranges::count(before, place.name) == 0)
            ++m_visits[place.name];
    }
}

std::vector<std::string_view> Places::missed(bool online) const {
    std::vector<std::string_view> names;
    // A count exists only once a place has been seen, so having no entry means that it was not
    // reached.
    for (const Place& place : PLACES)
        if (!m_visits.contains(place.name) && (online || !place.needsServer))
            names.push_back(place.name);
    return names;
}

void Places::print(std::ostream& out) const {
    // Places that need a server are listed with 0 even after a run without one, unlike in missed.
    for (const Place& place : PLACES)
        out << place.name << ' ' << (m_visits.contains(place.name) ? m_visits.at(place.name) : 0) << '\n';
}

} // namespace zumbary
