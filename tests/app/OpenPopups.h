#pragma once
// What the app scenario tests ask of the open screens.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/screens/BasePopup.h"

namespace app_test {

// The open message popup whose text (or centred text) holds `part`.
inline Skerry::MessagePopupBase* OpenMessagePopup(const std::string& part) {
    for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>()) {
        if (!popup->gameObject().activeInHierarchy()) continue;
        const std::string a = popup->textInfo ? popup->textInfo->text : "";
        const std::string b = popup->textInfoCenter ? popup->textInfoCenter->text : "";
        if (a.find(part) != std::string::npos || b.find(part) != std::string::npos) return popup;
    }
    return nullptr;
}

} // namespace app_test
