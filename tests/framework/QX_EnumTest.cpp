/*
 * Pins the spelling and numbers of the enumerations in QX_Enum and the constants tied to them, so
 * that renaming or renumbering a checked member fails a test. The text tests go through EnumName
 * and ParseEnum, while the value tests cast members to int and compare them with fixed numbers or
 * with QX_Define. The last test overwrites static values and then resets them, so it leaves the
 * defaults behind.
 */
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"

#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <string>

using Skerry::QX_Define;
using Skerry::QX_Enum;

namespace {

TEST(QX_EnumText, MemberNamesKeepCaseAndUnderscores) {
    EXPECT_EQ(engine::EnumName(QX_Enum::eNetworkMode::Only_Server), "Only_Server");
    EXPECT_EQ(engine::EnumName(QX_Enum::eGlobal::URC_MIN_DISTANCE), "URC_MIN_DISTANCE");
    EXPECT_EQ(engine::EnumName(QX_Enum::eGameScene::Lobby), "Lobby");
    EXPECT_EQ(engine::EnumName(QX_Enum::eSound::FX_UI_Pop_Open), "FX_UI_Pop_Open");
    EXPECT_EQ(engine::EnumName(QX_Enum::ePartnerUiState::NomalView), "NomalView");
    EXPECT_EQ(engine::ParseEnum<QX_Enum::eSound>("BusEffect"), QX_Enum::eSound::BusEffect);
    // Matching is case-sensitive, and text that names no member gives nullopt instead of some
    // fallback member.
    EXPECT_EQ(engine::ParseEnum<QX_Enum::eSound>("buseffect"), std::nullopt);
}

TEST(QX_EnumText, ValueWithoutMemberPrintsAsNumber) {
    EXPECT_EQ(engine::EnumName(static_cast<QX_Enum::eItemType>(15)), "15");
}

TEST(QX_EnumValues, AliasedPartSlotsShareValues) {
    // Two names share one number here, so a switch cannot have separate cases for Body and Hand.
    EXPECT_EQ(static_cast<int>(QX_Enum::ePartsType::Body), static_cast<int>(QX_Enum::ePartsType::Hand));
    EXPECT_EQ(static_cast<int>(QX_Enum::ePartsType::MAX), static_cast<int>(QX_Enum::ePartsType::Rod));
}

TEST(QX_EnumValues, ItemTypeRangesHaveGaps) {
    for (int v = 12; v <= 30; ++v) {
        // 12 to 20 and 22 to 30 must have no member; 21 is left out of that check.
        if (v == 21) continue;
        EXPECT_EQ(engine::EnumName(static_cast<QX_Enum::eItemType>(v)), std::to_string(v)) << v;
    }
    EXPECT_EQ(static_cast<int>(QX_Enum::eItemType::Partner_Body), QX_Define::MIN_PARTNER_ITEM_TYPE);
}

TEST(QX_EnumValues, CountsAndEndMarkers) {
    EXPECT_EQ(static_cast<int>(QX_Enum::eAbilityType::Max), 33);
    EXPECT_EQ(static_cast<int>(QX_Enum::eFishAbilityType::Max), 30);
    EXPECT_EQ(static_cast<int>(QX_Enum::eGlobal::MAX), 58);
    EXPECT_EQ(static_cast<int>(QX_Enum::eSound::MAX), 117);
    EXPECT_EQ(static_cast<int>(QX_Enum::eLanguage::MAX), 8);
    // Each table has one entry more than its MAX value, 58 + 1 and 117 + 1, so table and
    // enumeration have to grow together.
    EXPECT_EQ(std::size(engine::EnumText<QX_Enum::eGlobal>::entries), 59u);
    EXPECT_EQ(std::size(engine::EnumText<QX_Enum::eSound>::entries), 118u);
    EXPECT_EQ(static_cast<int>(QX_Enum::eConsumeItem::Exp), 6601);
    EXPECT_EQ(static_cast<int>(QX_Enum::eAccessoriesBone::DM_Hair_Root), 101);
}

TEST(QX_DefineValues, LanguagesFollowTheLanguageEnumeration) {
    // The sizes are asserted first because the lookups below index the arrays with enumeration
    // values.
    ASSERT_EQ(QX_Define::aLanguage.size(), static_cast<size_t>(QX_Enum::eLanguage::MAX));
    ASSERT_EQ(QX_Define::aLanguageName.size(), static_cast<size_t>(QX_Enum::eLanguage::MAX));
    EXPECT_EQ(QX_Define::aLanguage[static_cast<int>(QX_Enum::eLanguage::Korean)], "Korean");
    EXPECT_EQ(QX_Define::aLanguage[static_cast<int>(QX_Enum::eLanguage::Chinese_Simplified)], "Chinese (Simplified)");
    EXPECT_EQ(QX_Define::aLanguageName[0], "한국어");
}

TEST(QX_DefineValues, TableFilledValuesStartEmptyAndAreRenewedByTheStaticsReset) {
    // Both get values other than their defaults first, so the checks after ResetAll prove a real
    // renewal.
    QX_Define::HOOK_CHARGE_TIME = 300;
    QX_Define::ADD_INVENTORY_SLOT_COUNT = std::vector<int>{5, 10};
    engine::Statics::ResetAll();
    EXPECT_EQ(QX_Define::HOOK_CHARGE_TIME, 0);
    EXPECT_FALSE(QX_Define::ADD_INVENTORY_SLOT_COUNT.has_value());
    EXPECT_EQ(QX_Define::aPlatformAcievementID.size(), 28u);
    EXPECT_EQ(QX_Define::aPlatformAcievementID[0], "none");
    EXPECT_EQ(QX_Define::NOTIFICATION_SAVE_KEY, "NOTIFICATION_CHECK");
}

} // namespace
