#pragma once
// The partner room's 3D figure view. What others use of it: the broker
// message that asks a partner figure to play an animation.
#include "framework/QX_Enum.h"

namespace Rivercast {

class Partner3DObjectViewController {
public:
    struct ChangeAnimationMessage {
        Skerry::QX_Enum::eNpcAniValue AniValue{};
    };
};

} // namespace Rivercast
