#pragma once

#include <cstdint>
#include <string>

// Receives the leaderboard and achievement plug-in's events; every operation
// has an empty default, so a receiver overrides only what it uses.
class GameCenterListener
{
public:
    virtual void onGameCenterConnectionStatusChanged(int /*status*/) {}
    virtual void onGameCenterScoreSubmitted(const std::string& /*board*/, std::int64_t /*score*/,
                                            bool /*bestToday*/, bool /*bestThisWeek*/,
                                            bool /*bestEver*/)
    {
    }
    virtual void onGameCenterMyScore(const std::string& /*board*/, int /*span*/, int /*collection*/,
                                     std::int64_t /*score*/)
    {
    }
    virtual void onGameCenterMyScoreError(const std::string& /*board*/) {}
    virtual void onGameCenterPlayerCenteredScores(const std::string& /*board*/) {}
    virtual void onGameCenterPlayerCenteredScoresError(const std::string& /*board*/) {}
    virtual void onGameCenterRank(const std::string& /*key*/, int /*rank*/) {}
    virtual void onGameCenterAchievementsLoaded() {}
    virtual void onGameCenterIncrementalAchievementUnlocked(const std::string& /*name*/) {}
    virtual void onGameCenterIncrementalAchievementStep(const std::string& /*name*/, int /*steps*/)
    {
    }
    virtual void onGameCenterAchievementUnlockError(const std::string& /*name*/) {}
    virtual void onGameCenterAchievementUnlocked(const std::string& /*name*/,
                                                 bool /*newlyUnlocked*/)
    {
    }

protected:
    ~GameCenterListener() = default;
};
