/*
 * Runs the JNI helpers against a real VM and a Java probe class. The fixture binds the game
 * thread, starts the VM or keeps the running one, and stores this thread's env for raw JNI calls.
 * Tests look methods up through the helpers, call them through the env, and check for exceptions
 * before they read a result. Two tests involve a second thread: in one a C++ worker enters the VM,
 * in the other a Java thread calls a native function that queues its work for the game thread.
 */
#include "engine/jni/Jni.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/GameThread.h"
#include "engine/base/Log.h"

namespace jni = engine::jni;
using engine::GameThread;

namespace
{
// The slash form that JNI lookups take; signatures spell the same class as L...; around this path.
constexpr const char* PROBE = "com/kestrelon/enginetest/JniProbe";

class JniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // onEvent compares against the bound thread, so the binding has to be in place before a
        // test runs. Clearing drops tasks that an earlier test left queued.
        GameThread::bindToCurrentThread();
        GameThread::clear();
        // Runs before each test although the process keeps one VM: startVM answers true when one
        // is already running.
        ASSERT_TRUE(jni::startVM({GAME_TEST_JAVA_PROBE, {}, {}}));
        _env = jni::env();
        ASSERT_NE(_env, nullptr);
    }

    void TearDown() override
    {
        // The logging test installs a sink that writes to a local vector by reference. Removing it
        // here keeps later log lines from reaching a vector that is gone.
        engine::setLogSink({});
    }

    // Calls a static String -> String method of the probe.
    std::string callStaticText(const char* name, jstring argument)
    {
        // The lookup hands over a local class reference in _classId, so it is deleted together
        // with the result below. A failed lookup answers a marker text, which makes the caller's
        // comparison fail visibly.
        jni::MethodInfo info;
        if (!jni::staticMethod(info, PROBE, name, "(Ljava/lang/String;)Ljava/lang/String;"))
            return "(lookup failed)";
        auto result = static_cast<jstring>(
            info._env->CallStaticObjectMethod(info._classId, info._methodId, argument));
        // Most JNI calls are not allowed while an exception is pending, so the check comes before
        // the result is read.
        EXPECT_FALSE(jni::checkException());
        std::string text = jni::toUtf8(result);
        info._env->DeleteLocalRef(result);
        info._env->DeleteLocalRef(info._classId);
        return text;
    }

    // Belongs to the thread that ran SetUp; another thread has to ask for its own.
    JNIEnv* _env = nullptr;
};

TEST_F(JniTest, callsStaticAndInstanceMethodsFoundThroughLookups)
{
    jni::MethodInfo twice;
    ASSERT_TRUE(jni::staticMethod(twice, PROBE, "twice", "(I)I"));
    // The lookup fills in the calling thread's env, so a caller needs nothing but the struct to
    // make the call.
    EXPECT_EQ(twice._env, _env);
    EXPECT_EQ(_env->CallStaticIntMethod(twice._classId, twice._methodId, 21), 42);
    EXPECT_FALSE(jni::checkException());

    jni::MethodInfo create;
    ASSERT_TRUE(jni::staticMethod(create, PROBE, "create",
                                  "(Ljava/lang/String;)Lcom/kestrelon/enginetest/JniProbe;"));
    jstring name = jni::newString("Ann");
    jobject probe = _env->CallStaticObjectMethod(create._classId, create._methodId, name);
    EXPECT_FALSE(jni::checkException());
    ASSERT_NE(probe, nullptr);

    jni::MethodInfo greet;
    // The class path serves only to find the method id; the call itself goes to the probe object.
    ASSERT_TRUE(jni::method(greet, PROBE, "greet", "(Ljava/lang/String;)Ljava/lang/String;"));
    jstring other = jni::newString("Bo");
    auto greeting = static_cast<jstring>(_env->CallObjectMethod(probe, greet._methodId, other));
    EXPECT_FALSE(jni::checkException());
    EXPECT_EQ(jni::toUtf8(greeting), "Ann greets Bo");
    EXPECT_FALSE(jni::checkException());

    // This code was not called from Java, so no return to Java frees its local references; each is
    // deleted by hand. The casts give the braced list a single element type.
    for (jobject ref : {static_cast<jobject>(twice._classId), static_cast<jobject>(create._classId),
                        static_cast<jobject>(greet._classId), probe, static_cast<jobject>(name),
                        static_cast<jobject>(other), static_cast<jobject>(greeting)})
        _env->DeleteLocalRef(ref);
}

TEST_F(JniTest, missingClassMethodOrSignatureFailsWithNoExceptionLeftPending)
{
    struct Case
    {
        const char* _classPath;
        const char* _name;
        const char* _signature;
        bool _isStatic;
    };
    // In turn: absent class, absent name, wrong signature, instance method asked for as static,
    // static method asked for as instance, and an absent class written with dots.
    constexpr Case cases[] = {
        {"com/kestrelon/enginetest/Absent", "twice", "(I)I", true},
        {PROBE, "absent", "(I)I", true},
        {PROBE, "twice", "(J)J", true},
        {PROBE, "greet", "(Ljava/lang/String;)Ljava/lang/String;", true},
        {PROBE, "twice", "(I)I", false},
        {"com.kestrelon.enginetest.Absent", "greet", "()V", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c._classPath) + "." + c._name + c._signature);
        jni::MethodInfo info;
        const bool found = c._isStatic
                               ? jni::staticMethod(info, c._classPath, c._name, c._signature)
                               : jni::method(info, c._classPath, c._name, c._signature);
        EXPECT_FALSE(found);
        EXPECT_EQ(info._classId, nullptr);
        // The raw JNI lookups leave an exception pending when they fail. Asking the env directly,
        // not through checkException, shows that the helper has already cleared it.
        EXPECT_FALSE(_env->ExceptionCheck());
    }
    EXPECT_EQ(jni::findClass("com/kestrelon/enginetest/Absent"), nullptr);
    EXPECT_FALSE(_env->ExceptionCheck());
}

TEST_F(JniTest, textCrossesBothWaysThroughUtf16)
{
    // The explicit length 10 (3 + 1 + 6 bytes) keeps the embedded NUL, which a plain literal would
    // cut off. NUL and supplementary characters are the two places where JNI's modified UTF-8
    // differs from standard UTF-8.
    const std::string cases[] = {"", "plain", "日本語テキスト", "emoji \xF0\x9F\x98\x80 end",
                                 std::string("nul\0inside", 10)};
    for (const std::string& text : cases)
    {
        SCOPED_TRACE(text);
        jstring java = jni::newString(text);
        EXPECT_EQ(callStaticText("echo", java), text);
        _env->DeleteLocalRef(java);
    }

    // One supplementary character is two UTF-16 units on the Java side.
    jni::MethodInfo length;
    ASSERT_TRUE(jni::staticMethod(length, PROBE, "length", "(Ljava/lang/String;)I"));
    jstring emoji = jni::newString("\xF0\x9F\x98\x80");
    EXPECT_EQ(_env->CallStaticIntMethod(length._classId, length._methodId, emoji), 2);
    EXPECT_FALSE(jni::checkException());
    _env->DeleteLocalRef(emoji);
    _env->DeleteLocalRef(length._classId);

    jni::MethodInfo nothing;
    ASSERT_TRUE(jni::staticMethod(nothing, PROBE, "nothing", "()Ljava/lang/String;"));
    auto null =
        static_cast<jstring>(_env->CallStaticObjectMethod(nothing._classId, nothing._methodId));
    EXPECT_FALSE(jni::checkException());
    // Null is an ordinary result here, with no exception; toUtf8 turns it into empty text, the
    // same as for an empty string.
    EXPECT_EQ(null, nullptr);
    EXPECT_EQ(jni::toUtf8(null), "");
    _env->DeleteLocalRef(nothing._classId);
}

TEST_F(JniTest, pendingExceptionIsLoggedClearedAndTheVmKeepsWorking)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view tag, std::string_view line)
                       { lines.emplace_back(std::string(tag) + ": " + std::string(line)); });
    jni::MethodInfo fail;
    ASSERT_TRUE(jni::staticMethod(fail, PROBE, "fail", "(Ljava/lang/String;)V"));
    jstring message = jni::newString("probe broke");
    _env->CallStaticVoidMethod(fail._classId, fail._methodId, message);

    // The first check reports, logs and clears the exception. The second finds nothing, so one
    // exception gives exactly one log line.
    EXPECT_TRUE(jni::checkException());
    EXPECT_FALSE(_env->ExceptionCheck());
    EXPECT_FALSE(jni::checkException());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("jni: "), std::string::npos);
    EXPECT_NE(lines[0].find("IllegalStateException: probe broke"), std::string::npos);

    jstring again = jni::newString("after");
    EXPECT_EQ(callStaticText("echo", again), "after");
    for (jobject ref : {static_cast<jobject>(fail._classId), static_cast<jobject>(message),
                        static_cast<jobject>(again)})
        _env->DeleteLocalRef(ref);
}

TEST_F(JniTest, otherThreadsAreAttachedForTheirLifeAndDetachedAtExit)
{
    // The worker writes both variables and this thread reads them after join(), which orders the
    // accesses without a lock.
    jobject javaThread = nullptr;
    std::string seenFromThread;
    std::thread worker(
        [&]
        {
            JNIEnv* threadEnv = jni::env();
            // An env is tied to one thread: the worker's has to differ from the fixture's and stay
            // the same on a second call. Returning early leaves javaThread null, which the
            // assertion after join() reports.
            if (!threadEnv || threadEnv == _env || jni::env() != threadEnv)
                return;
            // App classes resolve here although this thread has no Java frames.
            jstring text = jni::newString("from a worker");
            seenFromThread = callStaticText("echo", text);
            threadEnv->DeleteLocalRef(text);
            jclass threadClass = threadEnv->FindClass("java/lang/Thread");
            jmethodID current =
                threadEnv->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
            jobject self = threadEnv->CallStaticObjectMethod(threadClass, current);
            jni::checkException();
            // A local reference ends with the thread's attachment, so a global one carries the
            // Thread object over to the main thread.
            javaThread = threadEnv->NewGlobalRef(self);
            threadEnv->DeleteLocalRef(self);
            threadEnv->DeleteLocalRef(threadClass);
        });
    worker.join();

    EXPECT_EQ(seenFromThread, "from a worker");
    ASSERT_NE(javaThread, nullptr);
    jclass threadClass = _env->FindClass("java/lang/Thread");
    jmethodID isAlive = _env->GetMethodID(threadClass, "isAlive", "()Z");
    // Java counts an attached native thread as alive until it is detached, so false after join()
    // shows that the detach took place at thread exit.
    EXPECT_FALSE(_env->CallBooleanMethod(javaThread, isAlive));
    EXPECT_FALSE(jni::checkException());
    _env->DeleteLocalRef(threadClass);
    _env->DeleteGlobalRef(javaThread);
}

// At namespace level because onEvent is a plain function and can capture nothing. Only the game
// thread appends to it.
std::vector<std::pair<int, std::string>> receivedEvents;

void JNICALL onEvent(JNIEnv*, jclass, jint index, jstring text)
{
    // The text is copied at once: a jstring is a local reference, valid only on this thread and
    // until the native call returns, while a posted task runs later.
    auto deliver = [index, copied = jni::toUtf8(text)]
    { receivedEvents.emplace_back(index, copied); };
    if (GameThread::isGameThread())
    {
        deliver();
        return;
    }
    GameThread::post(std::move(deliver));
}

TEST_F(JniTest, nativeCalledFromAJavaThreadReachesTheGameThreadInOrder)
{
    receivedEvents.clear();
    jclass probe = jni::findClass(PROBE);
    ASSERT_NE(probe, nullptr);
    const JNINativeMethod natives[] = {
        {const_cast<char*>("onEvent"), const_cast<char*>("(ILjava/lang/String;)V"),
         reinterpret_cast<void*>(&onEvent)},
    };
    // Ties the Java declaration to onEvent by name and signature; the signature has to match the
    // jint and jstring parameters.
    ASSERT_EQ(_env->RegisterNatives(probe, natives, 1), JNI_OK);

    jmethodID send = _env->GetStaticMethodID(probe, "sendEventsFromThread", "(I)V");
    ASSERT_NE(send, nullptr);
    _env->CallStaticVoidMethod(probe, send, 4);
    EXPECT_FALSE(jni::checkException());
    // Still empty after the call, so the native did not run on the game thread; it only posted its
    // work.
    EXPECT_TRUE(receivedEvents.empty());

    // One task per event, and runPending answers how many it ran.
    EXPECT_EQ(GameThread::runPending(), 4);
    const std::vector<std::pair<int, std::string>> expected{
        {0, "event 0"}, {1, "event 1"}, {2, "event 2"}, {3, "event 3"}};
    EXPECT_EQ(receivedEvents, expected);
    _env->DeleteLocalRef(probe);
}

TEST_F(JniTest, startingAgainKeepsTheRunningVm)
{
    JavaVM* running = jni::vm();
    // None of these paths exists, yet the answer is true: with a VM running, the options are not
    // acted on.
    EXPECT_TRUE(jni::startVM({"/nonexistent", {}, "/nonexistent/libjvm.so"}));
    EXPECT_EQ(jni::vm(), running);
    EXPECT_NE(jni::findClass(PROBE), nullptr);
}
} // namespace
