/*
 * Numbers the attachment places and gives each its text, with the member list and the text list
 * running in the same order.
 */
#pragma once
// Where a partner accessory attaches to the partner's model.
#include <cstdint>

#include "engine/EnumText.h"

// The prefix of a name groups the places: Head, Top, Arm and Hair.
enum class PartnerPartsType : std::int32_t {
    None = 0,
    HeadTop = 1,
    TopLeftShoulder = 2,
    TopRightShoulder = 3,
    TopBreast = 4,
    TopNeckUpper = 5,
    TopHip = 6,
    // Odd and even do not tell left from right in this run: 7 is the left arm and 8 the right, but
    // the ring fingers are 10 and 12.
    ArmLeftArm = 7,
    ArmRightArm = 8,
    ArmLeftWrist = 9,
    ArmLeftRingFinger = 10,
    ArmRightWrist = 11,
    ArmRightRingFinger = 12,
    ArmLeftForeFinger = 13,
    ArmRightForeFinger = 14,
    ArmLeftHand = 15,
    ArmRightHand = 16,
    // Stands apart from the rest: 17 to 100 have no member, so code that loops over the values or
    // sizes an array by them cannot assume a dense range.
    HairRoot = 101,
};
// A new place needs an entry here as well as in the enum.
RC_ENUM_TEXT(PartnerPartsType,
             {PartnerPartsType::None, "None"},
             {PartnerPartsType::HeadTop, "HeadTop"},
             {PartnerPartsType::TopLeftShoulder, "TopLeftShoulder"},
             {PartnerPartsType::TopRightShoulder, "TopRightShoulder"},
             {PartnerPartsType::TopBreast, "TopBreast"},
             {PartnerPartsType::TopNeckUpper, "TopNeckUpper"},
             {PartnerPartsType::TopHip, "TopHip"},
             {PartnerPartsType::ArmLeftArm, "ArmLeftArm"},
             {PartnerPartsType::ArmRightArm, "ArmRightArm"},
             {PartnerPartsType::ArmLeftWrist, "ArmLeftWrist"},
             {PartnerPartsType::ArmLeftRingFinger, "ArmLeftRingFinger"},
             {PartnerPartsType::ArmRightWrist, "ArmRightWrist"},
             {PartnerPartsType::ArmRightRingFinger, "ArmRightRingFinger"},
             {PartnerPartsType::ArmLeftForeFinger, "ArmLeftForeFinger"},
             {PartnerPartsType::ArmRightForeFinger, "ArmRightForeFinger"},
             {PartnerPartsType::ArmLeftHand, "ArmLeftHand"},
             {PartnerPartsType::ArmRightHand, "ArmRightHand"},
             {PartnerPartsType::HairRoot, "HairRoot"});
