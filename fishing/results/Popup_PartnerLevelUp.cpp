/*
 * Announces in two steps that the selected partner rose a level. Popup_PartnerLevelUp empties its
 * view in Open, requests the supply box info, and fills and shows itself in Init once the reply
 * succeeds; OK closes it and passes the continuation on to Popup_PartnerLevelUpNoti. The notice
 * finds the table row for the level, spawns the partner's figure and types out one line. Taps
 * first finish the line and then close the notice, which runs the continuation.
 */
#include "fishing/results/Popup_PartnerLevelUp.h"

#include "data/ResourceHelper.h"
#include "data/tables/tb_Partnerlevelupnoti.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerViewModel.h"
#include "shop/SupplyBoxViewModel.h"

namespace Rivercast {

using Skerry::QX_Enum;
using Skerry::SetShown;
using Pool = Skerry::QX_PoolManager;

namespace {

// Null without a view model or a selection; the callers then go on with index 0 and level 0.
std::shared_ptr<PartnerDesc> SelectedPartner() {
    const auto partners = GameIoc::PartnerViewModel();
    return partners ? partners->GetSelectedPartner() : nullptr;
}

std::string PartnerText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Partner);
}

} // namespace

// ---- the level-up popup ----

void Popup_PartnerLevelUp::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::RawImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerLevelUp", [](engine::GameObject& root) {
            ViewNode("Popup_PartnerLevelUp")
                .Stretch()
                .Group()
                .Add<engine::Animator>()
                .Add<Popup_PartnerLevelUp>()
                .Children({RawImageNode("iconPartner"), TextNode("textNowLevel"), TextNode("textExplain"),
                           ButtonNode("btnOk", "OK")})
                .BuildRoot(root);
        });
}

void Popup_PartnerLevelUp::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    if (!iconPartner) iconPartner = engine::FindWidget<engine::RawImage>(go, "iconPartner");
    if (!textNowLevel) textNowLevel = engine::FindWidget<engine::Text>(go, "textNowLevel");
    if (!textExplain) textExplain = engine::FindWidget<engine::Text>(go, "textExplain");
    if (!ani) ani = go.GetComponent<engine::Animator>();
    // Lookup and listener share one test, so a repeated Awake does not attach OnBtnOk twice.
    if (!btnOk) {
        btnOk = engine::FindWidget<engine::Button>(go, "btnOk");
        Skerry::OnClick<Popup_PartnerLevelUp>(btnOk.get(), this, &Popup_PartnerLevelUp::OnBtnOk);
    }
    RegisterMethod("OnBtnOkForAuto", &Popup_PartnerLevelUp::OnBtnOkForAuto);
}

void Popup_PartnerLevelUp::Open(std::function<void()> _didOk) {
    m_didOk = std::move(_didOk);
    const auto selected = SelectedPartner();
    oldLevel = selected ? selected->Level : 0;
    // A pooled view shows nothing of its last opening until it is filled.
    if (auto* icon = iconPartner.get()) icon->texture = nullptr;
    if (auto* text = textNowLevel.get()) text->text.clear();
    if (auto* text = textExplain.get()) text->text.clear();
    // The number handed over identifies this opening; a reply to an earlier request carries a
    // lower one and is dropped in the coroutine.
    StartCoroutine(ReqeustSupplyBoxInfo(++opening_));
}

engine::Routine Popup_PartnerLevelUp::ReqeustSupplyBoxInfo(int opening) {
    const auto boxes = GameIoc::SupplyBoxViewModel();
    if (!boxes) {
        engine::Log::Error("no supply box view model is installed: the partner level-up shows no level");
        co_return;
    }
    const auto handle = boxes->RequestSupplyBoxInfo();
    co_await handle;
    // By the time the reply arrives the popup may be closed or reopened. If opening 3 is waiting
    // and Hide raises the counter to 4, the reply still holds 3 and is ignored. A failed request
    // leaves the view cleared, as Open left it.
    if (handle->IsSuccess() && IsVisible && opening == opening_) Init();
}

// An empty result means no event, and Init then skips the analytics call. Partner 70002 at level 5
// gives "partner_02_lv_5"; an index other than the two listed gives the empty string.
std::string Popup_PartnerLevelUp::LevelEventName(int partnerIndex, int level) {
    if (partnerIndex == 70001) return sys::Format("partner_01_lv_{0}", level);
    if (partnerIndex == 70002) return sys::Format("partner_02_lv_{0}", level);
    return {};
}

void Popup_PartnerLevelUp::Init() {
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::Jingle_Levelup_Player);
    const auto selected = SelectedPartner();
    const int index = selected ? selected->PartnerIndex : 0;
    nowlevel = selected ? selected->Level : 0;
    if (auto* icon = iconPartner.get())
        icon->texture = ResourceHelper::GetPartnerTexture(QX_Enum::ePartnerTexture::PartnerSmall, index, 0);
    if (auto* text = textNowLevel.get()) text->text = std::to_string(nowlevel);
    if (auto* text = textExplain.get())
        text->text = Skerry::QX_Localization::Instance().GetText("Partner_LevelUp_Text", Skerry::eTextCategory::Partner);
    if (const auto name = LevelEventName(index, nowlevel); !name.empty()) Skerry::QX_App::AnalyseTracklet(name);
    // The timer starts here and not in Open, so the wait for the supply box reply does not use up
    // display time. Without an app instance the delay is 0.
    if (Skerry::QX_DataManager::Instance().isAutoPlay) {
        const auto* app = Skerry::QX_App::Instance();
        Invoke("OnBtnOkForAuto", app ? app->GetGlobal(QX_Enum::eGlobal::AUTO_LEVEL_UP_CLOSE_TIME) : 0.0f);
    }
    if (const auto boxes = GameIoc::SupplyBoxViewModel()) boxes->CheckSupplyBoxNotification();
    PopupViewController::Show(Skerry::ParametersReader::None());
}

void Popup_PartnerLevelUp::OnBtnOk() {
    // A tap, the back key and the timer may all come: one notice per opening.
    if (!IsVisible) return;
    CancelInvoke("OnBtnOkForAuto");
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // The continuation is not run here: it travels in the bag to the notice, which runs it on
    // closing. It is taken out of the member first, and this popup is popped before the notice is
    // pushed.
    auto didOk = std::move(m_didOk);
    m_didOk = nullptr;
    FlowNavigationHelper::Pop(this);
    auto bag = FlowNavigationHelper::SpawnParam();
    bag->Set("did_ok", std::move(didOk));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerLevelUpNoti, bag);
}

// Covers closings that do not go through OK: a timer left running could press OK in a later
// opening, and the raised counter makes a reply still under way stale.
void Popup_PartnerLevelUp::Hide() {
    CancelInvoke("OnBtnOkForAuto");
    ++opening_;
    PopupViewController::Hide();
}

// ---- the notice ----

void Popup_PartnerLevelUpNoti::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    // btnNext is stretched over the popup, so the player need not hit a small target to advance
    // the text.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerLevelUpNoti", [](engine::GameObject& root) {
            ViewNode("Popup_PartnerLevelUpNoti")
                .Stretch()
                .Group()
                .Add<Popup_PartnerLevelUpNoti>()
                .Children({
                    ButtonNode("btnNext").Stretch(),
                    ViewNode("canvasGroupNpc").Group().Child(ViewNode("characterParent")),
                    ViewNode("canvasGroupTalk").Group().Children({
                        TextNode("textNpcName"),
                        TextNode("textStory"),
                        ImageNode("nextMarkObj", "next_mark").Inactive(),
                    }),
                })
                .BuildRoot(root);
        });
}

// Both ends count, and the first row in table order wins where ranges overlap. A row from 1 to 5
// covers level 5 but not 6; null means that no row fits.
std::shared_ptr<tb_Partnerlevelupnoti> Popup_PartnerLevelUpNoti::RowForLevel(int level) {
    for (const auto& row : tb_Partnerlevelupnoti::Objects())
        if (row && row->Minlevel <= level && level <= row->Maxlevel) return row;
    return nullptr;
}

void Popup_PartnerLevelUpNoti::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    InitInternalButton();
    InitInternalLabel();
    if (auto* group = engine::FindChild(go, "canvasGroupNpc")) canvasGroupNpc = group->GetComponent<engine::CanvasGroup>();
    if (auto* group = engine::FindChild(go, "canvasGroupTalk")) canvasGroupTalk = group->GetComponent<engine::CanvasGroup>();
    if (!characterParent) characterParent = engine::FindChild(go, "characterParent");
    if (!textNpcName) textNpcName = engine::FindWidget<engine::Text>(go, "textNpcName");
    if (!textStory) textStory = engine::FindWidget<engine::Text>(go, "textStory");
    if (!nextMarkObj) nextMarkObj = engine::FindChild(go, "nextMarkObj");
    if (!btnNext) {
        btnNext = engine::FindWidget<engine::Button>(go, "btnNext");
        Skerry::OnClick<Popup_PartnerLevelUpNoti>(btnNext.get(), this, &Popup_PartnerLevelUpNoti::OnBtnNext);
    }
}

void Popup_PartnerLevelUpNoti::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // OnBtnClose leaves this set. Without the reset a reused notice would ignore taps and type
    // nothing from its second opening on.
    closing_ = false;
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    DespawnNpc();
    const auto selected = SelectedPartner();
    npcId = selected ? selected->PartnerIndex : 0;
    const int level = selected ? selected->Level : 0;
    tbPartnerlevelupnoti = RowForLevel(level);
    if (!tbPartnerlevelupnoti)
        engine::Log::Error(sys::Format("no Partnerlevelupnoti row covers the level {0} of partner {1}: the level-up "
                                       "notice shows no line",
                                       level, npcId));
    // One line per notice: SetTextStory raises the index from 0 to 1, so the next SetNextStory
    // sees 1 >= 1 and closes.
    storyProgressIndex = 0;
    maxStoryCount = 1;
    if (auto* text = textStory.get()) text->text.clear();
    SetNextStory();
}

void Popup_PartnerLevelUpNoti::Hide() {
    typer.Stop();
    DespawnNpc();
    PopupViewController::Hide();
}

void Popup_PartnerLevelUpNoti::SetNextStory() {
    if (storyProgressIndex >= maxStoryCount) {
        OnBtnClose();
        return;
    }
    SetActiveNextMark(false);
    typer.Stop();
    const auto& row = tbPartnerlevelupnoti;
    storyId = row ? row->StoryId : 0;
    npcAni = row ? row->NpcAni : std::string();
    npcFaceId = row ? row->NpcFace : 0;
    // A missing row was already logged in Show, so this reports just a row that exists but names
    // no story.
    if (row && storyId <= 0)
        engine::Log::Error(sys::Format("the Partnerlevelupnoti row {0} has the story {1}: the level-up notice shows no "
                                       "line",
                                       row->Index, storyId));
    // Has to follow the assignments above, because SpawnNpc reads npcFaceId and npcAni. Without a
    // row no figure appears.
    if (row) SpawnNpc();
    if (auto* text = textStory.get()) text->text.clear();
    if (auto* name = textNpcName.get()) name->gameObject().SetActive(false);
    SetTextStory();
}

void Popup_PartnerLevelUpNoti::SpawnNpc() {
    DespawnNpc();
    auto* parent = characterParent.get();
    if (!parent) return;
    // A failed spawn leaves storyCharacter null, and the line is still typed without a figure.
    if (StoryCharacter* figure = StoryCharacter::Spawn(npcId, parent->transform())) {
        figure->SetDataForPartnerLevelUpNoti(npcId, npcFaceId, npcAni);
        storyCharacter = figure;
    }
}

void Popup_PartnerLevelUpNoti::DespawnNpc() {
    // The pointer is dropped first, because a figure that is back in its pool may be given to
    // another user.
    storyCharacter = nullptr;
    auto* parent = characterParent.get();
    auto* pools = Pool::Instance();
    if (!parent || !pools) return;
    engine::Transform& t = parent->transform();
    // Runs from the last child down, since despawning can take a child out of the parent and shift
    // the ones after it; counting up over three children could skip the second. It returns
    // whatever is under the parent, not just storyCharacter.
    for (int i = t.childCount() - 1; i >= 0; --i) pools->DeSpawn(Pool::ePoolMgrCategory::Story, &t.GetChild(i), 0);
}

void Popup_PartnerLevelUpNoti::SetTextStory() {
    std::string line;
    if (storyId > 0) {
        if (auto* name = textNpcName.get()) {
            // An npcAni of "0" hides the name label, while the line itself is still typed.
            name->gameObject().SetActive(npcAni != "0");
            name->text = PartnerText(sys::Format("PartnerName_{0}", npcId));
        }
        line = PartnerText(sys::Format("Partner_LevelUp_Dialogue_{0}_{1}", npcId, storyId));
    }
    SetText(line);
    typer.enableUpdateStoryText = true;
    ++storyProgressIndex;
}

void Popup_PartnerLevelUpNoti::SetText(const std::string& _txt) {
    // Set before Start, so that the new line types at this popup's speed.
    typer.storyTextSpeedTime = storyTextSpeedTime;
    typer.Start(CheckStoryText(_txt));
}

std::string Popup_PartnerLevelUpNoti::CheckStoryText(std::string _str) { return StoryTextTyper::Compose(std::move(_str)); }

void Popup_PartnerLevelUpNoti::SetStoryText(const std::string& _text) {
    if (auto* text = textStory.get()) text->text = _text;
}

void Popup_PartnerLevelUpNoti::SetActiveNextMark(bool _isActive) { SetShown(nextMarkObj, _isActive); }

void Popup_PartnerLevelUpNoti::Update() {
    if (!IsVisible || closing_) return;
    // Unscaled time keeps the text at its normal pace while the game's time scale is lowered or
    // zero. The label is rewritten just on frames where Tick returns true.
    if (typer.Tick(engine::Time::unscaledDeltaTime(), textStory && textStory->gameObject().activeInHierarchy()))
        SetStoryText(typer.typeText);
}

void Popup_PartnerLevelUpNoti::OnBtnNext() {
    if (!IsVisible || closing_) return;
    // A notice without a line (a data fault, logged at its show) closes at the
    // first tap instead of waiting for a line that never comes.
    if (typer.wholeText.empty()) {
        SetNextStory();
        return;
    }
    // Taps are ignored until the first characters have been typed, so a hasty tap cannot finish a
    // line the player has not seen begin.
    if (typer.typeText.empty()) return;
    if (!typer.IsComplete()) {
        typer.Skip();
        return;
    }
    // Reached when the line is already complete, so this tap closes the notice. With a non-zero
    // autoProgressWaitTime a tap here does nothing.
    if (autoProgressWaitTime == 0) SetNextStory();
}

void Popup_PartnerLevelUpNoti::OnBtnClose() {
    if (closing_) return;
    // Set before the continuation runs, so a call back into OnBtnClose returns at once, and Update
    // and OnBtnNext leave a notice alone that is about to go.
    closing_ = true;
    auto didOk = std::move(m_didOk);
    m_didOk = nullptr;
    if (didOk) didOk();
    FlowNavigationHelper::Pop(this);
}

} // namespace Rivercast
