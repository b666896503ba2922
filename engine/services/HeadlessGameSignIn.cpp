/*
 * Answers sign-in, score and saved-game requests from memory, sending results through
 * callbacks_.Post and skipping empty callbacks. Authenticate and FinishHeldSignIn change signedIn_
 * inside the posted step, while SignOut clears it at once. The other requests with a callback read
 * signedIn_ when they are made; if it is false they answer with failure and leave the stored data
 * alone. Scores flow from ReportScore and AddBoardScore into boards_, which Ranked sorts and Page
 * cuts into pages.
 */
#include "engine/services/HeadlessGameSignIn.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

void HeadlessGameSignIn::Authenticate(std::function<void(bool, const std::string&)> callback) {
    ++signInRequests_;
    auto s = signInScript_.Next();
    // A held sign-in posts nothing and leaves signedIn_ as it is until FinishHeldSignIn answers
    // it.
    if (s.outcome == SignInScript::Outcome::Hold) {
        heldSignIns_.push_back(std::move(callback));
        return;
    }
    const bool ok = s.outcome == SignInScript::Outcome::Succeed;
    callbacks_.Post([this, ok, message = s.message, callback = std::move(callback)] {
        // Set before the callback runs, so that IsAuthenticated and LocalUser already agree with
        // the result there. A failed attempt also ends an earlier sign-in.
        signedIn_ = ok;
        if (callback) callback(ok, message);
    });
}

// Answers the oldest held sign-in and takes it off the list first, so each is answered once; false
// means none was held.
bool HeadlessGameSignIn::FinishHeldSignIn(bool ok, const std::string& message) {
    if (heldSignIns_.empty()) return false;
    auto callback = std::move(heldSignIns_.front());
    heldSignIns_.erase(heldSignIns_.begin());
    callbacks_.Post([this, ok, message, callback = std::move(callback)] {
        signedIn_ = ok;
        if (callback) callback(ok, message);
    });
    return true;
}

void HeadlessGameSignIn::SignOut() {
    ++signOuts_;
    signedIn_ = false;
}

void HeadlessGameSignIn::Answer(Done callback, bool ok) {
    callbacks_.Post([ok, callback = std::move(callback)] {
        if (callback) callback(ok);
    });
}

void HeadlessGameSignIn::ReportAchievementProgress(const std::string& id, double progress, Done callback) {
    if (signedIn_) {
        auto& best = achievements_[id];
        // Progress never goes down: 40 and then 25 keeps 40, and 150 is stored as 100. A new id
        // starts at 0.
        best = std::max(best, std::clamp(progress, 0.0, 100.0));
    }
    Answer(std::move(callback), signedIn_);
}

void HeadlessGameSignIn::IncrementAchievement(const std::string& id, int steps, Done callback) {
    // Steps add up per id, 3 and then 2 giving 5, and do not touch the percentages in
    // achievements_.
    if (signedIn_) steps_[id] += steps;
    Answer(std::move(callback), signedIn_);
}

void HeadlessGameSignIn::ReportScore(std::int64_t score, const std::string& leaderboardId, Done callback) {
    if (signedIn_) {
        // scores_ keeps each accepted report, even one below the player's best; the board keeps
        // only the best.
        scores_.push_back({score, leaderboardId});
        AddBoardScore(leaderboardId, user_.id, score);
    }
    Answer(std::move(callback), signedIn_);
}

void HeadlessGameSignIn::AddBoardScore(const std::string& leaderboardId, const std::string& playerId,
                                       std::int64_t value) {
    auto& best = boards_[leaderboardId];
    auto it = best.find(playerId);
    // A missing player is tested for separately, so that a first score of zero or below is stored
    // too.
    if (it == best.end() || it->second < value) best[playerId] = value;
}

std::vector<LeaderboardScore> HeadlessGameSignIn::Ranked(const std::string& leaderboardId) const {
    std::vector<LeaderboardScore> rows;
    if (auto board = boards_.find(leaderboardId); board != boards_.end())
        for (const auto& [player, value] : board->second) rows.push_back({player, value, 0});
    // The map yields players in id order and the sort is stable, so ties stay in id order. They
    // still get different ranks: two players tied at the top get 1 and 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
    return rows;
}

LeaderboardScorePage HeadlessGameSignIn::Page(const std::string& leaderboardId, int offset, int rowCount) const {
    const auto rows = Ranked(leaderboardId);
    LeaderboardScorePage page{leaderboardId, {}, ""};
    const int count = static_cast<int>(rows.size());
    const int end = std::min(count, offset + std::max(rowCount, 0));
    for (int i = std::max(offset, 0); i < end; ++i) page.scores.push_back(rows[static_cast<std::size_t>(i)]);
    // The token holds the next row and the board. With 5 rows, offset 2 and rowCount 2, the page
    // has rows 2 and 3 and the token starts with "4:"; the page after it reaches the end and has
    // an empty token.
    if (end < count) page.nextPageToken = std::to_string(end) + ":" + leaderboardId;
    return page;
}

void HeadlessGameSignIn::AnswerScores(ScoresLoaded callback, bool ok, LeaderboardScorePage page) {
    callbacks_.Post([ok, page = std::move(page), callback = std::move(callback)] {
        if (callback) callback(ok, page);
    });
}

void HeadlessGameSignIn::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                    LeaderboardCollection, LeaderboardTimeSpan, ScoresLoaded callback) {
    if (!signedIn_) return AnswerScores(std::move(callback), false, {leaderboardId, {}, ""});
    int offset = 0;
    // The page is the one of a fixed grid that contains the player: row 7 with rowCount 5 gives
    // offset 5. A player without a score gets the top page. The rowCount test also prevents a
    // division by zero.
    if (start == LeaderboardStart::PlayerCentered && rowCount > 0) {
        const auto rows = Ranked(leaderboardId);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].playerId == user_.id) offset = static_cast<int>(i) / rowCount * rowCount;
    }
    AnswerScores(std::move(callback), true, Page(leaderboardId, offset, rowCount));
}

void HeadlessGameSignIn::LoadMoreScores(const std::string& nextPageToken, int rowCount, ScoresLoaded callback) {
    const auto colon = nextPageToken.find(':');
    // An offset of -1 marks a token that cannot be read: one with no colon, or with no usable
    // number before it. Only the first colon splits, so a board id may contain colons.
    int offset = -1;
    if (colon != std::string::npos) {
        try {
            offset = std::stoi(nextPageToken.substr(0, colon));
        } catch (const std::exception&) {
            offset = -1;
        }
    }
    if (!signedIn_ || offset < 0) return AnswerScores(std::move(callback), false, {});
    AnswerScores(std::move(callback), true, Page(nextPageToken.substr(colon + 1), offset, rowCount));
}

void HeadlessGameSignIn::LoadPlayerStats(std::function<void(bool, std::optional<int>)> callback) {
    const bool ok = signedIn_;
    // Taken now rather than in the posted step, so later script changes or a sign-out do not alter
    // this answer.
    const auto days = ok ? daysSinceLastPlayed_ : std::nullopt;
    callbacks_.Post([ok, days, callback = std::move(callback)] {
        if (callback) callback(ok, days);
    });
}

void HeadlessGameSignIn::LoadFriends(std::function<void(bool, const std::vector<GameSignInFriend>&)> callback) {
    const bool ok = signedIn_;
    auto friends = ok ? friends_ : std::vector<GameSignInFriend>{};
    callbacks_.Post([ok, friends, callback = std::move(callback)] {
        if (callback) callback(ok, friends);
    });
}

void HeadlessGameSignIn::WriteSavedGame(const std::string& name, const std::vector<std::uint8_t>& data,
                                        Done callback) {
    // Next comes first in the condition so that a call made while signed out still uses up its
    // script entry.
    const bool ok = savedGameScript_.Next() && signedIn_;
    if (ok) saved_[name] = data;
    Answer(std::move(callback), ok);
}

void HeadlessGameSignIn::ReadSavedGame(const std::string& name,
                                       std::function<void(bool, const std::vector<std::uint8_t>&)> callback) {
    const bool ok = savedGameScript_.Next() && signedIn_;
    std::vector<std::uint8_t> data;
    if (ok) {
        // Opening a slot that was never written gives an empty one.
        if (auto it = saved_.find(name); it != saved_.end()) data = it->second;
    }
    callbacks_.Post([ok, data, callback = std::move(callback)] {
        if (callback) callback(ok, data);
    });
}

void HeadlessGameSignIn::DeleteSavedGame(const std::string& name, Done callback) {
    const bool ok = savedGameScript_.Next() && signedIn_;
    if (ok) saved_.erase(name);
    // Deleting a name that was never saved also succeeds.
    Answer(std::move(callback), ok);
}

} // namespace engine
