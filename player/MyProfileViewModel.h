#pragma once
// The view model of the player's profile and grade: one instance in the
// game's view-model container between two installs (Rivercast::GameIoc),
// made on its first lookup with the parameterless constructor.
//
// The grade is a second progression beside the level: the server sends the
// grade level and the total grade points in every player record; the view
// model turns them into the points within the grade and the points it needs
// (from the UserGradeLevel table), and owns the choice of the worn watch
// (a UserGradeModelMatch row's Index, kept in the encrypted preferences).
#include "engine/Texture2D.h"
#include "engine/reactive/ReactiveProperty.h"
#include "protocol/services/AccountLobbyServices.h"

#include <memory>
#include <string>

struct tb_UserGradeLevel;

class MyProfileViewModel {
public:
    MyProfileViewModel() = default;

    engine::ReactiveProperty<int> _level{1};
    int nowExp = 0;
    int totalExp = 0;
    int targetExp = 0;
    int selectWatchIndex = 0;
    bool isMaxExp = false;
    std::shared_ptr<const engine::Texture2D> texturePlayerImage;

    engine::ReadOnlyReactiveProperty<int> Level() const { return _level.AsReadOnly(); }

    // The grade level, and the points that level needs (0 without its row).
    void SetGradeLevel(int level);
    void SetGradeTargetExp(int level);
    // The total points; the points within the grade are counted from the
    // current level's start. A level the UserGradeLevel table lacks, or one
    // that needs no points, has 0 points within it (reported once per level).
    void SetGradeTotalExp(int total);
    int GetGradeLevel() const { return _level.Value(); }
    // The UserGradeLevel row of a level; none when the table lacks it (or
    // holds it twice): bad content, which the screens show as 0 points.
    static std::shared_ptr<tb_UserGradeLevel> FindGradeRow(int level);
    // The grade's name text; empty without the level's row.
    std::string GetUserGradeName() const;
    // "{0}/{1}": points within the grade and points it needs (the max text while isMaxExp).
    std::string GetUserGradeExp() const;
    // The grade bar's fill: 0 when the grade needs no points.
    float GetUserGradeExpPercent() const;
    // The title's name text; empty for an index without a row.
    static std::string GetUserGradeTitleName(int index);
    // The grade does not reach the title (an index without a row is locked).
    bool IsUserGradeLock(int index) const;

    // The player's nickname, "Lv.{0}" level, "{0}/{1}" experience within
    // the level and its share of what the level needs (0 when none).
    std::string GetPlayerNickName() const;
    std::string GetPlayerLevel() const;
    std::string GetPlayerExp() const;
    float GetPlayerExpPercent() const;

    // "/user/nick/chng" with the loading indicator.
    Rivercast::Service::NicknameChangeService::Handle RequestChangeNickname(const std::string& nickname);

    // The chosen title: the stored index when the grade reaches it, else the
    // first row's (a stored index without a row gives the first row's too).
    int GetSelectWatchIndex() const;
    // Keeps the choice, wears it at once and stores it.
    void SetSelectWatchIndex(int index);
    // The Index of the last title row the grade reaches; 0 when none.
    int GetUserGradeTitleIndex() const;

    static std::string GetGradeThumbnailPath(int index) { return "Icon/myProfile/UserGrade_" + std::to_string(index); }
    static std::string GetGradeTextThumbnailPath(int index) {
        return "Icon/myProfile/grade_contents_" + std::to_string(index);
    }
    static std::shared_ptr<const engine::Texture2D> GetGradeThumbnail(int index);
    static std::shared_ptr<const engine::Texture2D> GetGradeTextThumbnail(int index);

    void SetPlayerThumbnail(std::shared_ptr<const engine::Texture2D> picture) { texturePlayerImage = std::move(picture); }
    std::shared_ptr<const engine::Texture2D> GetPlayerThumbnail() const { return texturePlayerImage; }
};
