#pragma once
// Column runs that several tables share, in the order of their ability kinds
// (eAbilityType 1 to 32) or of their five material triples.

// The player's run (levels and items).
#define RC_PLAYER_ABILITY_COLUMNS(C) \
    C(int, Atk) C(int, Str) C(int, CriRate) C(int, CriDmg) C(int, AddDmg) \
    C(int, FeverDmg) C(int, FeverCriRate) C(int, FeverCriDmg) C(int, RareRate) \
    C(int, BigFishRate) C(int, LineLength) C(int, Elasticity) C(int, AddExpIncrease) \
    C(int, AddCoinIncrease) C(int, GrowthTimeDec) C(int, AccuracyRate) \
    C(int, BleedingRateDecResit) C(int, StunRateDecResit) C(int, SlowRateDecResit) \
    C(int, WeakRateDecResit) C(int, BleedingTimeDecResit) C(int, StunTimeDecResit) \
    C(int, SlowTimeDecResit) C(int, WeakTimeDecResit) C(int, FeverGaugeDecResit) \
    C(int, ResurrectionRateDec) C(int, HpRecoveryDec) C(int, NormalFeverIncrease) \
    C(int, HighFeverIncrease) C(int, DamageIncrease) C(int, DragLength) \
    C(int, FinalPinDmgIncrease)

// The run of partner rows, reinforcement and cheers; they name the 26th kind
// differently, and the cheer's last column is a double.
#define RC_PARTNER_ABILITY_COLUMNS(C, Kind26, LastType) \
    C(int, Atk) C(int, Str) C(int, CritRate) C(int, CritDmg) C(int, AddDmg) \
    C(int, FeverDmg) C(int, FeverCritRate) C(int, FeverCritDmg) C(int, RareRate) \
    C(int, BigFishRate) C(int, LineLength) C(int, Elasticity) C(int, AddExpIncrease) \
    C(int, AddCoinIncrease) C(int, GrowthTimeDec) C(int, AccuracyRate) \
    C(int, BleedingRateDecResit) C(int, StunRateDecResit) C(int, SlowRateDecResit) \
    C(int, WeakRateDecResit) C(int, BleedingTimeDecResit) C(int, StunTimeDecResit) \
    C(int, SlowTimeDecResit) C(int, WeakTimeDecResit) C(int, FeverPointDecResit) \
    C(int, Kind26) C(int, ResitenerativePowerDec) C(int, NormalFeverPointIncrease) \
    C(int, HighFeverPointIncrease) C(int, DamageIncrease) C(int, FishDragLength) \
    C(LastType, FinalPinDmgIncrease)

// Five (type, id, count) material triples: Prefix##Material1Type ...
#define RC_MATERIAL_COLUMNS(C, Prefix) \
    C(int, Prefix##Material1Type) C(int, Prefix##Material1Id) C(int, Prefix##Material1Count) \
    C(int, Prefix##Material2Type) C(int, Prefix##Material2Id) C(int, Prefix##Material2Count) \
    C(int, Prefix##Material3Type) C(int, Prefix##Material3Id) C(int, Prefix##Material3Count) \
    C(int, Prefix##Material4Type) C(int, Prefix##Material4Id) C(int, Prefix##Material4Count) \
    C(int, Prefix##Material5Type) C(int, Prefix##Material5Id) C(int, Prefix##Material5Count)
