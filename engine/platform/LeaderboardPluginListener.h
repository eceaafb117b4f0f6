#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
// Events of the leaderboard and achievement plug-in, delivered on the game
// thread. Every event has an empty default, so a listener overrides only
// what it uses.
class LeaderboardPluginListener
{
public:
    virtual ~LeaderboardPluginListener() = default;

    virtual void onConnectionStatusChanged(int /*status*/) {}
    virtual void onScoreSubmitted(const std::string& /*board*/, std::int64_t /*score*/,
                                  bool /*bestToday*/, bool /*bestThisWeek*/, bool /*bestEver*/)
    {
    }
    virtual void onMyScore(const std::string& /*board*/, int /*span*/, int /*collection*/,
                           std::int64_t /*score*/)
    {
    }
    virtual void onMyScoreError(const std::string& /*board*/, int /*span*/, int /*collection*/,
                                int /*errorCode*/, const std::string& /*error*/)
    {
    }
    // The reply is the plug-in's JSON text.
    virtual void onPlayerCenteredScores(const std::string& /*board*/, int /*span*/,
                                        int /*collection*/, const std::string& /*reply*/)
    {
    }
    virtual void onPlayerCenteredScoresError(const std::string& /*board*/, int /*span*/,
                                             int /*collection*/, int /*errorCode*/,
                                             const std::string& /*error*/)
    {
    }
    virtual void onIncrementalAchievementUnlocked(const std::string& /*name*/) {}
    virtual void onIncrementalAchievementStep(const std::string& /*name*/, double /*steps*/) {}
    virtual void onIncrementalAchievementStepError(const std::string& /*name*/, double /*steps*/,
                                                   int /*errorCode*/, const std::string& /*error*/)
    {
    }
    virtual void onAchievementUnlocked(const std::string& /*name*/, bool /*newlyUnlocked*/) {}
    virtual void onAchievementUnlockError(const std::string& /*name*/, int /*errorCode*/,
                                          const std::string& /*error*/)
    {
    }
    virtual void onAchievementsLoaded(bool /*reloadForced*/, const std::string& /*json*/) {}
    virtual void onSetSteps(const std::string& /*name*/, double /*steps*/) {}
    virtual void onSetStepsError(const std::string& /*name*/, double /*steps*/, int /*errorCode*/,
                                 const std::string& /*error*/)
    {
    }
    virtual void onReveal(const std::string& /*name*/) {}
    virtual void onRevealError(const std::string& /*name*/, int /*errorCode*/,
                               const std::string& /*error*/)
    {
    }
    virtual void onSaveGameData(bool /*success*/, const std::string& /*error*/) {}
    virtual void onLoadGameData(const std::string& /*name*/, const std::vector<char>& /*data*/,
                                const std::string& /*error*/)
    {
    }
};
} // namespace engine
