#pragma once
// The toast that announces completed missions, held by the overlay
// (Skerry::QX_UiManager::notifyCompleteMissionObj). The missions feature
// opens it with the missions to announce; so far it is only the component
// the overlay holds.
#include "engine/Component.h"

class NotifyCompleteMissionObj : public engine::Component {};
