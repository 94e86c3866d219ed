// The ground for flow tests of a dialog: it is requested as a screen would request it, and then played
// by touch. What its remove delegate was told is kept.
#pragma once

#include "flow/LevelFixture.h"
#include "gateway/TestGateway.h"

#include <gmock/gmock.h>

namespace zumbary {

class DialogFixture : public LevelFixture {
protected:
    // Ada's device, with a game server. She is not linked yet; Ben and Cy are her friends.
    void goOnline() {
        options.game.gateway = gateway.emplace().url();
        useSocial(
            R"({"id": "100", "name": "Ada", "friends": [{"id": "11", "name": "Ben"}, {"id": "22", "name": "Cy"}]})");
    }
    // Ada has played on another device, and scored 700 on a level. The server may lack a copy of her progress.
    void addExistingAccount(int level, bool withCopy = true) {
        const auto server = gateway->server();
        GameServer::Account& account = server->addPlayer("100", "Ada");
        account.scores[level] = 700;
        account.progress = withCopy ? "{}" : "";
    }
    void enterGame() {
        enterMap();
        changeTo(Constants::MENU_GAME);
    }

    void open(std::string_view ref, CeremonyDelegate special = {}) {
        closings.clear();
        const RemoveDelegate closed{m_delegates, [this](OverlayResult result) { closings.push_back(result); }};
        requestOverlay(controller(), {std::string(ref), closed, std::move(special)});
        ASSERT_TRUE(controller().overlay());
    }
    bool isOpen() { return controller().overlay() != nullptr; }

    // Each leaves time for the press to take effect.
    void press(std::string text) { press(Target::text(std::move(text))); }
    void pressPicture(std::string name) { press(Target::named(std::move(name))); }
    void close() { pressPicture("CloseButton"); }
    // Taps where the control is, whether or not it is enabled.
    void poke(const Target& target) {
        const std::vector<Sighting> found = findOnScreen(game().stage(), target);
        ASSERT_FALSE(found.empty()) << target.describe();
        game().tap(found.back().area.centre());
        game().wait(0.1);
    }

    // In drawing order, without those of the screen beneath.
    std::vector<std::string> dialogTexts() {
        std::vector<std::string> texts;
        for (const Sighting& sighting : objectsOnScreen(game().stage()))
            if (auto* field = dynamic_cast<TextField*>(sighting.object);
                field && controller().overlay()->contains(*field))
                texts.push_back(field->text());
        return texts;
    }
    std::ptrdiff_t timesLogged(std::string_view text) {
        return std::ranges::count_if(game().platform().logLines(),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    static int& tutorialStage() { return player().GetTutorialSaveData().m_iActiveTutorialStage; }

    std::optional<TestGateway> gateway;
    std::vector<OverlayResult> closings;

private:
    void press(const Target& target) {
        game().tap(target);
        game().wait(0.1);
    }

    Owner m_delegates;
};

} // namespace zumbary
