#pragma once
// The rows of the ranking lists, shared by the master cup popups and the
// season ranking page: a ranking row (a cell of a recycling list), the
// player's own row above a list, and a reward tier row. The two kinds of
// list differ only in their source: the rows or tiers the screen took from
// its model when it opened (a screen shows what the model held then, not a
// later answer), how a row ranked -1 reads and how a score reads.
//
// A row's profile picture is another player's address: it is fetched under
// ProfilePicture's rule. A cell placed at another position while its fetch
// runs drops that fetch, so it ends with the picture of the row it shows.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ViewNode.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "events/mastercup/RankingInfoDesc.h"

class AtlasImage;
namespace engine {
class Button;
class Download;
class GameObject;
class RawImage;
class Text;
} // namespace engine

// The widgets a ranking row and the player's row have in common.
struct RankingRowWidgets {
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::RawImage> profileImage;
    engine::Ref<engine::RawImage> flagImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> nicknameText;
    engine::Ref<engine::RawImage> gradeImage;
    engine::Ref<engine::Text> gradeText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> unitText;      // none in the season rows
    engine::Ref<engine::GameObject> medalGroup;
    std::array<engine::Ref<engine::GameObject>, 3> medals; // ranks 1, 2 and 3

    void Bind(engine::GameObject& root);
    void HideMedals();
    // Rank 1 to 3: the rank text empty and that medal shown.
    void ShowMedal(int rank);
    // The picture in white, or fully transparent without one.
    void SetProfile(std::shared_ptr<const engine::Texture2D> texture);
    // Flag, "Lv " level, nickname, grade picture and text of a row.
    void SetPlayer(const RankingInfoDesc& row);
    void SetScore(const std::optional<MasterCupScoreText>& score);

    // The template part of these widgets, under the row's node.
    static void AddNodes(engine::ViewNode& row, bool withUnit);
};

// The grade rule of every ranking row: the picture index is the Index of the
// last grade title row (in table order) whose grade level is not above the
// grade, 0 when none is; the text is the grade number of the grade level row
// of that grade, empty when there is none.
int RankingGradePictureIndex(int grade);
std::string RankingGradeText(int grade);

// The season rows' score: always with thousands separators, no unit.
MasterCupScoreText SeasonScoreText(int score);

// What a ranking list's rows show.
struct RankingRowSource {
    std::vector<std::shared_ptr<RankingInfoDesc>> rows;
    std::string unrankedText; // the rank text of a row ranked -1
    std::function<std::optional<MasterCupScoreText>(int score)> score;
};

// What a reward list's rows show.
struct RankingRewardSource {
    std::vector<std::shared_ptr<RankingRewardDesc>> tiers;
    int willReceiveIndex = 0; // the player's tier
};

// Hands a list's source to each cell it places.
void UseRankingRows(engine::RecyclingScrollList& list, std::shared_ptr<const RankingRowSource> source);
void UseRankingRewards(engine::RecyclingScrollList& list, std::shared_ptr<const RankingRewardSource> source);

// One ranking row of a recycling list.
class RankingRowCell : public engine::Component, public engine::IScrollCell {
public:
    RankingRowWidgets widgets;
    engine::Ref<engine::GameObject> emptyImage;
    engine::Ref<engine::GameObject> background1; // even positions
    engine::Ref<engine::GameObject> background2; // odd positions
    std::shared_ptr<const engine::Texture2D> rowTexture;
    std::shared_ptr<const RankingRowSource> source;
    int shownIndex = -1;

    void Awake() override;
    void ScrollCellIndex(int index) override;

    // The row template, named `name`.
    static engine::ViewNode Node(const std::string& name, bool withUnit);

private:
    void Bind();
    void SetEmptyRow(int index);
    void SetRankingList(const RankingInfoDesc& row);
    engine::Routine FetchPicture(std::string url);
    engine::RoutineHandle _fetch;
    std::shared_ptr<engine::Download> _download;
    bool _bound = false;
};

// One reward tier row of a recycling list.
class RankingRewardRowCell : public engine::Component, public engine::IScrollCell {
public:
    static constexpr int kSlotCount = 4;
    struct RewardInfo {
        engine::Ref<engine::GameObject> parent;
        engine::Ref<AtlasImage> itemImage;
        engine::Ref<engine::Text> countText;
        engine::Ref<engine::Button> button;
    };
    std::vector<RewardInfo> slots;
    engine::Ref<engine::GameObject> medalGroup;
    std::array<engine::Ref<engine::GameObject>, 3> medals;
    engine::Ref<engine::GameObject> willReceiveMark;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::GameObject> background1;
    engine::Ref<engine::GameObject> background2;
    std::shared_ptr<RankingRewardDesc> tier;
    std::shared_ptr<const RankingRewardSource> source;

    void Awake() override;
    void ScrollCellIndex(int index) override;
    // The slot's item detail, for an item of a non-zero reward type.
    void ButtonRewardItemInfoPopup(int slot);

    static engine::ViewNode Node(const std::string& name);

    // The slot positions a tier shows: those present in all three arrays,
    // within the row's slots, with a non-zero item index.
    static std::vector<int> ShownSlots(const RankingRewardDesc& tier, int slotCount = kSlotCount);

private:
    void Bind();
    bool _bound = false;
};

// The names the two lists' rows go by.
using MasterCupListUnit = RankingRowCell;
using RankingListItem = RankingRowCell;
using MasterCupRankingRewardInfoViewController = RankingRewardRowCell;
using RankingRewardInfoViewController = RankingRewardRowCell;

// The player's own row above a list: medals for ranks 1 to 3, otherwise
// `rankText`; the player's own profile picture; flag, level, nickname and
// grade as a list row; the score when the list's rule shows one.
void SetOwnRankingRow(RankingRowWidgets& widgets, const RankingInfoDesc& row, const std::string& rankText,
                      const std::optional<MasterCupScoreText>& score);

// A vertical recycling list of `cellTemplate` cells, named `name`.
engine::ViewNode RankingListNode(const std::string& name, const std::string& cellTemplate, float cellSize);
