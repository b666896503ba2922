/*
 * Guest sign-in sets the flag here and leaves storing the id to PlatformService.
 */
#include "platform/PlaykitEditorService.h"

#include "platform/PlatformService.h"

namespace Skerry {

void PlaykitEditorService::LoginGuest(const std::string& uid) {
    _isGuestUser = true;
    PlatformService::Instance()->SetNewUID(uid);
}

} // namespace Skerry
