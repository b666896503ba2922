/*
 * Fills and drives the popup that describes one fish. Show fetches the collection model, SetFish
 * joins the fish row with its record entry and the stage table to fill the widgets, and
 * CheckShortCut then looks for the stage to jump to. Those two steps run in that order because the
 * second reads the fish the first stored. A press on the shortcut asks the server for the stage
 * selection and, on success, changes to the lobby scene with the found position kept in the data
 * manager.
 */
#include "events/collection/FishInfomationViewController.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Stage.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "events/CollectionViewModel.h"
#include "events/collection/RatingViewController.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenNames.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "player/PlayerData.h"
#include "protocol/services/AccountLobbyServices.h"

using Rivercast::FlowNavigationHelper;
using Skerry::SetShown;

namespace {

// A label missing from the layout is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

std::string UnitName() { return std::string(engine::EnumName(Skerry::QX_DataManager::Instance().distanceUnitType)); }

// A length in hundredths of a centimetre, in the player's unit with two decimals.
std::string Length(int length) {
    return sys::Format("{0:F2} {1}", QX_Util::ConvertUnitFishSize(static_cast<float>(length)), UnitName());
}

// The node names are the keys Awake searches by, so a name changed here must change there too.
// Both flags start inactive and appear only once SetFish finds that the fish has the mark.
void BuildPopup(engine::GameObject& root) {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    ViewNode("Popup_FishInfo")
        .Stretch()
        .Group()
        .Add<FishInfomationViewController>()
        .Children({
            ButtonNode("_blindCloseButton").Stretch(),
            ViewNode("Panel").Size(640, 900).Children({
                TextNode("_titleText"),
                ViewNode("_fishImage").Add<AtlasImage>(),
                TextNode("_fishNameText"),
                RatingViewController::Node("_ratingVc", 5),
                engine::ImageNode("_bossFlag", "flag_boss").Inactive(),
                engine::ImageNode("_predatorFlag", "flag_predator").Inactive(),
                TextNode("_worldRecordText"),
                engine::RawImageNode("_worldRankerCountryImage"),
                TextNode("_worldRankerNickNameText"),
                TextNode("_myRecordText"),
                TextNode("_habitatText"),
                ButtonNode("_shortCutButton", "Go to the stage").At(0, -380).Size(300, 80),
                ButtonNode("_closeButton", "Close").At(260, 400).Size(100, 80),
            }),
        })
        .BuildRoot(root);
}

} // namespace

void FishInfomationViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_FishInfo",
                                        &BuildPopup);
}

void FishInfomationViewController::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    _titleText = engine::FindWidget<engine::Text>(go, "_titleText");
    _fishNameText = engine::FindWidget<engine::Text>(go, "_fishNameText");
    _worldRecordText = engine::FindWidget<engine::Text>(go, "_worldRecordText");
    _worldRankerNickNameText = engine::FindWidget<engine::Text>(go, "_worldRankerNickNameText");
    _myRecordText = engine::FindWidget<engine::Text>(go, "_myRecordText");
    _habitatText = engine::FindWidget<engine::Text>(go, "_habitatText");
    _ratingVc = engine::FindWidget<RatingViewController>(go, "_ratingVc");
    _fishImage = engine::FindWidget<AtlasImage>(go, "_fishImage");
    _bossFlag = engine::FindChild(go, "_bossFlag");
    _predatorFlag = engine::FindChild(go, "_predatorFlag");
    _worldRankerCountryImage = engine::FindWidget<engine::RawImage>(go, "_worldRankerCountryImage");
    _blindCloseButton = engine::FindWidget<engine::Button>(go, "_blindCloseButton");
    _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    _shortCutButton = engine::FindWidget<engine::Button>(go, "_shortCutButton");
    // The area behind the panel, the close button and the back key all end in OnClickClose, so
    // each plays the same sound and pops the popup once.
    Skerry::OnClick(_blindCloseButton.get(), this, &FishInfomationViewController::OnClickClose);
    Skerry::OnClick(_closeButton.get(), this, &FishInfomationViewController::OnClickClose);
    Skerry::OnClick(_shortCutButton.get(), this, &FishInfomationViewController::OnClickShortCut);
}

void FishInfomationViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // Must be set before SetFish, which reads the fish's record entry from it; without a model
    // every fish would read as having no record.
    _collectionViewModel = Rivercast::GameIoc::ViewModel().GetInstance<CollectionViewModel>();
    SetFish(parameters.GetValueOrDefault<std::shared_ptr<tb_Fish>>("fish", nullptr, true));
    CheckShortCut();
}

void FishInfomationViewController::OnBackKey() { OnClickClose(); }

void FishInfomationViewController::OnClickClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

void FishInfomationViewController::SetFish(const std::shared_ptr<tb_Fish>& row) {
    fish = row;
    SetText(_titleText, "");
    const int fishIndex = row ? row->Index : 0;
    // Stays null when the model or the row is missing, and the lines below treat that like a fish
    // without an entry.
    fishWRData = _collectionViewModel && row ? _collectionViewModel->GetFishInfoWR(fishIndex) : nullptr;

    // No entry reads as never caught and no record.
    const int best = fishWRData ? fishWRData->player_max_length : 0;
    if (auto* picture = _fishImage.get()) {
        picture->SetSpriteName(row ? row->Code : std::string());
        // With no atlas set, the picture's name itself serves as the sprite.
        if (!picture->atlas()) picture->sprite = picture->spriteName();
        // The same test picks the tint here and the text below, so a coloured picture always comes
        // with a length and a black one with a dash and the unit.
        picture->color = best > 0 ? engine::Color::white() : engine::Color::black();
    }
    SetText(_myRecordText, best > 0 ? Length(best) : sys::Format("- {0}", UnitName()));

    // Mixing the record with nullptr makes the conditional yield a temporary; binding it to a
    // const reference keeps it alive until the method ends.
    const auto& record = fishWRData ? fishWRData->world_record : nullptr;
    if (auto* flag = _worldRankerCountryImage.get()) {
        // Without a record the flag is hidden and its texture cleared, so the country of an
        // earlier holder can't stay behind.
        flag->gameObject().SetActive(record != nullptr);
        flag->texture = record ? Skerry::QX_App::GetTextureIconFlag(record->lang.value_or(std::string())) : nullptr;
    }
    SetText(_worldRecordText, record ? Length(record->fish_length) : sys::Format("- {0}", UnitName()));
    SetText(_worldRankerNickNameText, record ? record->nickname.value_or(std::string()) : "-");

    // Every stage after the first that lists the fish, in file order.
    std::string habitat;
    const auto stages = TableData::Instance().GetStageToList();
    // Entry 0 is passed over, and a null row ends the loop at once. If entries 0, 1 and 3 list the
    // fish, the text is the names of entries 1 and 3 with one space between them.
    for (std::size_t i = 1; row && i < stages.size(); ++i) {
        const auto& stage = stages[i];
        if (!stage || std::find(stage->FishIndex.begin(), stage->FishIndex.end(), fishIndex) == stage->FishIndex.end())
            continue;
        if (!habitat.empty()) habitat += ' ';
        habitat += TableExtension::GetName(*stage);
    }
    SetText(_habitatText, habitat);

    if (auto* stars = _ratingVc.get()) stars->SetCheck(row ? row->Rarity : 0);
    SetText(_fishNameText, row ? TableExtension::GetName(*row) : std::string());
    SetShown(_bossFlag, row && TableExtension::IsBoss(*row));
    SetShown(_predatorFlag, row && TableExtension::IsPredator(*row));
}

// Works from the fish that SetFish stored, so it has to be called after it whenever the fish
// changes.
void FishInfomationViewController::CheckShortCut() {
    // Searched by the fish row itself, so a fish without a record entry
    // still finds its stage; none found leaves no stage of an earlier fish.
    tempShortCutSelectMapListIndex = 0;
    tbStage = nullptr;
    const int fishIndex = fish ? fish->Index : 0;
    const auto stages = TableData::Instance().GetStageToList();
    // The test on tbStage ends the outer loop after the first match, since the break below leaves
    // only the inner one. For a fish listed by entries 0, 2 and 5 the result is entry 2.
    for (std::size_t i = 1; fish && !tbStage && i < stages.size(); ++i) {
        const auto& stage = stages[i];
        if (!stage) continue;
        for (int listed : stage->FishIndex)
            if (listed == fishIndex) {
                tbStage = stage;
                // The position counts from the start of the full list, including entry 0 and null
                // entries, so it is an index into GetStageToList and not a count of matches.
                tempShortCutSelectMapListIndex = static_cast<int>(i);
                break;
            }
    }
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    // The stage's tier itself is enough: with a TierMatch of 3, tiers 3 and 4 can use the button
    // and tier 2 can't. No stage or no player data also disables it.
    const bool usable = tbStage && player && player->tier >= tbStage->TierMatch;
    if (auto* button = _shortCutButton.get()) button->SetInteractable(usable);
}

void FishInfomationViewController::OnClickShortCut() {
    // Without a stage or a server connection the press does nothing, and no request is sent.
    if (!tbStage || !Skerry::QX_App::Instance()->IsConnectServer()) return;
    using Rivercast::Service::StageSelectService;
    // Copied to a local so that the callback captures the number and not this popup, which may be
    // closed or show another fish by the time the answer arrives.
    const int position = tempShortCutSelectMapListIndex;
    StageSelectService::Spawn()->Request(true)->OnSuccess([position](const StageSelectService::ResponseContext& answer) {
        auto& data = Skerry::QX_DataManager::Instance();
        // The position and the stage extras are stored before the scene change is requested, so
        // they are in place when the lobby opens on its stage selection page.
        data.shortCutSelectMapListIndex = position;
        // The extras are optional in the answer; when they are absent the player data stays as it
        // was and the scene still changes.
        if (data.playerData && answer.stage_extras) data.playerData->UpdateStageExtra(*answer.stage_extras);
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("sub_page", Rivercast::ePageUi::SelectMap_Ui);
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby, parameters);
    });
}
