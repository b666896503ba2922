/*
 * Restores the guest flag from the encrypted store on the first start, and answers the leaderboard
 * and cloud-save operations with an exception, so the callbacks given to them never run.
 */
#include "platform/AppleGameCenterService.h"

#include "framework/EncryptedPlayerPrefs.h"

#include <stdexcept>

namespace Skerry {

namespace {
// Never returns, so callers need no code after it. LoadGameData, for example, gives
// "AppleGameCenterService.LoadGameData is not implemented".
[[noreturn]] void NotImplemented(const char* operation) {
    throw std::logic_error(std::string("AppleGameCenterService.") + operation + " is not implemented");
}
} // namespace

void AppleGameCenterService::Initialize() {
    if (_isInited) return;
    _isInited = true;
    // A store without the key reads as false, so a first run does not start as a guest.
    _isGuestUser = EncryptedPlayerPrefs::GetBool(KEY_GUEST_LOGIN, false);
}

void AppleGameCenterService::ShowLeaderboardUi(const std::string&) { NotImplemented("ShowLeaderboardUi"); }

void AppleGameCenterService::SavedGameData(const std::vector<std::uint8_t>&, std::function<void(bool)>) {
    NotImplemented("SavedGameData");
}

void AppleGameCenterService::LoadGameData(std::function<void(bool, const std::vector<std::uint8_t>&)>) {
    NotImplemented("LoadGameData");
}

void AppleGameCenterService::DeleteGameData(std::function<void(bool)>) { NotImplemented("DeleteGameData"); }

} // namespace Skerry
