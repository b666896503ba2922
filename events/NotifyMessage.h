#pragma once
// The banner for system and master cup messages, on the overlay's banner
// object (Skerry::QX_UiManager::notifyMessageRoot). The events feature fills
// and shows it; so far it is only the component on that object.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/screens/QX_UiManager.h"

class NotifyMessage : public engine::Component {
public:
    // The overlay's banner, attached on first use; null when the overlay has
    // no banner object.
    static NotifyMessage* Of(Skerry::QX_UiManager& overlay) {
        engine::GameObject* go = overlay.notifyMessageRoot.get();
        return go ? go->GetOrAddComponent<NotifyMessage>() : nullptr;
    }

    // Schedules the master cup banner texts and the local notice of the next
    // cup start; no schedule is shown yet, so nothing is scheduled.
    void CheckMasterCupNotify() {}
};
