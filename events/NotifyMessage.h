#pragma once
// The banner for system and master cup messages, held by the overlay
// (Skerry::QX_UiManager::notifyMessage). The events feature fills and shows
// it; so far it is only the component the overlay holds.
#include "engine/Component.h"

class NotifyMessage : public engine::Component {};
