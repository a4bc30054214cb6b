/*
 * Gives the other JNI code its way into Java. attach must run first: it stores the VM, from which
 * env fetches the calling thread's environment, and then the helper class. The text conversions
 * call clearException when the VM fails them, so that no exception is left pending for the next
 * JNI call.
 */
#include "host/jni/JniEnvironment.h"

#include "engine/core/Log.h"
#include "host/jni/JniNames.h"

namespace host::jni {

namespace {
JavaVM* theVm = nullptr;
jclass theHelper = nullptr;
}  // namespace

void JniEnvironment::attach(JavaVM* vm) {
    theVm = vm;
    JNIEnv* e = env();
    if (!e) return;
    jclass local = e->FindClass(kHelperClass);
    // clearException stands first in the condition so that it also runs when the class is null: a
    // failed FindClass leaves an exception pending.
    if (clearException(e, "finding the helper class") || !local) {
        engine::log("jni: no class %s; the host's methods are not called", kHelperClass);
        return;
    }
    // FindClass gives a local reference, valid only until this native call returns; later calls
    // need a global one.
    theHelper = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
}

JNIEnv* JniEnvironment::env() {
    void* e = nullptr;
    if (!theVm || theVm->GetEnv(&e, JNI_VERSION_1_4) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(e);
}

jclass JniEnvironment::helperClass() {
    return theHelper;
}

jstring JniEnvironment::toJava(JNIEnv* e, std::string_view text) {
    // A view need not end in a zero byte, which NewStringUTF needs, hence the copy.
    const std::string terminated(text);
    jstring result = e->NewStringUTF(terminated.c_str());
    clearException(e, "making a Java string");
    return result;
}

std::optional<std::string> JniEnvironment::fromJava(JNIEnv* e, jstring text) {
    if (!text) return std::nullopt;
    const char* chars = e->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(e, "reading a Java string");
        return std::nullopt;
    }
    std::string result(chars);
    e->ReleaseStringUTFChars(text, chars);
    return result;
}

bool JniEnvironment::clearException(JNIEnv* e, const char* during) {
    if (!e->ExceptionCheck()) return false;
    engine::log("jni: a Java exception while %s; the game carries on", during);
    e->ExceptionDescribe();
    e->ExceptionClear();
    return true;
}

}  // namespace host::jni
