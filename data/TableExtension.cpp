/*
 * Builds the display texts that belong to table rows. Most getters hand a fixed prefix, a number
 * from the row and a category to Text, which joins the first two into a key and passes it to the
 * replaceable GetText function. GetMissionName takes a detour through the mission group table to
 * find its number, and the GetStory overloads form their string without any lookup.
 */
#include "data/TableExtension.h"

#include <stdexcept>

#include "engine/Statics.h"

namespace {
// Drops the category, so while this is in place Text("tb_Fish_name_", 7, "tb_Fish") returns
// "tb_Fish_name_7".
std::string KeyAsText(const std::string& key, const std::string&) { return key; }
// Initializing this constant is what registers the callback that puts GetText back to the key
// fallback. The comma expression merely supplies a value to initialize it with.
const bool kReset = (engine::Statics::Register([] { TableExtension::GetText = &KeyAsText; }), true);
} // namespace

// Starts with a target because calling an empty std::function throws std::bad_function_call.
std::function<std::string(const std::string&, const std::string&)> TableExtension::GetText = &KeyAsText;

std::string TableExtension::Text(const char* prefix, int number, const char* category) {
    (void)kReset;
    // The number is written without padding and keeps its sign, so the keys must be spelled the
    // same way: "MissionInfo_" with 12 asks for "MissionInfo_12".
    return GetText(prefix + std::to_string(number), category);
}

std::string TableExtension::GetName(const tb_Fish& row) { return Text("tb_Fish_name_", row.Index, "tb_Fish"); }
std::string TableExtension::GetName(const tb_Item& row) { return Text("tb_Item_name_", row.Index, "tb_Item"); }
std::string TableExtension::GetExplain(const tb_Item& row) { return Text("tb_Item_explain_", row.Index, "ItemExplain"); }
std::string TableExtension::GetName(const tb_PartnerItem& row) { return Text("tb_PartnerItem_name_", row.Index, "tb_PartnerItem"); }
std::string TableExtension::GetDesc(const tb_PartnerItem& row) { return Text("tb_PartnerItem_desc_", row.Index, "tb_PartnerItem"); }
std::string TableExtension::GetName(const tb_FishTank& row) { return Text("tb_FishTank_name_", row.Index, "tb_FishTank"); }
std::string TableExtension::GetName(const tb_Stage& row) { return Text("tb_Stage_name_", row.Index, "tb_Stage"); }
std::string TableExtension::GetInfo(const tb_Stage& row) { return Text("tb_Stage_info_", row.Index, "tb_Stage"); }
std::string TableExtension::GetName(const tb_MissionItem& row) { return GetMissionItemName(row.Index); }
std::string TableExtension::GetMissionItemName(int index) { return Text("tb_MissionItem_name_", index, "tb_MissionItem"); }
std::string TableExtension::GetName(const tb_FishEventList& row) { return Text("tb_FishEventList_name_", row.Index, "tb_FishEventList"); }
std::string TableExtension::GetName(const tb_Shop& row) { return Text("tb_Shop_name_", row.Index, "tb_Shop"); }
std::string TableExtension::GetName(const tb_Partner& row) { return Text("PartnerName_", row.Index, "Partner"); }
std::string TableExtension::GetName(const tb_Help& row) { return Text("tb_Help_name_", row.Index, "Help"); }
std::string TableExtension::GetUserGradeName(const tb_UserGradeLevel& row) { return Text("UserGrade_Level_", row.Index, "UserGrade"); }
// Uses UsergradeNumber, not Index, under the same prefix as GetUserGradeTitleName. A level row
// with number 3 and a match row with Index 3 therefore share the key "UserGrade_Name_3".
std::string TableExtension::GetUserGradeNumber(const tb_UserGradeLevel& row) { return Text("UserGrade_Name_", row.UsergradeNumber, "UserGrade"); }
std::string TableExtension::GetUserGradeTitleName(const tb_UserGradeModelMatch& row) { return Text("UserGrade_Name_", row.Index, "UserGrade"); }

std::string TableExtension::GetMissionTitle(int index) { return Text("MissionTitle_", index, "MissionTitle"); }
std::string TableExtension::GetMissionInfo(int index) { return Text("MissionInfo_", index, "MissionInfo"); }
std::string TableExtension::GetMissionName(int groupIndex) {
    // Reads the static manager, so the group table has to be loaded before a mission name is asked
    // for. The key takes the group's ActionIndex: group 12 with action 4 gives "MissionName_4",
    // and groups with the same action share a name.
    const auto group = tb_MissionGroup::Manager.GetItemByIndex(groupIndex);
    if (!group) throw std::out_of_range("MissionGroup: no row " + std::to_string(groupIndex));
    return Text("MissionName_", group->ActionIndex, "MissionName");
}

std::string TableExtension::GetStory(const tb_MissionStageStory& row) {
    // The braces are part of the result: Index 5 gives "tb_MissionStageStory_name_{5}".
    return "tb_MissionStageStory_name_{" + std::to_string(row.Index) + "}";
}
std::string TableExtension::GetStory(const tb_MissionSuddenStory& row) {
    return "tb_MissionSuddenStory_name_{" + std::to_string(row.Index) + "}";
}
