#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine
{
enum class AudioState
{
    NONE,
    PLAYING,
    PAUSED,
};

// The headless sound engine: nothing is decoded or heard, but every sound
// keeps a position that advances with frame time (step d, before any other
// update), so finish callbacks come when they would on a device. Durations
// come from the asset manifest, 1 s when it names none. Game thread only.
class AudioEngine final
{
public:
    static constexpr int INVALID_ID = -1;
    static constexpr float DEFAULT_DURATION_SECONDS = 1.0f;

    struct Inspection
    {
        std::string _file;
        bool _loop = false;
        float _volume = 1.0f;
        float _position = 0.0f; // seconds
        AudioState _state = AudioState::NONE;
    };

    using FinishCallback = std::function<void(int id, const std::string& file)>;

    // Ids count 0, 1, 2, … and are never reused; INVALID_ID when the file is
    // neither on disk nor in the manifest. Volume is clamped to [0, 1].
    static int play(const std::string& file, bool loop = false, float volume = 1.0f);

    // Unknown ids are ignored. A stopped id is forgotten, with no callback.
    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();

    static void setVolume(int id, float volume);
    [[nodiscard]] static float volume(int id); // 0 for an unknown id
    // Clamped to [0, duration]; false for an unknown id.
    static bool setCurrentTime(int id, float seconds);
    [[nodiscard]] static float currentTime(int id); // 0 for an unknown id
    [[nodiscard]] static AudioState state(int id);
    [[nodiscard]] static bool isPlaying(int id);

    // Runs for a sound that reaches its end without looping, after it is forgotten.
    static void setOnFinished(int id, FinishCallback callback);

    // Answers on a later frame: true when the file is on disk or in the manifest.
    static void preload(const std::string& file, std::function<void(bool)> callback);
    // Stops the file's sounds (no callbacks) and forgets its pending preloads.
    static void uncache(const std::string& file);
    static void uncacheAll();
    // Stops and forgets everything; the engine can be used again afterwards.
    static void end();

    // Test hook: what the engine knows of an id, or nothing.
    [[nodiscard]] static std::optional<Inspection> inspect(int id);
    // Test resets: end(), and ids count from 0 again.
    static void reset();
};
} // namespace engine
