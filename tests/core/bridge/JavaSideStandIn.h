#pragma once

#include <string>
#include <vector>

#include "engine/jni/Jni.h"

// Drives the project's Java side stand-in (com.kestrelon.gameengine.CommonFunction) through its
// static set-up methods: answers, failures, event timing and the record of calls.
class JavaSideStandIn final
{
public:
    static constexpr const char* CLASS = "com/kestrelon/gameengine/CommonFunction";

    static void reset()
    {
        callStatic("reset", "()V");
    }

    static void setAnswer(const std::string& method, const std::string& value)
    {
        withTexts("setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", {method, value});
    }

    static void setThrowing(const std::string& method)
    {
        withTexts("setThrowing", "(Ljava/lang/String;)V", {method});
    }

    static void setShareResult(const std::string& result)
    {
        withTexts("setShareResult", "(Ljava/lang/String;)V", {result});
    }

    static void setAnswerNull(const std::string& method)
    {
        JNIEnv* env = engine::jni::env();
        jstring name = engine::jni::newString(method);
        callStatic("setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", name,
                   static_cast<jobject>(nullptr));
        env->DeleteLocalRef(name);
    }

    static void setShareResultNull()
    {
        callStatic("setShareResult", "(Ljava/lang/String;)V", static_cast<jobject>(nullptr));
    }

    static void setInstanceAvailable(bool available)
    {
        callStatic("setInstanceAvailable", "(Z)V", static_cast<jboolean>(available));
    }

    static void setAdsFailing(bool failing)
    {
        callStatic("setAdsFailing", "(Z)V", static_cast<jboolean>(failing));
    }

    static void setEventDelayMillis(long long millis)
    {
        callStatic("setEventDelayMillis", "(J)V", static_cast<jlong>(millis));
    }

    static int textArgumentCount()
    {
        return callStaticInt("textArgumentCount");
    }

    // Text arguments still reachable after a collection: local references never released.
    static int liveTextArguments()
    {
        return callStaticInt("liveTextArguments");
    }

    // Waits until the events scheduled so far have been handed to the natives.
    static bool awaitEvents()
    {
        engine::jni::MethodInfo info;
        if (!engine::jni::staticMethod(info, CLASS, "awaitEvents", "(J)Z"))
            return false;
        const jboolean done = info._env->CallStaticBooleanMethod(info._classId, info._methodId,
                                                                 static_cast<jlong>(10000));
        info._env->DeleteLocalRef(info._classId);
        return !engine::jni::checkException() && done;
    }

    // The calls recorded since the last take, as name(argument,...).
    static std::vector<std::string> takeCalls()
    {
        std::vector<std::string> calls;
        engine::jni::MethodInfo info;
        if (!engine::jni::staticMethod(info, CLASS, "takeCalls", "()[Ljava/lang/String;"))
            return calls;
        JNIEnv* env = info._env;
        auto array =
            static_cast<jobjectArray>(env->CallStaticObjectMethod(info._classId, info._methodId));
        engine::jni::checkException();
        const jsize count = array ? env->GetArrayLength(array) : 0;
        for (jsize i = 0; i < count; ++i)
        {
            auto call = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            calls.push_back(engine::jni::toUtf8(call));
            env->DeleteLocalRef(call);
        }
        env->DeleteLocalRef(array);
        env->DeleteLocalRef(info._classId);
        return calls;
    }

private:
    template <typename... Args>
    static void callStatic(const char* name, const char* signature, Args... args)
    {
        engine::jni::MethodInfo info;
        if (!engine::jni::staticMethod(info, CLASS, name, signature))
            return;
        info._env->CallStaticVoidMethod(info._classId, info._methodId, args...);
        engine::jni::checkException();
        info._env->DeleteLocalRef(info._classId);
    }

    static int callStaticInt(const char* name)
    {
        engine::jni::MethodInfo info;
        if (!engine::jni::staticMethod(info, CLASS, name, "()I"))
            return -1;
        const jint result = info._env->CallStaticIntMethod(info._classId, info._methodId);
        engine::jni::checkException();
        info._env->DeleteLocalRef(info._classId);
        return result;
    }

    static void withTexts(const char* name, const char* signature,
                          const std::vector<std::string>& texts)
    {
        JNIEnv* env = engine::jni::env();
        std::vector<jstring> strings;
        for (const std::string& text : texts)
            strings.push_back(engine::jni::newString(text));
        if (strings.size() == 1)
            callStatic(name, signature, strings[0]);
        else
            callStatic(name, signature, strings[0], strings[1]);
        for (jstring string : strings)
            env->DeleteLocalRef(string);
    }
};
