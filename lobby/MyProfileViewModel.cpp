/*
 * Keeps the player's grade level and experience, and picks the grade title and the selected watch
 * from the grade tables. SetGradeLevel has to run before SetGradeTotalExp, because the second
 * reads the stored level to work out the progress within it.
 */
#include "lobby/MyProfileViewModel.h"

#include "data/TableData.h"
#include "engine/Resources.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/GameIoc.h"
#include "lobby/PlayerViewModel.h"

void MyProfileViewModel::SetGradeLevel(int level) {
    _level.SetValue(level);
    SetGradeTargetExp(level);
}

void MyProfileViewModel::SetGradeTargetExp(int level) {
    const auto row = tb_UserGradeLevel::Manager.GetItemByGradeLevel(level);
    targetExp = row ? row->Exp : 0;
}

void MyProfileViewModel::SetGradeTotalExp(int total) {
    totalExp = total;
    const auto row = tb_UserGradeLevel::Manager.GetItemByGradeLevel(_level.Value());
    // Progress counts from the start of the level: with a row TotalExp of 200, a total of 250
    // gives 50, and a targetExp of 100 then reads "50/100".
    nowExp = total - (row ? row->TotalExp : 0);
}

std::string MyProfileViewModel::GetUserGradeExp() const { return sys::Format("{0}/{1}", nowExp, targetExp); }

int MyProfileViewModel::GetSelectWatchIndex() const {
    const auto& rows = tb_UserGradeModelMatch::Manager.Objects();
    const int first = rows.empty() ? 0 : rows.front()->Index;
    const int stored = QX_PlayerPrefs::GetInt(Skerry::QX_Define::KEY_PLAYER_SELECT_WATCH_INDEX, first);
    if (stored == first) return first;
    const auto row = tb_UserGradeModelMatch::Manager.GetItemByIndex(stored);
    // An index that is not in the table, or whose row needs a higher grade, falls back to the
    // first row; the stored preference is left as it is.
    if (!row || _level.Value() < row->UsergradeLv) return first;
    return stored;
}

void MyProfileViewModel::SetSelectWatchIndex(int index) {
    selectWatchIndex = index;
    Rivercast::GameIoc::PlayerViewModel()->SetWatchIndex(index);
    QX_PlayerPrefs::SetInt(Skerry::QX_Define::KEY_PLAYER_SELECT_WATCH_INDEX, index);
}

int MyProfileViewModel::GetUserGradeTitleIndex() const {
    int index = 0;
    // The last matching row in table order wins, which relies on rising UsergradeLv: with levels
    // 1, 3 and 5, grade 4 gives the second row's Index. No match gives 0.
    for (const auto& row : tb_UserGradeModelMatch::Manager.Objects())
        if (row->UsergradeLv <= _level.Value()) index = row->Index;
    return index;
}

std::shared_ptr<const engine::Texture2D> MyProfileViewModel::GetGradeThumbnail(int index) {
    return engine::Resources::Load<engine::Texture2D>(GetGradeThumbnailPath(index));
}

std::shared_ptr<const engine::Texture2D> MyProfileViewModel::GetGradeTextThumbnail(int index) {
    return engine::Resources::Load<engine::Texture2D>(GetGradeTextThumbnailPath(index));
}
