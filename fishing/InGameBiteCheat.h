#pragma once
// The developer bite, beside the page's own operations
// (fishing/RC_InGame_UiCast.cpp): the developer bite popup's answer is
// applied to the page at once (player, bite and server time; no coupon,
// retry or radar rates) and the bite timer waits for the cast to reach
// Bite_ready, which then asks the server nothing.
#include "protocol/services/AccountLobbyServices.h"

namespace Rivercast {

class RC_InGame_Ui;

// The developer bite popup's answer, published on the default message
// broker; the fishing page takes it while it is shown.
struct BiteCheatMessage {
    Service::CheatBitingFishService::ResponseContext ResponseContext;
};

void OnMessageBiteCheat(RC_InGame_Ui& page, const Service::CheatBitingFishService::ResponseContext& res);

} // namespace Rivercast
