#include "fishing/results/FishingResultScreens.h"

#include "fishing/results/Popup_LevelUp.h"

namespace Rivercast {

void FishingResultScreens::Register() { Popup_LevelUp::RegisterTemplate(); }

} // namespace Rivercast
