// The ground for a test of a single widget or dialog: a new profile, the sounds, the levels and the game
// screen's sheets, all loaded, with an empty stage and no screen controller.
#pragma once

#include "app/DeviceClass.h"
#include "catalogue/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "model/Model.h"
#include "model/levels/LevelData.h"
#include "support/EngineFixture.h"
#include "ui/AssetStandard.h"
#include "ui/AudioManager.h"
#include "ui/BasicMenu.h"
#include "ui/ExternalAssets.h"
#include "ui/ScorePopUp.h"

namespace zumbary {

class UiFixture : public EngineFixture {
protected:
    explicit UiFixture(const GameOptions& options = {}) : EngineFixture(options) {
        publishMetrics(measureDevice(platform().device()));
        BasicMenu::setLayoutFactors();
        ExternalAssets::initialise();
        player().LoadGameData();
        LevelData::RetInstance().LoadData();
        m_audio.LoadAudio();
        loadSheets(Constants::MENU_GAME);
    }
    ~UiFixture() override { engine().clearStage(); }

    // In place of the other screen's.
    void loadSheets(std::string_view menuRef) {
        ExternalAssets::clearData();
        ExternalAssets::loadData(menuRef);
        EXPECT_TRUE(waitUntil(ExternalAssets::ready));
    }

    static ZumbaryPlayer& player() { return ZumbaryPlayer::RetInstance(); }
    Sprite& tree() { return stage().tree(); }

    // The texts and the names of the pictures that show at or below an object, from the bottom up.
    static std::vector<std::string> shown(const DisplayObject& object) {
        if (!object.visible() || object.alpha() == 0 || object.scaleY() == 0)
            return {};
        if (const auto* field = dynamic_cast<const TextField*>(&object))
            return {field->text()};
        if (const auto* image = dynamic_cast<const Image*>(&object))
            return {image->texture().name()};
        std::vector<std::string> all;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
            for (int index = 0; index < sprite->numChildren(); ++index)
                std::ranges::move(shown(sprite->childAt(index)), std::back_inserter(all));
        return all;
    }

private:
    Model m_model;
    AssetStandard m_assets;
    AudioManager m_audio;
    ScorePopUp m_scorePopUp;
};

} // namespace zumbary
