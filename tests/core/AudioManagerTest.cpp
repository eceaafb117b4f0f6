/*
 * Drives AudioManager over an in-memory settings store and checks the outcome both in the
 * manager's answers and in the state AudioEngine keeps for each sound id. Time moves by stepping
 * the director in fixed frames, so sounds progress and finish without waiting. The fixture creates
 * the manager on first use, which lets a test fill the store before the settings are read, and
 * dropping the manager and asking again plays the part of a restart. The director, AudioEngine and
 * the manifest are process-wide, so the fixture resets them around its tests. The last test covers
 * the shared instance and the process-wide store instead.
 */
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Manifest.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/testing/Harness.h"

using engine::AudioEngine;
using engine::AudioState;

namespace
{
constexpr const char* TOWER_MUSIC = "sounds/tower.mp3";
constexpr const char* BOSS_MUSIC = "sounds/boss.mp3";
constexpr const char* JINGLE = "sounds/jingle.mp3";
constexpr const char* HIT = "sounds/hit.mp3";
// Left out of SOUNDS on purpose, so that playing it is refused.
constexpr const char* MISSING = "sounds/missing.mp3";

// The durations decide when a sound that does not loop ends: the jingle is over after a step of
// 1.5 s and the hit after 0.75 s, while both music tracks outlast every step taken here.
constexpr const char* SOUNDS = R"({ "version": 1, "sounds": {
    "sounds/tower.mp3": { "duration": 60 },
    "sounds/boss.mp3": { "duration": 60 },
    "sounds/jingle.mp3": { "duration": 1 },
    "sounds/hit.mp3": { "duration": 0.5 } } })";

constexpr float FRAME = 1.0f / 60.0f;

class AudioManagerTest : public ::testing::Test
{
protected:
    // Builds no manager, so a test body can still write settings that the manager will read when
    // it is created.
    AudioManagerTest()
    {
        engine::Director::reset();
        AudioEngine::reset();
        engine::Manifest::instance().loadText(SOUNDS);
    }
    // This body runs before the members are destroyed, so a manager still held by the fixture is
    // destroyed after the engine has been reset.
    ~AudioManagerTest() override
    {
        AudioEngine::reset();
        engine::Manifest::instance().reset();
    }

    // Creates the manager on the first call and again on the first call after _manager.reset().
    // Its constructor reads the stored settings, so whatever the store holds at that moment is
    // what it starts with.
    AudioManager& manager()
    {
        if (!_manager)
            _manager.emplace(_store);
        return *_manager;
    }

    static void seconds(float s)
    {
        // Adding 0.5 rounds to the nearest frame: 0.75 s is 45 frames, and a quotient that lands
        // just under 45 would otherwise be cut to 44.
        engine::Director::instance().stepFrames(static_cast<int>(s / FRAME + 0.5f), FRAME);
    }

    // Answers -1 for an id the engine no longer knows. No playing position has that value, so a
    // vanished sound fails a position check instead of passing as 0.
    static float position(int id)
    {
        const auto sound = AudioEngine::inspect(id);
        return sound ? sound->_position : -1.0f;
    }

    // Keeps the order of the manager's list, which the tests compare along with the ids.
    std::vector<int> effectIds()
    {
        std::vector<int> ids;
        for (const AudioManager::PlayingEffect& effect : manager().playingEffects())
            ids.push_back(effect._id);
        return ids;
    }

    engine::KeyValueStore _store{":memory:"};
    // Declared after _store and so destroyed before it, because the manager writes its settings to
    // that store.
    std::optional<AudioManager> _manager;
};
} // namespace

TEST_F(AudioManagerTest, readsStoredSettingsOnceAndDefaultsTheRest)
{
    _store.setBool("KEY_AUDIO_BGM", false);
    _store.setFloat("KEY_AUDIO_SFX_VOLUME", 0.25f);

    EXPECT_TRUE(manager().getAudio());
    EXPECT_FALSE(manager().getBgm());
    EXPECT_TRUE(manager().getSfx());
    EXPECT_FLOAT_EQ(manager().getVolume(), 1.0f);
    EXPECT_FLOAT_EQ(manager().getBgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(manager().getSfxVolume(), 0.25f);

    // A change made behind the manager's back is not noticed: the value read at construction stays
    // in force.
    _store.setBool("KEY_AUDIO_BGM", true);
    EXPECT_FALSE(manager().getBgm());
}

TEST_F(AudioManagerTest, switchesAreStoredAsPlainSettings)
{
    manager().setAudio(false);
    manager().setBgm(false);
    manager().setSfx(false);
    // Each fallback is the opposite of the expected value, so an entry that was not written fails
    // the check.
    EXPECT_FALSE(_store.boolean("KEY_AUDIO", true));
    EXPECT_FALSE(_store.boolean("KEY_AUDIO_BGM", true));
    EXPECT_FALSE(_store.boolean("KEY_AUDIO_SFX", true));

    manager().setSfx(true);
    EXPECT_TRUE(_store.boolean("KEY_AUDIO_SFX", false));

    // A new manager over the same store has to start from the saved switches.
    _manager.reset();
    EXPECT_FALSE(manager().getAudio());
    EXPECT_FALSE(manager().getBgm());
    EXPECT_TRUE(manager().getSfx());
}

TEST_F(AudioManagerTest, oneVolumeCallSetsAllThreeAndReachesPlayingSounds)
{
    const int music = manager().playBgm(TOWER_MUSIC, true);
    const int hit = manager().playSfx(HIT, true);

    // The second argument decides whether the volume is also stored; it reaches the playing sounds
    // either way.
    manager().setVolume(0.5f, true);
    EXPECT_FLOAT_EQ(manager().getVolume(), 0.5f);
    EXPECT_FLOAT_EQ(manager().getBgmVolume(), 0.5f);
    EXPECT_FLOAT_EQ(manager().getSfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(music), 0.5f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(hit), 0.5f);
    EXPECT_FLOAT_EQ(_store.floating("KEY_AUDIO_VOLUME", 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(_store.floating("KEY_AUDIO_BGM_VOLUME", 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(_store.floating("KEY_AUDIO_SFX_VOLUME", 0.0f), 0.5f);

    // With false the engine follows at once, but the stored volumes stay at the 0.5 saved above.
    manager().setBgmVolume(0.2f, false);
    manager().setSfxVolume(0.1f, false);
    EXPECT_FLOAT_EQ(AudioEngine::volume(music), 0.2f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(hit), 0.1f);
    EXPECT_FLOAT_EQ(_store.floating("KEY_AUDIO_BGM_VOLUME", 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(_store.floating("KEY_AUDIO_SFX_VOLUME", 0.0f), 0.5f);

    // A sound started later takes the current effect volume, 0.1, and not the stored 0.5.
    const int later = manager().playSfx(HIT, false);
    EXPECT_FLOAT_EQ(AudioEngine::volume(later), 0.1f);
}

TEST_F(AudioManagerTest, musicSwitchedOffPlaysNothingAndKeepsThePath)
{
    manager().playBgm(TOWER_MUSIC, true);
    manager().setBgm(false);
    // The refusal comes before the path is recorded, so the tower track stays the one remembered.
    EXPECT_EQ(manager().playBgm(BOSS_MUSIC, true), -1);
    EXPECT_EQ(manager().bgmPath(), TOWER_MUSIC);
    EXPECT_GE(manager().playSfx(HIT, false), 0);

    // Switching effects off also empties the list. No time has been stepped, so the hit started
    // above cannot have left by finishing.
    manager().setSfx(false);
    EXPECT_EQ(manager().playSfx(HIT, false), -1);
    EXPECT_TRUE(manager().playingEffects().empty());
}

TEST_F(AudioManagerTest, sameTrackKeepsPlayingRewindsWhenPausedAnotherReplacesIt)
{
    const int first = manager().playBgm(TOWER_MUSIC, true);
    ASSERT_GE(first, 0);
    seconds(1.0f);
    // Asking for the track that is already playing gives back its id and leaves its position
    // alone.
    EXPECT_EQ(manager().playBgm(TOWER_MUSIC, true), first);
    EXPECT_NEAR(position(first), 1.0f, 0.05f);

    // For a paused track the same request keeps the id but starts again from 0, where a plain
    // resume would go on from about 1 s.
    manager().pauseBgm(-1, true);
    seconds(0.5f);
    EXPECT_EQ(manager().playBgm(TOWER_MUSIC, true), first);
    EXPECT_FLOAT_EQ(position(first), 0.0f);
    EXPECT_TRUE(AudioEngine::isPlaying(first));

    const int boss = manager().playBgm(BOSS_MUSIC, true);
    EXPECT_NE(boss, first);
    EXPECT_EQ(AudioEngine::state(first), AudioState::NONE);
    EXPECT_TRUE(AudioEngine::isPlaying(boss));
    EXPECT_EQ(manager().bgmId(), boss);
    EXPECT_EQ(manager().bgmPath(), BOSS_MUSIC);
}

// Covers three ways for a track to fall silent. In each, asking for the same path again must give
// a sound that is really playing, not the id of a dead one.
TEST_F(AudioManagerTest, aForgottenTrackIsPlayedAnew)
{
    struct Case
    {
        const char* _name;
        void (*_silence)(AudioManager&);
    };
    const Case cases[] = {
        {"music switched off and on",
         [](AudioManager& m)
         {
             m.setBgm(false);
             m.setBgm(true);
         }},
        {"music stopped", [](AudioManager& m) { m.stopBgm(-1); }},
        {"track finished", [](AudioManager&) { seconds(1.5f); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        // Each case gets a fresh manager, so nothing is remembered from the case before.
        _manager.reset();
        const int first = manager().playBgm(JINGLE, false);
        c._silence(manager());
        const int again = manager().playBgm(JINGLE, false);
        EXPECT_TRUE(AudioEngine::isPlaying(again));
        EXPECT_EQ(manager().bgmId(), again);
        EXPECT_EQ(manager().bgmPath(), JINGLE);
        // The engine may or may not hand out a new id. If it does, the old sound must be gone, or
        // two copies would play at once.
        if (again != first)
        {
            EXPECT_EQ(AudioEngine::state(first), AudioState::NONE);
        }
    }
}

TEST_F(AudioManagerTest, musicOnAfterOffPlaysTheRememberedTrackLooping)
{
    const int first = manager().playBgm(JINGLE, false);
    // Switching music off stops the sound but keeps its path, which is what switching it on again
    // plays.
    manager().setBgm(false);
    EXPECT_EQ(AudioEngine::state(first), AudioState::NONE);
    EXPECT_EQ(manager().bgmPath(), JINGLE);

    manager().setBgm(true);
    const auto sound = AudioEngine::inspect(manager().bgmId());
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->_file, JINGLE);
    // The jingle was started without looping, yet the restart loops it: the original flag does not
    // survive the switch.
    EXPECT_TRUE(sound->_loop);
}

TEST_F(AudioManagerTest, allAudioOffForgetsEverythingAndOnStartsNothing)
{
    const int music = manager().playBgm(TOWER_MUSIC, true);
    const int hit = manager().playSfx(HIT, true);
    // Unlike setBgm(false), this drops the remembered path too, so setAudio(true) has nothing to
    // restart and the game has to ask for its music again.
    manager().setAudio(false);
    EXPECT_EQ(AudioEngine::state(music), AudioState::NONE);
    EXPECT_EQ(AudioEngine::state(hit), AudioState::NONE);
    EXPECT_EQ(manager().bgmId(), -1);
    EXPECT_EQ(manager().bgmPath(), "");
    EXPECT_TRUE(manager().playingEffects().empty());
    EXPECT_EQ(manager().playBgm(TOWER_MUSIC, true), -1);
    EXPECT_EQ(manager().playSfx(HIT, false), -1);

    manager().setAudio(true);
    EXPECT_EQ(manager().bgmId(), -1);
    const int again = manager().playBgm(TOWER_MUSIC, true);
    EXPECT_TRUE(AudioEngine::isPlaying(again));
    EXPECT_NE(again, music);
}

// An id of -1 stands for the current music in the Bgm calls and for the listed effects in the Sfx
// calls.
TEST_F(AudioManagerTest, resumeHonoursWhetherThePauseAllowedIt)
{
    const int music = manager().playBgm(TOWER_MUSIC, true);
    const int hit = manager().playSfx(HIT, true);

    manager().pauseAll(true);
    // Passing false leaves both sounds paused even though pauseAll was given true. For music
    // alone, the last check below shows resumeBgm(-1, false) does resume after pauseBgm(-1, true).
    manager().resumeAll(false);
    EXPECT_EQ(AudioEngine::state(music), AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::state(hit), AudioState::PAUSED);
    manager().resumeAll(true);
    EXPECT_TRUE(AudioEngine::isPlaying(music));
    EXPECT_TRUE(AudioEngine::isPlaying(hit));

    manager().pauseBgm(-1, false);
    // The pause was made with false, so a resume that also passes false is refused and it takes
    // true to get past it.
    manager().resumeBgm(-1, false);
    EXPECT_EQ(AudioEngine::state(music), AudioState::PAUSED);
    manager().resumeBgm(-1, true);
    EXPECT_TRUE(AudioEngine::isPlaying(music));

    manager().pauseSfx(-1, false);
    manager().resumeSfx(-1, false);
    EXPECT_EQ(AudioEngine::state(hit), AudioState::PAUSED);
    manager().resumeSfx(hit, true);
    EXPECT_TRUE(AudioEngine::isPlaying(hit));

    manager().pauseBgm(-1, true);
    manager().resumeBgm(-1, false);
    EXPECT_TRUE(AudioEngine::isPlaying(music));
}

TEST_F(AudioManagerTest, onlyListedEffectsAreStoppedPausedOrResumed)
{
    const int music = manager().playBgm(TOWER_MUSIC, true);
    const int hit = manager().playSfx(HIT, true);

    // The music's id is not in the effect list, so the effect calls ignore it instead of passing
    // it on to the engine.
    manager().stopSfx(music);
    manager().pauseSfx(music, true);
    EXPECT_TRUE(AudioEngine::isPlaying(music));
    EXPECT_EQ(effectIds(), (std::vector<int>{hit}));

    manager().stopSfx(hit);
    EXPECT_EQ(AudioEngine::state(hit), AudioState::NONE);
    EXPECT_TRUE(manager().playingEffects().empty());
}

TEST_F(AudioManagerTest, aFinishedEffectLeavesTheListAlone)
{
    const int first = manager().playSfx(HIT, true);
    const int second = manager().playSfx(HIT, false);
    const int third = manager().playSfx(HIT, true);
    EXPECT_EQ(effectIds(), (std::vector<int>{first, second, third}));

    // Past the 0.5 s of the hit the second effect has ended. The two looping ones stay listed in
    // their order.
    seconds(0.75f);
    EXPECT_EQ(effectIds(), (std::vector<int>{first, third}));

    manager().stopSfx(-1);
    EXPECT_EQ(AudioEngine::state(first), AudioState::NONE);
    EXPECT_EQ(AudioEngine::state(third), AudioState::NONE);
    EXPECT_TRUE(manager().playingEffects().empty());
}

TEST_F(AudioManagerTest, finishedMusicStaysRemembered)
{
    const int jingle = manager().playBgm(JINGLE, false);
    seconds(1.5f);
    // The id outlives the sound, so a bgmId() of 0 or more does not prove that music is playing.
    EXPECT_EQ(manager().bgmId(), jingle);
    EXPECT_EQ(manager().bgmPath(), JINGLE);
}

TEST_F(AudioManagerTest, refusedSoundsAnswerMinusOneAndAreNotListed)
{
    EXPECT_EQ(manager().playSfx(MISSING, false), -1);
    EXPECT_TRUE(manager().playingEffects().empty());
    // There is nothing to compare here: reporting the end of a sound that was never listed simply
    // has to return without harm.
    manager().finishCallback(-1, MISSING);

    EXPECT_EQ(manager().playBgm(MISSING, true), -1);
    EXPECT_EQ(manager().bgmId(), -1);
    // A track the engine refuses is still remembered by path, in contrast to one refused because
    // music is switched off.
    EXPECT_EQ(manager().bgmPath(), MISSING);
    EXPECT_GE(manager().playBgm(TOWER_MUSIC, true), 0);
}

TEST(AudioManagerInstance, isCreatedOnceOverTheProcessStore)
{
    engine::testing::Harness harness;
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    store.close();
    store.setBool("KEY_AUDIO_SFX", false);

    AudioManager* manager = AudioManager::getInstance();
    EXPECT_EQ(AudioManager::getInstance(), manager);
    EXPECT_FALSE(manager->getSfx());
    manager->setSfx(true);

    // The next getInstance() builds a new manager, which has to find the true saved just before.
    AudioManager::destroyInstance();
    EXPECT_TRUE(AudioManager::getInstance()->getSfx());
    // Leaves no shared manager behind with this test's settings.
    AudioManager::destroyInstance();
    store.close();
}
