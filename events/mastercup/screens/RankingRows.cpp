/*
 * Draws the rows of the ranking and reward lists, along with the player's own row, which shares
 * its widgets and setters with the list cells. A screen attaches a source through UseRankingRows
 * or UseRankingRewards; the list's initialize callback stores it in the cell, and ScrollCellIndex
 * then fills the cell from it. Cells are reused for other positions, so each fill first undoes
 * what the previous row may have left, including a picture fetch in progress. Node names tie the
 * parts together: Node and AddNodes create the children that Bind looks up by the same strings.
 */
#include "events/mastercup/screens/RankingRows.h"

#include <algorithm>

#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_UserGradeLevel.h"
#include "data/tables/tb_UserGradeModelMatch.h"
#include "engine/DownloadCache.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/ProfilePicture.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "player/MyProfileViewModel.h"

using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.get()) g->SetActive(shown);
}
void SetPicture(const engine::Ref<engine::RawImage>& image, std::shared_ptr<const engine::Texture2D> texture) {
    if (auto* i = image.get()) {
        // The colour is chosen before the texture is moved from, because after the move the
        // pointer would test as null. Alpha 0 hides the blank image without deactivating its
        // object.
        i->color = texture ? engine::Color::white() : engine::Color(1, 1, 1, 0);
        i->texture = std::move(texture);
    }
}
std::string RankingText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Ranking);
}

// Group and medals all start inactive, so both levels have to be switched on before a medal is
// visible.
ViewNode MedalGroup() {
    return ViewNode("medalGroup").Inactive().Children({
        ImageNode("medal_1", "medal_1").Inactive(),
        ImageNode("medal_2", "medal_2").Inactive(),
        ImageNode("medal_3", "medal_3").Inactive(),
    });
}
void BindMedals(engine::GameObject& root, engine::Ref<engine::GameObject>& group,
                std::array<engine::Ref<engine::GameObject>, 3>& medals) {
    group = engine::FindChild(root, "medalGroup");
    for (int i = 0; i < 3; ++i) medals[static_cast<std::size_t>(i)] = engine::FindChild(root, "medal_" + std::to_string(i + 1));
}
// Hides the medals as well as the group; otherwise a reused cell that showed rank 1 and now shows
// rank 2 would display both.
void HideMedalsOf(const engine::Ref<engine::GameObject>& group, const std::array<engine::Ref<engine::GameObject>, 3>& medals) {
    SetShown(group, false);
    for (const auto& medal : medals) SetShown(medal, false);
}
void ShowMedalOf(const engine::Ref<engine::GameObject>& group, const std::array<engine::Ref<engine::GameObject>, 3>& medals,
                 int rank) {
    // Also keeps the array index below within 0 to 2.
    if (rank < 1 || rank > 3) return;
    SetShown(group, true);
    SetShown(medals[static_cast<std::size_t>(rank - 1)], true);
}

} // namespace

// ---------------------------------------------------------------- shared widgets

void RankingRowWidgets::Bind(engine::GameObject& root) {
    rankText = engine::FindWidget<engine::Text>(root, "rankText");
    profileImage = engine::FindWidget<engine::RawImage>(root, "profileImage");
    flagImage = engine::FindWidget<engine::RawImage>(root, "flagImage");
    levelText = engine::FindWidget<engine::Text>(root, "levelText");
    nicknameText = engine::FindWidget<engine::Text>(root, "nicknameText");
    gradeImage = engine::FindWidget<engine::RawImage>(root, "gradeImage");
    gradeText = engine::FindWidget<engine::Text>(root, "gradeText");
    scoreText = engine::FindWidget<engine::Text>(root, "scoreText");
    unitText = engine::FindWidget<engine::Text>(root, "unitText");
    BindMedals(root, medalGroup, medals);
}

void RankingRowWidgets::HideMedals() { HideMedalsOf(medalGroup, medals); }

void RankingRowWidgets::ShowMedal(int rank) {
    // The text is cleared before the range check in ShowMedalOf, so a rank outside 1 to 3 ends
    // with neither text nor medal. Callers hide the old medals first.
    SetText(rankText, "");
    ShowMedalOf(medalGroup, medals, rank);
}

void RankingRowWidgets::SetProfile(std::shared_ptr<const engine::Texture2D> texture) { SetPicture(profileImage, std::move(texture)); }

void RankingRowWidgets::SetPlayer(const RankingInfoDesc& row) {
    if (auto* flag = flagImage.get()) {
        flag->texture = Skerry::QX_App::GetTextureIconFlag(row.coutryMark);
        // Switches the image back on, since SetEmptyRow deactivates the flag and the grade picture
        // in reused cells.
        flag->gameObject().SetActive(true);
    }
    SetText(levelText, "Lv " + std::to_string(row.UserLevel));
    SetText(nicknameText, row.UserNickname);
    if (auto* grade = gradeImage.get()) {
        grade->texture = MyProfileViewModel::GetGradeTextThumbnail(RankingGradePictureIndex(row.UserGrade));
        grade->gameObject().SetActive(true);
    }
    SetText(gradeText, RankingGradeText(row.UserGrade));
}

void RankingRowWidgets::SetScore(const std::optional<MasterCupScoreText>& score) {
    // The labels keep their current text in this case; nothing is cleared.
    if (!score) return; // a cup type that shows no score
    SetText(scoreText, score->score);
    SetText(unitText, score->unit);
}

// Names must stay in step with Bind. Leaving out the unit label is the only variation between row
// kinds.
void RankingRowWidgets::AddNodes(ViewNode& row, bool withUnit) {
    row.Child(TextNode("rankText"));
    row.Child(MedalGroup());
    row.Child(RawImageNode("profileImage"));
    row.Child(RawImageNode("flagImage"));
    row.Child(TextNode("levelText"));
    row.Child(TextNode("nicknameText"));
    row.Child(RawImageNode("gradeImage"));
    row.Child(TextNode("gradeText"));
    row.Child(TextNode("scoreText"));
    if (withUnit) row.Child(TextNode("unitText"));
}

int RankingGradePictureIndex(int grade) {
    // The loop does not stop at the first match; each later one overwrites it, so table order
    // decides. With levels 1, 5 and 10 in that order carrying Index 1, 2 and 3, grade 7 gives 2
    // and grade 0 gives 0.
    int index = 0;
    for (const auto& row : tb_UserGradeModelMatch::Manager.Objects())
        if (row && row->UsergradeLv <= grade) index = row->Index;
    return index;
}

// Unlike the picture index, this needs an exact level match and takes the first one found.
std::string RankingGradeText(int grade) {
    for (const auto& row : tb_UserGradeLevel::Manager.Objects())
        if (row && row->UsergradeLevel == grade) return TableExtension::GetUserGradeNumber(*row);
    return "";
}

MasterCupScoreText SeasonScoreText(int score) { return {QX_Util::GetThousandCommaText(score), ""}; }

// ---------------------------------------------------------------- ranking row

ViewNode RankingRowCell::Node(const std::string& name, bool withUnit) {
    // Both backgrounds and the empty image start inactive; ScrollCellIndex and the two fill
    // methods choose what is shown.
    ViewNode row(name);
    row.Size(600, 100);
    row.Child(ImageNode("background1", "row_bg_1").Stretch().Inactive());
    row.Child(ImageNode("background2", "row_bg_2").Stretch().Inactive());
    row.Child(ImageNode("emptyImage", "row_empty").Inactive());
    RankingRowWidgets::AddNodes(row, withUnit);
    return row;
}

void RankingRowCell::Awake() { Bind(); }

void RankingRowCell::Bind() {
    // Awake and ScrollCellIndex both call this, so the cell works whichever comes first, and the
    // lookups are done once.
    if (_bound) return;
    _bound = true;
    engine::GameObject& go = gameObject();
    widgets.Bind(go);
    emptyImage = engine::FindChild(go, "emptyImage");
    background1 = engine::FindChild(go, "background1");
    background2 = engine::FindChild(go, "background2");
}

// Resets the cell, then fills it from the source record at this position or as an empty row. The
// order matters: the fill methods switch on a medal and may start a fetch, which a later reset
// would undo.
void RankingRowCell::ScrollCellIndex(int index) {
    Bind();
    shownIndex = index;
    widgets.HideMedals();
    SetShown(background1, false);
    SetShown(background2, false);
    SetShown(index % 2 == 1 ? background2 : background1, true);
    // Whatever the cell showed before, its picture and fetch are not this row's.
    StopCoroutine(_fetch);
    _fetch = {};
    // Releases this cell's hold on the transfer together with stopping the coroutine, so
    // FetchPicture cannot finish for the old row.
    _download.reset();
    rowTexture = nullptr;
    const int count = source ? static_cast<int>(source->rows.size()) : 0;
    // A missing source counts as zero rows, so the index test also covers that case. A null record
    // inside the range is treated like a position past the end.
    const auto row = index >= 0 && index < count ? source->rows[static_cast<std::size_t>(index)] : nullptr;
    if (row) SetRankingList(*row);
    else SetEmptyRow(index);
}

void RankingRowCell::SetEmptyRow(int index) {
    SetShown(emptyImage, true);
    // Empty rows are numbered by position: index 3 reads "4", while index 0 gets the first medal.
    if (index >= 3) SetText(widgets.rankText, std::to_string(index + 1));
    else widgets.ShowMedal(index + 1);
    widgets.SetProfile(nullptr);
    if (auto* flag = widgets.flagImage.get()) flag->gameObject().SetActive(false);
    if (auto* grade = widgets.gradeImage.get()) grade->gameObject().SetActive(false);
    SetText(widgets.levelText, "");
    SetText(widgets.nicknameText, "");
    SetText(widgets.gradeText, "");
    SetText(widgets.scoreText, "");
    SetText(widgets.unitText, "");
}

void RankingRowCell::SetRankingList(const RankingInfoDesc& row) {
    SetShown(emptyImage, false);
    // The record's own Rank decides here, not its list position, so two players both ranked 2 each
    // get the second medal. Outside 1 to 3, only -1 is replaced by the source's text.
    if (row.Rank >= 1 && row.Rank <= 3) widgets.ShowMedal(row.Rank);
    else SetText(widgets.rankText, row.Rank == -1 ? (source ? source->unrankedText : std::string()) : std::to_string(row.Rank));
    // Clears the previous player's picture at once, so it is not seen while the new one loads or
    // when no fetch starts.
    widgets.SetProfile(nullptr);
    // A coroutine is started only on a cell active in the hierarchy; an inactive cell or an empty
    // address keeps the transparent picture.
    if (!row.pf_img.empty() && gameObject().activeInHierarchy()) _fetch = StartCoroutine(FetchPicture(row.pf_img));
    widgets.SetPlayer(row);
    // The score function is checked as well as the source, because calling an empty std::function
    // throws.
    if (source && source->score) widgets.SetScore(source->score(row.UserScore));
}

engine::Routine RankingRowCell::FetchPicture(std::string url) {
    // The fetch is the cell's own: a new row drops it (and its transfer).
    _download = ProfilePicture::Fetch(url);
    if (!_download) co_return; // an address the rule refuses: the picture stays transparent
    // The wait also ends when the download has been dropped, which is why the pointer is tested
    // again before it is used.
    co_await engine::WaitUntil([this] { return !_download || _download->isDone(); });
    if (!_download) co_return;
    // The picture is read out before the download is released, and rowTexture keeps a shared hold
    // on it for as long as the cell shows this row.
    rowTexture = ProfilePicture::Picture(*_download);
    _download.reset();
    widgets.SetProfile(rowTexture);
}

// ---------------------------------------------------------------- reward tier row

ViewNode RankingRewardRowCell::Node(const std::string& name) {
    ViewNode row(name);
    row.Size(600, 120);
    row.Child(ImageNode("background1", "row_bg_1").Stretch().Inactive());
    row.Child(ImageNode("background2", "row_bg_2").Stretch().Inactive());
    row.Child(TextNode("rankText"));
    row.Child(MedalGroup());
    row.Child(ImageNode("willReceiveMark", "will_receive").Inactive());
    // Slots are numbered from 0 without gaps, because Bind stops at the first number it cannot
    // find.
    for (int i = 0; i < kSlotCount; ++i)
        row.Child(ViewNode("rewardSlot_" + std::to_string(i)).Inactive().Children({
            ViewNode("itemImage").Add<AtlasImage>(),
            TextNode("countText"),
            engine::ButtonNode("btnRewardSlot_" + std::to_string(i), "Item"),
        }));
    return row;
}

void RankingRewardRowCell::Awake() { Bind(); }

void RankingRewardRowCell::Bind() {
    if (_bound) return;
    _bound = true;
    engine::GameObject& go = gameObject();
    background1 = engine::FindChild(go, "background1");
    background2 = engine::FindChild(go, "background2");
    rankText = engine::FindWidget<engine::Text>(go, "rankText");
    willReceiveMark = engine::FindChild(go, "willReceiveMark");
    BindMedals(go, medalGroup, medals);
    // Position i in this vector is rewardSlot_i in the template and entry i in a tier's reward
    // arrays; the fill and click code rely on that match.
    slots.clear();
    const engine::Ref<RankingRewardRowCell> self(this);
    for (int i = 0;; ++i) {
        engine::GameObject* slot = engine::FindChild(go, "rewardSlot_" + std::to_string(i));
        if (!slot) break;
        RewardInfo info{slot, engine::FindWidget<AtlasImage>(*slot, "itemImage"),
                        engine::FindWidget<engine::Text>(*slot, "countText"),
                        engine::FindWidget<engine::Button>(*slot, "btnRewardSlot_" + std::to_string(i))};
        if (auto* button = info.button.get())
            button->onClick.AddListener([self, i] {
                if (auto* row = self.get()) row->ButtonRewardItemInfoPopup(i);
            });
        slots.push_back(info);
    }
}

std::vector<int> RankingRewardRowCell::ShownSlots(const RankingRewardDesc& tier, int slotCount) {
    // The three arrays come from the server: only positions all three have.
    const std::size_t size = std::min({tier.RewardIndex.size(), tier.RewardType.size(), tier.RewardCount.size(),
                                       static_cast<std::size_t>(std::max(0, slotCount))});
    std::vector<int> shown;
    // Positions are kept, not closed up. With indexes {11, 0, 13, 14}, four types and three
    // counts, size is 3 and the result is {0, 2}: slot 1 stays hidden and entry 3 is cut off.
    for (std::size_t i = 0; i < size; ++i)
        if (tier.RewardIndex[i] != 0) shown.push_back(static_cast<int>(i));
    return shown;
}

// Hides everything a previous tier may have switched on, then shows only what this tier needs. The
// tier is kept in the cell because the slot buttons read it later.
void RankingRewardRowCell::ScrollCellIndex(int index) {
    Bind();
    SetShown(background1, false);
    SetShown(background2, false);
    for (const auto& slot : slots) SetShown(slot.parent, false);
    HideMedalsOf(medalGroup, medals);
    SetShown(index % 2 == 1 ? background2 : background1, true);
    tier = source && index >= 0 && index < static_cast<int>(source->tiers.size())
               ? source->tiers[static_cast<std::size_t>(index)]
               : nullptr;
    if (!tier) {
        SetShown(willReceiveMark, false);
        SetText(rankText, "");
        return;
    }
    // The source needs no check here: a non-null tier can only have come from it.
    SetShown(willReceiveMark, source->willReceiveIndex == tier->RankingRewardIdx);
    // Only a tier covering a single rank from 1 to 3 gets a medal: 2 to 2 shows the second one,
    // while 1 to 3 falls to the text branch.
    if (tier->MinValue == tier->MaxValue && tier->MinValue >= 1 && tier->MinValue <= 3) {
        SetText(rankText, "");
        ShowMedalOf(medalGroup, medals, tier->MinValue);
    } else {
        // The starting key also serves a chart type value that matches none of the cases.
        const char* key = "Ranking_List_1";
        switch (tier->RankRewardChartType) {
        case RankRewardChartType::None:
        case RankRewardChartType::FixedValue_FixedValue: key = "Ranking_List_1"; break;
        case RankRewardChartType::PercentValue_PercentValue: key = "Ranking_List_2"; break;
        case RankRewardChartType::FixedValue_PercentValue: key = "Ranking_List_3"; break;
        case RankRewardChartType::PercentValue_FixedValue: key = "Ranking_List_4"; break;
        }
        // Only the upper bound is passed to the localized format, so a tier from 4 to 10 supplies
        // 10.
        SetText(rankText, sys::Format(RankingText(key), tier->MaxValue));
    }
    // Passing the number of bound slots keeps each position valid for the slots vector as well as
    // for the tier's arrays.
    for (int i : ShownSlots(*tier, static_cast<int>(slots.size()))) {
        const auto& slot = slots[static_cast<std::size_t>(i)];
        SetShown(slot.parent, true);
        if (auto* image = slot.itemImage.get())
            image->SetSpriteName(ResourceHelper::ItemSpriteName(tier->RewardIndex[static_cast<std::size_t>(i)]));
        SetText(slot.countText, "x" + std::to_string(tier->RewardCount[static_cast<std::size_t>(i)]));
    }
}

// Opens the item popup for the pressed slot. It applies ShownSlots again, so the accesses to the
// reward arrays below stay in range even if the tier has changed since the button was shown.
void RankingRewardRowCell::ButtonRewardItemInfoPopup(int slot) {
    if (!tier) return;
    const auto shown = ShownSlots(*tier, static_cast<int>(slots.size()));
    if (std::find(shown.begin(), shown.end(), slot) == shown.end()) return;
    const auto i = static_cast<std::size_t>(slot);
    if (tier->RewardType[i] == 0) return;
    // When no popup comes back from the push, the press has no further effect.
    if (auto* popup = Rivercast::FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(tier->RewardIndex[i], 0, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---------------------------------------------------------------- sources

void UseRankingRows(engine::RecyclingScrollList& list, std::shared_ptr<const RankingRowSource> source) {
    // The callback shares ownership of the source, and so does each cell it reaches, so the rows
    // outlive the method that built them. A cell without a RankingRowCell component is passed
    // over.
    list.onInitializeCell = [source](engine::GameObject& cell, int) {
        if (auto* row = cell.GetComponent<RankingRowCell>()) row->source = source;
    };
}

void UseRankingRewards(engine::RecyclingScrollList& list, std::shared_ptr<const RankingRewardSource> source) {
    // Same hand-over for reward cells. ScrollCellIndex needs the source in place, as it draws a
    // blank row without one.
    list.onInitializeCell = [source](engine::GameObject& cell, int) {
        if (auto* row = cell.GetComponent<RankingRewardRowCell>()) row->source = source;
    };
}

// ---------------------------------------------------------------- the player's row

void SetOwnRankingRow(RankingRowWidgets& widgets, const RankingInfoDesc& row, const std::string& rankText,
                      const std::optional<MasterCupScoreText>& score) {
    // The row is refilled on later shows too, so a medal from an earlier rank has to go first.
    widgets.HideMedals();
    if (row.Rank >= 1 && row.Rank <= 3) widgets.ShowMedal(row.Rank);
    else SetText(widgets.rankText, rankText);
    // The player's picture is taken ready-made from the profile model, so unlike a list row this
    // needs no fetch; without a profile it is transparent.
    const auto profile = Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    widgets.SetProfile(profile ? profile->texturePlayerImage : nullptr);
    widgets.SetPlayer(row);
    widgets.SetScore(score);
}

ViewNode RankingListNode(const std::string& name, const std::string& cellTemplate, float cellSize) {
    // Below the screen's centre, where its unplaced buttons lie.
    return engine::ScrollNode(name, false, true).Size(600, 480).At(0, -330).Add<engine::RecyclingScrollList>(
        [cellTemplate, cellSize](engine::RecyclingScrollList& list) {
            list.cellTemplate = cellTemplate;
            // Matches the row height set in the cell's Node: 100 for ranking rows and 120 for
            // reward rows. Change both together.
            list.cellSize = cellSize;
            list.vertical = true;
        });
}
