/*
 * Calls the JNI helpers in a process where no VM was started and expects each failure to show as
 * false, null or empty text.
 */
#include "engine/jni/Jni.h"

#include <gtest/gtest.h>

namespace jni = engine::jni;

// This process never runs a VM: each operation answers its empty value.
TEST(JniWithoutVm, everyOperationAnswersItsEmptyValue)
{
    EXPECT_FALSE(jni::startVM({"/nonexistent", {}, "/nonexistent/libjvm.so"}));
    EXPECT_FALSE(jni::isAvailable());
    EXPECT_EQ(jni::vm(), nullptr);
    EXPECT_EQ(jni::env(), nullptr);
    jni::MethodInfo info;
    EXPECT_FALSE(jni::staticMethod(info, "java/lang/Math", "abs", "(I)I"));
    EXPECT_FALSE(jni::method(info, "java/lang/Object", "hashCode", "()I"));
    // A failed lookup leaves the env in the caller's struct null as well.
    EXPECT_EQ(info._env, nullptr);
    EXPECT_EQ(jni::findClass("java/lang/Object"), nullptr);
    EXPECT_EQ(jni::newString("text"), nullptr);
    EXPECT_EQ(jni::toUtf8(nullptr), "");
    EXPECT_FALSE(jni::checkException());
}
