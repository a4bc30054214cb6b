// The Java side's names. The host application chooses its package and classes; the method
// names and signatures are fixed. Its renderer class declares the engine's entries
// (nativeInit, the frame, touches, keys, pause and resume) and its helper class the ten host
// methods and the game's three callbacks.
#pragma once

// The exported name of a native method of a class of the host's package.
#define TIPOFF_JNI(cls, method) Java_tipoff_host_##cls##_##method

namespace host::jni {

inline constexpr const char* kHelperClass = "tipoff/host/TipoffHelper";
// Android's key code of the back key.
inline constexpr int kKeyBack = 4;

}  // namespace host::jni
