#pragma once
// The partner room's 3D figure view. What others use of it: the broker
// messages to the figure (declared with the partner model, PartnerMessages.h).
#include "framework/QX_Enum.h"
#include "partners/PartnerMessages.h"

namespace Rivercast {

class Partner3DObjectViewController : public PartnerFigureMessages {};

} // namespace Rivercast
