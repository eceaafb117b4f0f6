/*
 * Checks the sizes, sheets and sounds that the manifest answers from manifest.json under the asset
 * root. The fixture makes a folder, points Files at it and resets the manifest, and a test then
 * writes the file before the lookup that should see it. Manifest and Files are shared instances,
 * so TearDown resets both before it deletes the folder.
 */
#include "engine/assets/Manifest.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Files.h"

using engine::Files;
using engine::Manifest;

namespace
{
namespace fs = std::filesystem;

// The entries differ on purpose: a fractional height, a sound without a duration, and several
// names under "artworks/" that a search path can shorten.
constexpr const char* MANIFEST_JSON = R"({ "version": 1,
  "pictures": { "artworks/new/none.png": [1, 1], "ui/panel.png": [200, 120.5] },
  "sheets": { "artworks/ui.plist": { "texture": "artworks/ui.png",
                                     "frames": { "btn_close_off.png": [64, 64] } } },
  "frames": { "loose.png": [32, 32] },
  "sounds": { "artworks/sounds/button.mp3": { "duration": 0.4 }, "odd.mp3": {} } })";

class ManifestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        _root = fs::temp_directory_path() / ("manifest_test_" + std::to_string(::getpid()));
        // This creates the root as well, which writeManifest needs because an output stream does
        // not create folders.
        fs::create_directories(_root / "artworks");
        Files::instance().setAssetRoot(_root.string());
        Manifest::instance().reset();
    }
    void TearDown() override
    {
        Manifest::instance().reset();
        Files::instance().reset();
        fs::remove_all(_root);
    }
    void writeManifest(const std::string& text)
    {
        // The temporary stream is destroyed at the end of the statement, so the text is flushed
        // and the file closed before a lookup reads it.
        std::ofstream(_root / "manifest.json") << text;
    }

    fs::path _root;
};
} // namespace

TEST_F(ManifestTest, readsEverySectionFromTheAssetRoot)
{
    writeManifest(MANIFEST_JSON);
    Manifest& manifest = Manifest::instance();

    const auto panel = manifest.pictureSize("ui/panel.png");
    ASSERT_TRUE(panel.has_value());
    EXPECT_FLOAT_EQ(panel->_width, 200.0f);
    EXPECT_FLOAT_EQ(panel->_height, 120.5f);
    EXPECT_FALSE(manifest.pictureSize("ui/other.png").has_value());

    ASSERT_TRUE(manifest.frameSize("loose.png").has_value());
    EXPECT_FLOAT_EQ(manifest.frameSize("loose.png")->_width, 32.0f);

    const Manifest::Sheet* sheet = manifest.sheet("artworks/ui.plist");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->_texture, "artworks/ui.png");
    EXPECT_EQ(sheet->_frames.count("btn_close_off.png"), 1u);

    // The fallback of -1 turns a missing duration into a failed comparison instead of a read from
    // an empty optional.
    EXPECT_FLOAT_EQ(manifest.soundDuration("artworks/sounds/button.mp3").value_or(-1), 0.4f);
    // Known without a duration: the audio engine uses its default length.
    EXPECT_TRUE(manifest.hasSound("odd.mp3"));
    EXPECT_FALSE(manifest.soundDuration("odd.mp3").has_value());
    EXPECT_FALSE(manifest.hasSound("missing.mp3"));
}

TEST_F(ManifestTest, namesResolveThroughSearchPathsAndAbsolutePaths)
{
    writeManifest(MANIFEST_JSON);
    // With this path, "new/none.png" also stands for "artworks/new/none.png", which is the key in
    // the manifest.
    Files::instance().addSearchPath("artworks/", true);
    Manifest& manifest = Manifest::instance();

    EXPECT_TRUE(manifest.pictureSize("new/none.png").has_value());
    EXPECT_TRUE(manifest.hasSound("sounds/button.mp3"));
    EXPECT_TRUE(manifest.sheet("ui.plist") != nullptr);
    // No such picture exists on disk. The path matches because the part below the asset root,
    // "ui/panel.png", is a key; the same ending under another folder does not count.
    EXPECT_TRUE(manifest.pictureSize((_root / "ui/panel.png").string()).has_value());
    EXPECT_EQ(manifest.pictureKey("new/none.png"), "artworks/new/none.png");
    EXPECT_FALSE(manifest.pictureSize("/elsewhere/ui/panel.png").has_value());
}

TEST_F(ManifestTest, missingOrMalformedFilesGiveAnEmptyManifest)
{
    Manifest& manifest = Manifest::instance();
    EXPECT_FALSE(manifest.pictureSize("ui/panel.png").has_value());

    writeManifest("{ \"pictures\": [1, 2");
    // The lookup above ran with no file present, so the manifest is reset to make the next one
    // start from the broken text.
    manifest.reset();
    EXPECT_FALSE(manifest.pictureSize("ui/panel.png").has_value());

    // This is valid JSON, but the top level is an array instead of an object.
    EXPECT_FALSE(manifest.loadText("[]"));
    EXPECT_FALSE(manifest.hasSound("artworks/sounds/button.mp3"));
}

TEST_F(ManifestTest, badEntriesAreSkippedAndTheRestKept)
{
    Manifest& manifest = Manifest::instance();
    // The load succeeds although three entries are unusable: one number instead of two, a string,
    // and a negative width.
    ASSERT_TRUE(manifest.loadText(
        R"({ "pictures": { "a.png": [1], "b.png": "big", "c.png": [-1, 2], "d.png": [3, 4] } })"));
    for (const char* bad : {"a.png", "b.png", "c.png"})
        EXPECT_FALSE(manifest.pictureSize(bad).has_value()) << bad;
    EXPECT_TRUE(manifest.pictureSize("d.png").has_value());
}

TEST_F(ManifestTest, aNewAssetRootIsReadAgain)
{
    writeManifest(MANIFEST_JSON);
    EXPECT_TRUE(Manifest::instance().pictureSize("ui/panel.png").has_value());
    const fs::path other = _root / "other";
    fs::create_directories(other);
    std::ofstream(other / "manifest.json") << R"({ "pictures": { "x.png": [5, 5] } })";
    // There is no reset after this. Changing the root alone must replace the old entries, not add
    // to them.
    Files::instance().setAssetRoot(other.string());
    EXPECT_TRUE(Manifest::instance().pictureSize("x.png").has_value());
    EXPECT_FALSE(Manifest::instance().pictureSize("ui/panel.png").has_value());
}
