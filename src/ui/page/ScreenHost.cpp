/*
 * Falls back to a built-in host while none is installed, taking the running scene as root layer
 * and the device's clock as server time.
 */
#include "ui/page/ScreenHost.h"

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace ui {

namespace {

// A function-local static, so it is ready whenever install first runs.
ScreenHost*& installed() {
    static ScreenHost* host = nullptr;
    return host;
}

}  // namespace

ScreenHost& ScreenHost::current() {
    static ScreenHost standAlone;
    ScreenHost* host = installed();
    return host ? *host : standAlone;
}

void ScreenHost::install(ScreenHost* host) {
    installed() = host;
}

engine::Node* ScreenHost::rootLayer() {
    return engine::Director::instance().runningScene();
}

int64_t ScreenHost::serverTime() {
    return engine::wallSeconds();
}

}  // namespace ui
