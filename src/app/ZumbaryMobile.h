// The shell. It measures the device, puts up the loading banner, starts the outside services and then
// the display tree, which it stops while the app is in the background. On iOS it is the entry itself.
#pragma once

#include "engine/Owner.h"

namespace zumbary {

class Engine;

class ZumbaryMobile final : private Owner {
public:
    explicit ZumbaryMobile(Engine& engine);

private:
    void onScreenResize();
    void stageDeactivate();
    void stageActivate();
    void initDisplayTree();
    static void initialiseFacebook();
    static void initialiseTwitter();

    Engine& m_engine;
};

} // namespace zumbary
