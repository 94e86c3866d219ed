// The hive's frame: roof, sides and base, drawn over the edges of the grid.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Tween.h"

namespace zumbary {

class GameBoardBG final : public Sprite {
public:
    GameBoardBG();

    // Called once, when the frame first arrives on the stage.
    void SetLoadingCompleteDelegate(Callback delegate) { m_LoadingCompleteDelegate = std::move(delegate); }

private:
    void onAddedToStage() override;

    Callback m_LoadingCompleteDelegate;
};

} // namespace zumbary
