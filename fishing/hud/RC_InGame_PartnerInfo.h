#pragma once
// The partner's share of the player's fight abilities and its active-skill
// panel on the fishing page.
//
// At every Cast_ready the page refreshes it (RC_InGame_Ui::SetPartnerSkillInfo):
// the base abilities of all partners (for each type the last listed entry
// wins), the buffs of the selected partner (every passive skill's current
// row, then the first cheer marked selected) and the active skill. Records
// the server should never send (a passive without a current row, a selected
// partner without a skill set) are logged and skipped; the cast goes on.
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "fishing/eInGameStatus.h"
#include "framework/QX_Enum.h"
#include "partners/model/PartnerSkillDesc.h"

namespace engine {
class GameObject;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;
class RC_InGame_PartnerActiveSkill;
class AllBuffListViewController;

class RC_InGame_PartnerInfo : public engine::Component {
public:
    RC_InGame_PartnerInfo() = default;
    RC_InGame_PartnerInfo(const RC_InGame_PartnerInfo& other);

    // ---- set in the layout
    engine::Ref<engine::GameObject> activeSkillInfoObj; // the active-skill panel group
    engine::Ref<RC_InGame_PartnerActiveSkill> activeSkillInfo;
    engine::Ref<AllBuffListViewController> _allBuffListVc;

    // ---- state
    engine::Ref<RC_InGame_Ui> inGame;
    PartnerCommonSkillDesc activeSkill;
    std::array<float, 33> partnerBaseAbility{};
    std::array<float, 33> partnerBuffAbility{};
    engine::Vector3 initPartnerBuffListPos;

    void Init(RC_InGame_Ui& page);
    void SetActive(bool active);
    void SetPartnerSkill();
    void SetBaseAbility();
    void SetBuffAbility();
    float GetBaseAbility(Skerry::QX_Enum::eAbilityType type) const;
    float GetBuffAbility(Skerry::QX_Enum::eAbilityType type) const;
    // Shows or hides the active-skill panel group; sets whether a full bar may fire.
    void SetReadyPartnerActiveSkill(bool active, bool enablePress);
    void SetActivePartnerBuffParent(bool active);
    void SetPartnerBuffImage();
    // The buff list at its first position in Cast_ready, 70 units higher otherwise.
    void SetPartnerBuffListPosition(eInGameStatus status);
    // The tension gauge's fever changed.
    void CheckActiveSkillForFever(float nowFever);
};

} // namespace Rivercast
