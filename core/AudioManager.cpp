/*
 * Passes play, pause and volume calls on to the audio engine and keeps beside it the ids needed to
 * steer sounds later. The music is one id and path, the effects a list; play calls fill them, and
 * stops or the engine's finish callback empty the list. Switches and volumes are read from the
 * store once, in the constructor, and written back by the setters. The switches are checked when a
 * sound starts, while the resumable flags set by a pause decide whether an unforced resume of
 * music or effects acts.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"

using engine::AudioEngine;
using engine::AudioState;

namespace
{
constexpr const char* KEY_AUDIO = "KEY_AUDIO";
constexpr const char* KEY_AUDIO_BGM = "KEY_AUDIO_BGM";
constexpr const char* KEY_AUDIO_SFX = "KEY_AUDIO_SFX";
constexpr const char* KEY_AUDIO_VOLUME = "KEY_AUDIO_VOLUME";
constexpr const char* KEY_AUDIO_BGM_VOLUME = "KEY_AUDIO_BGM_VOLUME";
constexpr const char* KEY_AUDIO_SFX_VOLUME = "KEY_AUDIO_SFX_VOLUME";

// The same value marks "no sound" in _bgmId and in the answers of the play calls.
constexpr int ALL = -1;
constexpr float START_SECONDS = 0.0f;

// Kept to this file. The manager is never destroyed at exit: its destructor
// ends the audio engine, whose own state may already be gone by then.
AudioManager* instance = nullptr;
} // namespace

AudioManager* AudioManager::getInstance()
{
    if (instance == nullptr)
        instance = new AudioManager(engine::KeyValueStore::instance());
    return instance;
}

void AudioManager::destroyInstance()
{
    // Deleting null does nothing, so a call without a manager, or a second call, is harmless.
    delete instance;
    instance = nullptr;
}

AudioManager::AudioManager(engine::KeyValueStore& store)
    : _store(store), _audioOn(store.boolean(KEY_AUDIO, true)),
      _bgmOn(store.boolean(KEY_AUDIO_BGM, true)), _sfxOn(store.boolean(KEY_AUDIO_SFX, true)),
      _volume(store.floating(KEY_AUDIO_VOLUME, 1.0f)),
      _bgmVolume(store.floating(KEY_AUDIO_BGM_VOLUME, 1.0f)),
      _sfxVolume(store.floating(KEY_AUDIO_SFX_VOLUME, 1.0f))
{
}

// Ending the engine also drops every finish callback, which point at this object.
AudioManager::~AudioManager()
{
    AudioEngine::end();
}

void AudioManager::setAudio(bool on)
{
    if (on == _audioOn)
        return;
    _audioOn = on;
    if (!on)
        stopAll();
    storeBool(KEY_AUDIO, on);
}

void AudioManager::setBgm(bool on)
{
    if (on == _bgmOn)
        return;
    // Set before playBgm, which would otherwise refuse at its own switch check. With all audio off
    // it still refuses, and only the switch is stored.
    _bgmOn = on;
    if (on)
        playBgm(_bgmPath, true);
    else
        AudioEngine::stop(_bgmId);
    storeBool(KEY_AUDIO_BGM, on);
}

void AudioManager::setSfx(bool on)
{
    if (on == _sfxOn)
        return;
    _sfxOn = on;
    if (!on)
        stopSfx(ALL);
    storeBool(KEY_AUDIO_SFX, on);
}

void AudioManager::setVolume(float volume, bool save)
{
    _volume = volume;
    if (save)
        storeFloat(KEY_AUDIO_VOLUME, volume);
    // Overwrites both separate volumes: setVolume(0.5, true) leaves all three at 0.5 and flushes
    // the store three times.
    setBgmVolume(volume, save);
    setSfxVolume(volume, save);
}

void AudioManager::setBgmVolume(float volume, bool save)
{
    // Kept even when no music plays, since startBgm passes it to the next track.
    _bgmVolume = volume;
    AudioEngine::setVolume(_bgmId, volume);
    if (save)
        storeFloat(KEY_AUDIO_BGM_VOLUME, volume);
}

void AudioManager::setSfxVolume(float volume, bool save)
{
    _sfxVolume = volume;
    for (const PlayingEffect& effect : _effects)
        AudioEngine::setVolume(effect._id, volume);
    if (save)
        storeFloat(KEY_AUDIO_SFX_VOLUME, volume);
}

int AudioManager::playBgm(const std::string& path, bool loop)
{
    if (!_audioOn || !_bgmOn)
        return -1;
    if (path != _bgmPath)
    {
        // The old track is stopped and uncached while _bgmPath still names it; startBgm overwrites
        // the path.
        if (_bgmId != -1)
        {
            AudioEngine::stop(_bgmId);
            AudioEngine::uncache(_bgmPath);
        }
        return startBgm(path, loop);
    }
    // A stopped or finished track is forgotten by the engine, so rewinding its
    // id would leave the music silent: the remembered file is played anew.
    if (AudioEngine::state(_bgmId) == AudioState::NONE)
        return path.empty() ? -1 : startBgm(path, loop);
    if (!AudioEngine::isPlaying(_bgmId))
    {
        AudioEngine::setCurrentTime(_bgmId, START_SECONDS);
        AudioEngine::resume(_bgmId);
    }
    return _bgmId;
}

int AudioManager::startBgm(const std::string& path, bool loop)
{
    // Remembered before the engine answers, so a refused start leaves the path set with _bgmId at
    // -1.
    _bgmPath = path;
    preloadFile(path);
    _bgmId = AudioEngine::play(path, loop, _bgmVolume);
    if (_bgmId != -1)
        AudioEngine::setOnFinished(_bgmId, [this](int id, const std::string& file)
                                   { finishCallback(id, file); });
    return _bgmId;
}

void AudioManager::stopBgm(int id)
{
    AudioEngine::stop(musicIdOr(id));
}

void AudioManager::pauseBgm(int id, bool resumable)
{
    _bgmResumable = resumable;
    AudioEngine::pause(musicIdOr(id));
}

void AudioManager::resumeBgm(int id, bool force)
{
    // Forcing also lifts the block for later unforced calls, until the next pause sets the flag
    // again.
    if (force)
        _bgmResumable = true;
    if (!_bgmResumable)
        return;
    AudioEngine::resume(musicIdOr(id));
}

int AudioManager::playSfx(const std::string& path, bool loop)
{
    if (!_audioOn || !_sfxOn)
        return -1;
    preloadFile(path);
    const int id = AudioEngine::play(path, loop, _sfxVolume);
    // A refused effect never finishes, so listing it would keep it forever.
    if (id == -1)
        return -1;
    _effects.push_back({id, path});
    AudioEngine::setOnFinished(id, [this](int finished, const std::string& file)
                               { finishCallback(finished, file); });
    return id;
}

void AudioManager::stopSfx(int id)
{
    if (id == ALL)
    {
        for (const PlayingEffect& effect : _effects)
            AudioEngine::stop(effect._id);
        _effects.clear();
        return;
    }
    // Only listed effects can be stopped here: the music's id is not in the list, so passing it
    // changes nothing.
    const auto found = std::ranges::find(_effects, id, &PlayingEffect::_id);
    if (found == _effects.end())
        return;
    AudioEngine::stop(id);
    _effects.erase(found);
}

void AudioManager::pauseSfx(int id, bool resumable)
{
    // One flag serves all effects: pausing a single one with resumable false makes unforced
    // resumes skip every effect. It is set even when the id is not listed.
    _sfxResumable = resumable;
    applyToEffects(id, &AudioEngine::pause);
}

void AudioManager::resumeSfx(int id, bool force)
{
    if (force)
        _sfxResumable = true;
    if (!_sfxResumable)
        return;
    applyToEffects(id, &AudioEngine::resume);
}

void AudioManager::stopAll()
{
    AudioEngine::stopAll();
    // With id and path gone, a later setBgm(true) has nothing to replay, and the next playBgm goes
    // straight to startBgm without stopping or uncaching a track.
    _bgmId = -1;
    _bgmPath.clear();
    _effects.clear();
}

void AudioManager::pauseAll(bool resumable)
{
    _bgmResumable = resumable;
    _sfxResumable = resumable;
    AudioEngine::pauseAll();
}

void AudioManager::resumeAll(bool force)
{
    if (!force)
        return;
    // Both flags are raised, so later unforced resumeBgm and resumeSfx calls work again.
    _bgmResumable = true;
    _sfxResumable = true;
    AudioEngine::resumeAll();
}

void AudioManager::preloadFile(const std::string& path)
{
    AudioEngine::preload(path, &AudioManager::preloadCallback);
}

void AudioManager::preloadBgm(const std::string& path)
{
    preloadFile(path);
}

void AudioManager::preloadSfx(const std::string& path)
{
    preloadFile(path);
}

// The load result is dropped; the play calls judge success by the id the engine returns.
void AudioManager::preloadCallback(bool) {}

void AudioManager::unloadSfx(const std::string& path)
{
    // Touches only the engine's cache; entries in _effects stay until they are stopped or finish.
    AudioEngine::uncache(path);
}

void AudioManager::uncacheFile(const std::string& path)
{
    AudioEngine::uncache(path);
}

void AudioManager::uncacheAll()
{
    AudioEngine::uncacheAll();
}

void AudioManager::finishCallback(int id, const std::string&)
{
    // Music keeps its id and path after finishing, which lets playBgm recognise the same path and
    // start it anew.
    if (id == _bgmId)
        return;
    const PlayingEffect* first = findEffect(id);
    if (first == nullptr)
        return;
    // Copied out because std::erase shifts the list's elements while comparing; a reference into
    // the list could change its value midway.
    const PlayingEffect finished = *first;
    std::erase(_effects, finished);
}

void AudioManager::storeBool(const char* key, bool value)
{
    _store.setBool(key, value);
    _store.flush();
}

void AudioManager::storeFloat(const char* key, float value)
{
    _store.setFloat(key, value);
    _store.flush();
}

int AudioManager::musicIdOr(int id) const
{
    // Without music _bgmId is itself -1, so the engine can still be handed -1.
    return id == ALL ? _bgmId : id;
}

void AudioManager::applyToEffects(int id, void (*action)(int)) const
{
    if (id != ALL)
    {
        if (findEffect(id) != nullptr)
            action(id);
        return;
    }
    // Walks _effects itself, so the action must not add or remove entries.
    for (const PlayingEffect& effect : _effects)
        action(effect._id);
}

// The pointer leads into _effects and holds only until the list next changes.
const AudioManager::PlayingEffect* AudioManager::findEffect(int id) const
{
    const auto found = std::ranges::find(_effects, id, &PlayingEffect::_id);
    return found == _effects.end() ? nullptr : &*found;
}
