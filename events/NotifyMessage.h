#pragma once
// The banner for system and master cup messages, held by the overlay
// (Skerry::QX_UiManager::notifyMessage). The events feature fills and shows
// it; so far it is only the component the overlay holds.
#include "engine/Component.h"

class NotifyMessage : public engine::Component {
public:
    // Schedules the master cup banner texts and the local notice of the next
    // cup start; no schedule is shown yet, so nothing is scheduled.
    void CheckMasterCupNotify() {}
};
