/*
 * Copies the chosen platform record into the canvas scaler beside it, converting sizes to float;
 * without a scaler it does nothing.
 */
#include "framework/screens/PlatformCanvasScaler.h"

#include "engine/GameObject.h"

namespace Skerry {

void PlatformCanvasScaler::Apply(const PlatformScaler& record) {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->referenceResolution = {static_cast<float>(record.Width), static_cast<float>(record.Height)};
    scaler->screenMatchMode = record.MatchMode;
}

} // namespace Skerry
