// The skill screens' texts on fixture texts: the ability lines, a skill
// level's effect by its level row's text, a buff's effect kind by kind, and
// a material's count against its need.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/LocalizationStore.h"
#include "partners/skills/PartnerSkillTexts.h"
#include "testing/FramePump.h"

namespace {

using PartnerSkillTexts::AbilityLines;
using PartnerSkillTexts::BuffAbilitiesToString;
using PartnerSkillTexts::MaterialCountText;
using PartnerSkillTexts::SkillAbilitiesToString;

// SetUp fills the shared localization store with short English texts whose numbered places show
// which value landed where. The tests then call the text functions directly and compare whole
// strings, so a wrong key, a wrong order of values or a stray line break all fail.
class PartnerSkillTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LocalizationStore::SetCurrentLanguage("English");
        const std::vector<std::pair<std::string, std::string>> texts = {
            {"AbilityName/AbilityName_1", "Attack"},
            {"AbilityName/AbilityName_3", "Critical rate"},
            {"StatusEffect/StatusEffect_52", "Bleed"},
            {"StatusEffect/StatusEffectDesc_52", "loses strength"},
            {"StatusEffect/StatusEffect_53", "Stun"},
            {"StatusEffect/StatusEffectDesc_53", "cannot move"},
            {"StatusEffect/StatusEffect_54", "Slow"},
            {"StatusEffect/StatusEffectDesc_54", "moves slower"},
            {"Partner/Partner_ActiveSkill_NoneStatusEffect_301", "Deals {0} damage"},
            {"Partner/Partner_ActiveSkill_SingleStatusEffect_302", "Deals {0} damage and {1} ({2})"},
            {"Partner/Partner_ActiveSkill_DoubleStatusEffect_303", "Deals {0} damage, {1} ({2}) and {3} ({4})"},
            {"Partner/Partner_AutoSkill_NoneStatusEffect_501", "Every {0}-{1} s: {2} damage"},
            {"Partner/Partner_AutoSkill_SingleStatusEffect_502", "Every {0}-{1} s: {2} damage, {3} ({4})"},
            {"Partner/Partner_AutoSkill_DoubleStatusEffect_503", "Every {0}-{1} s: {2} damage, {3} ({4}), {5} ({6})"},
        };
        for (const auto& [key, text] : texts) engine::LocalizationStore::SetTranslation("English", key, text);
        // These are the key endings of the active skill's buff kinds, in the order of their index
        // from 1: damage_inc_per belongs to Abilities[1] and Max to Abilities[7]. The last ending,
        // 8, is the bare index, used for a kind beyond the named ones.
        const char* active[] = {"damage_inc_per",   "statuseffect_damage_inc",  "statuseffect_damage_ratio_inc",
                                "statuseffect_damage_time_inc", "statuseffect_add_id", "activebuffskill_effect_inc",
                                "Max",            "8"};
        // Each text repeats its own key ending before the value, so an expected line such as "Max
        // 50" proves both the chosen key and the number.
        for (const char* member : active)
            engine::LocalizationStore::SetTranslation("English", std::string("Partner/Partner_Skill_ActiveBuff_") + member,
                                                      std::string(member) + " {0}");
        // The automatic skill has two time kinds in front, so the kinds it shares with the active
        // skill sit two places higher: damage_inc_per is index 3 here and 1 there, and the first
        // unnamed index is 10.
        const char* automatic[] = {"min_time_de",  "max_time_de",  "damage_inc_per", "statuseffect_damage_inc",
                                   "statuseffect_damage_ratio_inc", "statuseffect_damage_time_inc",
                                   "statuseffect_add_id", "activebuffskill_effect_inc", "Max", "10"};
        for (const char* member : automatic)
            engine::LocalizationStore::SetTranslation(
                "English", std::string("Partner/Partner_AutoSkill_AutoBuff_") + member, std::string(member) + " {0}");
        // Both loops have just given this key a text with a single place. These two calls must
        // follow them, because an added effect shows two values, the effect's name and its
        // description.
        engine::LocalizationStore::SetTranslation("English", "Partner/Partner_Skill_ActiveBuff_statuseffect_add_id",
                                                  "adds {0}: {1}");
        engine::LocalizationStore::SetTranslation("English", "Partner/Partner_AutoSkill_AutoBuff_statuseffect_add_id",
                                                  "adds {0}: {1}");
    }
    // As a member, the pump exists before SetUp runs and lasts until after TearDown.
    testing::FramePump pump;
};

// The index picks both the name and the number's form: index 1 prints its value as it is, while
// index 3 holds a fraction, so 0.05 reads as +5%. Zero values give no line.
TEST_F(PartnerSkillTextsTest, AbilityLinesFromIndexOneWithoutATrailingBreak) {
    std::array<float, 33> abilities{};
    abilities[1] = 5;
    abilities[3] = 0.05f;
    EXPECT_EQ(AbilityLines(abilities), "Attack +5\nCritical rate +5%");
    abilities[0] = 9; // never shown
    abilities[1] = 0;
    EXPECT_EQ(AbilityLines(abilities), "Critical rate +5%") << "a last line takes no break";
    EXPECT_EQ(AbilityLines(std::array<float, 33>{}), "");
}

// The text key depends on the kind of skill, on how many status effects are set and on the skill's
// index: 302 with effect 52 reads Partner_ActiveSkill_SingleStatusEffect_302. An automatic skill's
// text takes the two times first, which moves the damage from place 0 to place 2. The last two
// rows set only the second effect and expect an empty text.
TEST_F(PartnerSkillTextsTest, ASkillLevelReadsByItsRowsText) {
    struct Row {
        int index, damage, effect1, effect2;
        bool active;
        const char* shown;
    };
    const Row rows[] = {
        {301, 40, 0, 0, true, "Deals 40 damage"},
        {302, 40, 52, 0, true, "Deals 40 damage and Bleed (loses strength)"},
        {303, 40, 52, 53, true, "Deals 40 damage, Bleed (loses strength) and Stun (cannot move)"},
        {501, 25, 0, 0, false, "Every 4.5-9 s: 25 damage"},
        {502, 25, 54, 0, false, "Every 4.5-9 s: 25 damage, Slow (moves slower)"},
        {503, 25, 54, 52, false, "Every 4.5-9 s: 25 damage, Slow (moves slower), Bleed (loses strength)"},
        {304, 40, 0, 53, true, ""},
        {504, 25, 0, 53, false, ""},
    };
    for (const Row& r : rows) {
        // A new level for each row keeps one row's effects from carrying over into the next.
        PartnerSkillDetailDesc level;
        level.SkillIndex = r.index;
        level.damage = r.damage;
        level.Statuseffect1 = r.effect1;
        level.Statuseffect2 = r.effect2;
        level.skillTimeMin = 4.5f;
        level.skillTimeMax = 9.0f;
        // Damage decides what is shown: with it set, this ability must not add an "Attack +7" line
        // to the text.
        level.Abilities[1] = 7; // not shown with damage
        EXPECT_EQ(SkillAbilitiesToString(level, r.active), r.shown) << r.index;
    }
    // Damage is left unset here, which sends the call to the ability lines instead of a skill
    // text.
    PartnerSkillDetailDesc passive;
    passive.Abilities[1] = 5;
    passive.Abilities[3] = 0.05f;
    EXPECT_EQ(SkillAbilitiesToString(passive, true), "Attack +5\nCritical rate +5%") << "no damage: the ability lines";
}

TEST_F(PartnerSkillTextsTest, EveryBuffKindOfBothSkills) {
    PartnerSkillBuffDesc active;
    // Kinds 1 to 7 and one beyond the members; the added effect stored as
    // 0.53 (53 as a float times 100 is 52.99..., whose truncation is 52).
    active.Abilities = {9.0f, 0.1f, 12.0f, 0.2f, 3.0f, 0.53f, 0.25f, 0.5f, 0.3f};
    // Index 0 holds 9 and gives no line. Fractions are shown as percentages, so 0.1 reads 10,
    // while flat amounts such as 12 and times such as 3 stay as they are. The added effect's 0.53
    // must be rounded to id 53 to find Stun; 52 would show Bleed.
    EXPECT_EQ(BuffAbilitiesToString(active, true),
              "damage_inc_per 10\nstatuseffect_damage_inc 12\nstatuseffect_damage_ratio_inc 20\n"
              "statuseffect_damage_time_inc 3\nadds Stun: cannot move\nactivebuffskill_effect_inc 25\nMax 50\n8 30");

    // The same kinds shifted by two: the times 1.5 and 2 print unscaled, 0.54 at index 7 becomes
    // effect 54, and 0.01 at the unnamed index 10 reads as 1.
    PartnerSkillBuffDesc automatic;
    automatic.Abilities = {0.0f, 1.5f, 2.0f, 0.1f, 6.0f, 0.2f, 4.0f, 0.54f, 0.15f, 0.05f, 0.01f};
    EXPECT_EQ(BuffAbilitiesToString(automatic, false),
              "min_time_de 1.5\nmax_time_de 2\ndamage_inc_per 10\nstatuseffect_damage_inc 6\n"
              "statuseffect_damage_ratio_inc 20\nstatuseffect_damage_time_inc 4\nadds Slow: moves slower\n"
              "activebuffskill_effect_inc 15\nMax 5\n10 1");

    // The one filled value has zeros on both sides, so a break added for each entry rather than
    // for each shown line would appear here.
    PartnerSkillBuffDesc sparse;
    sparse.Abilities = {0.0f, 0.0f, 12.0f, 0.0f, 0.0f};
    EXPECT_EQ(BuffAbilitiesToString(sparse, true), "statuseffect_damage_inc 12") << "zeros give no line, no break";
}

// Only the held count is coloured, and only while it is below the need; an exact match such as 5
// of 5 counts as enough.
TEST_F(PartnerSkillTextsTest, AShortMaterialIsRed) {
    EXPECT_EQ(MaterialCountText(3, 5), "<color=#ff0000>3</color>/5");
    EXPECT_EQ(MaterialCountText(5, 5), "5/5");
    EXPECT_EQ(MaterialCountText(7, 5), "7/5");
}

} // namespace
