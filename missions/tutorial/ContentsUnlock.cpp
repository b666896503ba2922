/*
 * Locks features behind a player level and leads the player to one that has just opened. The guide
 * popup and the lobby overlay take no feature as a parameter: both read the waiting code from the
 * data manager when shown, so it has to be set before either opens. Accepting the guide leaves the
 * code in place and changes to the lobby, where the overlay copies it and steps through taps until
 * the feature's popup is pushed. Declining the guide or finishing the overlay sets it back to 0.
 * The content tutorial is separate from that code: it types out table pages by type and closes
 * once the server has answered its record request.
 */
#include "missions/tutorial/ContentsUnlock.h"

#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "missions/tutorial/TutorialManager.h"
#include "protocol/services/MissionEventServices.h"

using Skerry::SetShown;

namespace {

using Code = Skerry::QX_Enum::eContentsUnlockCode;
// The table keeps the condition type as a plain int, so the enum value is converted once here for
// the comparisons below.
constexpr int kPlayerLevel = static_cast<int>(Skerry::QX_Enum::eContentsUnlockCondType::PlayerLevel);

// Returned by reference, so the popups clear the code by assigning 0 to the very field they read
// it from.
int& WaitingCode() { return Skerry::QX_DataManager::Instance().unlockContentsType; }

// Connects a button to a member function through a Ref rather than a raw pointer, so a click that
// arrives after the component is gone does nothing. A button that was not found is skipped. Each
// call adds another listener, which is why the Awake methods call it behind their _wired flag.
template <class T>
void Wire(const engine::Ref<T>& self, engine::Ref<engine::Button>& button, void (T::*method)()) {
    if (auto* b = button.get()) b->onClick.AddListener([self, method] {
        if (auto* t = self.get()) (t->*method)();
    });
}

} // namespace

// ---------------------------------------------------------------- rules

std::shared_ptr<tb_Contentsunlock> ContentsUnlock::FindRow(int contentsCode) {
    // Table order decides between duplicate codes, and null entries are passed over. Callers must
    // handle a null result, which is what an unknown code such as 0 gives unless the table has a
    // row for it.
    for (const auto& row : tb_Contentsunlock::Objects())
        if (row && row->ContentsCode == contentsCode) return row;
    return nullptr;
}

// ---------------------------------------------------------------- lock cover

void ContentsUnLockInfo::Awake() {
    // A second pass would add a second listener, and one tap would then open the message twice.
    // Copying a cover carries over the content code but not this flag, so a clone looks up its own
    // label and wires its own button.
    if (_wired) return;
    _wired = true;
    if (!textLimitInfo) textLimitInfo = engine::FindWidget<engine::Text>(gameObject(), "textLimitInfo");
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        const engine::Ref<ContentsUnLockInfo> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnBtnSelect();
        });
    }
}

void ContentsUnLockInfo::IsActive(bool on) { gameObject().SetActive(on); }

// Starts from hidden, so each early return below leaves the feature uncovered: the global unlock
// switch, a code without a row, and a condition that is not a player level.
void ContentsUnLockInfo::SetData() {
    IsActive(false);
    if (Skerry::QX_App::Instance()->isLockContentsOpen) return;
    tbContentsunlock = ContentsUnlock::FindRow(static_cast<int>(contentsCode));
    if (!tbContentsunlock) return;
    if (tbContentsunlock->ContentsUnlockCondType != kPlayerLevel) {
        if (auto* label = textLimitInfo.get()) label->text.clear();
        return;
    }
    if (auto* label = textLimitInfo.get())
        label->text = sys::Format(TableExtension::GetText("OnlyEn_Lv_X", "OnlyEn"), tbContentsunlock->ContentsUnlockCondCount);
    // Without a level hook the player counts as level 0, so any positive requirement keeps the
    // cover up. The comparison is strict: with a requirement of 10, level 9 is covered and level
    // 10 is not.
    const auto& hooks = TutorialManager::Hooks();
    const int level = hooks.level ? hooks.level() : 0;
    IsActive(level < tbContentsunlock->ContentsUnlockCondCount);
}

// Picks the feature's display name for the message. A new content code needs its own case here, or
// contentsName keeps whatever it held before.
void ContentsUnLockInfo::OnBtnSelect() {
    switch (contentsCode) {
    case Code::PartnerFishing: contentsName = TableExtension::GetText("Common_PartnerFishing", "Common"); break;
    case Code::ItemTrade: contentsName = TableExtension::GetText("Common_TradeItem", "Common"); break;
    case Code::GradeShop: contentsName = TableExtension::GetText("Common_GradeShop", "Common"); break;
    case Code::MasterCup: contentsName = TableExtension::GetText("InGame_Menu_MasterCup", "InGame"); break;
    }
    // The text is built for a level condition, the same case in which SetData can show the cover.
    // It uses the row that SetData stored, so SetData has to run before a tap can name the
    // requirement.
    std::string message;
    if (tbContentsunlock && tbContentsunlock->ContentsUnlockCondType == kPlayerLevel)
        message = sys::Format(TableExtension::GetText("Contents_Lock_Info", "ContentsUnlock"), contentsName,
                              tbContentsunlock->ContentsUnlockCondCount);
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1, message, "", nullptr, false);
}

// ---------------------------------------------------------------- guide

void Popup_ContentsOpenGuide::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!txtGuide) txtGuide = engine::FindWidget<engine::Text>(go, "txtGuide");
    if (!btnOk) btnOk = engine::FindWidget<engine::Button>(go, "btnOk");
    if (!btnCancel) btnCancel = engine::FindWidget<engine::Button>(go, "btnCancel");
    const engine::Ref<Popup_ContentsOpenGuide> self(this);
    Wire(self, btnOk, &Popup_ContentsOpenGuide::OnBtnOk);
    Wire(self, btnCancel, &Popup_ContentsOpenGuide::OnBtnCancel);
}

// Builds the text key from the waiting code, so code 2 reads "Contents_Lock_MoveGuide_2". A code
// without a row is logged, and the popup still opens with 0 as the level.
void Popup_ContentsOpenGuide::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    const int code = WaitingCode();
    const auto row = ContentsUnlock::FindRow(code);
    if (!row) engine::Log::Error("Contents unlock: no Contentsunlock row for code " + std::to_string(code));
    if (auto* text = txtGuide.get())
        text->text = sys::Format(TableExtension::GetText("Contents_Lock_MoveGuide_" + std::to_string(code), "ContentsUnlock"),
                                 row ? row->ContentsUnlockCondCount : 0);
}

// Leaves the waiting code set, because the lobby overlay reads it after the scene change. The
// did_ok callback is not run on this path.
void Popup_ContentsOpenGuide::OnBtnOk() {
    auto& sound = Skerry::QX_Sound::Instance();
    sound.PlayUiButtonSound();
    // The scene is recognised by comparing its name with the enum's name, so the two must stay
    // spelled alike. Sounds are stopped just when leaving the fishing scene.
    if (engine::SceneManager::GetActiveScene().name() == engine::EnumName(Rivercast::eScene::InGame))
        sound.StopEverything();
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
    Rivercast::FlowNavigationHelper::Pop(this);
}

void Popup_ContentsOpenGuide::OnBtnCancel() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // Cleared ahead of the callback, so whatever did_ok starts no longer finds a feature waiting.
    WaitingCode() = 0;
    // The callback is taken out of the member before it runs. If it leads back here, the member is
    // already empty and it cannot run twice. The explicit null is needed because a moved-from
    // std::function has no guaranteed state.
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
    Rivercast::FlowNavigationHelper::Pop(this);
}

// ---------------------------------------------------------------- lobby overlay

void Popup_LobbyContentsOpen::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    const auto object = [&go](const char* name) { return engine::Ref<engine::GameObject>(engine::FindChild(go, name)); };
    const auto button = [&go](const char* name) { return engine::Ref<engine::Button>(engine::FindWidget<engine::Button>(go, name)); };
    if (!buttonObj) buttonObj = object("buttonObj");
    if (!subMenuObj) subMenuObj = object("subMenuObj");
    if (!googleButton) googleButton = object("googleButton");
    if (!appleButton) appleButton = object("appleButton");
    if (!storyObj) storyObj = object("storyObj");
    if (!buttonBlind) buttonBlind = object("buttonBlind");
    if (!btnMenu) btnMenu = button("btnMenu");
    if (!btnPartnerFishing) btnPartnerFishing = button("btnPartnerFishing");
    if (!btnItemTrade) btnItemTrade = button("btnItemTrade");
    if (!btnGradeShop) btnGradeShop = button("btnGradeShop");
    if (!btnMasterCup) btnMasterCup = button("btnMasterCup");
    if (!txtGuide) txtGuide = engine::FindWidget<engine::Text>(go, "txtGuide");
    const engine::Ref<Popup_LobbyContentsOpen> self(this);
    // All five buttons, and the blind below, share one handler. What a tap does therefore depends
    // on step and contentsType, not on which control was hit.
    for (auto* b : {&btnMenu, &btnPartnerFishing, &btnItemTrade, &btnGradeShop, &btnMasterCup})
        Wire(self, *b, &Popup_LobbyContentsOpen::OnBtnNext);
    if (auto* blind = buttonBlind.get())
        if (auto* tap = blind->GetComponent<engine::Button>()) tap->onClick.AddListener([self] {
            if (self) self->OnBtnNext();
        });
}

void Popup_LobbyContentsOpen::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // A copy is kept for the whole walk, so a later change of the waiting code cannot switch the
    // overlay to another feature between two taps.
    contentsType = WaitingCode();
    SetShown(buttonObj, false);
    SetShown(subMenuObj, false);
    SetShown(googleButton, false);
    SetShown(appleButton, false);
    SetShown(googleButton, true);
    SetShown(storyObj, true);
    SetShown(buttonBlind, true);
    // Hidden one by one, apart from their parents, so that OnBtnNext can reveal the parent and
    // just the button it wants to point at.
    for (auto* b : {&btnMenu, &btnPartnerFishing, &btnItemTrade, &btnGradeShop, &btnMasterCup}) SetShown(*b, false);
    if (auto* text = txtGuide.get())
        text->text = TableExtension::GetText("Contents_Lock_LobbyGuide_" + std::to_string(contentsType), "ContentsUnlock");
    step = 0;
}

// Clears the code before popping, so anything that the pop sets off no longer sees this feature as
// waiting.
void Popup_LobbyContentsOpen::Close() {
    WaitingCode() = 0;
    Rivercast::FlowNavigationHelper::Pop(this);
}

// Advances one step per tap. Partner fishing and the grade shop take two taps: the first swaps the
// story text for the button, the second opens the popup. Item trade takes three, because its
// button sits in the submenu: text to menu button, menu button to submenu, then the popup. Taps on
// an overlay that is no longer visible are ignored.
void Popup_LobbyContentsOpen::OnBtnNext() {
    if (!IsVisible) return;
    const auto code = static_cast<Code>(contentsType);
    if (code != Code::PartnerFishing && code != Code::ItemTrade && code != Code::GradeShop) {
        // The overlay has steps only for those three and no back key, so any
        // other code would hold the player here.
        engine::Log::Error("Contents unlock: the lobby overlay has no steps for code " + std::to_string(contentsType) +
                           "; cleared");
        Close();
        return;
    }
    if (step == 0) {
        SetShown(buttonObj, true);
        SetShown(storyObj, false);
        // For item trade the menu button is shown first, since btnItemTrade is a child of
        // subMenuObj and stays out of sight until that is opened.
        SetShown(code == Code::PartnerFishing ? btnPartnerFishing : code == Code::ItemTrade ? btnMenu : btnGradeShop, true);
        step = 1;
        return;
    }
    if (step == 1) {
        if (code == Code::ItemTrade) {
            // With the blind gone, a tap beside the buttons no longer moves the walk on; the
            // player has to press a button.
            SetShown(buttonBlind, false);
            SetShown(subMenuObj, true);
            SetShown(btnItemTrade, true);
            step = 2;
            return;
        }
        if (code == Code::PartnerFishing) {
            auto bag = Rivercast::FlowNavigationHelper::SpawnParam();
            // The bag carries did_ok as an empty function: the overlay wants no call back from the
            // popup it opens.
            bag->Set("did_ok", std::function<void()>());
            Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_PartnerFishing, bag);
        } else {
            Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_GradeShop);
        }
        Close();
        return;
    }
    if (step == 2 && code == Code::ItemTrade) {
        auto bag = Rivercast::FlowNavigationHelper::SpawnParam();
        bag->Set("did_ok", std::function<void()>());
        Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_ItemTrade, bag);
        Close();
        return;
    }
    ++step;
}

// ---------------------------------------------------------------- content tutorial

void Popup_ContentsTutorial::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!canvasGroupNpc) canvasGroupNpc = engine::FindWidget<engine::CanvasGroup>(go, "canvasGroupNpc");
    if (!canvasGroupTalk) canvasGroupTalk = engine::FindWidget<engine::CanvasGroup>(go, "canvasGroupTalk");
    if (!textNpcName) textNpcName = engine::FindWidget<engine::Text>(go, "textNpcName");
    if (!textStory) textStory = engine::FindWidget<engine::Text>(go, "textStory");
    if (!nextMarkObj) nextMarkObj = engine::FindChild(go, "nextMarkObj");
    if (!btnNext) btnNext = engine::FindWidget<engine::Button>(go, "btnNext");
    Wire(engine::Ref<Popup_ContentsTutorial>(this), btnNext, &Popup_ContentsTutorial::OnBtnNext);
}

void Popup_ContentsTutorial::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    contentsType = static_cast<int>(
        parameters.GetValueOrDefault<eContentsTutorialType>("ContentsTutorialType", eContentsTutorialType::None));
    tbContentsTuto = tb_ContentstutorialContents::Manager.GetContents(contentsType);
    // The same popup object can be shown again, so progress, the old request and the typer all
    // start afresh. The new typer has to be given this popup's speed again.
    storyProgressIndex = 0;
    maxStoryCount = static_cast<int>(tbContentsTuto.size());
    _request.reset();
    typer = StoryTextTyper{};
    typer.storyTextSpeedTime = storyTextSpeedTime;
    if (auto* text = textStory.get()) text->text.clear();
    if (tbContentsTuto.empty())
        engine::Log::Error("Contents tutorial: type " + std::to_string(contentsType) + " has no pages");
    // Shows the first page. With no pages the index 0 already equals the count, so this goes
    // straight to Record.
    NextPage();
}

// storyProgressIndex is the page to show next, not the one on screen. With three pages, Show
// displays page 0 and leaves 1; after page 2 the index is 3, and the next press records. The index
// then stays at 3, so further presses come back to Record.
void Popup_ContentsTutorial::NextPage() {
    if (storyProgressIndex >= maxStoryCount) {
        Record();
        return;
    }
    if (auto* mark = nextMarkObj.get()) mark->SetActive(false);
    typer.Stop();
    const auto& row = *tbContentsTuto[storyProgressIndex];
    storyId = row.StoryId;
    npcAni = row.NpcAni;
    npcFaceId = row.NpcFace;
    // An animation of "0" means the line brings no figure. The group is not hidden for it, so a
    // figure from an earlier line stays as it was.
    if (npcAni != "0")
        if (auto* npc = canvasGroupNpc.get()) {
            npc->alpha = 1;
            StoryCharacter::ShowForTutorial(storyCharacter, &npc->transform(), npcFaceId, npcAni);
        }
    if (auto* text = textStory.get()) text->text.clear();
    if (auto* name = textNpcName.get()) name->gameObject().SetActive(false);
    // A row without a story id shows no text, and its name label stays hidden. Otherwise the key
    // joins type and id: type 2 with story 5 reads "TutorialStory_Contents_2_5". The name appears
    // just when the line also has a figure.
    if (storyId > 0) {
        if (auto* name = textNpcName.get()) name->gameObject().SetActive(npcAni != "0");
        typer.Start(StoryTextTyper::Compose(TableExtension::GetText(
            sys::Format("TutorialStory_Contents_{0}_{1}", contentsType, storyId), "TutorialStory")));
    }
    ++storyProgressIndex;
}

void Popup_ContentsTutorial::Update() {
    if (!IsVisible) return;
    auto* text = textStory.get();
    // Unscaled time keeps the text typing while the game's time scale is 0. The typer is also told
    // whether the label can be seen; when it reports no change, the label is left alone.
    if (!typer.Tick(engine::Time::unscaledDeltaTime(), text && text->gameObject().activeInHierarchy())) return;
    if (text) text->text = typer.typeText;
    if (typer.IsComplete())
        if (auto* mark = nextMarkObj.get()) mark->SetActive(true);
}

void Popup_ContentsTutorial::OnBtnNext() {
    if (!IsVisible) return;
    // Until the first letter of a line is on screen a press does nothing, so a quick double press
    // cannot skip a line unread. Pages without text are let through.
    if (auto* text = textStory.get(); text && text->text.empty() && storyId > 0) return;
    // The first press during typing completes the line, and a further press turns the page.
    if (typer.IsTyping()) {
        typer.Skip();
        if (auto* mark = nextMarkObj.get()) mark->SetActive(true);
        return;
    }
    NextPage();
}

void Popup_ContentsTutorial::Record() {
    // Offline, or while an answer is awaited, nothing is sent and the popup stays on its last
    // page, so repeated presses cannot send the record twice at once.
    if (!Skerry::QX_App::Instance()->IsConnectServer() || RequestInFlight()) return;
    using Rivercast::Service::UserConstentsTutoralService;
    auto service = UserConstentsTutoralService::Spawn();
    service->Context->contents_type = contentsType;
    const engine::Ref<Popup_ContentsTutorial> self(this);
    auto handle = service->Request(true);
    handle->OnSuccess([self](const UserConstentsTutoralService::ResponseContext& answer) {
        auto* popup = self.get();
        const int type = popup ? popup->contentsType : 0;
        auto& manager = *TutorialManager::Instance();
        // An answer without a state is logged and leaves the list unchanged, but the popup still
        // closes below.
        if (!answer.contentstutorial) {
            engine::Log::Error("Contents tutorial: the answer for type " + std::to_string(type) + " has no state");
        } else if (auto entry = manager.FindContentsTutorial(type)) {
            entry->contents_state = answer.contentstutorial->contents_state;
        } else {
            // A type the login did not list: kept from now on, so it is not shown again.
            auto added = std::make_shared<Rivercast::Service::Param::ContentsTutorialType>();
            added->contents_type = type;
            added->contents_state = answer.contentstutorial->contents_state;
            manager.contentsTutorialList.push_back(std::move(added));
        }
        // The answer can arrive after the player has left the popup, so it is popped just if it
        // still exists and is visible.
        if (popup && popup->IsVisible) Rivercast::FlowNavigationHelper::Pop(popup);
    });
    _request = handle; // a failure keeps the last page; next sends again
}

// Leaves without calling Record, so closing this way does not mark the tutorial as seen.
void Popup_ContentsTutorial::OnBtnClose() {
    if (IsVisible) Rivercast::FlowNavigationHelper::Pop(this);
}

// ---------------------------------------------------------------- templates

void ContentsUnlock::RegisterTemplates() {
    // The node names are the ones that the Awake methods search for. Renaming a node here without
    // changing the lookup leaves that field null, and the null checks then skip it silently.
    const std::string folder = Skerry::ScreenTemplates::kPopupFolder;
    engine::Resources::RegisterTemplate(folder + "Popup_ContentsOpenGuide", [](engine::GameObject& root) {
        engine::ViewNode("Popup_ContentsOpenGuide")
            .Stretch()
            .Group()
            .Add<Popup_ContentsOpenGuide>()
            .Children({engine::TextNode("txtGuide"), engine::ButtonNode("btnOk", "OK"), engine::ButtonNode("btnCancel", "Cancel")})
            .BuildRoot(root);
    });
    // txtGuide lies under storyObj, so hiding that object at the first tap removes the text with
    // it. btnItemTrade needs both itself and subMenuObj shown.
    engine::Resources::RegisterTemplate(folder + "Popup_LobbyContentsOpen", [](engine::GameObject& root) {
        engine::ViewNode("Popup_LobbyContentsOpen")
            .Stretch()
            .Group()
            .Add<Popup_LobbyContentsOpen>()
            .Children({
                engine::ButtonNode("buttonBlind", "").Stretch(),
                engine::ViewNode("buttonObj").Children({
                    engine::ButtonNode("btnMenu", "Menu"),
                    engine::ButtonNode("btnPartnerFishing", "Partner fishing"),
                    engine::ButtonNode("btnGradeShop", "Grade shop"),
                    engine::ButtonNode("btnMasterCup", "Master cup"),
                }),
                engine::ViewNode("subMenuObj").Children({engine::ButtonNode("btnItemTrade", "Item trade")}),
                engine::ViewNode("googleButton"),
                engine::ViewNode("appleButton"),
                engine::ViewNode("storyObj").Children({engine::TextNode("txtGuide")}),
            })
            .BuildRoot(root);
    });
    // The figure's group starts at 0 and is raised to 1 by the first line that has a figure. The
    // next mark starts inactive until a line is fully typed.
    engine::Resources::RegisterTemplate(folder + "Popup_ContentsTutorial", [](engine::GameObject& root) {
        engine::ViewNode("Popup_ContentsTutorial")
            .Stretch()
            .Group()
            .Add<Popup_ContentsTutorial>()
            .Children({
                engine::ButtonNode("btnNext", "Next").Stretch(),
                engine::ViewNode("canvasGroupNpc").Group(0),
                engine::ViewNode("canvasGroupTalk").Group().Children({
                    engine::TextNode("textNpcName", "Guide"),
                    engine::TextNode("textStory"),
                    engine::ViewNode("nextMarkObj").Inactive(),
                }),
            })
            .BuildRoot(root);
    });
}
