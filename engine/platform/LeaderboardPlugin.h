#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine
{
class LeaderboardPluginListener;

// The leaderboard and achievement plug-in as the game calls it. Events come
// back to the listener on the game thread. Game thread only.
class LeaderboardPlugin
{
public:
    virtual ~LeaderboardPlugin() = default;

    virtual void init() = 0;
    // Not owned; null clears it.
    virtual void setListener(LeaderboardPluginListener* listener) = 0;
    virtual void signIn() = 0; // with the plug-in's own user interface
    virtual void signOut() = 0;
    [[nodiscard]] virtual bool isSignedIn() const = 0;
    [[nodiscard]] virtual std::string playerId() const = 0;
    [[nodiscard]] virtual std::string playerField(const std::string& name) const = 0;

    virtual void submitScore(const std::string& board, std::int64_t score) = 0;
    virtual void requestScore(const std::string& board, int span, int collection) = 0;
    virtual void requestPlayerCenteredScores(const std::string& board, int span, int collection,
                                             int count) = 0;
    // "" shows every leaderboard.
    virtual void showLeaderboard(const std::string& name) = 0;

    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void incrementAchievement(const std::string& name, int steps) = 0;
    virtual void showAchievements() = 0;

    // The bytes are copied.
    virtual void saveGameData(const std::string& name, const unsigned char* bytes,
                              std::size_t count) = 0;
};
} // namespace engine
