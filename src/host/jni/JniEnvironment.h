// The Java VM the library was loaded into and the host's helper class, kept from
// JNI_OnLoad, and the conversions between Java and UTF-8 texts.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace host::jni {

class JniEnvironment {
  public:
    // Keeps the VM and a global reference to the helper class (null, with a log line, when
    // the host has none; the host calls then do nothing).
    static void attach(JavaVM* vm);
    // The calling thread's environment; null off the VM's threads.
    static JNIEnv* env();
    static jclass helperClass();

    // The text as a new local Java string; null when the VM cannot make one.
    static jstring toJava(JNIEnv* env, std::string_view text);
    // The UTF-8 of a Java string; nothing for null or when the VM cannot give it.
    static std::optional<std::string> fromJava(JNIEnv* env, jstring text);
    // Logs and clears a pending Java exception, so that the game carries on. True if there
    // was one.
    static bool clearException(JNIEnv* env, const char* during);
};

}  // namespace host::jni
