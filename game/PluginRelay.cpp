/*
 * Calls go outward through thin wrappers to the two plug-ins, and events come back through the
 * handlers whose names begin with "on". Those handlers look up the receiver in the game at the
 * moment of each event, so an event that arrives while none is set is dropped. Fetching a score,
 * opening a leaderboard and opening the achievements need a signed-in player; without one they
 * start a sign-in and return, and the request is not kept, so the caller has to ask again.
 * initPlugins must run before events can arrive, and releasePlugins before the relay is destroyed.
 */
#include "game/PluginRelay.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <limits>

#include "engine/platform/LeaderboardPlugin.h"
#include "engine/platform/ReviewPlugin.h"
#include "game/Game.h"
#include "game/GameCenterListener.h"
#include "game/StoreReviewListener.h"

namespace
{
// The player-centred request for the player's own rank.
constexpr int RANK_SPAN = 2;
constexpr int RANK_COLLECTION = 2;
// One entry is asked for, which is why onPlayerCenteredScores accepts an array of exactly one
// element.
constexpr int RANK_COUNT = 1;

// The plug-in's numbers may lie beyond int; those take the nearest int.
int truncatedToInt(double value)
{
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. The cast cuts the fraction: 7.9 gives 7, and 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
} // namespace

PluginRelay::PluginRelay(Game& game, engine::ReviewPlugin& review,
                         engine::LeaderboardPlugin& leaderboard)
    : _game(game), _review(review), _leaderboard(leaderboard)
{
}

void PluginRelay::initPlugins()
{
    _review.init();
    _review.setListener(this);
    _leaderboard.init();
    _leaderboard.setListener(this);
}

void PluginRelay::releasePlugins()
{
    // The plug-ins hold a plain pointer to this relay, and clearing it keeps a late event from
    // reaching a destroyed object.
    _review.setListener(nullptr);
    _leaderboard.setListener(nullptr);
}

void PluginRelay::signInGameCenter()
{
    _game.services().mayPause();
    _leaderboard.signIn();
}

void PluginRelay::signOutGameCenter()
{
    _leaderboard.signOut();
}

bool PluginRelay::isSignedInGameCenter() const
{
    return _leaderboard.isSignedIn();
}

std::string PluginRelay::getGameCenterAccountId() const
{
    return _leaderboard.playerId();
}

std::string PluginRelay::getGameCenterAccountInfo(const std::string& field) const
{
    return _leaderboard.playerField(field);
}

void PluginRelay::submitScore(const std::string& board, std::int64_t score)
{
    _leaderboard.submitScore(board, score);
}

void PluginRelay::postLeaderboardScore(const std::string& board, std::int64_t score)
{
    submitScore(board, score);
}

void PluginRelay::retrieveScore(const std::string& board, int span, int collection)
{
    // Signing in does not resume the request, so the score arrives only after a later call made
    // while signed in.
    if (!_leaderboard.isSignedIn())
    {
        _leaderboard.signIn();
        return;
    }
    _leaderboard.requestScore(board, span, collection);
}

void PluginRelay::getLeaderboardScore(const std::string& board, int span, int collection)
{
    retrieveScore(board, span, collection);
}

void PluginRelay::showLeaderboard(const std::string& board, bool all)
{
    if (!_leaderboard.isSignedIn())
    {
        _leaderboard.signIn();
        return;
    }
    // With all set, the board argument is ignored and an empty name goes to the plug-in.
    _leaderboard.showLeaderboard(all ? std::string() : board);
}

void PluginRelay::unlockAchievement(const std::string& name)
{
    _leaderboard.unlockAchievement(name);
}

void PluginRelay::incrementAchievement(const std::string& name, int steps)
{
    _leaderboard.incrementAchievement(name, steps);
}

void PluginRelay::showAchievements()
{
    if (!_leaderboard.isSignedIn())
    {
        _leaderboard.signIn();
        return;
    }
    _leaderboard.showAchievements();
}

void PluginRelay::retrieveRanking(const std::string& board)
{
    _leaderboard.requestPlayerCenteredScores(board, RANK_SPAN, RANK_COLLECTION, RANK_COUNT);
}

void PluginRelay::getLeaderboardRanking(const std::string& board)
{
    retrieveRanking(board);
}

void PluginRelay::showReview(bool force)
{
    _game.services().mayPause();
    _review.show(force);
}

void PluginRelay::showSignificantEventReview(bool canPromptNow)
{
    _review.userDidSignificantEvent(canPromptNow);
}

void PluginRelay::onRate()
{
    if (_game._storeReviewListener)
        _game._storeReviewListener->onStoreReviewRate();
}

void PluginRelay::onDeclineToRate()
{
    if (_game._storeReviewListener)
        _game._storeReviewListener->onStoreReviewDecline();
}

void PluginRelay::onRemindLater()
{
    // The receiver knows only two answers, so putting the review off is reported as a decline.
    onDeclineToRate();
}

void PluginRelay::onConnectionStatusChanged(int status)
{
    if (_game._gameCenterListener)
        _game._gameCenterListener->onGameCenterConnectionStatusChanged(status);
}

void PluginRelay::onScoreSubmitted(const std::string& board, std::int64_t score, bool bestToday,
                                   bool bestThisWeek, bool bestEver)
{
    if (_game._gameCenterListener)
        _game._gameCenterListener->onGameCenterScoreSubmitted(board, score, bestToday, bestThisWeek,
                                                              bestEver);
}

void PluginRelay::onMyScore(const std::string& board, int span, int collection, std::int64_t score)
{
    if (_game._gameCenterListener)
        _game._gameCenterListener->onGameCenterMyScore(board, span, collection, score);
}

// The span and collection of the reply are ignored, since retrieveRanking asks with one fixed
// pair.
void PluginRelay::onPlayerCenteredScores(const std::string& board, int, int,
                                         const std::string& reply)
{
    rapidjson::Document document;
    document.Parse(reply.c_str(), reply.size());
    // The parse error is tested first, because the document has no usable content after a failed
    // parse. An empty array or one with several entries reports nothing.
    if (document.HasParseError() || !document.IsArray() || document.Size() != 1)
        return;
    const rapidjson::Value& entry = document[0];
    // The member is looked up before it is read, because indexing a missing name is an error in
    // RapidJSON.
    if (!entry.IsObject() || !entry.HasMember("rank") || !entry["rank"].IsNumber())
        return;
    // GetDouble accepts whole and fractional numbers alike, so both 12 and 12.0 give rank 12.
    const int rank = truncatedToInt(entry["rank"].GetDouble());
    // The receiver gets a prefixed key instead of the bare board name: board "abc" is reported as
    // "GameCenter_Rank_abc".
    if (_game._gameCenterListener)
        _game._gameCenterListener->onGameCenterRank("GameCenter_Rank_" + board, rank);
}

void PluginRelay::onIncrementalAchievementUnlocked(const std::string& name)
{
    if (_game._gameCenterListener)
        _game._gameCenterListener->onGameCenterIncrementalAchievementUnlocked(name);
}

void PluginRelay::onIncrementalAchievementStep(const std::string& name, double steps)
{
    // The plug-in reports steps as a double while the receiver gets a whole number, so 2.5 steps
    // arrive as 2.
    if (_game._gameCenterListener)
        _game._gameCenterListener->onGameCenterIncrementalAchievementStep(name,
                                                                          truncatedToInt(steps));
}

void PluginRelay::onAchievementUnlocked(const std::string& name, bool newlyUnlocked)
{
    if (_game._gameCenterListener)
        _game._gameCenterListener->onGameCenterAchievementUnlocked(name, newlyUnlocked);
}
