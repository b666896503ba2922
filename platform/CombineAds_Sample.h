#pragma once
// A developer test screen of the older advert front; no game flow opens it.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Skerry {

class CombineAds_Sample : public engine::Component {
public:
    CombineAds_Sample();

    // Initialises the advert front with its own object.
    void Awake() override;

    void Combine_Video_Show();
    void Combine_Full_Show();
    // Shown, then after 1 s the same kind with enable false.
    void Combine_Band_Show();
    void Combine_Middle_Show();
    void Admob_Band_Show();
    void Admob_Midle_Show();
    void Admob_inti_show();
    void PlaykitAds_Show();
    void Vungle_Show();
    void AdColony_Show();
    void Facebook_Band_Show();
    void Facebook_Middle_Show();
    void FaceBook_inti_Show();
    engine::Routine wait();

private:
    void HideCombineBand();
    void HideCombineMiddle();
    void HideAdmobBand();
    void HideAdmobMiddle();
};

} // namespace Skerry
