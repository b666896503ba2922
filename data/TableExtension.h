#pragma once
// Display texts named from table rows: a localization key formed from a row
// field and looked up in a text category, and a few flags of fish rows.
#include <functional>
#include <string>

#include "data/tables/TableList.h"

class TableExtension {
public:
    // The localization front: the text of `key` in the category named
    // `category` (an eTextCategory member name). The localization sets it
    // when it starts; until then a text reads as its key.
    static std::function<std::string(const std::string& key, const std::string& category)> GetText;

    static std::string GetName(const tb_Fish& row);
    static std::string GetName(const tb_Item& row);
    static std::string GetExplain(const tb_Item& row);
    static std::string GetName(const tb_PartnerItem& row);
    static std::string GetDesc(const tb_PartnerItem& row);
    static std::string GetName(const tb_FishTank& row);
    static std::string GetName(const tb_Stage& row);
    static std::string GetInfo(const tb_Stage& row);
    static std::string GetName(const tb_MissionItem& row);
    static std::string GetMissionItemName(int index);
    static std::string GetName(const tb_FishEventList& row);
    static std::string GetName(const tb_Shop& row);
    static std::string GetName(const tb_Partner& row);
    static std::string GetName(const tb_Help& row);
    static std::string GetUserGradeName(const tb_UserGradeLevel& row);
    static std::string GetUserGradeNumber(const tb_UserGradeLevel& row);
    static std::string GetUserGradeTitleName(const tb_UserGradeModelMatch& row);

    // Mission texts: title and description by the mission's index, name by
    // the action of its group (a group the table lacks throws std::out_of_range).
    static std::string GetMissionTitle(int index);
    static std::string GetMissionName(int groupIndex);
    static std::string GetMissionInfo(int index);
    template <class Mission>
    static std::string GetTitle(const Mission& row) { return GetMissionTitle(row.Index); }
    template <class Mission>
    static std::string GetName(const Mission& row) requires requires { row.GroupIndex; row.TargetCount; } {
        return GetMissionName(row.GroupIndex);
    }
    template <class Mission>
    static std::string GetInfo(const Mission& row) requires requires { row.GroupIndex; row.TargetCount; } {
        return GetMissionInfo(row.Index);
    }
    // A story line's plain text, not localized.
    static std::string GetStory(const tb_MissionStageStory& row);
    static std::string GetStory(const tb_MissionSuddenStory& row);

    static bool IsPredator(const tb_Fish& row) { return row.Predator == 1; }
    static bool IsBoss(const tb_Fish& row) { return row.Boss == 1; }
    static bool IsWhale(const tb_Fish& row) { return row.FishType == 1; }
    static bool IsShark(const tb_Fish& row) { return row.FishType == 2; }

    // "<prefix><number>" looked up in `category`.
    static std::string Text(const char* prefix, int number, const char* category);
};
