// The headless audio engine times every sound by its manifest duration, and
// refuses a sound that is neither on disk nor in the manifest, so every sound
// the game plays must be listed there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Files.h"
#include "engine/assets/Manifest.h"

namespace
{
// The music of every scene and tower, and effects of each kind of caller.
constexpr const char* PLAYED_SOUNDS[] = {
    "sounds/NSF-429-10.mp3",  "sounds/NSF-444-24.mp3",  "sounds/NSC-SC-8918.mp3",
    "sounds/NSC-SC-8920.mp3", "sounds/NST-6004-11.mp3", "sounds/NSF-274-21.mp3",
    "sounds/NSC-SC-8516.mp3", "sounds/NST-6004-03.mp3", "sounds/NSF-440-12.mp3",
    "sounds/NSF-444-18.mp3",  "sounds/NSC-SC-8902.mp3", "sounds/NSF-176-08.mp3",
    "sounds/NSF-434-24.mp3",  "sounds/button.mp3",      "sounds/S391-020.mp3",
    "sounds/S391-026.mp3",    "sounds/S282-15.mp3",     "sounds/S282-18.mp3",
    "sounds/NSE-S181-96.mp3", "sounds/NSE-S301-10.mp3", "sounds/NSE-S301-35.m4a",
    "sounds/S321-0916.mp3",   "sounds/S321-0710.mp3",   "sounds/S282-39.mp3",
};
} // namespace

TEST(SoundManifest, listsEverySoundTheGamePlaysWithADuration)
{
    const char* root = std::getenv("GAME_SOURCE_DIR");
    engine::Files& files = engine::Files::instance();
    files.setAssetRoot(std::string(root ? root : ".") + "/assets/");
    files.addSearchPath("artworks");
    engine::Manifest& manifest = engine::Manifest::instance();
    manifest.reset();
    for (const char* sound : PLAYED_SOUNDS)
    {
        SCOPED_TRACE(sound);
        EXPECT_TRUE(manifest.hasSound(sound));
        EXPECT_GT(manifest.soundDuration(sound).value_or(0.0f), 0.0f);
    }
    EXPECT_FALSE(manifest.hasSound("sounds/not-a-sound.mp3"));
    manifest.reset();
    files.reset();
}
