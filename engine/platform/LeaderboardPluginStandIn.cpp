/*
 * Plays the leaderboard plug-in in memory: commands become lines of text in one log, saved bytes
 * go into a map under their name, and the sign-in and player queries answer without being logged.
 * No command raises an event in reply; a listener hears only what fire() posts through the shared
 * event queue. The one instance keeps its state until reset(), so tests that share a process share
 * that state too.
 */
#include "engine/platform/LeaderboardPluginStandIn.h"

#include <utility>

#include "engine/base/Format.h"

namespace engine
{
LeaderboardPluginStandIn& LeaderboardPluginStandIn::instance()
{
    // Built on the first call and kept until the process ends, because queued events hold a
    // pointer into it.
    static LeaderboardPluginStandIn plugin;
    return plugin;
}

void LeaderboardPluginStandIn::record(std::string call)
{
    _calls.push_back(std::move(call));
}

void LeaderboardPluginStandIn::init()
{
    record("init()");
}

void LeaderboardPluginStandIn::setListener(LeaderboardPluginListener* listener)
{
    _events.setListener(listener);
    record(listener != nullptr ? "setListener(listener)" : "setListener(null)");
}

void LeaderboardPluginStandIn::signIn()
{
    // Leaves _signedIn alone, so isSignedIn() stays false until setSignedIn(true).
    record("signIn()");
}

void LeaderboardPluginStandIn::signOut()
{
    record("signOut()");
}

bool LeaderboardPluginStandIn::isSignedIn() const
{
    return _signedIn;
}

std::string LeaderboardPluginStandIn::playerId() const
{
    return {};
}

std::string LeaderboardPluginStandIn::playerField(const std::string& /*name*/) const
{
    return {};
}

void LeaderboardPluginStandIn::submitScore(const std::string& board, std::int64_t score)
{
    // The cast makes the argument match %lld where std::int64_t is a plain long.
    record(format("submitScore(%s, %lld)", board.c_str(), static_cast<long long>(score)));
}

void LeaderboardPluginStandIn::requestScore(const std::string& board, int span, int collection)
{
    record(format("requestScore(%s, %d, %d)", board.c_str(), span, collection));
}

void LeaderboardPluginStandIn::requestPlayerCenteredScores(const std::string& board, int span,
                                                           int collection, int count)
{
    record(format("requestPlayerCenteredScores(%s, %d, %d, %d)", board.c_str(), span, collection,
                  count));
}

void LeaderboardPluginStandIn::showLeaderboard(const std::string& name)
{
    record(format("showLeaderboard(%s)", name.c_str()));
}

void LeaderboardPluginStandIn::unlockAchievement(const std::string& name)
{
    record(format("unlockAchievement(%s)", name.c_str()));
}

void LeaderboardPluginStandIn::incrementAchievement(const std::string& name, int steps)
{
    record(format("incrementAchievement(%s, %d)", name.c_str(), steps));
}

void LeaderboardPluginStandIn::showAchievements()
{
    record("showAchievements()");
}

void LeaderboardPluginStandIn::saveGameData(const std::string& name, const unsigned char* bytes,
                                            std::size_t count)
{
    // A null pointer counts as an empty save; the log then shows 0 as well.
    if (bytes == nullptr)
        count = 0;
    // Replaces earlier bytes under the name rather than appending.
    _saved[name].assign(bytes, bytes + count);
    record(format("saveGameData(%s, %zu)", name.c_str(), count));
}

std::vector<unsigned char> LeaderboardPluginStandIn::savedGameData(const std::string& name) const
{
    // A lookup must not create an entry, and an unknown name reads the same as an empty save.
    const auto found = _saved.find(name);
    return found != _saved.end() ? found->second : std::vector<unsigned char>{};
}

void LeaderboardPluginStandIn::fire(std::function<void(LeaderboardPluginListener&)> event)
{
    _events.fire(std::move(event));
}

void LeaderboardPluginStandIn::reset()
{
    _calls.clear();
    _saved.clear();
    _events.reset();
    _signedIn = false;
}
} // namespace engine
