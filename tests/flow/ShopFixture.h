// The ground for flow tests of the shops and rewards. The outside services' stand-ins are on, so what is
// sent to them can be read from the log.
#pragma once

#include "dialogs/OverlayGridItem.h"
#include "flow/LevelFixture.h"

#include <gmock/gmock.h>

namespace zumbary {

class ShopFixture : public LevelFixture {
protected:
    ShopFixture() {
        useSocial(
            R"({"id": "100", "name": "Ada", "friends": [{"id": "11", "name": "Ben"}, {"id": "22", "name": "Cy"}]})");
    }

    static PlayerSaveData& belongings() { return player().GetPlayerSaveData(); }
    void startWithCoins(int coins) {
        prepareSave([coins](ZumbaryPlayer&) { belongings().iCoins = coins; });
    }

    // The cell that bears this name, once it is on screen.
    OverlayGridItem& cellOf(const std::string& name) {
        expectText(name);
        DisplayObject* object = findOnScreen(game().stage(), Target::text(name)).back().object;
        while (!dynamic_cast<OverlayGridItem*>(object))
            object = object->parent();
        return static_cast<OverlayGridItem&>(*object);
    }
    // Where its tag is, which a player takes for the button.
    Point tagOf(const std::string& name) {
        const OverlayGridItem& cell = cellOf(name);
        return cell.localToGlobal({cell.panelBounds().centre().x, 0.9 * cell.panelBounds().height});
    }
    void tapCell(const std::string& name) {
        game().tap(tagOf(name));
        game().wait(0.1);
    }
    bool cellShows(const std::string& name, const std::string& text) {
        const OverlayGridItem& cell = cellOf(name);
        return std::ranges::any_of(findOnScreen(game().stage(), Target::text(text)),
                                   [&](const Sighting& seen) { return cell.contains(*seen.object); });
    }
    // Two fingers that lift within one frame.
    void tapBoth(Point first, Point second) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            game().touch(phase, first, 0);
            game().touch(phase, second, 1);
        }
        game().wait(0.1);
    }
};

} // namespace zumbary
