// A new player's first visit to the map: the opening story if it is still to be told, the first daily reward,
// then Rudu's greeting and an arrow at the first island. The buttons stay locked for the whole visit.
#pragma once

#include "map/MapScene.h"

namespace zumbary {

class TutorialPointer;

class MapTutorial final : public MapScene {
public:
    explicit MapTutorial(const MapParts& map);

    void onTouchEnded() override;

private:
    void onAddedToStage() override;
    void tellStory();
    void StartMapTutorial();
    void offerDailyReward();
    void showMap();
    void BeginMapTutorial();
    void ShowTutorialPointer();
    void removePointer();

    Ref<DisplayObject> m_sky;
    SceneCharacter& m_RuduImage;
    Ref<TutorialPointer> m_tutorialPointer;
    Timer m_rewardOffer{*this, [this] { offerDailyReward(); }};
    Timer m_greeting{*this, [this] { ShowTutorialPointer(); }};
    Timer m_pointerCall{*this};
};

} // namespace zumbary
