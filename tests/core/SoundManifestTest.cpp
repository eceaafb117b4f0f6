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
// Every music track and effect that the game plays or preloads.
constexpr const char* PLAYED_SOUNDS[] = {
    "sounds/258-56.mp3",        "sounds/MN-S052-6800.mp3",  "sounds/NSC-SC-6002.mp3",
    "sounds/NSC-SC-6025.mp3",   "sounds/NSC-SC-6028.mp3",   "sounds/NSC-SC-6077_short.mp3",
    "sounds/NSC-SC-8516.mp3",   "sounds/NSC-SC-8902.mp3",   "sounds/NSC-SC-8918.mp3",
    "sounds/NSC-SC-8920.mp3",   "sounds/NSE-S081-0104.mp3", "sounds/NSE-S121-0201.mp3",
    "sounds/NSE-S121-0309.mp3", "sounds/NSE-S121-0716.mp3", "sounds/NSE-S181-96.mp3",
    "sounds/NSE-S301-10.mp3",   "sounds/NSE-S301-35.m4a",   "sounds/NSE-S302-33.mp3",
    "sounds/NSE-S321-0212.mp3", "sounds/NSE-S321-1013.mp3", "sounds/NSE-S371-002.mp3",
    "sounds/NSE-S371-015.mp3",  "sounds/NSE-S371-020.mp3",  "sounds/NSE-S371-031.mp3",
    "sounds/NSE-S391-044.mp3",  "sounds/NSE-S411-113.mp3",  "sounds/NSE-S411-131.mp3",
    "sounds/NSF-176-08.mp3",    "sounds/NSF-274-21.mp3",    "sounds/NSF-429-10.mp3",
    "sounds/NSF-434-24.mp3",    "sounds/NSF-440-12.mp3",    "sounds/NSF-444-18.mp3",
    "sounds/NSF-444-24.mp3",    "sounds/NST-6004-03.mp3",   "sounds/NST-6004-11.mp3",
    "sounds/S071-0101.mp3",     "sounds/S101-0505.mp3",     "sounds/S172-59.mp3",
    "sounds/S282-15.mp3",       "sounds/S282-18.mp3",       "sounds/S282-38.mp3",
    "sounds/S282-39.mp3",       "sounds/S282-44.mp3",       "sounds/S282-46.mp3",
    "sounds/S282-64.mp3",       "sounds/S302-63.mp3",       "sounds/S321-0710.mp3",
    "sounds/S321-0826.mp3",     "sounds/S321-0916.mp3",     "sounds/S321-1006.mp3",
    "sounds/S391-014.mp3",      "sounds/S391-020.mp3",      "sounds/S391-026.mp3",
    "sounds/S391-046.mp3",      "sounds/button.mp3",
};
} // namespace

TEST(SoundManifest, listsEverySoundTheGamePlaysWithADuration)
{
    // Without GAME_SOURCE_DIR the working directory stands in, so the assets folder must then lie
    // directly below it.
    const char* root = std::getenv("GAME_SOURCE_DIR");
    engine::Files& files = engine::Files::instance();
    files.setAssetRoot(std::string(root ? root : ".") + "/assets/");
    files.addSearchPath("artworks");
    engine::Manifest& manifest = engine::Manifest::instance();
    // Files and Manifest are shared instances. The asset root and search path are set first and
    // the manifest is reset after them, before the first lookup, so that state from an earlier
    // test in the same process does not answer for this one.
    manifest.reset();
    for (const char* sound : PLAYED_SOUNDS)
    {
        SCOPED_TRACE(sound);
        // EXPECT lets the loop go on after a failure, so one run reports each missing sound by its
        // trace.
        EXPECT_TRUE(manifest.hasSound(sound));
        // A missing duration becomes 0 through value_or, and the strict comparison then rejects it
        // just like a listed duration of 0.
        EXPECT_GT(manifest.soundDuration(sound).value_or(0.0f), 0.0f);
    }
    // A hasSound that answered true to every name would pass the loop above; this name catches it.
    EXPECT_FALSE(manifest.hasSound("sounds/not-a-sound.mp3"));
    // Both instances are reset so that later tests in the process do not inherit this root and
    // search path.
    manifest.reset();
    files.reset();
}
