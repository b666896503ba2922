#pragma once
// Half a centimetre of finger travel before a press becomes a drag: at
// creation the event system's drag threshold becomes the screen's dots per
// inch x 0.5 / 2.54, in whole pixels (0 when the device reports no density).
#include "engine/Component.h"

namespace Skerry {

class DragSensitivity : public engine::Component {
public:
    void Awake() override;
};

} // namespace Skerry
