/*
 * Checks which picture frame a sprite shows and which size it takes from it, whether it is made
 * from a file, a sheet frame, a texture or nothing usable. Each test gets a folder with one 30 x
 * 20 picture and a sheet that cuts a trimmed frame from it. Sprites, frames and textures are
 * reference counted, so the tests also depend on when the autorelease pool is drained.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "engine/assets/FrameCache.h"
#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/testing/AssetFolder.h"

using engine::PictureFrame;
using engine::Size;
using engine::Sprite;

namespace
{
class SpriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Swallows log output, since some tests ask for missing pictures on purpose.
        engine::setLogSink([](std::string_view, std::string_view) {});
        // Written before the sheet is added, because the sheet names this picture as its texture.
        _assets.writePng("pic.png", 30, 20, {255, 255, 255, 255});
        // The cut rectangle is 10 x 8 but the source size is 16 x 12, so a test can tell which of
        // the two a sprite reports.
        _assets.writeText("sheet.plist",
                          "<plist><dict><key>frames</key><dict><key>trim.png</key><dict>"
                          "<key>frame</key><string>{{0,0},{10,8}}</string>"
                          "<key>sourceSize</key><string>{16,12}</string></dict></dict>"
                          "<key>metadata</key><dict><key>textureFileName</key>"
                          "<string>pic.png</string></dict></dict></plist>");
        engine::FrameCache::instance().addSheet("sheet.plist");
    }
    void TearDown() override
    {
        // Drained while the asset folder still exists and the silent sink is still in place; the
        // sink is taken out only afterwards.
        engine::AutoreleasePool::instance().drain();
        engine::setLogSink({});
    }

    engine::testing::AssetFolder _assets;
};
} // namespace

TEST_F(SpriteTest, contentSizeFollowsThePicture)
{
    Sprite* fromFile = Sprite::create("pic.png");
    EXPECT_EQ(fromFile->contentSize(), Size(30, 20));
    EXPECT_EQ(fromFile->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(fromFile->pictureName(), "pic.png");

    // A trimmed frame gives its original size, not its rectangle's.
    Sprite* fromFrame = Sprite::createWithFrameName("trim.png");
    EXPECT_EQ(fromFrame->contentSize(), Size(16, 12));
    // Changing the picture has to change the size each time: 16 x 12 for the frame, 30 x 20 for
    // the whole picture, then 16 x 12 again.
    fromFrame->setTexture("pic.png");
    EXPECT_EQ(fromFrame->contentSize(), Size(30, 20));
    fromFrame->setFrame(engine::FrameCache::instance().frame("trim.png"));
    EXPECT_EQ(fromFrame->contentSize(), Size(16, 12));

    Sprite* fromTexture =
        Sprite::createWithTexture(engine::TextureCache::instance().addImage("pic.png"));
    EXPECT_EQ(fromTexture->contentSize(), Size(30, 20));
    // Both sprites name the same file, so they must share one texture object and not just equal
    // pixels.
    EXPECT_EQ(fromTexture->texture(), fromFile->texture());
}

TEST_F(SpriteTest, missingPicturesShowTheEmptyFrame)
{
    // Five ways to end up without a picture: an absent file, an unknown frame name, a null frame,
    // a null texture and no argument. None may give a null sprite or a null frame.
    Sprite* sprites[] = {Sprite::create("absent.png"), Sprite::createWithFrameName("absent"),
                         Sprite::createWithFrame(nullptr), Sprite::createWithTexture(nullptr),
                         Sprite::create()};
    for (Sprite* sprite : sprites)
    {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->contentSize(), Size(0, 0));
        ASSERT_NE(sprite->frame(), nullptr);
        EXPECT_TRUE(sprite->frame()->isEmpty());
        // The point tested is the sprite's own origin, so this shows that a box of zero size is
        // not hit even there.
        EXPECT_FALSE(sprite->hitTest(sprite->localToWorld(engine::Vec2())));
    }
}

TEST_F(SpriteTest, keepsItsFrameAfterTheSheetIsRemoved)
{
    // Held by a RefPtr because the drain below would otherwise release the sprite.
    engine::RefPtr<Sprite> sprite = Sprite::createWithFrameName("trim.png");
    // A plain pointer, usable after the sheet is gone only because the sprite keeps the frame
    // alive.
    PictureFrame* shown = sprite->frame();
    engine::FrameCache::instance().removeSheet("sheet.plist");
    // Drops references still waiting in the pool, so the frame cannot survive merely because of
    // them.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::FrameCache::instance().findFrame("trim.png"), nullptr);
    EXPECT_EQ(sprite->frame(), shown);
    EXPECT_EQ(shown->originalSize(), Size(16, 12));
}
