#pragma once
// The partners' ability lines and the profiles of the change popup.
#include "framework/QX_Enum.h"
#include "partners/model/PartnerSkillDesc.h"

#include <cstdint>
#include <memory>
#include <string>

enum class PartnerStatusFilter : std::int32_t {
    SelectedPartner = 0,
    AllPartner = 1,
};

struct PartnerStatusInfo {
    Skerry::QX_Enum::eAbilityType Type = Skerry::QX_Enum::eAbilityType::None;
    std::string Name;
    float Value = 0;
    float ExtraValue = 0; // the costume share, or the selected partner's share
};

struct PartnerProfileDesc {
    int PartnerIndex = 0;
    bool Selected = false;
    std::shared_ptr<PartnerSkillDesc> Skill;
    int PartnerLevel = 0;
    std::string PartnerNickName;
};
