/*
 * Writes the chosen platform's size into the widget's rect transform, if it has one.
 */
#include "framework/screens/QX_PlatformRectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Skerry {

void QX_PlatformRectTransform::Apply(const PlatformInfo& record) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->sizeDelta = record.Size;
}

} // namespace Skerry
