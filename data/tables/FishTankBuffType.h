#pragma once
// The buff that an open fish tank gives; written in the tank table by member name.
#include <cstdint>

#include "engine/EnumText.h"

enum class FishTankBuffType : std::int32_t {
    None = 0,
    GrowthSpeedIncrease = 1,
    GainCurrencyIncrease = 2,
    SpecialCurrency = 3,
};
RC_ENUM_TEXT(FishTankBuffType, {FishTankBuffType::None, "None"},
             {FishTankBuffType::GrowthSpeedIncrease, "GrowthSpeedIncrease"},
             {FishTankBuffType::GainCurrencyIncrease, "GainCurrencyIncrease"},
             {FishTankBuffType::SpecialCurrency, "SpecialCurrency"});
