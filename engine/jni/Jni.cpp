#include "engine/jni/Jni.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <mutex>

#include <dlfcn.h>

#include "engine/base/Log.h"
#include "engine/jni/Utf16.h"

namespace engine::jni
{
namespace
{
constexpr const char* TAG = "jni";
constexpr jint VERSION = JNI_VERSION_1_8;

// Where Debian's JDK packages put the VM, tried when neither the caller nor JAVA_HOME names one.
constexpr const char* JDK_LIBRARIES[] = {
    "/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so",
    "/usr/lib/jvm/default-java/lib/server/libjvm.so",
    "libjvm.so",
};

using CreateVmFunction = jint (*)(JavaVM**, void**, void*);

struct VmState
{
    std::mutex _startMutex;
    std::atomic<JavaVM*> _vm = nullptr;
    jobject _classLoader = nullptr; // global reference
    jmethodID _loadClass = nullptr;
};

VmState& state()
{
    static VmState instance;
    return instance;
}

// Threads this code attached detach when they end; the VM's own threads and the thread that
// created the VM are never detached here.
struct ThreadAttachment
{
    JavaVM* _vm = nullptr;

    ~ThreadAttachment()
    {
        if (_vm)
            _vm->DetachCurrentThread();
    }
};

thread_local ThreadAttachment attachment;

void* openLibrary(const std::string& path)
{
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        logTag(TAG, "cannot load %s: %s", path.c_str(), dlerror());
    return library;
}

void* openJvm(const VmOptions& options)
{
    if (!options._libraryPath.empty())
        return openLibrary(options._libraryPath);
    std::vector<std::string> candidates;
    if (const char* javaHome = std::getenv("JAVA_HOME"); javaHome && *javaHome)
        candidates.push_back(std::string(javaHome) + "/lib/server/libjvm.so");
    candidates.insert(candidates.end(), std::begin(JDK_LIBRARIES), std::end(JDK_LIBRARIES));
    for (const std::string& path : candidates)
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL))
            return library;
    logTag(TAG, "no Java VM library found");
    return nullptr;
}

JavaVM* createVm(const VmOptions& options, JNIEnv** createdEnv)
{
    void* library = openJvm(options);
    if (!library)
        return nullptr;
    auto create = reinterpret_cast<CreateVmFunction>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create)
    {
        logTag(TAG, "the VM library lacks JNI_CreateJavaVM");
        return nullptr;
    }
    // -Xrs leaves the process signals (interrupt, quit, terminate) to the host.
    std::vector<std::string> texts{"-Djava.class.path=" + options._classPath, "-Xrs"};
    texts.insert(texts.end(), options._options.begin(), options._options.end());
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        vmOptions[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = VERSION;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* created = nullptr;
    const jint result = create(&created, reinterpret_cast<void**>(createdEnv), &args);
    if (result != JNI_OK)
    {
        logTag(TAG, "JNI_CreateJavaVM failed (%d)", static_cast<int>(result));
        return nullptr;
    }
    return created;
}

std::string toUtf8(JNIEnv* jniEnv, jstring text)
{
    if (!text)
        return {};
    const jsize length = jniEnv->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    jniEnv->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units.data(), units.size());
}

std::string describe(JNIEnv* jniEnv, jthrowable error)
{
    jclass objectClass = jniEnv->FindClass("java/lang/Object");
    jmethodID toString = objectClass
                             ? jniEnv->GetMethodID(objectClass, "toString", "()Ljava/lang/String;")
                             : nullptr;
    auto text =
        toString ? static_cast<jstring>(jniEnv->CallObjectMethod(error, toString)) : nullptr;
    // A throwable whose description throws in turn is described by nothing more.
    if (jniEnv->ExceptionCheck())
        jniEnv->ExceptionClear();
    std::string description = text ? toUtf8(jniEnv, text) : std::string("(no description)");
    jniEnv->DeleteLocalRef(text);
    jniEnv->DeleteLocalRef(objectClass);
    return description;
}

bool clearPending(JNIEnv* jniEnv)
{
    if (!jniEnv->ExceptionCheck())
        return false;
    jthrowable error = jniEnv->ExceptionOccurred();
    jniEnv->ExceptionClear();
    logTag(TAG, "Java exception: %s", describe(jniEnv, error).c_str());
    jniEnv->DeleteLocalRef(error);
    return true;
}

// Lookups that miss are an answer, not a fault: callers fall back to their defaults.
void clearQuietly(JNIEnv* jniEnv)
{
    if (jniEnv->ExceptionCheck())
        jniEnv->ExceptionClear();
}

// The system class loader is the one that loaded the class path; keeping it lets threads
// without Java frames (whose FindClass sees only the boot classes) reach the app's classes.
bool keepClassLoader(VmState& vmState, JNIEnv* jniEnv)
{
    jclass loaderClass = jniEnv->FindClass("java/lang/ClassLoader");
    if (!loaderClass)
        return !clearPending(jniEnv);
    jmethodID systemLoader =
        jniEnv->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    vmState._loadClass =
        jniEnv->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loader = systemLoader && vmState._loadClass
                         ? jniEnv->CallStaticObjectMethod(loaderClass, systemLoader)
                         : nullptr;
    clearPending(jniEnv);
    if (loader)
        vmState._classLoader = jniEnv->NewGlobalRef(loader);
    jniEnv->DeleteLocalRef(loader);
    jniEnv->DeleteLocalRef(loaderClass);
    return vmState._classLoader != nullptr;
}

bool lookUp(MethodInfo& info, const char* classPath, const char* name, const char* signature,
            bool isStatic)
{
    JNIEnv* jniEnv = env();
    if (!jniEnv)
        return false;
    jclass classId = findClass(classPath);
    if (!classId)
        return false;
    jmethodID methodId = isStatic ? jniEnv->GetStaticMethodID(classId, name, signature)
                                  : jniEnv->GetMethodID(classId, name, signature);
    if (!methodId)
    {
        clearQuietly(jniEnv);
        jniEnv->DeleteLocalRef(classId);
        return false;
    }
    info = {jniEnv, classId, methodId};
    return true;
}

} // namespace

bool startVM(const VmOptions& options)
{
    VmState& vmState = state();
    std::lock_guard lock(vmState._startMutex);
    if (vmState._vm)
        return true;
    JNIEnv* createdEnv = nullptr;
    JavaVM* created = createVm(options, &createdEnv);
    if (!created)
        return false;
    if (!keepClassLoader(vmState, createdEnv))
        logTag(TAG, "no app class loader; classes are looked up by each thread");
    vmState._vm.store(created);
    logTag(TAG, "Java VM started with class path \"%s\"", options._classPath.c_str());
    return true;
}

JavaVM* vm()
{
    return state()._vm.load();
}

bool isAvailable()
{
    return vm() != nullptr;
}

JNIEnv* env()
{
    JavaVM* javaVm = vm();
    if (!javaVm)
        return nullptr;
    JNIEnv* jniEnv = nullptr;
    const jint status = javaVm->GetEnv(reinterpret_cast<void**>(&jniEnv), VERSION);
    if (status == JNI_OK)
        return jniEnv;
    if (status != JNI_EDETACHED)
        return nullptr;
    if (javaVm->AttachCurrentThread(reinterpret_cast<void**>(&jniEnv), nullptr) != JNI_OK)
    {
        logTag(TAG, "cannot attach a thread to the Java VM");
        return nullptr;
    }
    attachment._vm = javaVm;
    return jniEnv;
}

bool staticMethod(MethodInfo& info, const char* classPath, const char* name, const char* signature)
{
    return lookUp(info, classPath, name, signature, true);
}

bool method(MethodInfo& info, const char* classPath, const char* name, const char* signature)
{
    return lookUp(info, classPath, name, signature, false);
}

jclass findClass(const char* classPath)
{
    JNIEnv* jniEnv = env();
    if (!jniEnv || !classPath)
        return nullptr;
    VmState& vmState = state();
    if (!vmState._classLoader)
    {
        jclass found = jniEnv->FindClass(classPath);
        clearQuietly(jniEnv);
        return found;
    }
    std::string binaryName(classPath);
    std::replace(binaryName.begin(), binaryName.end(), '/', '.');
    jstring name = newString(binaryName);
    auto found = static_cast<jclass>(
        jniEnv->CallObjectMethod(vmState._classLoader, vmState._loadClass, name));
    jniEnv->DeleteLocalRef(name);
    if (!jniEnv->ExceptionCheck())
        return found;
    jniEnv->ExceptionClear();
    return nullptr;
}

std::string toUtf8(jstring text)
{
    JNIEnv* jniEnv = env();
    if (!jniEnv)
        return {};
    return toUtf8(jniEnv, text);
}

jstring newString(const std::string& text)
{
    JNIEnv* jniEnv = env();
    if (!jniEnv)
        return nullptr;
    const std::u16string units = utf8ToUtf16(text);
    jstring created = jniEnv->NewString(reinterpret_cast<const jchar*>(units.data()),
                                        static_cast<jsize>(units.size()));
    clearPending(jniEnv);
    return created;
}

bool checkException()
{
    JNIEnv* jniEnv = env();
    return jniEnv && clearPending(jniEnv);
}
} // namespace engine::jni
