/*
 * Turns the grade level and total grade points into the texts and fill ratios the profile shows,
 * decides which stored watch index may be worn, and reads level and experience from the shared
 * PlayerData. The setters store the grade state and the getters format it on demand. The level has
 * to be set before the total, because the points within the grade are counted from the row of the
 * level held at that moment. Missing table rows lead to 0, an empty string or a locked title
 * instead of a failure.
 */
#include "player/MyProfileViewModel.h"

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_CharacterInfo.h"
#include "engine/Log.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_Localization.h"
#include "player/PlayerData.h"
#include "engine/Resources.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerViewModel.h"

std::shared_ptr<tb_UserGradeLevel> MyProfileViewModel::FindGradeRow(int level) {
    std::shared_ptr<tb_UserGradeLevel> found;
    for (const auto& row : tb_UserGradeLevel::Manager.Objects()) {
        if (row->UsergradeLevel != level) continue;
        // The scan goes on after a match just to notice a second one: a level held twice is
        // ambiguous and is answered like a missing one.
        if (found) return nullptr;
        found = row;
    }
    return found;
}

// nowExp and totalExp still belong to the former level until SetGradeTotalExp is called.
void MyProfileViewModel::SetGradeLevel(int level) {
    _level.SetValue(level);
    SetGradeTargetExp(level);
}

void MyProfileViewModel::SetGradeTargetExp(int level) {
    const auto row = FindGradeRow(level);
    targetExp = row ? row->Exp : 0;
}

void MyProfileViewModel::SetGradeTotalExp(int total) {
    totalExp = total;
    const auto row = FindGradeRow(_level.Value());
    if (!row || row->Exp <= 0) {
        // Bad content: no bar to fill rather than a division by zero or the
        // whole total shown as points within the grade.
        nowExp = 0;
        engine::Log::Warning(sys::Format("user grade level {0} has {1}: its points show as 0", _level.Value(),
                                         row ? "no points to reach" : "no UserGradeLevel row"));
        return;
    }
    // With a row of TotalExp 500 and Exp 200, a total of 620 gives 120 points, shown as "120/200"
    // with a fill of 0.6.
    nowExp = total - row->TotalExp;
}

std::string MyProfileViewModel::GetUserGradeName() const {
    const auto row = FindGradeRow(_level.Value());
    return row ? TableExtension::GetUserGradeName(*row) : std::string();
}

std::string MyProfileViewModel::GetUserGradeExp() const {
    if (isMaxExp) return Skerry::QX_Localization::Instance().GetText("OnlyEn_MAX", Skerry::eTextCategory::OnlyEn);
    return sys::Format("{0}/{1}", nowExp, targetExp);
}

float MyProfileViewModel::GetUserGradeExpPercent() const {
    // The casts come before the division, since 120 / 200 in integers would be 0. The test also
    // covers a level without a row, for which SetGradeTargetExp stored 0.
    return targetExp > 0 ? static_cast<float>(nowExp) / static_cast<float>(targetExp) : 0.0f;
}

std::string MyProfileViewModel::GetUserGradeTitleName(int index) {
    const auto row = tb_UserGradeModelMatch::Manager.GetItemByIndex(index);
    return row ? TableExtension::GetUserGradeTitleName(*row) : std::string();
}

bool MyProfileViewModel::IsUserGradeLock(int index) const {
    const auto row = tb_UserGradeModelMatch::Manager.GetItemByIndex(index);
    // The bound is inclusive: a title with UsergradeLv 5 is locked at grade 4 and open at grade 5.
    return !row || _level.Value() < row->UsergradeLv;
}

namespace {

// The pointer is returned by value, so the record stays alive while a caller works with it. It can
// be null, which each getter below checks.
std::shared_ptr<PlayerData> Player() { return Skerry::QX_DataManager::Instance().playerData; }

// The experience the player's level needs; 0 without its row.
int LevelExp(const PlayerData& player) {
    const auto row = player.GetTbCharacterInfo();
    return row ? row->Exp : 0;
}

} // namespace

std::string MyProfileViewModel::GetPlayerNickName() const {
    const auto player = Player();
    return player ? player->nickName : std::string();
}

std::string MyProfileViewModel::GetPlayerLevel() const {
    const auto player = Player();
    return sys::Format("Lv.{0}", player ? player->PlayerLevel().Value() : 0);
}

std::string MyProfileViewModel::GetPlayerExp() const {
    const auto player = Player();
    if (!player) return sys::Format("{0}/{1}", 0, 0);
    return sys::Format("{0}/{1}", player->GetNowPlayerExp(), LevelExp(*player));
}

float MyProfileViewModel::GetPlayerExpPercent() const {
    const auto player = Player();
    // An experience at or below 0 leaves the bar empty, so the ratio cannot turn negative.
    if (!player || player->GetNowPlayerExp() <= 0) return 0.0f;
    const int need = LevelExp(*player);
    return need > 0 ? static_cast<float>(player->GetNowPlayerExp()) / static_cast<float>(need) : 0.0f;
}

// Starts the request and hands its handle to the caller. PlayerData::nickName is not touched here;
// it changes when PlayerViewModel::UpdatePlayer applies a player record.
Rivercast::Service::NicknameChangeService::Handle MyProfileViewModel::RequestChangeNickname(const std::string& nickname) {
    auto service = Rivercast::Service::NicknameChangeService::Spawn();
    service->Context->nickname = nickname;
    return service->Request(true);
}

int MyProfileViewModel::GetSelectWatchIndex() const {
    const auto& rows = tb_UserGradeModelMatch::Manager.Objects();
    const int first = rows.empty() ? 0 : rows.front()->Index;
    const int stored = QX_PlayerPrefs::GetInt(Skerry::QX_Define::KEY_PLAYER_SELECT_WATCH_INDEX, first);
    // The first row's index is returned without a grade check, so it serves as a fallback at any
    // grade.
    if (stored == first) return first;
    const auto row = tb_UserGradeModelMatch::Manager.GetItemByIndex(stored);
    // If the first index is 1 and the stored one is 4 with UsergradeLv 10, grade 7 gets 1. The
    // preference is left alone, so 4 comes back once the grade reaches 10.
    if (!row || _level.Value() < row->UsergradeLv) return first;
    return stored;
}

// The grade is not checked here: IsUserGradeLock answers that beforehand, and GetSelectWatchIndex
// checks again when it reads the preference.
void MyProfileViewModel::SetSelectWatchIndex(int index) {
    selectWatchIndex = index;
    Rivercast::GameIoc::PlayerViewModel()->SetWatchIndex(index);
    QX_PlayerPrefs::SetInt(Skerry::QX_Define::KEY_PLAYER_SELECT_WATCH_INDEX, index);
}

// The last matching row in table order wins, so the rows have to be sorted by rising UsergradeLv.
// With Index 1, 2, 3 at grades 1, 5, 10, grade 7 gives 2.
int MyProfileViewModel::GetUserGradeTitleIndex() const {
    int index = 0;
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
