/*
 * Checks who keeps a counted object alive: plain retain and release, the autorelease pool, RefPtr,
 * RefVector and WeakRef. Counted adds one to a test's local counter in its destructor, so a test
 * can see exactly when objects die.
 */
#include "engine/base/RefCounted.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakRef.h"

using namespace engine;

namespace
{
class Counted final : public RefCounted
{
public:
    explicit Counted(int* deaths) : _deaths(deaths) {}
    ~Counted() override
    {
        ++*_deaths;
    }

private:
    // Not owned. The counter must outlive the object, because the destructor writes to it.
    int* _deaths;
};
} // namespace

TEST(RefCounted, autoreleasedObjectLivesUntilThePoolDrainsUnlessRetained)
{
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    kept->autorelease();
    // A new object starts with one reference, which autorelease leaves for the pool to drop. This
    // adds a second, so the drain takes the count from 2 to 1.
    kept->retain();
    auto* dropped = new Counted(&deaths);
    dropped->autorelease();
    EXPECT_EQ(dropped->referenceCount(), 1);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->referenceCount(), 1);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(RefCounted, refPtrHoldsOneReferenceAndSurvivesSelfAssignment)
{
    int deaths = 0;
    auto* object = new Counted(&deaths);
    {
        RefPtr<Counted> first(object);
        // Gives up the reference from creation, which leaves first as the only holder.
        object->release();
        RefPtr<Counted> second = first;
        EXPECT_EQ(object->referenceCount(), 2);
        second = first.get();
        // Going through an alias makes a real self-assignment without the warning compilers can
        // give for the direct form.
        const auto& sameObject = second;
        second = sameObject;
        EXPECT_EQ(object->referenceCount(), 2);
        RefPtr<Counted> moved = std::move(second);
        // A move hands the reference over, so the count stays at 2, held by first and moved.
        EXPECT_EQ(object->referenceCount(), 2);
        EXPECT_FALSE(second);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(RefCounted, refVectorRetainsAndAnIteratedCopyOutlivesErasure)
{
    int deaths = 0;
    RefVector<Counted> held;
    for (int i = 0; i < 3; ++i)
    {
        auto* object = new Counted(&deaths);
        held.pushBack(object);
        object->release();
    }
    {
        // The copy retains each object again, for a count of 2. Erasing from held brings it down
        // to 1, and the loop stays valid because it walks the copy.
        const RefVector<Counted> copy = held;
        int seen = 0;
        for (Counted* object : copy)
        {
            held.eraseObject(object);
            EXPECT_EQ(object->referenceCount(), 1);
            ++seen;
        }
        EXPECT_EQ(seen, 3);
        EXPECT_TRUE(held.empty());
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 3);
}

TEST(RefCounted, weakRefTurnsNullWhenItsObjectDies)
{
    int deaths = 0;
    auto* object = new Counted(&deaths);
    WeakRef<Counted> weak(object);
    WeakRef<Counted> copy = weak;
    EXPECT_EQ(weak.get(), object);
    // Weak references do not count, so this single release destroys the object, and the copy has
    // to notice as well as the original.
    object->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(copy);
}

TEST(RefCounted, objectsAutoreleasedByDestructorsDuringTheDrainAreDrainedToo)
{
    int deaths = 0;
    // Its destructor puts the next object into the pool while the pool is being drained.
    struct Chain final : public RefCounted
    {
        Chain(int* deaths, RefCounted* next) : _deaths(deaths), _next(next) {}
        ~Chain() override
        {
            ++*_deaths;
            if (_next)
                _next->autorelease();
        }
        int* _deaths;
        RefCounted* _next;
    };
    auto* tail = new Counted(&deaths);
    (new Chain(&deaths, tail))->autorelease();
    // The drain destroys the chain object, which adds tail to the pool. The same call must pick
    // that up, giving two deaths and an empty pool.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0);
}
