#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/LeaderboardPlugin.h"
#include "engine/platform/LeaderboardPluginListener.h"
#include "engine/platform/PluginEvents.h"

namespace engine
{
// The desktop's leaderboard plug-in: no service behind it. It records every
// call in order, answers "not signed in", and lets tests fire events, which
// reach the listener on the game thread. Game thread only.
class LeaderboardPluginStandIn final : public LeaderboardPlugin
{
public:
    static LeaderboardPluginStandIn& instance();

    void init() override;
    void setListener(LeaderboardPluginListener* listener) override;
    void signIn() override;
    void signOut() override;
    [[nodiscard]] bool isSignedIn() const override;
    [[nodiscard]] std::string playerId() const override;
    [[nodiscard]] std::string playerField(const std::string& name) const override;
    void submitScore(const std::string& board, std::int64_t score) override;
    void requestScore(const std::string& board, int span, int collection) override;
    void requestPlayerCenteredScores(const std::string& board, int span, int collection,
                                     int count) override;
    void showLeaderboard(const std::string& name) override;
    void unlockAchievement(const std::string& name) override;
    void incrementAchievement(const std::string& name, int steps) override;
    void showAchievements() override;
    void saveGameData(const std::string& name, const unsigned char* bytes,
                      std::size_t count) override;

    // Test hooks. Calls read as "name(argument, …)", in call order.
    [[nodiscard]] const std::vector<std::string>& calls() const
    {
        return _calls;
    }
    // The bytes of the last save under the name, empty when none.
    [[nodiscard]] std::vector<unsigned char> savedGameData(const std::string& name) const;
    void setSignedIn(bool signedIn)
    {
        _signedIn = signedIn;
    }
    // Runs event on the listener of that moment at the next step b.
    void fire(std::function<void(LeaderboardPluginListener& listener)> event);
    // Forgets calls, saves, listener and sign-in.
    void reset();

private:
    LeaderboardPluginStandIn() = default;
    void record(std::string call);

    std::vector<std::string> _calls;
    std::map<std::string, std::vector<unsigned char>> _saved;
    PluginEvents<LeaderboardPluginListener> _events;
    bool _signedIn = false;
};
} // namespace engine
