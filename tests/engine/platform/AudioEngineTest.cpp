/*
 * Drives the audio engine by stepping the Director with a fixed frame time, so a sound's length is
 * counted in frames and not in real time. Playing a file answers an id, later calls address the
 * sound by it, and finish callbacks append to _finished, which the tests compare. Durations come
 * from a small manifest, or are 1 s for a file found only on disk. The engine, Director, manifest
 * and file settings are shared by the process, so tear-down resets them all.
 */
#include "engine/platform/AudioEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/assets/Manifest.h"
#include "engine/scene/Director.h"

using engine::AudioEngine;
using engine::AudioState;
using engine::Director;
namespace fs = std::filesystem;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;
const std::string SHORT = "sounds/short.mp3";  // 0.3 s in the manifest
const std::string LOOP = "sounds/loop.mp3";    // 0.5 s in the manifest
const std::string ON_DISK = "sounds/disk.mp3"; // only on disk: 1 s

class AudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time in separate directories.
        _assets = fs::temp_directory_path() / ("audio-" + std::to_string(::getpid()));
        fs::create_directories(_assets / "sounds");
        std::ofstream(_assets / ON_DISK) << "not really audio";
        engine::Files::instance().setAssetRoot(_assets.string());
        // The two files listed here are never created on disk; the manifest entry alone makes them
        // playable.
        ASSERT_TRUE(engine::Manifest::instance().loadText(
            R"({"version": 1, "sounds": {"sounds/short.mp3": {"duration": 0.3},
                                         "sounds/loop.mp3": {"duration": 0.5}}})"));
        Director::reset();
        AudioEngine::reset();
    }

    void TearDown() override
    {
        // Finish callbacks capture the fixture, so the engine is reset before the fixture goes
        // away.
        AudioEngine::reset();
        Director::reset();
        engine::Manifest::instance().reset();
        engine::Files::instance().reset();
        fs::remove_all(_assets);
    }

    // Steps until the callbacks so far number n; answers the frames taken.
    int framesUntilFinished(std::size_t n, int limit = 600)
    {
        // The list is looked at after each step, so a count already reached still costs one step
        // and answers 1. Running out of frames answers -1, which no test expects.
        for (int frame = 1; frame <= limit; ++frame)
        {
            Director::instance().step(FRAME);
            if (_finished.size() >= n)
                return frame;
        }
        return -1;
    }

    void recordFinish(int id)
    {
        AudioEngine::setOnFinished(id, [this](int finishedId, const std::string& file)
                                   { _finished.emplace_back(finishedId, file); });
    }

    fs::path _assets;
    std::vector<std::pair<int, std::string>> _finished;
};
} // namespace

TEST_F(AudioEngineTest, soundsFinishAfterTheirDurationInFrameTime)
{
    struct Case
    {
        const std::string& _file;
        int _frames;
    };
    // Elapsed frame time may fall a hair short of the duration in float sums.
    const Case cases[] = {{SHORT, 18}, {ON_DISK, 60}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._file);
        // The list lives as long as the fixture; an entry from the previous round would end the
        // next wait after one frame.
        _finished.clear();
        const int id = AudioEngine::play(c._file);
        ASSERT_NE(id, AudioEngine::INVALID_ID);
        recordFinish(id);
        // 0.3 s at 60 frames a second is 18 frames, and 1 s is 60. A strict comparison could need
        // one frame more when the float sum stays just below the duration.
        EXPECT_EQ(framesUntilFinished(1), c._frames);
        EXPECT_EQ(_finished[0], std::make_pair(id, c._file));
        // A finished sound is forgotten, so its id now answers like one that was never known.
        EXPECT_EQ(AudioEngine::state(id), AudioState::NONE);
        EXPECT_FALSE(AudioEngine::inspect(id).has_value());
    }
}

TEST_F(AudioEngineTest, idsCountUpAndUnknownFilesAreRefused)
{
    EXPECT_EQ(AudioEngine::play(SHORT), 0);
    // A refused file uses up no id: the next sound gets 1.
    EXPECT_EQ(AudioEngine::play("sounds/missing.mp3"), AudioEngine::INVALID_ID);
    EXPECT_EQ(AudioEngine::play(LOOP, true), 1);
    AudioEngine::stop(0);
    AudioEngine::end();
    // Forgotten ids are never handed out again, not even after end().
    EXPECT_EQ(AudioEngine::play(SHORT), 2);
}

TEST_F(AudioEngineTest, loopingSoundWrapsAndNeverFinishes)
{
    const int id = AudioEngine::play(LOOP, true, 0.5f);
    recordFinish(id);
    Director::instance().stepFrames(45, FRAME); // 0.75 s
    const auto seen = AudioEngine::inspect(id);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->_file, LOOP);
    EXPECT_TRUE(seen->_loop);
    EXPECT_FLOAT_EQ(seen->_volume, 0.5f);
    // 45 frames are 0.75 s; less one full pass of 0.5 s that leaves 0.25 s.
    EXPECT_NEAR(seen->_position, 0.25f, 1e-4f);
    EXPECT_EQ(seen->_state, AudioState::PLAYING);
    EXPECT_TRUE(_finished.empty());
}

TEST_F(AudioEngineTest, pausedSoundsHoldTheirPositionAndStoppedOnesCallNothing)
{
    const int paused = AudioEngine::play(SHORT);
    const int stopped = AudioEngine::play(SHORT);
    recordFinish(paused);
    recordFinish(stopped);
    Director::instance().stepFrames(6, FRAME);
    AudioEngine::pause(paused);
    AudioEngine::stop(stopped);
    // No sound has this id; stopping or pausing it has to do nothing.
    AudioEngine::stop(999);
    AudioEngine::pause(999);
    Director::instance().stepFrames(60, FRAME);
    EXPECT_EQ(AudioEngine::state(paused), AudioState::PAUSED);
    EXPECT_FALSE(AudioEngine::isPlaying(paused));
    // Six frames at 60 a second are 0.1 s, held through the 60 frames stepped after the pause.
    EXPECT_NEAR(AudioEngine::currentTime(paused), 0.1f, 1e-4f);
    EXPECT_EQ(AudioEngine::state(stopped), AudioState::NONE);
    EXPECT_TRUE(_finished.empty());

    AudioEngine::resumeAll();
    // 18 frames in all, less the 6 played before the pause.
    EXPECT_EQ(framesUntilFinished(1), 12);
    EXPECT_EQ(_finished[0].first, paused);
}

TEST_F(AudioEngineTest, volumeAndPositionAreClamped)
{
    // Volume is held within 0 to 1, so 3.0 becomes 1.0 and -1.0 becomes 0.0.
    const int loud = AudioEngine::play(SHORT, false, 3.0f);
    const int quiet = AudioEngine::play(SHORT, false, -1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(loud), 1.0f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(quiet), 0.0f);
    AudioEngine::setVolume(loud, 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(loud), 0.25f);

    EXPECT_TRUE(AudioEngine::setCurrentTime(loud, 0.2f));
    EXPECT_FLOAT_EQ(AudioEngine::currentTime(loud), 0.2f);
    // Past the end of a 0.3 s sound the position stops at 0.3. The call still answers true, since
    // false is for an unknown id.
    EXPECT_TRUE(AudioEngine::setCurrentTime(quiet, 7.0f));
    EXPECT_FLOAT_EQ(AudioEngine::currentTime(quiet), 0.3f);
    EXPECT_FALSE(AudioEngine::setCurrentTime(999, 0.1f));

    recordFinish(loud);
    recordFinish(quiet);
    EXPECT_EQ(framesUntilFinished(1), 1); // already at its end
    EXPECT_EQ(_finished[0].first, quiet);
    // The sound set to 0.2 s has six frames left, and the wait above used up one of them.
    EXPECT_EQ(framesUntilFinished(2), 5); // 0.2 s + 6 frames in all
}

TEST_F(AudioEngineTest, finishCallbackMayPlayTheNextSound)
{
    int next = AudioEngine::INVALID_ID;
    const int first = AudioEngine::play(SHORT);
    // Starts a sound while the engine is still handling the end of another, so adding an entry at
    // that moment must not disturb it.
    AudioEngine::setOnFinished(first,
                               [&](int, const std::string&)
                               {
                                   next = AudioEngine::play(SHORT);
                                   recordFinish(next);
                               });
    Director::instance().stepFrames(18, FRAME);
    ASSERT_NE(next, AudioEngine::INVALID_ID);
    EXPECT_TRUE(AudioEngine::isPlaying(next));
    // The second sound gets nothing of the frame that started it and takes its full 18 frames.
    EXPECT_EQ(framesUntilFinished(1), 18);
}

TEST_F(AudioEngineTest, preloadAnswersOnALaterFrame)
{
    std::vector<std::pair<std::string, bool>> answers;
    for (const std::string& file : {SHORT, ON_DISK, std::string("sounds/missing.mp3")})
        AudioEngine::preload(file, [&answers, file](bool ok) { answers.emplace_back(file, ok); });
    // No answer comes from inside preload() itself, not even for a missing file. All three arrive
    // in the next step, in the order asked.
    EXPECT_TRUE(answers.empty());
    Director::instance().step(FRAME);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{
                           {SHORT, true}, {ON_DISK, true}, {"sounds/missing.mp3", false}}));
}

TEST_F(AudioEngineTest, uncachingStopsTheFileAndDropsItsPreloads)
{
    bool preloaded = false;
    const int uncached = AudioEngine::play(SHORT);
    const int kept = AudioEngine::play(LOOP, true);
    recordFinish(uncached);
    AudioEngine::preload(SHORT, [&preloaded](bool) { preloaded = true; });
    // Acts on one file only: its sound stops without a finish callback and its waiting preload is
    // never answered, while the other file plays on.
    AudioEngine::uncache(SHORT);
    // 30 frames are more than the 18 the sound needs, so a finish callback that was still alive
    // would have shown up.
    Director::instance().stepFrames(30, FRAME);
    EXPECT_FALSE(preloaded);
    EXPECT_TRUE(_finished.empty());
    EXPECT_EQ(AudioEngine::state(uncached), AudioState::NONE);
    EXPECT_TRUE(AudioEngine::isPlaying(kept));

    AudioEngine::end();
    EXPECT_EQ(AudioEngine::state(kept), AudioState::NONE);
    // Playing after end() works without any call to start the engine again.
    const int again = AudioEngine::play(SHORT);
    recordFinish(again);
    EXPECT_EQ(framesUntilFinished(1), 18);
}

TEST_F(AudioEngineTest, clockSurvivesADirectorReset)
{
    // Sounds advance through Director steps. If the engine lost its place in them here, the sound
    // would stand still and the wait would answer -1.
    Director::reset();
    const int id = AudioEngine::play(SHORT);
    recordFinish(id);
    EXPECT_EQ(framesUntilFinished(1), 18);
}

TEST_F(AudioEngineTest, groupCommandsReachEverySoundAndUncacheAllStopsThemSilently)
{
    const int first = AudioEngine::play(SHORT);
    const int second = AudioEngine::play(LOOP, true);
    recordFinish(first);
    AudioEngine::pauseAll();
    // Longer than the short sound lasts, so without the pause it would have finished and been
    // forgotten.
    Director::instance().stepFrames(30, FRAME);
    EXPECT_EQ(AudioEngine::state(first), AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::state(second), AudioState::PAUSED);
    AudioEngine::resumeAll();
    EXPECT_TRUE(AudioEngine::isPlaying(first));
    EXPECT_TRUE(AudioEngine::isPlaying(second));
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::state(first), AudioState::NONE);
    EXPECT_EQ(AudioEngine::state(second), AudioState::NONE);

    bool preloaded = false;
    const int third = AudioEngine::play(SHORT);
    recordFinish(third);
    AudioEngine::preload(LOOP, [&preloaded](bool) { preloaded = true; });
    AudioEngine::uncacheAll();
    Director::instance().stepFrames(30, FRAME);
    EXPECT_EQ(AudioEngine::state(third), AudioState::NONE);
    EXPECT_FALSE(preloaded);
    EXPECT_TRUE(_finished.empty());
    // Uncaching everything does not start the ids over.
    EXPECT_EQ(AudioEngine::play(SHORT), third + 1);
}
