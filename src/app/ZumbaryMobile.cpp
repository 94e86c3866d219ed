#include "app/ZumbaryMobile.h"

#include "app/DeviceClass.h"
#include "app/ZumbaryRoot.h"
#include "catalogue/RunState.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "model/server/ServerQuery.h"
#include "model/services/FacebookConnection.h"
#include "model/services/ScoresAndAwards.h"
#include "model/services/ZumbaryFlurry.h"
#include "platform/Platform.h"
#include "ui/ExternalAssets.h"
#include "ui/LoadingBanner.h"

namespace zumbary {
namespace {

constexpr double DISPLAY_TREE_DELAY = 0.1; // Lets the splash reach the screen first.
constexpr double SPLASH_TIME = 1;

} // namespace

ZumbaryMobile::ZumbaryMobile(Engine& engine) : m_engine(engine) {
    Stage& stage = engine.stage();
    stage.addEventListener(Event::RESIZE, *this, [this](Event&) { onScreenResize(); });
    stage.addEventListener(Event::DEACTIVATE, *this, [&stage](Event&) { stage.stop(); });
    stage.addEventListener(Event::ACTIVATE, *this, [&stage](Event&) { stage.start(); });
    onScreenResize();
    stage.setViewport(Constants::realWidth, Constants::realHeight);

    LoadingBanner& banner = stage.classicLayer().add<LoadingBanner>();
    ExternalAssets::initialise();
    delayedCall(*this, DISPLAY_TREE_DELAY, [this] { initDisplayTree(); });
    delayedCall(banner, SPLASH_TIME, [&banner] { banner.removeSplash(); });
    initialiseServices();
}

void ZumbaryMobile::onScreenResize() {
    publishMetrics(measureDevice(m_engine.platform().device()));
}

void ZumbaryMobile::initDisplayTree() {
    m_engine.stage().tree().add<ZumbaryRoot>();
}

void ZumbaryMobile::initialiseServices() const {
    FacebookConnection::initialise();
    ServerQuery::initialise();
    ZumbaryFlurry::initialise();
    if (m_engine.platform().device().androidEntry)
        ScoresAndAwards::initialise();
}

} // namespace zumbary
