/*
 * Builds the stage selection page, fills it from the stage table and reacts to cell and help
 * button taps. A show runs Init, which calls SetData to pick the selected index, fill the fish
 * panel and the card, then clone one cell per stage. SetMapInfo and the star methods share
 * nowSelectStageListIndex with the tap handler, so that index has to be set before they run. The
 * strip's scroll position is applied a moment later through a delayed call made by name. BuildPage
 * creates the object tree whose names Awake looks up, so a renamed node has to change in both
 * places.
 */
#include "lobby/stages/SelectMap_Ui.h"

#include <string>

#include "data/AtlasImage.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/Shown.h"
#include "common/ListUnitTierLocked.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/stages/SelectMapFishInfo.h"
#include "lobby/stages/SelectMapFishListUnit.h"
#include "lobby/stages/SelectMapListUnit.h"
#include "lobby/stages/SelectMapRewardInfo.h"
#include "lobby/stages/SelectMapTutorialInfo.h"
#include "lobby/stages/SelectMapTutorilInfo_ButtonListUnit.h"
#include "missions/tutorial/TutorialManager.h"

using Skerry::SetShown;

namespace {

using Skerry::eTextCategory;

// Compares the stage's own table Index, not its place in the list, so the test still holds when
// the rows are reordered.
bool IsTutorialStage(const tb_Stage& stage) { return stage.Index == Skerry::QX_Define::TUTORIAL_STAGE_INDEX; }

// The counts behind the stars of one stage: fish kinds caught, fish kinds the stage has, and
// whether its boss was caught.
struct StageProgress {
    int caught = 0, fish = 0;
    bool boss = false;
};

// Without player data the caught count stays 0 and the boss false, while the fish total still
// comes from the table, so the page can be drawn with no stars earned.
StageProgress ProgressOf(const tb_Stage& stage) {
    StageProgress p;
    p.fish = static_cast<int>(stage.FishIndex.size());
    if (const auto player = Skerry::QX_DataManager::Instance().playerData) {
        p.caught = player->GetHaveFishHistoryCountForStage(stage.Index);
        p.boss = player->GetHaveBossFishHistoryForStage(stage.Index);
    }
    return p;
}

} // namespace

// The checks run in a fixed order: shortcut, then range, then tier, because the tier test
// dereferences the row that the range test has just proved to exist. With stored 2, shortcut 5 and
// eight rows, 5 is selected and the shortcut becomes 0, so the next call returns to 2.
SelectMap_Ui::ListChoice SelectMap_Ui::ChooseListIndex(int stored, int& shortcut, int playerTier,
                                                       const std::vector<std::shared_ptr<tb_Stage>>& rows) {
    ListChoice choice{stored, false};
    // Zero means no shortcut, so the first row cannot be asked for this way.
    if (shortcut > 0) {
        choice.index = shortcut;
        shortcut = 0;
    }
    // Covers a bad shortcut as well as a bad stored index, and a null row. An empty list also ends
    // here, with index 0 naming no row, so the caller must test for emptiness before using it.
    if (choice.index < 0 || choice.index >= static_cast<int>(rows.size()) || !rows[choice.index]) {
        choice.index = 0;
        choice.resave = true;
        return choice;
    }
    // resave stays false here: the stored index is still valid and is picked again once the
    // player's tier is high enough. With tier 2 and a row that needs 3, row 0 is selected for now.
    if (playerTier < rows[choice.index]->TierMatch) choice.index = 0;
    return choice;
}

// With a gap of 135, index 2 gives 0, index 3 gives -135 and index 5 gives -405: one cell width to
// the left for each step past the third cell.
float SelectMap_Ui::ContentX(int index, float gapX) {
    return index < kFirstScrolledIndex ? 0.0f : -gapX * static_cast<float>(index - 2);
}

// SetData invokes and cancels this method by the same string, so the name here has to match both
// calls.
SelectMap_Ui::SelectMap_Ui() { RegisterMethod("ContentListArrangement", &SelectMap_Ui::ContentListArrangement); }

// Resolves the layout's parts by node name. Later methods test each part before use, so a layout
// without one of them loses that part of the display and nothing else.
void SelectMap_Ui::Awake() {
    IBaseUi::Awake();
    engine::GameObject& root = gameObject();
    _slotTemplate = engine::FindChild(root, "slotMap");
    _content = engine::FindWidget<engine::RectTransform>(root, "mapContent");
    _iconFlag = engine::FindWidget<engine::RawImage>(root, "Icon_Flag");
    _textMapName = engine::FindWidget<engine::Text>(root, "Text_MapName");
    _textConsumeHook = engine::FindWidget<engine::Text>(root, "Text_ConsumeHook");
    _textMapInfo = engine::FindWidget<engine::Text>(root, "Text_MapInfo");
    if (auto* point = engine::FindChild(root, "Map_Point")) _mapPoint = &point->transform();
    _achieveHelpButton = engine::FindChild(root, "Button_AchieveHelp");
    _helpPanel = engine::FindChild(root, "helpPanel");
    // Cleared first so that a repeated run does not append a second set of stars.
    _achieveStars.clear();
    _helpStars.clear();
    // Star i is stored at position i even if its node is not found, which keeps the positions in
    // step with the conditions that SetHelpStar tests.
    for (int i = 0; i < SelectMapListUnit::kStarCount; ++i) {
        _achieveStars.emplace_back(engine::FindChild(root, "achieveStar" + std::to_string(i)));
        _helpStars.emplace_back(engine::FindChild(root, "helpStar" + std::to_string(i)));
    }
    _fishInfo = engine::FindWidget<SelectMapFishInfo>(root, "FishInfo");
    _rewardInfo = engine::FindWidget<SelectMapRewardInfo>(root, "RewardInfo");
    _tutorialInfo = engine::FindWidget<SelectMapTutorialInfo>(root, "TutorialInfo");
    // The two panels get a pointer back to the page before they receive any stage data from
    // SetData.
    if (auto* fish = _fishInfo.get()) fish->ui = this;
    if (auto* tutorial = _tutorialInfo.get()) tutorial->ui = this;

    // The listeners hold a Ref and test it before the call, so a click that arrives after the page
    // is gone does nothing. Both buttons share one handler, since it toggles the panel.
    const engine::Ref<SelectMap_Ui> self(this);
    for (auto* name : {"Button_AchieveHelp", "btnCloseHelp"})
        if (auto* button = engine::FindWidget<engine::Button>(root, name))
            button->onClick.AddListener([self] {
                if (self) self->OnBtnHelp();
            });
}

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// Names the stars prefix0, prefix1 and so on, for example achieveStar0, which is how Awake finds
// them. They start inactive and are lit later from the player's progress; only the optional
// backgrounds are visible from the start.
ViewNode Stars(const std::string& group, const std::string& prefix, bool withBackgrounds) {
    ViewNode node(group);
    for (int i = 0; i < SelectMapListUnit::kStarCount; ++i) {
        if (withBackgrounds) node.Child(ImageNode("starBg" + std::to_string(i), "star_bg"));
        node.Child(ImageNode(prefix + std::to_string(i), "star").Inactive());
    }
    return node;
}

// The cell that SetListObj clones for each stage. It is inactive, so the template itself never
// shows in the strip and each clone has to be activated.
ViewNode StageCell() {
    return ButtonNode("slotMap")
        .Inactive()
        .Add<SelectMapListUnit>()
        .Children({
            ImageNode("imgMap"),
            TextNode("textName"),
            ImageNode("imgFlag").Inactive(),
            ImageNode("objSelect", "select_mark").Inactive(),
            ViewNode("objUpdateLock").Inactive().Children({TextNode("text", "Coming soon")}),
            Stars("stars", "star", true),
            ViewNode("tierLock")
                .Inactive()
                .Add<ListUnitTierLocked>()
                .Children({ImageNode("icon"), TextNode("amount"), TextNode("lv"), TextNode("tier"),
                           ButtonNode("unlock", "Unlock")}),
        });
}

// Builds the rarity marks in a loop so that their number follows kRarityMarks of the cell class.
ViewNode FishCell() {
    ViewNode rarity("rarity");
    for (int i = 0; i < SelectMapFishListUnit::kRarityMarks; ++i)
        rarity.Child(ImageNode("rarity" + std::to_string(i), "rarity").Inactive());
    return ViewNode("slotFish")
        .Inactive()
        .Add<SelectMapFishListUnit>()
        .Children({
            ImageNode("bossMark", "boss").Inactive(),
            ImageNode("predatorMark", "predator").Inactive(),
            TextNode("textName"),
            rarity,
            ImageNode("icon"),
            RawImageNode("flag").Inactive(),
            TextNode("nickname").Inactive(),
            TextNode("length"),
        });
}

// The chapter number becomes part of the node name and counts from 1, as the table's chapter
// indices do: chapter1, chapter2 and so on.
ViewNode ChapterRow(int chapter) {
    return ViewNode("chapter" + std::to_string(chapter))
        .Group()
        .Add<SelectMapTutorilInfo_ButtonListUnit>()
        .Children({TextNode("textChapter"), TextNode("textTitle"), ButtonNode("btnSelect", "Play"),
                   ButtonNode("btnReward", "Reward"), TextNode("objClear", "Clear").Inactive()});
}

// One row per tutorial chapter of the TutorialChapter table.
int ChapterCount() {
    // Takes the highest index rather than counting rows, so chapters 1, 2 and 4 give 4 rows in the
    // list.
    int chapters = 0;
    // The prologue (100) and the lessons numbered after it are no chapters
    // of the list.
    for (const auto& row : TableData::Instance().GetTutorialChapterRaw())
        if (row && row->TutorialChapterIndex < TutorialManager::TUTORIAL_CHAPTER1_PROLOGUE_INDEX &&
            row->TutorialChapterIndex > chapters)
            chapters = row->TutorialChapterIndex;
    // With no usable rows in the table the panel still gets three chapter rows.
    return chapters > 0 ? chapters : 3;
}

// The tutorial panel is put together first because its number of rows comes from the table; it
// then joins the tree as the last child. The table is read when the page is built, so chapters
// loaded afterwards get no row.
void BuildPage(engine::GameObject& root) {
    ViewNode tutorial = ViewNode("TutorialInfo").Inactive().Add<SelectMapTutorialInfo>();
    const int chapters = ChapterCount();
    for (int i = 1; i <= chapters; ++i) tutorial.Child(ChapterRow(i));
    ViewNode("SelectMap_Ui")
        .Stretch()
        .Group()
        .Add<SelectMap_Ui>()
        .Children({
            ViewNode("scrollMap").Children({ViewNode("mapContent").Children({StageCell()})}),
            ViewNode("MapInfo").Children({
                RawImageNode("Icon_Flag"),
                TextNode("Text_MapName"),
                TextNode("Text_ConsumeHook"),
                TextNode("Text_MapInfo"),
                ImageNode("Map_Point", "map_point"),
                Stars("achieveStars", "achieveStar", false),
                ButtonNode("Button_AchieveHelp", "?"),
            }),
            ViewNode("helpPanel").Inactive().Children({
                Stars("helpStars", "helpStar", false),
                TextNode("helpText", "1: catch a fish of the stage  2: catch its boss  3: catch every fish"),
                ButtonNode("btnCloseHelp", "Close"),
            }),
            ViewNode("FishInfo").Add<SelectMapFishInfo>().Children({
                ViewNode("modeBossInfo").Inactive().Children({ButtonNode("btnFishList", "Fish")}),
                ViewNode("modeFishList").Inactive().Children({
                    ButtonNode("btnStageInfo", "Stage"),
                    ViewNode("fishScroll").Children({ViewNode("fishContent").Children({FishCell()})}),
                }),
                ButtonNode("btnStartGame", "Start"),
            }),
            ViewNode("RewardInfo").Add<SelectMapRewardInfo>().Children({
                ViewNode("rewardIcon").Add<AtlasImage>(),
                TextNode("rewardCount"),
                Stars("rewardStars", "rewardStar", false),
                ButtonNode("btnReward", "Reward"),
                ImageNode("glow", "glow").Inactive(),
                ImageNode("received", "received").Inactive(),
                ImageNode("blind", "blind").Inactive(),
            }),
            tutorial,
        })
        .BuildRoot(root);
}

} // namespace

// Hands over the builder function and not a finished page, so BuildPage, with its table read, does
// not run at registration.
void SelectMap_Ui::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/SelectMap_Ui", &BuildPage);
}

void SelectMap_Ui::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    SetUiTitle();
    Init();
}

// Empties the title in the shared top bar, which would otherwise keep this page's name after it
// has gone.
void SelectMap_Ui::Hide() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetTopMenuTitle("");
    IBaseUi::Hide();
}

// Only the title is set again, as the top bar is shared with the page that was just closed. The
// list and the selection stay as they were.
void SelectMap_Ui::OnForeground(const std::string& closedName) {
    IBaseUi::OnForeground(closedName);
    SetUiTitle();
}

void SelectMap_Ui::SetUiTitle() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(Skerry::QX_Localization::Instance().GetText("Common_SelectMap", eTextCategory::Common));
}

// Runs at every show. The content's y is recorded before SetData, because the arrangement
// scheduled there writes it back together with a new x.
void SelectMap_Ui::Init() {
    if (auto* slot = _slotTemplate.get(); slot && slot->activeSelf()) slot->SetActive(false);
    listSelectMapListUnit.clear();
    if (auto* content = _content.get()) contentPosY = content->anchoredPosition.y;
    SetData();
    TutorialManager::Instance()->CheckTutorialCondition(eTutorialNextConditionType::Select_Map_Ui, 1);
    // The flag is written only when it is set, so a show with nothing to clear makes no change to
    // the view model.
    if (const auto player = Rivercast::GameIoc::PlayerViewModel(); player && player->stageTierLock.Value())
        player->SetStageTierLock(false);
}

// Refills the page from the table: old cells go first, then the selection is made, then the panels
// and finally the new cells are filled. The index is set before the panels because the star
// methods read it through SelectedStage.
void SelectMap_Ui::SetData() {
    ClearListChildFishTank();
    listItem = TableData::Instance().GetStageToList();
    auto& data = Skerry::QX_DataManager::Instance();
    // Without player data the tier counts as 0, so a stored stage that needs any higher tier falls
    // back to the first row.
    const int tier = data.playerData ? data.playerData->tier : 0;
    // The shortcut is passed by reference from the data manager, so this call also uses it up
    // there. A second fill then goes by the stored index.
    const ListChoice choice =
        ChooseListIndex(PlayerData::LoadLastPlayStageListIndex(), data.shortCutSelectMapListIndex, tier, listItem);
    nowSelectStageListIndex = choice.index;
    // Leaves before the save below, so a table that failed to load does not overwrite the player's
    // stored stage with 0.
    if (listItem.empty()) {
        engine::Log::Warning("The stage list is empty: the Stage table has no rows");
        return;
    }
    if (choice.resave) PlayerData::SaveLastPlayStageListIndex(choice.index);

    const auto& selected = listItem[nowSelectStageListIndex];
    // Filled before the card, because SetMapInfo hides this panel again for the tutorial stage.
    if (auto* fish = _fishInfo.get()) fish->SetInfo(selected);
    SetMapInfo(selected);
    for (int i = 0; i < static_cast<int>(listItem.size()); ++i) SetListObj(listItem[i], i);
    // Drops a pending arrangement from an earlier fill, so two fills in quick succession place the
    // strip once.
    CancelInvoke("ContentListArrangement");
    Invoke("ContentListArrangement", kArrangementDelay);
}

// The bounds test guards against an empty list, where the index is 0 but names no row. The row
// itself may also be null, so callers test the result.
std::shared_ptr<tb_Stage> SelectMap_Ui::SelectedStage() const {
    if (nowSelectStageListIndex < 0 || nowSelectStageListIndex >= static_cast<int>(listItem.size())) return nullptr;
    return listItem[nowSelectStageListIndex];
}

// Fills the card and switches between the tutorial and the normal layout. The texts come from the
// argument, but the stars come from SelectedStage, so nowSelectStageListIndex must already point
// at the same stage. A null stage leaves the card as it was.
void SelectMap_Ui::SetMapInfo(const std::shared_ptr<tb_Stage>& stage) {
    if (!stage) return;
    const bool tutorial = IsTutorialStage(*stage);
    if (auto* flag = _iconFlag.get()) {
        flag->gameObject().SetActive(!tutorial);
        if (!tutorial) flag->texture = Skerry::QX_App::GetTextureIconFlag(stage->Flag);
    }
    auto& texts = Skerry::QX_Localization::Instance();
    if (auto* name = _textMapName.get()) name->text = TableExtension::GetName(*stage);
    if (auto* hook = _textConsumeHook.get())
        hook->text = sys::Format("{0} {1}", texts.GetText("tb_Stage_Hook", eTextCategory::tb_Stage), stage->CostHook);
    if (auto* info = _textMapInfo.get()) info->text = TableExtension::GetInfo(*stage);
    if (auto* point = _mapPoint.get()) {
        const auto& at = stage->MapPointPosition;
        // A missing coordinate counts as 0, so a row with one number is placed on the horizontal
        // axis and a row with none at the origin.
        point->SetLocalPosition(engine::Vector3(at.size() > 0 ? static_cast<float>(at[0]) : 0.0f,
                                                at.size() > 1 ? static_cast<float>(at[1]) : 0.0f, 0.0f));
    }
    SetAchieveStar(_achieveStars);
    SetHelpStar(_helpStars);

    if (auto* tutorialPanel = _tutorialInfo.get()) tutorialPanel->SetActive(tutorial, stage);
    if (auto* fish = _fishInfo.get()) fish->SetActive(!tutorial);
    SetShown(_achieveHelpButton, !tutorial);
    if (auto* reward = _rewardInfo.get()) reward->gameObject().SetActive(!tutorial);
    // A new selection closes the help panel, which also brings isActiveHelp back in step for the
    // next click.
    SetActiveHelp(false);
    // The reward panel is made active before it gets its data, and is not filled at all for the
    // tutorial stage, where it is hidden.
    if (!tutorial)
        if (auto* reward = _rewardInfo.get()) reward->SetData(stage->Index);
}

// Turns off all icons, then lights the first ones up to a count, whichever conditions earned them.
// SetHelpStar shows instead which conditions were met.
void SelectMap_Ui::SetAchieveStar(const std::vector<engine::Ref<engine::GameObject>>& icons) {
    for (const auto& icon : icons) SetShown(icon, false);
    const auto stage = SelectedStage();
    if (!stage) return;
    int shown = 0;
    if (IsTutorialStage(*stage)) {
        // The chapter the player is on is not counted as finished: at chapter 3 two stars are lit.
        // A result of 0 or less lights none.
        shown = TutorialManager::Instance()->lastChapterIndex - 1;
    } else {
        const StageProgress p = ProgressOf(*stage);
        shown = SelectMapListUnit::CountStars(p.caught, p.fish, p.boss);
    }
    for (int i = 0; i < static_cast<int>(icons.size()) && i < shown; ++i) SetShown(icons[i], true);
}

void SelectMap_Ui::SetHelpStar(const std::vector<engine::Ref<engine::GameObject>>& icons) {
    for (const auto& icon : icons) SetShown(icon, false);
    const auto stage = SelectedStage();
    if (!stage) return;
    if (IsTutorialStage(*stage)) {
        const int shown = TutorialManager::Instance()->lastChapterIndex - 1;
        for (int i = 0; i < static_cast<int>(icons.size()) && i < shown; ++i) SetShown(icons[i], true);
        return;
    }
    // One icon per condition: a fish of the stage caught, its boss caught,
    // every one of its fish caught.
    const StageProgress p = ProgressOf(*stage);
    // With 4 of 6 fish caught and the boss among the catches, the first two icons are lit and the
    // third stays off.
    const bool met[] = {p.caught > 0, p.boss, p.caught == p.fish};
    // The limit of 3 is the length of met, and keeps the loop inside it should the layout hold
    // more icons.
    for (int i = 0; i < static_cast<int>(icons.size()) && i < 3; ++i) SetShown(icons[i], met[i]);
}

// Clones the template for one stage. OnBtnStageInfoFromSlot finds cells by stage index, so cells
// have to be appended in the order of listItem, one per row.
void SelectMap_Ui::SetListObj(const std::shared_ptr<tb_Stage>& stage, int slotIndex) {
    auto* slot = _slotTemplate.get();
    auto* content = _content.get();
    if (!slot || !content) return;
    engine::GameObject* go = engine::Instantiate(*slot, &content->transform());
    go->SetActive(true);
    go->SetName("slotMap_" + std::to_string(slotIndex));
    auto* cell = go->GetComponent<SelectMapListUnit>();
    if (!cell) return;
    // The page pointer is set before Init so that the cell has it while it fills itself.
    cell->ui = this;
    cell->Init(stage, slotIndex);
    listSelectMapListUnit.emplace_back(cell);
}

// The template is spared because it lives under the same content and the next fill clones it. The
// Refs are dropped too, as their cells are about to be destroyed.
void SelectMap_Ui::ClearListChildFishTank() {
    if (auto* content = _content.get()) ClearChildren(content->transform(), _slotTemplate.get());
    listSelectMapListUnit.clear();
}

void SelectMap_Ui::ClearChildren(engine::Transform& parent, const engine::GameObject* keep) {
    // Goes backwards because unparenting shortens the child list: taking out child 2 leaves 0 and
    // 1 where they are, while a forward walk would skip every second one.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = parent.GetChild(i).gameObject();
        if (&child == keep) continue;
        // Destruction is delayed, so without these two steps the old cells would still be children
        // of the strip while the new ones are added.
        child.SetActive(false);
        child.transform().SetParent(nullptr, false);
        engine::Destroy(&child);
    }
}

// Runs from the delayed call. It reads the selection when it runs, so a tap made in between is
// taken into account.
void SelectMap_Ui::ContentListArrangement() {
    if (auto* content = _content.get())
        content->anchoredPosition = engine::Vector2(ContentX(nowSelectStageListIndex, contentGapX), contentPosY);
}

// Selects a stage from its cell. The strip is not scrolled and the choice is not stored here; only
// the mark, the index and the panels change.
void SelectMap_Ui::OnBtnStageInfoFromSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(listItem.size())) return;
    // Uses the old index to find the cell to unmark, so it has to come before the assignment
    // below. The new cell gets no mark from this method.
    if (nowSelectStageListIndex >= 0 && nowSelectStageListIndex < static_cast<int>(listSelectMapListUnit.size()))
        if (auto* previous = listSelectMapListUnit[nowSelectStageListIndex].get()) previous->SetSelectMark(false);
    nowSelectStageListIndex = slotIndex;
    const auto& stage = listItem[slotIndex];
    // The fish panel first, as a fill does, so the card hides it again for
    // the tutorial stage (whose start is the chapters').
    if (auto* fish = _fishInfo.get()) fish->SetInfo(stage);
    SetMapInfo(stage);
}

void SelectMap_Ui::OnBtnHelp() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    SetActiveHelp(!isActiveHelp);
}

// The one place that changes the flag and the panel together; setting either alone would make the
// next toggle go the wrong way.
void SelectMap_Ui::SetActiveHelp(bool active) {
    isActiveHelp = active;
    SetShown(_helpPanel, active);
}
