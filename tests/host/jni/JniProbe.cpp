// The test build's extra entries: they let the Java test see the running scene, call the
// platform bridge's methods and watch what the bridge tells the game.
#include <jni.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/PlatformManager.h"
#include "game/shell/PlatformObserver.h"
#include "host/jni/JniEnvironment.h"
#include "host/jni/JniNames.h"

using host::jni::JniEnvironment;

namespace {

game::PlatformManager& bridge() {
    return *game::PlatformManager::sharedInstance();
}

// Collects the id of each reported user, joined by commas: two logins of user 42 give "42,42". The
// text is not cleared here, so it grows for as long as the process runs.
struct LoginWatcher : game::PlatformObserver {
    void platformManagerDidFinishLoginWithUser(engine::Dictionary* user) override {
        seen += (seen.empty() ? "" : ",") + user->text("uid");
    }
    std::string seen;
};
// This object lives at file scope because the bridge is given its address and may call it long
// after the entry that registered it has returned.
LoginWatcher logins;
int startViewReturns = 0;

// Goes before every handler of the game and swallows nothing: it sees each finger's phases.
struct TouchWatcher : engine::TouchHandler {
    bool touchBegan(engine::Touch& touch) override {
        note("began", touch);
        // Returning true is what lets the later phases of the same finger reach this watcher.
        return true;
    }
    void touchMoved(engine::Touch& touch) override { note("moved", touch); }
    void touchEnded(engine::Touch& touch) override { note("ended", touch); }
    void touchCancelled(engine::Touch& touch) override { note("cancelled", touch); }
    void note(const char* phase, const engine::Touch& touch) {
        // Each entry is a phase and a finger number, so one tap of finger 0 reads "began 0,ended
        // 0", and the steps of two fingers can be told apart.
        seen += (seen.empty() ? "" : ",") + std::string(phase) + " " + std::to_string(touch.id);
    }
    std::string seen;
};
TouchWatcher touches;
// Handlers with a lower number go first, so this large negative value puts the watcher ahead of
// the game's.
constexpr int kFirstOfAll = -1000000;

// The class name as the driver reports it.
std::string classOf(const engine::Node* node) {
    // No node gives the word "none", so the Java side gets a string in every case.
    if (!node) return "none";
    engine::NodeReport report;
    node->report(report);
    return report.className;
}

// Maps a method's name to the bridge call, so that one native entry serves them all. The two
// bundle methods return their value; the others return an empty string, and so does a name that
// matches nothing. Only the argument "1" counts as true for the login panel.
std::string call(const std::string& method, const std::string& argument) {
    if (method == "setServerId") bridge().setServerId(argument);
    if (method == "setWebURL") bridge().setWebURL(argument);
    if (method == "showLoginPanel") bridge().showLoginPanel(argument == "1");
    if (method == "openURL") bridge().openURL(argument);
    if (method == "showActivityPanel") bridge().showActivityPanel();
    if (method == "keyBackClicked") bridge().keyBackClicked();
    if (method == "closeSplash") bridge().closeSplash();
    if (method == "logout") bridge().logout();
    if (method == "bundleVersion") return bridge().bundleVersion();
    if (method == "bundleBuildNumber") return bridge().bundleBuildNumber();
    return {};
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL TIPOFF_JNI(TipoffProbe, runningLayer)(JNIEnv* env, jclass) {
    const auto* scene = engine::Director::instance().runningScene();
    // The layer is taken to be the scene's first child. With no running scene, or one without
    // children, the pointer is null.
    const auto* layer = scene && scene->childCount() ? scene->children().front().get() : nullptr;
    return JniEnvironment::toJava(env, classOf(layer));
}

JNIEXPORT jstring JNICALL TIPOFF_JNI(TipoffProbe, callBridge)(JNIEnv* env, jclass, jstring method,
                                                              jstring argument) {
    // A string that cannot be converted becomes empty, so a bad method name calls nothing.
    const auto name = JniEnvironment::fromJava(env, method).value_or("");
    return JniEnvironment::toJava(env,
                                  call(name, JniEnvironment::fromJava(env, argument).value_or("")));
}

JNIEXPORT void JNICALL TIPOFF_JNI(TipoffProbe, watchLogins)(JNIEnv*, jclass) {
    bridge().addObserver(&logins);
}

JNIEXPORT jstring JNICALL TIPOFF_JNI(TipoffProbe, loginsSeen)(JNIEnv* env, jclass) {
    return JniEnvironment::toJava(env, logins.seen);
}

JNIEXPORT void JNICALL TIPOFF_JNI(TipoffProbe, watchStartView)(JNIEnv*, jclass) {
    // The lambda captures nothing, since the counter is at file scope, and it stays valid after
    // this entry returns.
    bridge().setBackToStartView([] { ++startViewReturns; });
}

JNIEXPORT jint JNICALL TIPOFF_JNI(TipoffProbe, startViewReturns)(JNIEnv*, jclass) {
    return startViewReturns;
}

JNIEXPORT void JNICALL TIPOFF_JNI(TipoffProbe, watchTouches)(JNIEnv*, jclass) {
    // Clearing first makes each watch start from an empty record.
    touches.seen.clear();
    engine::Director::instance().touchDispatcher().addHandler(&touches, kFirstOfAll, false);
}

JNIEXPORT jstring JNICALL TIPOFF_JNI(TipoffProbe, touchesSeen)(JNIEnv* env, jclass) {
    // Reading the record also ends the watch, so another one needs a new call to watchTouches. The
    // text stays until that call clears it.
    engine::Director::instance().touchDispatcher().removeHandler(&touches);
    return JniEnvironment::toJava(env, touches.seen);
}

}  // extern "C"
