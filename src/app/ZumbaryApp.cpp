#include "app/ZumbaryApp.h"

#include "app/ZumbaryAndroid.h"
#include "engine/Engine.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "ui/AssetStandard.h"
#include "ui/AudioManager.h"
#include "ui/ScorePopUp.h"

#include <variant>

namespace zumbary {

// Each part may rely on those before it.
struct ZumbaryApp::Parts {
    Parts(Platform& platform, const AppOptions& options) : engine(platform, options.seed), model(options.gateway) {
        if (platform.device().androidEntry)
            entry.emplace<ZumbaryAndroid>(engine);
        else
            entry.emplace<ZumbaryMobile>(engine);
    }
    // The display objects rely on all of them, so they go first.
    ~Parts() { engine.clearStage(); }

    Engine engine;
    Model model;
    AssetStandard assets;
    AudioManager audio;
    ScorePopUp scorePopUp;
    std::variant<std::monostate, ZumbaryMobile, ZumbaryAndroid> entry;
};

ZumbaryApp::ZumbaryApp(Platform& platform, const AppOptions& options)
    : m_parts(std::make_unique<Parts>(platform, options)) {}

ZumbaryApp::~ZumbaryApp() = default;

Engine& ZumbaryApp::engine() const {
    return m_parts->engine;
}

} // namespace zumbary
