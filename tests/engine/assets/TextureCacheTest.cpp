/*
 * Checks how the texture cache keys, shares, replaces and drops textures, and what it answers for
 * pictures it cannot load. The fixture writes two small PNGs into an AssetFolder next to a
 * Harness, whose log one test searches. Pictures loaded from files are keyed by full path, while
 * images handed in directly use the key given by the caller.
 */
#include "engine/assets/TextureCache.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Image.h"
#include "engine/assets/Texture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::RefPtr;
using engine::Texture;
using engine::TextureCache;

namespace
{
class TextureCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _assets.writePng("a.png", 4, 2, {10, 20, 30, 255});
        _assets.writePng("b.png", 3, 3, {0, 0, 0, 128});
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so objects waiting in the pool
        // are released while the harness and the files still exist.
        engine::AutoreleasePool::instance().drain();
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
};
} // namespace

TEST_F(TextureCacheTest, aFileLoadsOnceKeyedByItsFullPath)
{
    TextureCache& cache = TextureCache::instance();
    Texture* first = cache.addImage("a.png");
    EXPECT_EQ(cache.addImage("a.png"), first);
    EXPECT_EQ(cache.addImage(_assets.root() + "a.png"), first);
    EXPECT_EQ(cache.textureForKey(_assets.root() + "a.png"), first);
    // textureForKey compares keys as they stand and does not resolve names, so the short name that
    // addImage accepts finds nothing here.
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    EXPECT_TRUE(first->hasArt());
    EXPECT_EQ(first->size(), engine::Size(4, 2));
    EXPECT_FALSE(first->isAliased());
}

TEST_F(TextureCacheTest, removeUnusedTexturesKeepsTexturesHeldElsewhere)
{
    TextureCache& cache = TextureCache::instance();
    RefPtr<Texture> held = cache.addImage("a.png");
    cache.addImage("b.png");
    // References still waiting in the pool would make "b.png" look used. After the drain only the
    // cache holds it.
    engine::AutoreleasePool::instance().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey(_assets.root() + "a.png"), held.get());
    EXPECT_EQ(cache.textureForKey(_assets.root() + "b.png"), nullptr);
    // One reference belongs to the cache and one to held.
    EXPECT_EQ(held->referenceCount(), 2);
}

TEST_F(TextureCacheTest, manifestPicturesArePlaceholdersAndUnknownOnesEmpty)
{
    // "art/none.png" exists only here, so its size has to come from the manifest. "a.png" is also
    // a real file of 4 x 2.
    _assets.writeManifest(R"({ "pictures": { "art/none.png": [120, 40], "a.png": [1, 1] } })");
    TextureCache& cache = TextureCache::instance();
    Texture* placeholder = cache.addImage("art/none.png");
    EXPECT_FALSE(placeholder->hasArt());
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_EQ(placeholder->size(), engine::Size(120, 40));
    EXPECT_EQ(placeholder->name(), "art/none.png");
    EXPECT_EQ(cache.addImage("art/none.png"), placeholder);
    // The file on disk wins over its manifest entry.
    EXPECT_TRUE(cache.addImage("a.png")->hasArt());

    Texture* missing = cache.addImage("art/missing.png");
    // The second request is there for the log: the count below must stay at 1, so a missing
    // picture is reported once, not at each request.
    cache.addImage("art/missing.png");
    EXPECT_EQ(missing, Texture::empty());
    EXPECT_EQ(missing->size(), engine::Size(0, 0));
    EXPECT_FALSE(missing->isPlaceholder());
    EXPECT_EQ(std::ranges::count_if(_harness.log(), [](const std::string& line)
                                    { return line.find("art/missing.png") != std::string::npos; }),
              1);
}

TEST_F(TextureCacheTest, undecodableFilesGiveTheEmptyTexture)
{
    _assets.writeText("broken.png", "not a picture");
    EXPECT_EQ(TextureCache::instance().addImage("broken.png"), Texture::empty());
}

TEST_F(TextureCacheTest, imagesAddedByKeyReplaceEarlierOnes)
{
    TextureCache& cache = TextureCache::instance();
    engine::Image image;
    ASSERT_TRUE(image.initWithRgba(1, 1, {1, 2, 3, 4}));
    Texture* first = cache.addImage(image, "capture");
    // Unlike a repeated file name, a repeated key does not return the earlier texture. The new one
    // takes its place.
    Texture* second = cache.addImage(image, "capture");
    EXPECT_NE(first, second);
    EXPECT_EQ(cache.textureForKey("capture"), second);
    // An empty image gives null here, whereas a file that cannot be used gives the shared empty
    // texture.
    EXPECT_EQ(cache.addImage(engine::Image(), "empty"), nullptr);
}
