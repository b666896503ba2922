#pragma once
// The developer test screen of the cross promotion; no game flow opens it.
#include "engine/Component.h"

namespace Skerry {

class CrossPromotion_Sample : public engine::Component {
public:
    void Init();
    // Puts the loaded picture on the raw image of the object named "CrossImg".
    void Sample_Texture();
    void DownloadTEst();
};

} // namespace Skerry
