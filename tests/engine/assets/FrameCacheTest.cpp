/*
 * Loads sprite sheets into the shared FrameCache and checks which frame a name gives after sheets
 * are added, replaced and removed. Helper functions build the sheet descriptions as plist text,
 * and the fixture writes two sheets that share one frame name with different rectangles, so a
 * rectangle shows which sheet won. A name belongs to whoever supplied it last, and removing a
 * sheet takes away just the names it still holds. Placeholders from a manifest and the log of
 * missing names are covered too.
 */
#include "engine/assets/FrameCache.h"

#include <string>
#include <vector>

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::FrameCache;
using engine::PictureFrame;
using engine::RefPtr;

namespace
{
// Builds one key and dict pair for the frames dict. Rectangles are written as "{{x,y},{w,h}}" and
// points or sizes as "{x,y}". Text goes in without XML escaping, so names must not contain
// characters such as & or <. The source size is left out when empty, which makes the cache fall
// back on the rectangle's size.
std::string plistFrame(const std::string& name, const std::string& rect, bool rotated = false,
                       const std::string& offset = "{0,0}", const std::string& source = "")
{
    std::string entry = "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
                        "</string><key>offset</key><string>" + offset +
                        "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>");
    if (!source.empty())
        entry += "<key>sourceSize</key><string>" + source + "</string>";
    return entry + "</dict>";
}

// Takes the entries from plistFrame joined end to end. With no texture name the whole metadata
// part is missing, so the cache has to work out the picture from the plist's own name.
std::string plist(const std::string& frames, const std::string& texture = "")
{
    std::string text =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
        "</dict>";
    if (!texture.empty())
        text += "<key>metadata</key><dict><key>textureFileName</key><string>" + texture +
                "</string></dict>";
    return text + "</dict></plist>";
}

class FrameCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _assets.writePng("ui/sheet.png", 64, 32, {255, 0, 0, 255});
        // The texture is named without a folder and is found next to the plist, in ui/.
        _assets.writeText("ui/a.plist", plist(plistFrame("shared.png", "{{0,0},{16,16}}") +
                                                  plistFrame("only_a.png", "{{16,0},{8,8}}"),
                                              "sheet.png"));
        _assets.writeText("ui/b.plist", plist(plistFrame("shared.png", "{{32,0},{20,10}}")));
        _assets.writePng("ui/b.png", 64, 32, {0, 0, 255, 255});
    }
    void TearDown() override
    {
        // This runs before the members are destroyed, so objects still waiting in the pool are
        // released while the harness and the asset folder exist.
        engine::AutoreleasePool::instance().drain();
    }
    [[nodiscard]] long warningsAbout(const std::string& text) const
    {
        // Counts each log line that contains the text, whatever its level, so the text should be a
        // name that no other message mentions.
        return std::ranges::count_if(_harness.log(), [&text](const std::string& line)
                                     { return line.find(text) != std::string::npos; });
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
};
} // namespace

TEST_F(FrameCacheTest, readsFramesAndTheirTexture)
{
    FrameCache& cache = FrameCache::instance();
    ASSERT_TRUE(cache.addSheet("ui/a.plist"));
    PictureFrame* frame = cache.findFrame("only_a.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect(), engine::Rect(16, 0, 8, 8));
    // The sheet gives no source size for this frame, so the original size is that of the
    // rectangle.
    EXPECT_EQ(frame->originalSize(), engine::Size(8, 8));
    EXPECT_TRUE(frame->texture()->hasArt());
    EXPECT_EQ(frame->texture()->size(), engine::Size(64, 32));
    // Without metadata the texture is the plist's name with ".png".
    ASSERT_TRUE(cache.addSheet("ui/b.plist"));
    EXPECT_TRUE(cache.findFrame("shared.png")->texture()->hasArt());
}

TEST_F(FrameCacheTest, laterLoadWinsAndRemovalIsPerSheet)
{
    FrameCache& cache = FrameCache::instance();
    ASSERT_TRUE(cache.addSheet("ui/a.plist"));
    // The reference keeps sheet a's frame alive when the cache replaces it under the same name in
    // the next line.
    RefPtr<PictureFrame> shownFromA = cache.findFrame("shared.png");
    ASSERT_TRUE(cache.addSheet("ui/b.plist"));
    EXPECT_EQ(cache.findFrame("shared.png")->rect(), engine::Rect(32, 0, 20, 10));

    // "shared.png" now belongs to b, so removing a leaves it.
    cache.removeSheet("ui/a.plist");
    EXPECT_EQ(cache.findFrame("only_a.png"), nullptr);
    ASSERT_NE(cache.findFrame("shared.png"), nullptr);
    EXPECT_EQ(cache.findFrame("shared.png")->rect(), engine::Rect(32, 0, 20, 10));
    // A frame already shown stays usable.
    EXPECT_EQ(shownFromA->rect(), engine::Rect(0, 0, 16, 16));

    cache.removeSheet("ui/b.plist");
    EXPECT_EQ(cache.findFrame("shared.png"), nullptr);
    // Removing a sheet that was never added must pass without trouble.
    cache.removeSheet("ui/unknown.plist");

    // A removed sheet can be loaded again.
    ASSERT_TRUE(cache.addSheet("ui/a.plist"));
    EXPECT_NE(cache.findFrame("only_a.png"), nullptr);
}

TEST_F(FrameCacheTest, addingASheetAgainKeepsLaterFrames)
{
    FrameCache& cache = FrameCache::instance();
    ASSERT_TRUE(cache.addSheet("ui/a.plist"));
    ASSERT_TRUE(cache.addSheet("ui/b.plist"));
    // The repeated load must not take "shared.png" back from b. Adding a sheet that is already
    // loaded therefore differs from removing it and loading it afresh.
    ASSERT_TRUE(cache.addSheet("ui/a.plist"));
    EXPECT_EQ(cache.findFrame("shared.png")->rect(), engine::Rect(32, 0, 20, 10));
}

TEST_F(FrameCacheTest, missingFramesAreEmptyWithOneWarningPerName)
{
    FrameCache& cache = FrameCache::instance();
    // frame() gives a usable empty frame for an unknown name and logs the name once; the second
    // call returns the same object without another line. findFrame() returns null and logs
    // nothing, so its callers must check the result.
    PictureFrame* first = cache.frame("nowhere.png");
    PictureFrame* second = cache.frame("nowhere.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isEmpty());
    EXPECT_EQ(first->originalSize(), engine::Size(0, 0));
    EXPECT_EQ(warningsAbout("nowhere.png"), 1);
    EXPECT_EQ(cache.findFrame("quiet.png"), nullptr);
    EXPECT_EQ(warningsAbout("quiet.png"), 0);
}

TEST_F(FrameCacheTest, manifestFramesArePlaceholdersAndTheFileWins)
{
    // The manifest gives sizes for frames whose art may be absent. "only_a.png" is listed as 99 ×
    // 99 but is 8 × 8 in the plist, and the plist's value has to win. "art_missing.png" is in the
    // manifest alone, so it becomes a 40 × 30 placeholder without art.
    _assets.writeManifest(R"({ "sheets": { "ui/a.plist": { "texture": "ui/sheet.png",
        "frames": { "only_a.png": [99, 99], "art_missing.png": [40, 30] } },
        "ui/ghost.plist": { "frames": { "ghost.png": [12, 14] } } },
        "frames": { "loose.png": [32, 16] } })");
    FrameCache& cache = FrameCache::instance();
    ASSERT_TRUE(cache.addSheet("ui/a.plist"));
    EXPECT_EQ(cache.findFrame("only_a.png")->originalSize(), engine::Size(8, 8));
    PictureFrame* placeholder = cache.findFrame("art_missing.png");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->originalSize(), engine::Size(40, 30));
    EXPECT_FALSE(placeholder->texture()->hasArt());

    // A sheet known only to the manifest still gives its frames.
    ASSERT_TRUE(cache.addSheet("ui/ghost.plist"));
    EXPECT_EQ(cache.frame("ghost.png")->originalSize(), engine::Size(12, 14));
    // This frame is listed outside any sheet, so it is found although no addSheet call names it.
    EXPECT_EQ(cache.frame("loose.png")->originalSize(), engine::Size(32, 16));
    // Neither a plist nor the manifest knows this sheet, so adding it reports failure.
    EXPECT_FALSE(cache.addSheet("ui/none.plist"));
}

TEST_F(FrameCacheTest, readsTrimmedRotatedAndAlternativeKeys)
{
    // Some sheets use other key names for the same four values: rectangle, offset, rotation and
    // source size. The cache has to read both sets.
    const std::string alternative =
        "<key>alt.png</key><dict><key>textureRect</key><string>{{1,2},{3,4}}</string>"
        "<key>spriteOffset</key><string>{-1,2}</string><key>textureRotated</key><true/>"
        "<key>spriteSourceSize</key><string>{9,10}</string></dict>";
    // The rectangle of "bad.png" lacks its size. That one frame is left out while the rest of the
    // sheet still loads, so addSheet returns true.
    _assets.writeText("ui/c.plist",
                      plist(plistFrame("trim.png", "{{0,0},{10,6}}", false, "{1,-2}", "{14,12}") +
                            alternative + plistFrame("bad.png", "{{0,0}}")));
    FrameCache& cache = FrameCache::instance();
    ASSERT_TRUE(cache.addSheet("ui/c.plist"));
    PictureFrame* trimmed = cache.findFrame("trim.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->originalSize(), engine::Size(14, 12));
    // Centred in 14 x 12, moved right 1 and down 2 (offsets are y up).
    EXPECT_EQ(trimmed->trimmedBox(), engine::Rect(3, 5, 10, 6));
    PictureFrame* rotated = cache.findFrame("alt.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isRotated());
    // The rectangle is kept as the plist states it; rotation does not swap width and height here.
    EXPECT_EQ(rotated->rect(), engine::Rect(1, 2, 3, 4));
    EXPECT_EQ(rotated->offset(), engine::Vec2(-1, 2));
    EXPECT_EQ(rotated->originalSize(), engine::Size(9, 10));
    EXPECT_EQ(cache.findFrame("bad.png"), nullptr);
}

TEST_F(FrameCacheTest, framesMadeByCodeBelongToNoSheet)
{
    FrameCache& cache = FrameCache::instance();
    ASSERT_TRUE(cache.addSheet("ui/a.plist"));
    // Adding a frame by hand under a name from sheet a takes the name over, so removing the sheet
    // no longer affects it. A frame without a texture is accepted, and its size of 5 × 5 shows
    // that the sheet's 8 × 8 frame is not the one found.
    cache.addFrame(PictureFrame::create(nullptr, engine::Rect(0, 0, 5, 5)), "only_a.png");
    cache.removeSheet("ui/a.plist");
    ASSERT_NE(cache.findFrame("only_a.png"), nullptr);
    EXPECT_EQ(cache.findFrame("only_a.png")->originalSize(), engine::Size(5, 5));
}
