#pragma once
// The layout of the fight's gauges on the fishing page: the tension gauge
// (bar, zone marks, damage lines, final-pin bar, band marks and result labels,
// combo and stack displays, the combo counter and the touch effect) and the
// fish panel. The page's template adds both nodes; each wires its component's
// fields to its own children once the tree is built.
#include "engine/ui/ViewNode.h"

namespace Rivercast {

class RC_InGame_Ui;

// "TensionGauge": an RC_InGameTension with everything it draws, and the combo
// counter "HighComboEffect" beside it.
engine::ViewNode TensionGaugeNode();
// "FishInfo": an RC_InGame_FishInfo with its sections and readouts.
engine::ViewNode FishInfoNode();
// The page's fields for those widgets, found under the page.
void BindFightHud(RC_InGame_Ui& page);

} // namespace Rivercast
