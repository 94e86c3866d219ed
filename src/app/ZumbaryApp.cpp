#include "app/ZumbaryApp.h"

#include "app/ZumbaryMobile.h"
#include "engine/Engine.h"
#include "model/Model.h"
#include "ui/AssetStandard.h"
#include "ui/AudioManager.h"
#include "ui/ScorePopUp.h"

namespace zumbary {

// Each part may rely on those before it.
struct ZumbaryApp::Parts {
    Parts(Platform& platform, const AppOptions& options) : engine(platform, options.seed), model(options.gateway) {}
    // The display objects rely on all of them, so they go first.
    ~Parts() { engine.clearStage(); }

    Engine engine;
    Model model;
    AssetStandard assets;
    AudioManager audio;
    ScorePopUp scorePopUp;
    ZumbaryMobile shell{engine};
};

ZumbaryApp::ZumbaryApp(Platform& platform, const AppOptions& options)
    : m_parts(std::make_unique<Parts>(platform, options)) {}

ZumbaryApp::~ZumbaryApp() = default;

Engine& ZumbaryApp::engine() const {
    return m_parts->engine;
}

} // namespace zumbary
