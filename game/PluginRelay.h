#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/LeaderboardPluginListener.h"
#include "engine/platform/ReviewPluginListener.h"

namespace engine
{
class LeaderboardPlugin;
class ReviewPlugin;
} // namespace engine

class Game;

// The game's side of the leaderboard and store-review plug-ins: the listener
// of both, forwarding their events to the game's receivers when set, and the
// wrappers that sign the player in first and mark the leave before anything
// sends the user out of the app. The plug-ins outlive it.
class PluginRelay final : public engine::ReviewPluginListener,
                          public engine::LeaderboardPluginListener
{
public:
    PluginRelay(Game& game, engine::ReviewPlugin& review, engine::LeaderboardPlugin& leaderboard);

    // Initialises both plug-ins with this relay as their listener.
    void initPlugins();
    // Leaves both plug-ins without a listener, before the relay goes.
    void releasePlugins();

    void signInGameCenter();
    void signOutGameCenter();
    [[nodiscard]] bool isSignedInGameCenter() const;
    [[nodiscard]] std::string getGameCenterAccountId() const;
    [[nodiscard]] std::string getGameCenterAccountInfo(const std::string& field) const;
    void submitScore(const std::string& board, std::int64_t score);
    void postLeaderboardScore(const std::string& board, std::int64_t score);
    void retrieveScore(const std::string& board, int span, int collection);
    void getLeaderboardScore(const std::string& board, int span, int collection);
    void showLeaderboard(const std::string& board, bool all);
    void unlockAchievement(const std::string& name);
    void incrementAchievement(const std::string& name, int steps);
    void showAchievements();
    void retrieveRanking(const std::string& board);
    void getLeaderboardRanking(const std::string& board);
    void showReview(bool force);
    void showSignificantEventReview(bool canPromptNow);

    void onRate() override;
    void onDeclineToRate() override;
    void onRemindLater() override;

    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(const std::string& board, std::int64_t score, bool bestToday,
                          bool bestThisWeek, bool bestEver) override;
    void onMyScore(const std::string& board, int span, int collection, std::int64_t score) override;
    // A reply of one object with a "rank" number reports that rank.
    void onPlayerCenteredScores(const std::string& board, int span, int collection,
                                const std::string& reply) override;
    void onIncrementalAchievementUnlocked(const std::string& name) override;
    void onIncrementalAchievementStep(const std::string& name, double steps) override;
    void onAchievementUnlocked(const std::string& name, bool newlyUnlocked) override;

private:
    Game& _game;
    engine::ReviewPlugin& _review;
    engine::LeaderboardPlugin& _leaderboard;
};
