/*
 * Checks that the factory makes objects by name, that a later creator replaces the one registered
 * during static initialisation, and that an unknown name gives null.
 */
#include "engine/base/ObjectFactory.h"

#include <gtest/gtest.h>

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

using namespace engine;

namespace
{
// The number tells which creator made the object.
class Made final : public RefCounted
{
public:
    explicit Made(int kind) : _kind(kind) {}
    int _kind;
};

const ObjectFactory::Registration registered("FactoryTestThing", [] { return new Made(1); });
} // namespace

TEST(ObjectFactory, makesRegisteredNamesAndALaterRegistrationWins)
{
    ObjectFactory& factory = ObjectFactory::instance();
    RefCounted* first = factory.make("FactoryTestThing");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<Made*>(first)->_kind, 1);
    // The caller owns the reference that comes with a made object and has to release it.
    first->release();

    factory.add("FactoryTestThing", [] { return new Made(2); });
    RefCounted* second = factory.make("FactoryTestThing");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<Made*>(second)->_kind, 2);
    second->release();

    EXPECT_EQ(factory.make("NoSuchThing"), nullptr);
}
