/*
 * Shows one slot per radar type and lets the player pick a radar and its way of payment for the
 * current stage. Show fills a single working copy from the player's stored state, and SetData
 * hands that same object to both slots. A slot button changes the copy and then calls SaveSetting,
 * which goes through the popup's OnBtnOk for the cost check and on to SuccessRadarSetting, the one
 * place that writes to the player data. Show must set the stage index before SetData, because the
 * slots look up their table rows with it.
 */
#include "fishing/hud/InGame_PopupRadar.h"

#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PredationInfo.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "missions/tutorial/TutorialManager.h"

namespace Rivercast {

using Skerry::QX_Enum;
using eRadarCostType = QX_Enum::eRadarCostType;
using eRadarType = QX_Enum::eRadarType;

using Skerry::SetShown;

namespace {

// Fills a field only while it is empty, so a widget assigned earlier is kept and the name lookup
// is just the fallback.
template <class W>
void Take(engine::Ref<W>& field, engine::GameObject& root, const char* name) {
    if (!field) field = engine::FindWidget<W>(root, name);
}

// Without a player view model the answer is false, so the cost is drawn in red and choosing a
// radar paid with currency ends in the lack popup.
bool HoldsCurrency(int index, int count) {
    const auto player = GameIoc::PlayerViewModel();
    return player && player->CompareConsumeItemCount(index, count);
}

// A missing inventory counts as zero tickets, which hides the ticket button of any radar whose
// TicketCount is at least 1.
int HeldStack(int index) {
    const auto inventory = GameIoc::InventoryViewModel();
    return inventory ? inventory->GetStackItemCount(index) : 0;
}

// The page's stage wins over the one in the player data. With neither the result is 0, which is
// then used as an ordinary stage index in the table lookup.
int StageOf(const RC_InGame_Ui* page) {
    if (page && page->tbStage) return page->tbStage->Index;
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player && player->tbStage ? player->tbStage->Index : 0;
}

} // namespace

// ---------------------------------------------------------------- one slot

void InGame_RadarInfo::Awake() {
    engine::GameObject& go = gameObject();
    Take(txtRadarName, go, "txtRadarName");
    Take(txtRadarRate, go, "txtRadarRate");
    Take(txtDefaultCost, go, "txtDefaultCost");
    Take(txtTicketCountInfo, go, "txtTicketCountInfo");
    Take(txtFailCount, go, "txtFailCount");
    Take(iconRadar, go, "iconRadar");
    Take(iconDefaultCost, go, "iconDefaultCost");
    Take(iconTicket, go, "iconTicket");
    Take(btnTicket, go, "btnTicket");
    Take(btnUse, go, "btnUse");
    Take(btnUnuse, go, "btnUnuse");
    if (!tiketCheckMark) tiketCheckMark = engine::FindChild(go, "tiketCheckMark");
    if (!imageRadarSelect) imageRadarSelect = engine::FindChild(go, "imageRadarSelect");
    Wire();
}

// Runs its body once per slot. A second listener on btnTicket would flip the cost type twice in
// one click and leave it where it began.
void InGame_RadarInfo::Wire() {
    if (wired_) return;
    wired_ = true;
    const engine::Ref<InGame_RadarInfo> self(this);
    auto bind = [&self](engine::Button* button, void (InGame_RadarInfo::*handler)()) {
        // The handler tests the reference at click time, so it does nothing once the slot is gone.
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(btnTicket.get(), &InGame_RadarInfo::OnBtnCheckTicket);
    bind(btnUse.get(), &InGame_RadarInfo::OnBtnUse);
    bind(btnUnuse.get(), &InGame_RadarInfo::BtnUnuse);
}

// Keeps the shared pointer to the popup's working copy, not a copy of its own, so a choice made in
// one slot is seen by the other. The widget references must be filled before this runs; text and
// icon fields that are empty are skipped.
void InGame_RadarInfo::SetData(InGame_PopupRadar& popup, eRadarType type, std::shared_ptr<PredatorRadarData> copy) {
    inGame_PopupRadar = engine::Ref<InGame_PopupRadar>(&popup);
    radarType = type;
    tempPredatorRadarData = std::move(copy);
    auto& texts = Skerry::QX_Localization::Instance();
    const int t = static_cast<int>(type);
    if (auto* name = txtRadarName.get())
        name->text = texts.GetText("InGame_Rader_Name_" + std::to_string(t), Skerry::eTextCategory::InGame);
    if (auto* icon = iconRadar.get()) icon->sprite = sys::Format("radar_{0}", t);
    const int stage = tempPredatorRadarData ? tempPredatorRadarData->stageIndex : 0;
    tbPredationInfo = InGame_PopupRadar::FindPredationInfo(stage, t);
    const auto* row = tbPredationInfo.get();
    if (!row) {
        // Data the table lacks: the slot shows its name and cannot be chosen.
        SetShown(btnUse, false);
        SetShown(btnUnuse, false);
        SetShown(btnTicket, false);
        return;
    }
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    // The player's rate is capped by the row: a rate of 120 with a MaxRate of 100 shows 100.
    // Without player data it counts as 0.
    const int rate = std::min(player ? player->GetRadarRate(stage, t) : 0, row->MaxRate);
    if (auto* text = txtRadarRate.get())
        text->text = sys::Format(texts.GetText("InGame_Rader_Detection", Skerry::eTextCategory::InGame), rate);

    if (auto* icon = iconDefaultCost.get()) icon->sprite = ResourceHelper::ItemSpriteName(row->CostIndex);
    if (auto* text = txtDefaultCost.get()) {
        text->text = sys::Format("x{0}", row->CostCount);
        text->color = HoldsCurrency(row->CostIndex, row->CostCount) ? engine::Color::white() : engine::Color::red();
    }
    const int tickets = HeldStack(row->TicketIndex);
    const bool enoughTickets = tickets >= row->TicketCount;
    if (auto* icon = iconTicket.get()) icon->sprite = ResourceHelper::ItemSpriteName(row->TicketIndex);
    // The color tag is formatted first and put in front of the held count, so only that number is
    // colored. Holding 2 tickets where 3 are needed gives "<color=#FF0000>2</color>/3".
    if (auto* text = txtTicketCountInfo.get())
        text->text = sys::Format("{0}{1}</color>/{2}",
                                 sys::Format("<color={0}>", enoughTickets ? "#FFFFFF" : "#FF0000"), tickets,
                                 row->TicketCount);
    SetShown(btnTicket, enoughTickets);
    // With too few tickets the ticket button is hidden, so a ticket choice left from before could
    // not be undone by hand. It falls back to the currency cost here, before SetCheckTicket draws
    // the mark. This changes only the working copy; the player data follows with the next save.
    if (!enoughTickets && tempPredatorRadarData) tempPredatorRadarData->radarCostType[TypeSlot()] = eRadarCostType::Default;
    if (auto* text = txtFailCount.get())
        text->text = tempPredatorRadarData ? std::to_string(tempPredatorRadarData->failCount[TypeSlot()]) : "0";
    SetRadarType();
    SetCheckTicket();
}

// A slot is selected only if the radar is active and its type matches, so a switched off radar
// shows btnUse on both slots even though the copy still names a type. The early return matters
// because the popup refreshes every slot: without it a slot lacking a table row would get back the
// buttons SetData hid.
void InGame_RadarInfo::SetRadarType() {
    if (!tbPredationInfo) return;
    const bool selected = tempPredatorRadarData && tempPredatorRadarData->active && tempPredatorRadarData->radarType == radarType;
    SetShown(btnUse, !selected);
    SetShown(btnUnuse, selected);
    SetShown(imageRadarSelect, selected);
}

// The cost type is kept per radar type, so Normal can be set to tickets while Premium stays on
// currency.
void InGame_RadarInfo::SetCheckTicket() {
    SetShown(tiketCheckMark, tempPredatorRadarData && tempPredatorRadarData->radarCostType[TypeSlot()] == eRadarCostType::Ticket);
}

void InGame_RadarInfo::OnBtnCheckTicket() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!tempPredatorRadarData) return;
    auto& cost = tempPredatorRadarData->radarCostType[TypeSlot()];
    cost = cost == eRadarCostType::Ticket ? eRadarCostType::Default : eRadarCostType::Ticket;
    SetCheckTicket();
    SaveSetting();
}

// Looks at the currency only. The ticket count is dealt with in SetData, which resets the cost
// type when tickets are short. Missing data returns false without a popup, so false does not prove
// that the player can pay.
bool InGame_RadarInfo::CheckLackDefaultCost() const {
    if (!tempPredatorRadarData || !tbPredationInfo) return false;
    if (tempPredatorRadarData->radarCostType[TypeSlot()] != eRadarCostType::Default) return false;
    if (HoldsCurrency(tbPredationInfo->CostIndex, tbPredationInfo->CostCount)) return false;
    InGame_PopupRadar::ShowLackPopup(tbPredationInfo->CostIndex);
    return true;
}

void InGame_RadarInfo::OnBtnUse() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // The check comes before the copy is touched, so a refused choice leaves the previous radar
    // selected.
    if (!tempPredatorRadarData || CheckLackDefaultCost()) return;
    tempPredatorRadarData->active = true;
    tempPredatorRadarData->radarType = radarType;
    // Refreshes all slots through the popup, since choosing this radar also deselects the other
    // one.
    if (auto* popup = inGame_PopupRadar.get()) popup->SetRadarType();
    SaveSetting();
}

void InGame_RadarInfo::BtnUnuse() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!tempPredatorRadarData) return;
    // Only the flag is cleared and radarType stays. The other slot was not selected, so refreshing
    // this one is enough.
    tempPredatorRadarData->active = false;
    SetRadarType();
    SaveSetting();
}

// Saving takes the popup's path, so the cost is checked again there, also after a ticket change
// that did not go through OnBtnUse.
void InGame_RadarInfo::SaveSetting() {
    if (auto* popup = inGame_PopupRadar.get()) popup->OnBtnOk();
}

// ---------------------------------------------------------------- the popup

void InGame_PopupRadar::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    if (!content)
        if (auto* found = engine::FindChild(go, "content")) content = &found->transform();
    if (!m_slotPrefeb) m_slotPrefeb = engine::FindChild(go, "m_slotPrefeb");
    Take(textUseExplain, go, "textUseExplain");
    // Created once and later overwritten in place, so every holder of the pointer keeps looking at
    // the same data.
    if (!tempPredatorRadarData) tempPredatorRadarData = std::make_shared<PredatorRadarData>();
    // The template stays hidden; SetData switches on the clones it makes from it.
    SetShown(m_slotPrefeb, false);
    if (wired_) return;
    wired_ = true;
    const engine::Ref<InGame_PopupRadar> self(this);
    for (auto [name, handler] : {std::pair{"Button_Ok", &InGame_PopupRadar::OnBtnOk},
                                 std::pair{"Button_Cancel", &InGame_PopupRadar::OnBtnCancel}})
        if (auto* button = engine::FindWidget<engine::Button>(go, name))
            button->onClick.AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
}

void InGame_PopupRadar::Show(const Skerry::ParametersReader& parameters) {
    inGame = parameters.GetValueOrDefault<engine::Ref<RC_InGame_Ui>>("ingame_ui", {});
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    if (auto* text = textUseExplain.get())
        text->text = Skerry::QX_Localization::Instance().GetText("InGame_Rader_Info", Skerry::eTextCategory::InGame);
    const int stage = StageOf(inGame.get());
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    // The stored state is copied by value into the working copy. A stage with nothing stored
    // starts from the defaults, and so does a missing player.
    const auto stored = player ? player->GetPredatorRadar(stage) : nullptr;
    *tempPredatorRadarData = stored ? *stored : PredatorRadarData{};
    // Set after the assignment above, which would otherwise overwrite it. FindPredationInfo and
    // the later save both depend on this index.
    tempPredatorRadarData->stageIndex = stage;
    PopupViewController::Show(parameters);
    SetData();
    if (auto* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorialPredatorRadar)
        tutorial->CheckTutorialCondition(eTutorialNextConditionType::InGame_Predator_Radar, 1);
}

void InGame_PopupRadar::SetData() {
    // The references are dropped before their slots are destroyed, and the list stays empty if the
    // layout parts are missing.
    radarInfoList.clear();
    engine::Transform* parent = content.get();
    if (!parent || !m_slotPrefeb) {
        engine::Log::Warning("The radar popup has no slot list or slot template");
        return;
    }
    // Destroying a child changes the parent's list, so the loop walks its own copy. The template
    // may sit under the same parent and is spared, as the new slots are cloned from it.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children)
        if (&child->gameObject() != m_slotPrefeb.get()) engine::DestroyImmediate(&child->gameObject());
    for (eRadarType type : {eRadarType::Normal, eRadarType::Premium}) {
        engine::GameObject* slot = engine::Instantiate(*m_slotPrefeb, parent);
        if (!slot) continue;
        slot->SetName("slot" + std::to_string(static_cast<int>(type)));
        slot->SetActive(true);
        auto* info = slot->GetComponent<InGame_RadarInfo>();
        if (!info) continue;
        info->SetData(*this, type, tempPredatorRadarData);
        radarInfoList.emplace_back(info);
    }
}

// Closes the popup without taking anything back, since the slot buttons have already stored their
// changes. The callback runs before the pop, and the back key comes here too.
void InGame_PopupRadar::OnBtnCancel() {
    if (m_didOk) m_didOk();
    FlowNavigationHelper::Pop(this);
}

// Stores the copy but does not close the popup, as the slots call it after every change. An active
// radar without a table row, or with a currency cost the player cannot pay, returns before the
// save and leaves the player data as it was.
void InGame_PopupRadar::OnBtnOk() {
    const auto& copy = *tempPredatorRadarData;
    // The type is also the index into radarCostType, hence the range test for 0 and 1 before it is
    // used.
    const int type = static_cast<int>(copy.radarType);
    // Leaving the radar off costs nothing: only an active radar is checked.
    if (copy.active && type >= 0 && type < 2) {
        const auto row = FindPredationInfo(copy.stageIndex, type);
        if (!row) return;
        if (copy.radarCostType[static_cast<std::size_t>(type)] == eRadarCostType::Default &&
            !HoldsCurrency(row->CostIndex, row->CostCount)) {
            ShowLackPopup(row->CostIndex);
            return;
        }
    }
    SuccessRadarSetting();
}

void InGame_PopupRadar::SuccessRadarSetting() {
    if (const auto& player = Skerry::QX_DataManager::Instance().playerData) player->SetPredatorRadar(*tempPredatorRadarData);
}

void InGame_PopupRadar::SetRadarType() {
    for (const auto& slot : radarInfoList)
        if (auto* info = slot.get()) info->SetRadarType();
}

// Takes the first row where both stage and radar type match. Callers must handle null: SetData
// hides the slot's buttons and OnBtnOk stores nothing.
std::shared_ptr<tb_PredationInfo> InGame_PopupRadar::FindPredationInfo(int stageIndex, int radarType) {
    const auto row = tb_PredationInfo::Manager.FirstWhere([&](const tb_PredationInfo& r) {
        return r.StageIndex == stageIndex && r.RadarType == radarType;
    });
    if (!row) engine::Log::Warning(sys::Format("No PredationInfo row for stage {0} and radar {1}", stageIndex, radarType));
    return row;
}

void InGame_PopupRadar::ShowLackPopup(int currencyIndex) {
    const auto item = tb_Item::Manager.GetItemByIndex(currencyIndex);
    // An index without an item row is shown as its number, so currency 7 would appear as "7" in
    // the message.
    const std::string name = item ? TableExtension::GetName(*item) : std::to_string(currencyIndex);
    Skerry::QX_PopupManager::Open(
        Skerry::ePopupType::ButtonType1,
        sys::Format(Skerry::QX_Localization::Instance().GetText("Common_Lack", Skerry::eTextCategory::Common), name), "", {});
}

} // namespace Rivercast
