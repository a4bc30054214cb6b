/*
 * Turns each host request into one call of a static Java method. The public methods only choose a
 * name and one of three private callers, by whether text goes in, comes back or neither. Those
 * callers get the environment, class and method id from lookUp, make the call and clear a Java
 * exception before they go on.
 */
#include "host/jni/JniHostBridge.h"

#include <optional>

#include "engine/core/Log.h"
#include "host/jni/JniEnvironment.h"

namespace host::jni {

namespace {

constexpr const char* kNoArguments = "()V";
constexpr const char* kTextArgument = "(Ljava/lang/String;)V";
constexpr const char* kTextResult = "()Ljava/lang/String;";

// What one call needs. A JNIEnv belongs to its thread, so the struct is used at once and not kept.
struct StaticMethod {
    JNIEnv* env;
    jclass owner;
    jmethodID id;
};

std::optional<StaticMethod> lookUp(const char* name, const char* signature) {
    JNIEnv* env = JniEnvironment::env();
    jclass owner = JniEnvironment::helperClass();
    if (!env || !owner) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(owner, name, signature);
    // A missing method raises NoSuchMethodError, which must be cleared before further JNI calls
    // are made.
    if (JniEnvironment::clearException(env, name) || !id) {
        engine::log("jni: the host has no method %s%s", name, signature);
        return std::nullopt;
    }
    return StaticMethod{env, owner, id};
}

}  // namespace

void JniHostBridge::call(const char* method) {
    if (auto m = lookUp(method, kNoArguments)) {
        m->env->CallStaticVoidMethod(m->owner, m->id);
        JniEnvironment::clearException(m->env, method);
    }
}

void JniHostBridge::callWithText(const char* method, std::string_view text) {
    auto m = lookUp(method, kTextArgument);
    if (!m) return;
    jstring argument = JniEnvironment::toJava(m->env, text);
    // argument is null when the string could not be made; the Java method is then called with
    // null.
    m->env->CallStaticVoidMethod(m->owner, m->id, argument);
    JniEnvironment::clearException(m->env, method);
    // Freed at once, since a local reference otherwise lasts until the native call around it
    // returns to Java.
    if (argument) m->env->DeleteLocalRef(argument);
}

std::string JniHostBridge::callForText(const char* method) {
    auto m = lookUp(method, kTextResult);
    if (!m) return {};
    auto result = static_cast<jstring>(m->env->CallStaticObjectMethod(m->owner, m->id));
    // After an exception the result means nothing, so it is not read.
    if (JniEnvironment::clearException(m->env, method)) return {};
    auto text = JniEnvironment::fromJava(m->env, result);
    if (result) m->env->DeleteLocalRef(result);
    return text.value_or("");
}

void JniHostBridge::showLoginPanel(bool autoStart) {
    // The flag travels as text, so true arrives in Java as the string 1.
    callWithText("showLoginPanel", autoStart ? "1" : "0");
}
void JniHostBridge::logout() {
    call("logout");
}
void JniHostBridge::openURL(std::string_view address) {
    callWithText("openURL", address);
}
void JniHostBridge::showActivitiesPage(std::string_view managerId) {
    callWithText("showActivitiesPage", managerId);
}
void JniHostBridge::keyBackClicked() {
    call("keyBackClicked");
}
void JniHostBridge::closeSplash() {
    call("closeSplash");
}
void JniHostBridge::setServerId(std::string_view serverId) {
    callWithText("setServerId", serverId);
}
void JniHostBridge::setWebURL(std::string_view host) {
    callWithText("setWebURL", host);
}
std::string JniHostBridge::bundleVersion() {
    return callForText("bundleVersion");
}
std::string JniHostBridge::bundleBuildNumber() {
    return callForText("bundleBuildNumber");
}

}  // namespace host::jni
