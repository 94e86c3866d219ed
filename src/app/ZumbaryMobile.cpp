/*
 * Starts the shell: it publishes the device's metrics, puts up the loading banner, brings up the
 * outside services and, a moment later, adds ZumbaryRoot to the stage. Afterwards it follows the
 * stage's events, measuring again on a resize and stopping or starting the stage as the app goes
 * and returns.
 */
#include "app/ZumbaryMobile.h"

#include "app/DeviceClass.h"
#include "app/ZumbaryRoot.h"
#include "catalogue/RunState.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "model/server/ServerQuery.h"
#include "model/services/FacebookConnection.h"
#include "model/services/TwitterConnection.h"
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
    stage.addEventListener(Event::DEACTIVATE, *this, [this](Event&) { stageDeactivate(); });
    stage.addEventListener(Event::ACTIVATE, *this, [this](Event&) { stageActivate(); });
    // Called by hand because setViewport below reads the real size from Constants, which has to be
    // filled first.
    onScreenResize();
    stage.setViewport(Constants::realWidth, Constants::realHeight);

    LoadingBanner& banner = stage.classicLayer().add<LoadingBanner>();
    ExternalAssets::initialise();
    delayedCall(*this, DISPLAY_TREE_DELAY, [this] { initDisplayTree(); });
    // The tree is begun at 0.1 seconds and the splash removed at 1, which leaves about 0.9 seconds
    // of cover for the building.
    delayedCall(banner, SPLASH_TIME, [&banner] { banner.removeSplash(); });

    initialiseFacebook();
    initialiseTwitter();
    ServerQuery::initialise();
    ZumbaryFlurry::initialise();
}

void ZumbaryMobile::onScreenResize() {
    publishMetrics(measureDevice(m_engine.platform().device()));
}

void ZumbaryMobile::stageDeactivate() {
    m_engine.stage().stop();
}

void ZumbaryMobile::stageActivate() {
    m_engine.stage().start();
}

void ZumbaryMobile::initDisplayTree() {
    m_engine.stage().tree().add<ZumbaryRoot>();
}

void ZumbaryMobile::initialiseFacebook() {
    // The id and the permissions are set before initialise, so that it finds them in place.
    FacebookConnection::get().FACEBOOK_APP_ID = Constants::ZUMBARY_FACEBOOK_APP_ID;
    FacebookConnection::get().FACEBOOK_APP_PERMISSIONS = Constants::ZUMBARY_FACEBOOK_APP_PERMISSIONS;
    FacebookConnection::initialise();
}

void ZumbaryMobile::initialiseTwitter() {
    TwitterConnection::initialise();
}

} // namespace zumbary
