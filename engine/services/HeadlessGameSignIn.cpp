#include "engine/services/HeadlessGameSignIn.h"

#include <algorithm>

namespace engine {

void HeadlessGameSignIn::Authenticate(std::function<void(bool, const std::string&)> callback) {
    ++signInRequests_;
    auto s = signInScript_.Next();
    if (s.outcome == SignInScript::Outcome::Hold) {
        heldSignIns_.push_back(std::move(callback));
        return;
    }
    const bool ok = s.outcome == SignInScript::Outcome::Succeed;
    callbacks_.Post([this, ok, message = s.message, callback = std::move(callback)] {
        signedIn_ = ok;
        if (callback) callback(ok, message);
    });
}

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
        best = std::max(best, std::clamp(progress, 0.0, 100.0));
    }
    Answer(std::move(callback), signedIn_);
}

void HeadlessGameSignIn::IncrementAchievement(const std::string& id, int steps, Done callback) {
    if (signedIn_) steps_[id] += steps;
    Answer(std::move(callback), signedIn_);
}

void HeadlessGameSignIn::ReportScore(std::int64_t score, const std::string& leaderboardId, Done callback) {
    if (signedIn_) scores_.push_back({score, leaderboardId});
    Answer(std::move(callback), signedIn_);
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
    Answer(std::move(callback), ok);
}

} // namespace engine
