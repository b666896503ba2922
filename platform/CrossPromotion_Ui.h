#pragma once
// The promotion panel's behaviour: the picture of the promoted game over the
// whole screen, a link to its store page, and a close that removes the
// panel. The lobby makes the panel only when a picture has been loaded.
#include "engine/Component.h"

namespace Skerry {

class CrossPromotion_Ui : public engine::Component {
public:
    // Each time the panel is shown, its first image (this object or below,
    // active ones) takes the size of the overlay's root.
    void OnEnable() override;
    // On Android the held back key closes the panel.
    void Update() override;

    // Destroys the panel's own object.
    void Button_CloseObj();
    // Opens the promoted game's store page, then closes the panel.
    void Button_FreeDownLoadLink();
};

} // namespace Skerry
