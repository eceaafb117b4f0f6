#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The embedded Java virtual machine and the lookups the game's Java bridge makes through it.
// One VM per process, started on request and never destroyed. Without a VM every lookup fails
// and answers null or false, so callers fall back to their defaults.
namespace engine::jni
{
struct VmOptions
{
    std::string _classPath;            // folders and jars, separated by ':'
    std::vector<std::string> _options; // further VM options, such as "-Xmx64m"
    std::string _libraryPath;          // libjvm.so; empty searches JAVA_HOME and the JDK folders
};

// What a method lookup found. The class is a local reference that the caller deletes.
struct MethodInfo
{
    JNIEnv* _env = nullptr;
    jclass _classId = nullptr;
    jmethodID _methodId = nullptr;
};

// Starts the VM on the calling thread, which stays attached. Answers true when a VM runs
// afterwards; once one runs, later calls change nothing (their options are ignored).
bool startVM(const VmOptions& options);

[[nodiscard]] JavaVM* vm();
[[nodiscard]] bool isAvailable();

// The calling thread's environment, attaching the thread on first use and detaching it when
// the thread ends. Null without a VM.
[[nodiscard]] JNIEnv* env();

// Class paths use '/' ("com/example/Foo"). Classes come from the app class loader, kept from
// start-up, so lookups work on threads that have no Java frames. A missing class or method
// answers false (or null) with the Java exception cleared.
[[nodiscard]] bool staticMethod(MethodInfo& info, const char* classPath, const char* name,
                                const char* signature);
[[nodiscard]] bool method(MethodInfo& info, const char* classPath, const char* name,
                          const char* signature);
[[nodiscard]] jclass findClass(const char* classPath);

// Java text to UTF-8 through UTF-16, so characters outside the basic plane survive; an
// unpaired surrogate becomes U+FFFD. Null gives "".
[[nodiscard]] std::string toUtf8(jstring text);

// UTF-8 text to a new Java string (a local reference the caller deletes), through UTF-16 for the
// same reason; malformed bytes become U+FFFD. Null without a VM.
[[nodiscard]] jstring newString(const std::string& text);

// When a Java exception is pending on the calling thread: logs it, clears it and answers true.
bool checkException();
} // namespace engine::jni
