#pragma once
// The fish model's animation: the animator controller for the fish's kind
// and the states the fight plays by name.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Ref.h"
#include "engine/motion/Animator.h"

namespace Rivercast {

enum class eFishAni : int {
    none = 0,
    f_swim = 1,
    Struggle = 2,
    Landing_Struggle = 3,
    landing_idle = 4,
    f_aqua_touch = 5,
    f_bitten = 6,
};

class RC_FishAni : public engine::Component {
public:
    engine::Ref<engine::Animator> fishAni;
    // Controllers by the Fish row's FishType, from the application object.
    std::vector<std::shared_ptr<const engine::AnimatorController>> fishAniList;

    // Gets or adds the model's animator and takes the application's list.
    void Awake() override;

    // The controller of that kind; a kind missing from the list is looked up
    // in the application's list (made when it has none, InstallControllers),
    // and one missing there too keeps the current one and is reported.
    void SetFishAni(int fishType);
    // Plays the state named like the value.
    void PlayAni(eFishAni ani);
    engine::AnimatorStateInfo GetAnimatorStateInfo() const;

    // The Fish rows' FishType values: 0 common, 1 whale, 2 shark.
    static constexpr int kFishTypeCount = 3;
    // Gives the application object its controllers by fish type ("Fish_<type>",
    // a state per eFishAni, the int parameter "FishAni"), for every scene that
    // shows fish: the fight's build, and SetFishAni when the application has
    // none yet. Without an application object nothing.
    static void InstallControllers();
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eFishAni, {Rivercast::eFishAni::none, "none"}, {Rivercast::eFishAni::f_swim, "f_swim"},
    {Rivercast::eFishAni::Struggle, "Struggle"}, {Rivercast::eFishAni::Landing_Struggle, "Landing_Struggle"},
    {Rivercast::eFishAni::landing_idle, "landing_idle"}, {Rivercast::eFishAni::f_aqua_touch, "f_aqua_touch"},
    {Rivercast::eFishAni::f_bitten, "f_bitten"});
