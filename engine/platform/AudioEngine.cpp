#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/assets/Manifest.h"
#include "engine/base/GameThread.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine
{
namespace
{
// Frame times add up in double; a sound ends within a microsecond of its
// duration, as actions do, so that 0.3 s at 1/60 ends on the 18th frame.
constexpr double END_TOLERANCE_SECONDS = 1e-6;

struct Sound
{
    std::string _file;
    bool _loop = false;
    float _volume = 1.0f;
    double _position = 0.0;
    double _duration = AudioEngine::DEFAULT_DURATION_SECONDS;
    AudioState _state = AudioState::PLAYING;
    AudioEngine::FinishCallback _onFinished;
};

struct PendingPreload
{
    std::uint64_t _serial = 0;
    std::string _file;
};

struct Mixer
{
    std::map<int, Sound> _sounds; // ordered by id, so callbacks run in play order
    std::vector<PendingPreload> _preloads;
    std::uint64_t _nextPreloadSerial = 1;
    int _nextId = 0;
};

Mixer& mixer()
{
    static Mixer instance;
    return instance;
}

Sound* find(int id)
{
    auto& sounds = mixer()._sounds;
    const auto found = sounds.find(id);
    return found == sounds.end() ? nullptr : &found->second;
}

bool isKnownFile(const std::string& file)
{
    return Files::instance().exists(file) || Manifest::instance().hasSound(file);
}

double durationOf(const std::string& file)
{
    return Manifest::instance().soundDuration(file).value_or(AudioEngine::DEFAULT_DURATION_SECONDS);
}

// Advances one sound; answers true when it reached its end without looping.
bool advance(Sound& sound, float dt)
{
    if (sound._state != AudioState::PLAYING)
        return false;
    sound._position += dt;
    if (sound._position < sound._duration - END_TOLERANCE_SECONDS)
        return false;
    if (!sound._loop)
        return true;
    sound._position = sound._duration > 0.0 ? std::fmod(sound._position, sound._duration) : 0.0;
    return false;
}

void tick(float dt)
{
    Mixer& m = mixer();
    std::vector<std::pair<int, Sound>> finished;
    for (auto it = m._sounds.begin(); it != m._sounds.end();)
    {
        if (!advance(it->second, dt))
        {
            ++it;
            continue;
        }
        finished.emplace_back(it->first, std::move(it->second));
        it = m._sounds.erase(it);
    }
    // Callbacks run once the map is settled, since they may play or stop sounds.
    for (auto& [id, sound] : finished)
        if (sound._onFinished)
            sound._onFinished(id, sound._file);
}

// Scheduling again replaces the entry, so this also recovers the clock after a
// director reset dropped it.
void ensureClock()
{
    Director::instance().scheduler().scheduleEngineUpdate(&mixer(), &tick);
}

void stopClock()
{
    Director::instance().scheduler().unscheduleEngine(&mixer());
}

template <typename Change> void forEachSound(Change change)
{
    for (auto& [id, sound] : mixer()._sounds)
        change(sound);
}
} // namespace

int AudioEngine::play(const std::string& file, bool loop, float volume)
{
    if (!isKnownFile(file))
        return INVALID_ID;
    Mixer& m = mixer();
    const int id = m._nextId++;
    Sound sound;
    sound._file = file;
    sound._loop = loop;
    sound._volume = std::clamp(volume, 0.0f, 1.0f);
    sound._duration = durationOf(file);
    m._sounds.emplace(id, std::move(sound));
    ensureClock();
    return id;
}

void AudioEngine::stop(int id)
{
    mixer()._sounds.erase(id);
}

void AudioEngine::pause(int id)
{
    if (Sound* sound = find(id))
        sound->_state = AudioState::PAUSED;
}

void AudioEngine::resume(int id)
{
    if (Sound* sound = find(id))
        sound->_state = AudioState::PLAYING;
}

void AudioEngine::stopAll()
{
    mixer()._sounds.clear();
}

void AudioEngine::pauseAll()
{
    forEachSound([](Sound& sound) { sound._state = AudioState::PAUSED; });
}

void AudioEngine::resumeAll()
{
    forEachSound([](Sound& sound) { sound._state = AudioState::PLAYING; });
}

void AudioEngine::setVolume(int id, float volume)
{
    if (Sound* sound = find(id))
        sound->_volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioEngine::volume(int id)
{
    const Sound* sound = find(id);
    return sound != nullptr ? sound->_volume : 0.0f;
}

bool AudioEngine::setCurrentTime(int id, float seconds)
{
    Sound* sound = find(id);
    if (sound == nullptr)
        return false;
    sound->_position = std::clamp(static_cast<double>(seconds), 0.0, sound->_duration);
    return true;
}

float AudioEngine::currentTime(int id)
{
    const Sound* sound = find(id);
    return sound != nullptr ? static_cast<float>(sound->_position) : 0.0f;
}

AudioState AudioEngine::state(int id)
{
    const Sound* sound = find(id);
    return sound != nullptr ? sound->_state : AudioState::NONE;
}

bool AudioEngine::isPlaying(int id)
{
    return state(id) == AudioState::PLAYING;
}

void AudioEngine::setOnFinished(int id, FinishCallback callback)
{
    if (Sound* sound = find(id))
        sound->_onFinished = std::move(callback);
}

void AudioEngine::preload(const std::string& file, std::function<void(bool)> callback)
{
    Mixer& m = mixer();
    const std::uint64_t serial = m._nextPreloadSerial++;
    m._preloads.push_back({serial, file});
    const bool known = isKnownFile(file);
    GameThread::post(
        [serial, known, callback = std::move(callback)]
        {
            auto& preloads = mixer()._preloads;
            const auto found =
                std::find_if(preloads.begin(), preloads.end(),
                             [serial](const PendingPreload& p) { return p._serial == serial; });
            if (found == preloads.end())
                return; // uncached or ended meanwhile
            preloads.erase(found);
            if (callback)
                callback(known);
        });
}

void AudioEngine::uncache(const std::string& file)
{
    Mixer& m = mixer();
    std::erase_if(m._sounds, [&file](const auto& entry) { return entry.second._file == file; });
    std::erase_if(m._preloads, [&file](const PendingPreload& p) { return p._file == file; });
}

void AudioEngine::uncacheAll()
{
    Mixer& m = mixer();
    m._sounds.clear();
    m._preloads.clear();
}

void AudioEngine::end()
{
    uncacheAll();
    stopClock();
}

std::optional<AudioEngine::Inspection> AudioEngine::inspect(int id)
{
    const Sound* sound = find(id);
    if (sound == nullptr)
        return std::nullopt;
    return Inspection{sound->_file, sound->_loop, sound->_volume,
                      static_cast<float>(sound->_position), sound->_state};
}

void AudioEngine::reset()
{
    end();
    mixer()._nextId = 0;
}
} // namespace engine
