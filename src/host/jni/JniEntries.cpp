// The library's entry points: what the phone's application calls. Everything runs on the
// renderer's thread, which is the game's main thread.
#include <jni.h>

#include <memory>

#include "engine/io/HostBridge.h"
#include "engine/io/HostCallbacks.h"
#include "host/jni/JniEnvironment.h"
#include "host/jni/JniHostBridge.h"
#include "host/jni/JniNames.h"
#include "host/jni/JniRenderer.h"

using host::jni::JniEnvironment;
using host::jni::JniRenderer;

extern "C" {

// Java calls this while it loads the library, ahead of the native methods below. The VM is handed
// over first and the bridge is installed next, so both are in place when the first of those
// methods runs. The returned number is the JNI version the library asks for.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JniEnvironment::attach(vm);
    engine::installHostBridge(std::make_unique<host::jni::JniHostBridge>());
    return JNI_VERSION_1_4;
}

// --- the renderer
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeInit)(JNIEnv*, jclass, jint w, jint h) {
    // Java finds these functions by their exported names, so the class and method given to the
    // macro have to match the Java declarations.
    JniRenderer::instance().start(w, h);
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeRender)(JNIEnv*, jclass) {
    JniRenderer::instance().frame();
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeTouchesBegin)(JNIEnv*, jclass, jint id,
                                                                      jfloat x, jfloat y) {
    // The id tells fingers apart across begin, move and end; coordinates are passed on as they
    // come.
    JniRenderer::instance().touchBegan(id, x, y);
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeTouchesMove)(JNIEnv*, jclass, jint id,
                                                                     jfloat x, jfloat y) {
    JniRenderer::instance().touchMoved(id, x, y);
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeTouchesEnd)(JNIEnv*, jclass, jint id,
                                                                    jfloat x, jfloat y) {
    JniRenderer::instance().touchEnded(id, x, y);
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeTouchesCancel)(JNIEnv*, jclass) {
    // Takes no id, unlike the other touch calls: the cancel is not tied to one finger.
    JniRenderer::instance().touchesCancelled();
}
JNIEXPORT jboolean JNICALL TIPOFF_JNI(TipoffRenderer, nativeKeyDown)(JNIEnv*, jclass, jint key) {
    // The answer tells the application whether the game took the key.
    return JniRenderer::instance().keyDown(key) ? JNI_TRUE : JNI_FALSE;
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeOnPause)(JNIEnv*, jclass) {
    JniRenderer::instance().pause();
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffRenderer, nativeOnResume)(JNIEnv*, jclass) {
    JniRenderer::instance().resume();
}

// --- the helper's calls into the game
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffHelper, nativePlayerLoginSucceed)(JNIEnv* env, jclass,
                                                                          jstring userId) {
    // When the conversion yields no string, no login is reported.
    if (auto id = JniEnvironment::fromJava(env, userId))
        engine::HostCallbacks::playerLoginSucceed(*id);
}
JNIEXPORT jstring JNICALL TIPOFF_JNI(TipoffHelper, nativeGetCharacterId)(JNIEnv* env, jclass) {
    const auto id = engine::HostCallbacks::characterId();
    // Java gets null when there is no character id, so its side has to allow for that.
    return id ? JniEnvironment::toJava(env, *id) : nullptr;
}
JNIEXPORT void JNICALL TIPOFF_JNI(TipoffHelper, nativeBackToStartView)(JNIEnv*, jclass) {
    engine::HostCallbacks::backToStartView();
}

}  // extern "C"
