#pragma once

#include <string>
#include <vector>

namespace engine
{
class KeyValueStore;
}

// The game's one front to the audio engine. It keeps the player's switches
// (all audio, music, effects) and volumes (fractions 0 to 1) as plain entries
// of the key-value store, plays one piece of music at a time and any number of
// effects, and remembers what plays so that ads and trips to the background can
// pause and resume it. Play calls answer the audio engine's id, or -1 when the
// sound is switched off or cannot be played. Game thread only.
class AudioManager final
{
public:
    // One effect the manager started.
    struct PlayingEffect
    {
        int _id = -1;
        std::string _path;

        bool operator==(const PlayingEffect&) const = default;
    };

    // The single manager, created on first use over the process-wide store,
    // with the stored switches and volumes (all on, all 1.0 when never stored).
    static AudioManager* getInstance();
    // Test resets: destroys the manager (ending the audio engine); the next
    // getInstance reads the store again.
    static void destroyInstance();

    explicit AudioManager(engine::KeyValueStore& store);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Switches; each change is stored and flushed at once. Switching all audio
    // off stops every sound and forgets the music; switching it on starts
    // nothing. Music off stops the music but remembers it; music on plays the
    // remembered track again, looping.
    void setAudio(bool on);
    void setBgm(bool on);
    void setSfx(bool on);
    [[nodiscard]] bool getAudio() const
    {
        return _audioOn;
    }
    [[nodiscard]] bool getBgm() const
    {
        return _bgmOn;
    }
    [[nodiscard]] bool getSfx() const
    {
        return _sfxOn;
    }

    // setVolume sets all three volumes; the volumes apply to the sounds playing
    // now and are stored (and flushed) only when save is true.
    void setVolume(float volume, bool save);
    void setBgmVolume(float volume, bool save);
    void setSfxVolume(float volume, bool save);
    [[nodiscard]] float getVolume() const
    {
        return _volume;
    }
    [[nodiscard]] float getBgmVolume() const
    {
        return _bgmVolume;
    }
    [[nodiscard]] float getSfxVolume() const
    {
        return _sfxVolume;
    }

    // The same path as the current music while it plays changes nothing; while
    // it is paused it restarts from the beginning; once the audio engine has
    // forgotten it (stopped or finished) it is played anew. Another path
    // replaces the music.
    int playBgm(const std::string& path, bool loop);
    // An id of -1 means the current music; stopping keeps it remembered.
    void stopBgm(int id);
    void pauseBgm(int id, bool resumable);
    // Without force, resumes only when the last pause allowed it.
    void resumeBgm(int id, bool force);

    int playSfx(const std::string& path, bool loop);
    // An id of -1 means every listed effect; an unlisted id changes nothing.
    void stopSfx(int id);
    void pauseSfx(int id, bool resumable);
    void resumeSfx(int id, bool force);

    // Stops every sound and forgets the music and the effects; switches stay.
    void stopAll();
    void pauseAll(bool resumable);
    // Without force this does nothing at all.
    void resumeAll(bool force);

    void preloadFile(const std::string& path);
    void preloadBgm(const std::string& path);
    void preloadSfx(const std::string& path);
    static void preloadCallback(bool success);
    void unloadSfx(const std::string& path);
    void uncacheFile(const std::string& path);
    void uncacheAll();

    // Installed on every sound the manager starts: a finished effect leaves
    // the list; the music stays remembered.
    void finishCallback(int id, const std::string& path);

    // The effects started and not yet finished or stopped, in start order.
    [[nodiscard]] const std::vector<PlayingEffect>& playingEffects() const
    {
        return _effects;
    }
    [[nodiscard]] int bgmId() const
    {
        return _bgmId;
    }
    [[nodiscard]] const std::string& bgmPath() const
    {
        return _bgmPath;
    }

private:
    void storeBool(const char* key, bool value);
    void storeFloat(const char* key, float value);
    int startBgm(const std::string& path, bool loop);
    [[nodiscard]] int musicIdOr(int id) const;
    [[nodiscard]] const PlayingEffect* findEffect(int id) const;
    // An id of -1 applies the action to every listed effect.
    void applyToEffects(int id, void (*action)(int)) const;

    engine::KeyValueStore& _store;
    bool _audioOn = true;
    bool _bgmOn = true;
    bool _sfxOn = true;
    bool _bgmResumable = true;
    bool _sfxResumable = true;
    float _volume = 1.0f;
    float _bgmVolume = 1.0f;
    float _sfxVolume = 1.0f;
    int _bgmId = -1;
    std::string _bgmPath;
    std::vector<PlayingEffect> _effects;
};
