/*
 * Plays a mission story as a popup, one table line per step. Show resets the state of the last run
 * and calls SetNextStory, which copies the current line into fields, starts its timers and then
 * refreshes box, text, names, figures and picture from those fields. The next step comes from a
 * tap through OnBtnNext or from the line's own timer, while Update only advances the typing. Both
 * ways out set _ended, which blocks further steps until the next Show. Figures and the extra
 * picture are spawned copies that stay from line to line until the story changes or removes them.
 */
#include "missions/screens/Popup_MissionStageStory.h"

#include <memory>
#include <string>
#include <vector>

#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/IUserData.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "player/PlayerData.h"

using Skerry::QX_Sound;
using Skerry::SetShown;
using Pool = Skerry::QX_PoolManager;

namespace {

// The extra pictures the story tables name.
constexpr int kExtraImages[] = {1};

// Animation states made of names only: the headless views keep the state a
// line asks for, so a test and the console see which one plays.
std::shared_ptr<const engine::AnimatorController> States(const std::string& name, std::vector<std::string> states) {
    // The first name becomes the default state, so the list must not be empty. {"idle", "pop"}
    // gives two states, each playing the clip of its own name, with "idle" as the default.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const auto& state : states) {
        controller->clips.push_back(engine::AnimationClip{state, 0.3f, false, {}});
        controller->states.push_back(engine::AnimatorState{state, state, 1.0f});
    }
    controller->defaultState = states.front();
    return controller;
}

// Empty while there is no player data, so a story can still run without it.
std::string Nickname() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player ? player->nickName : std::string();
}

// A name that matches no sound is logged and comes back as an empty optional. Both callers test it
// first, so a bad table entry costs the sound and not the story.
std::optional<QX_Sound::eSound> SoundOf(const std::string& name) {
    auto sound = engine::ParseEnum<QX_Sound::eSound>(name);
    // Only member names count: a bare number is no sound of the tables.
    if (sound && engine::EnumName(*sound) != name) sound.reset();
    if (!sound) engine::Log::Error("Mission story: no sound named \"" + name + "\"");
    return sound;
}

} // namespace

Popup_MissionStageStory::Popup_MissionStageStory() {
    // Invoke in SetNextStory refers to these methods by string. The names must match there and
    // here, and the compiler does not check it.
    RegisterMethod("SetNextStory", &Popup_MissionStageStory::SetNextStory);
    RegisterMethod("PlaySound", &Popup_MissionStageStory::PlaySound);
}

void Popup_MissionStageStory::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MissionStageStory", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_MissionStageStory");
            // Awake finds the children by the names given here, so a renamed node must be renamed
            // there too.
            node.Stretch().Group().Add<Popup_MissionStageStory>();
            // The figures and the extra picture behind the screen-wide tap:
            // a speaker's side and the picture come in front only among
            // themselves.
            node.Child(engine::ViewNode("figures").Stretch().Children({
                engine::ViewNode("characterParent_0").At(-300, -100),
                engine::ViewNode("characterParent_1").At(300, -100),
                engine::ViewNode("extraParent").Stretch(),
            }));
            // Covers the whole popup, so a tap nearly anywhere goes on. Button_Close is added
            // after it and so lies in front, where it still gets its own taps.
            node.Child(engine::ButtonNode("Button_Next").Stretch());
            for (int i = 0; i < kTalkBoxCount; ++i) {
                const std::string box = "talkBox_" + std::to_string(i);
                node.Child(engine::ViewNode(box)
                               .Inactive()
                               .Add<engine::Animator>([box](engine::Animator& a) {
                                   a.SetController(States(box, {"idle", "pop"}));
                               })
                               .Children({
                                   engine::ImageNode("talkMark_0").Inactive(),
                                   engine::ImageNode("talkMark_1").Inactive(),
                               }));
            }
            node.Child(engine::TextNode("textStory"));
            node.Child(engine::TextNode("characterName_0"));
            node.Child(engine::TextNode("characterName_1"));
            node.Child(engine::ImageNode("nextMark").Inactive());
            node.Child(engine::ButtonNode("Button_Close", "Skip"));
            node.BuildRoot(root);
        });
    StoryCharacter::RegisterTemplates();
    for (const int id : kExtraImages) {
        const std::string name = kExtraImagePrefix + std::to_string(id);
        // Skips a picture that is already registered, so this function may run more than once.
        if (engine::ViewTemplates::Has(name)) continue;
        engine::ViewTemplates::Register(name, engine::ViewNode(name)
                                                  .Stretch()
                                                  .Add<engine::Animator>([name](engine::Animator& a) {
                                                      // Rests in "idle" until SetExtraImage plays the
                                                      // kExtraImageOn state by name.
                                                      a.SetController(States(name, {"idle", kExtraImageOn}));
                                                  })
                                                  .Child(engine::RawImageNode("image").Stretch().Do([](engine::GameObject& go) {
                                                      // The picture fills the screen but must not catch
                                                      // taps.
                                                      go.GetComponent<engine::RawImage>()->raycastTarget = false;
                                                  })));
    }
}

void Popup_MissionStageStory::Awake() {
    PopupViewController::Awake();
    // A second run would add the boxes to the list again and a second listener to each button, so
    // that one tap would go on twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    for (int i = 0; i < kTalkBoxCount; ++i) {
        engine::GameObject* box = engine::FindChild(go, "talkBox_" + std::to_string(i));
        // A box's position in the list is the id the table uses. Stopping at the first gap keeps
        // later boxes from moving down to a wrong id.
        if (!box) break;
        StoryTalkBox talk;
        talk.root = box;
        talk.talkMark[0] = engine::FindChild(*box, "talkMark_0");
        talk.talkMark[1] = engine::FindChild(*box, "talkMark_1");
        talk.animator = box->GetComponent<engine::Animator>();
        storyTalkBox.push_back(talk);
    }
    textStory = engine::FindWidget<engine::Text>(go, "textStory");
    characterName[0] = engine::FindWidget<engine::Text>(go, "characterName_0");
    characterName[1] = engine::FindWidget<engine::Text>(go, "characterName_1");
    for (int side = 0; side < 2; ++side)
        if (auto* parent = engine::FindChild(go, "characterParent_" + std::to_string(side)))
            characterParent[side] = &parent->transform();
    if (auto* parent = engine::FindChild(go, "extraParent")) extraParent = &parent->transform();
    nextMark = engine::FindChild(go, "nextMark");
    btnNext = engine::FindWidget<engine::Button>(go, "Button_Next");
    btnClose = engine::FindWidget<engine::Button>(go, "Button_Close");
    // The listeners hold a Ref and test it, so a tap that comes after the popup is gone does
    // nothing.
    const engine::Ref<Popup_MissionStageStory> self(this);
    if (auto* b = btnNext.get()) b->onClick.AddListener([self] {
        if (self) self->OnBtnNext();
    });
    if (auto* b = btnClose.get()) b->onClick.AddListener([self] {
        if (self) self->OnBtnClose();
    });
}

void Popup_MissionStageStory::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    stageIndex = parameters.GetValueOrDefault<int>("index", 0);
    missionStoryDataList = parameters.GetValueOrDefault<std::shared_ptr<std::vector<MissionStoryData>>>("list", nullptr);
    isReplay = parameters.GetValueOrDefault<bool>("replay", false);
    isStageMission = parameters.GetValueOrDefault<bool>("stage_mission", true);
    // A missing list counts as zero lines, and SetNextStory below then goes straight to the end.
    maxStoryCount = missionStoryDataList ? static_cast<int>(missionStoryDataList->size()) : 0;
    // Init
    CancelInvoke();
    // Must be cleared before SetNextStory is called, which returns at once while it is set.
    _ended = false;
    storyProgressIndex = 0;
    for (int side = 0; side < 2; ++side) {
        npcId[side] = oldNpcId[side] = npcFaceId[side] = 0;
        npcAniName[side].clear();
        if (auto* name = characterName[side].get()) name->text.clear();
        DespawnFigure(side);
    }
    activePos = eMissionStoryActivePos::Ready;
    if (auto* text = textStory.get()) text->text.clear();
    // Drops the text of the last run, so Update cannot go on typing it.
    typer.Start("");
    DespawnExtraImage();
    // With both ids at 0, the first line that names a picture counts as a change and spawns it.
    extraImageId = oldExtraImageId = 0;
    soundName = "0";
    SetNextStory();
}

void Popup_MissionStageStory::SetNextStory() {
    if (_ended) return;
    Skerry::QX_App::Instance()->isLockBackKey = true;
    // soundName still belongs to the line being left, so this must come before the new name is
    // stored. At index 0 there is no line to leave.
    if (storyProgressIndex > 0 && soundName != "0")
        if (const auto sound = SoundOf(soundName)) QX_Sound::Instance().StopEffect(*sound);
    // Drops the timers of the line being left. Otherwise a tap shortly before the auto-advance
    // would leave that timer running, and it would cut the new line short.
    CancelInvoke();
    // The index points at the line to show next. With 3 lines, the fourth call finds index 3 and
    // ends the story.
    if (!missionStoryDataList || storyProgressIndex >= maxStoryCount) {
        SetEndStory();
        return;
    }
    const MissionStoryData& line = (*missionStoryDataList)[static_cast<std::size_t>(storyProgressIndex)];
    SetShown(nextMark, false);
    // The table counts from one: 1 becomes Left, 2 Right and 3 All, while 0 becomes None.
    activePos = static_cast<eMissionStoryActivePos>(line.ActivePosition - 1);
    npcId[0] = line.LeftNpcId;
    npcId[1] = line.RightNpcId;
    npcAniName[0] = line.LeftNpcAni;
    npcAniName[1] = line.RightNpcAni;
    npcFaceId[0] = line.LeftNpcFace;
    npcFaceId[1] = line.RightNpcFace;
    extraImageId = line.ExtraImageId;
    autoProgressWaitTime = line.AutoProgressWaitTime;
    if (autoProgressWaitTime > 0) Invoke("SetNextStory", autoProgressWaitTime);
    // An empty name is stored as "0", so that one value means "no sound" in the checks here and in
    // PlaySound.
    soundName = line.SoundName.empty() ? "0" : line.SoundName;
    soundWaitTime = line.SoundWaitTime;
    if (soundName != "0") Invoke("PlaySound", soundWaitTime);
    talkBoxId = line.ChatImageId;
    // The setters from here on read activePos, talkBoxId and the npc fields, so those must be
    // filled first.
    SetTalkBox(line.ChatImageAni);
    SetText(line);
    SetNames();
    SetFigures();
    SetExtraImage();
    ++storyProgressIndex;
}

// Reads soundName when the timer fires. That is still the right line's sound, because each step
// cancels the timers before it changes the name.
void Popup_MissionStageStory::PlaySound() {
    if (soundName == "0") return;
    if (const auto sound = SoundOf(soundName)) QX_Sound::Instance().PlayEffect(*sound);
}

// Shows the one box whose position equals talkBoxId and hides the others. An id beyond the list
// hides them all.
void Popup_MissionStageStory::SetTalkBox(const std::string& animation) {
    for (int i = 0; i < static_cast<int>(storyTalkBox.size()); ++i) {
        auto& box = storyTalkBox[static_cast<std::size_t>(i)];
        const bool shown = i == talkBoxId;
        SetShown(box.root, shown);
        if (!shown) continue;
        // All shows both tails, Left or Right one, and None neither.
        SetShown(box.talkMark[0], activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Left);
        SetShown(box.talkMark[1], activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Right);
        // An empty or "0" animation leaves the box in the state it is in.
        if (auto* a = box.animator.get(); a && !animation.empty() && animation != "0") a->Play(animation);
    }
}

void Popup_MissionStageStory::SetText(const MissionStoryData& line) {
    if (auto* text = textStory.get()) text->text.clear();
    // Id 0 means a line without speech. The typer gets an empty text, which also keeps Update from
    // showing the next mark.
    if (talkBoxId == 0) {
        typer.Start("");
        return;
    }
    // Stage and sudden missions keep their lines in separate text tables, so the same StoryId can
    // mean different texts.
    const std::string localized =
        isStageMission ? TableExtension::Text("MissionStageStory_", line.StoryId, "MissionStageStory")
                       : TableExtension::Text("MissionSuddenStory_", line.StoryId, "MissionSuddenStory");
    typer.storyTextSpeedTime = TEXT_WAIT_TIME;
    // Nothing is written to the label here; Update copies the text over as the typer moves on.
    typer.Start(StoryTextTyper::Compose(localized, Nickname(), playerNameColor));
}

void Popup_MissionStageStory::SetNames() {
    std::string name;
    for (int side = 0; side < 2; ++side) {
        if (npcId[side] != 0 && talkBoxId != 0)
            name = npcId[side] == static_cast<int>(eNpcId::Player) ? Nickname()
                                                                    : TableExtension::Text("MissionNpc_", npcId[side], "MissionNpc");
        if (auto* label = characterName[side].get()) label->text = name;
    }
    // Only the label of a speaking side is visible, whatever text the other one holds.
    const bool left = activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Left;
    const bool right = activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Right;
    SetShown(characterName[0], left);
    SetShown(characterName[1], right);
}

void Popup_MissionStageStory::SetFigures() {
    if (activePos != eMissionStoryActivePos::Ready)
        for (int side = 0; side < 2; ++side) {
            // The player and "nobody" have no figure: the side's last one stays.
            if (npcId[side] < 2) continue;
            // Respawns when the side's speaker changed or when it has no figure, so a spawn that
            // failed is tried again on the next line.
            if (npcId[side] != oldNpcId[side] || !storyCharacter[side]) {
                DespawnFigure(side);
                if (auto* parent = characterParent[side].get())
                    if (StoryCharacter* figure = StoryCharacter::Spawn(npcId[side], *parent)) {
                        storyCharacter[side] = figure;
                        npcTrans[side] = &figure->transform();
                    }
            }
            // Runs for a figure that stays as well, since the speaking side, face and animation
            // can change with each line.
            if (auto* figure = storyCharacter[side].get())
                figure->SetData(side, static_cast<int>(activePos), npcId[side], npcFaceId[side], npcAniName[side]);
        }
    // Also stores ids without a figure. For the speakers 5, 1, 5 the second line keeps figure 5
    // but stores 1, so the third line spawns the figure anew.
    for (int side = 0; side < 2; ++side) oldNpcId[side] = npcId[side];
}

void Popup_MissionStageStory::SetExtraImage() {
    // Acts only on the change between no picture and a picture. For the ids 0, 1, 1, 0 the second
    // line spawns it, the third leaves it alone and the fourth removes it.
    if (extraImageId != 0 && oldExtraImageId == 0) {
        auto* pools = Pool::Instance();
        auto* parent = extraParent.get();
        engine::Transform* copy =
            pools && parent ? pools->SpawnStory(Pool::ePoolMgrCategory::Story, kExtraImagePrefix + std::to_string(extraImageId), true)
                            : nullptr;
        if (copy) {
            copy->SetParent(parent, false);
            // A pooled copy may still carry the placement of its last use, so position, scale and
            // size are set again.
            copy->SetLocalPosition({0, 0, 0});
            copy->SetLocalScale({1, 1, 1});
            if (auto* rect = copy->gameObject().GetComponent<engine::RectTransform>()) rect->Stretch();
            copy->gameObject().SetActive(true);
            // Brings the picture in front of both figures, which are its siblings.
            parent->SetAsLastSibling();
            if (auto* a = copy->gameObject().GetComponent<engine::Animator>()) a->Play(kExtraImageOn);
            extraTrans = copy;
        }
    } else if (extraImageId == 0 && oldExtraImageId != 0) {
        DespawnExtraImage();
    }
    // A new id while a picture is shown keeps the shown picture.
    oldExtraImageId = extraImageId;
}

void Popup_MissionStageStory::DespawnFigure(int side) {
    if (auto* figure = storyCharacter[side].get()) figure->DespawnNpc();
    // Clearing the references makes a second call harmless and tells SetFigures that the side is
    // empty.
    storyCharacter[side] = nullptr;
    npcTrans[side] = nullptr;
}

void Popup_MissionStageStory::DespawnExtraImage() {
    if (auto* copy = extraTrans.get())
        if (auto* pools = Pool::Instance()) pools->DeSpawn(Pool::ePoolMgrCategory::Story, copy, 0);
    // Without this a later call would hand the same copy back to the pool twice.
    extraTrans = nullptr;
}

void Popup_MissionStageStory::Update() {
    if (!IsVisible || _ended) return;
    // Typing runs on unscaled time, so it keeps its pace when the game's clock is slowed or
    // stopped. The label is written only when Tick reports a change.
    if (typer.Tick(engine::Time::unscaledDeltaTime(), textStory && textStory->gameObject().activeInHierarchy()))
        if (auto* text = textStory.get()) text->text = typer.typeText;
    if (talkBoxId != 0 && !typer.wholeText.empty() && typer.IsComplete()) SetShown(nextMark, true);
}

void Popup_MissionStageStory::OnBtnNext() {
    if (!IsVisible || _ended) return;
    // The first tap during typing completes the text, and only the next one goes on.
    if (typer.IsTyping()) {
        typer.Skip();
        SetShown(nextMark, true);
        return;
    }
    // A line with an auto-advance time ignores this tap and waits for its timer.
    if (autoProgressWaitTime == 0) SetNextStory();
}

// A replay ends at once, while a first showing treats the key like a tap, so its lines cannot all
// be skipped this way.
void Popup_MissionStageStory::OnBackKey() {
    if (isReplay) {
        SetEndStory();
        return;
    }
    OnBtnNext();
}

void Popup_MissionStageStory::SetEndStory() {
    if (_ended) return;
    // Set before the calls below, so that a call coming back here while the popup is being taken
    // down returns at once.
    _ended = true;
    CancelInvoke();
    Skerry::QX_App::Instance()->isLockBackKey = false;
    Rivercast::FlowNavigationHelper::Pop(this);
    // Comes after Pop, so the story has been taken off before the manager opens what follows.
    if (!isReplay) MissionStageStoryManager::Instance()->OpenPopupInfo();
}

void Popup_MissionStageStory::OnBtnClose() {
    if (_ended) return;
    // Closed early: the lock goes with the story, and nothing follows.
    _ended = true;
    // PlaySound does not check _ended, so a sound still waiting for its timer would play after the
    // popup has closed.
    CancelInvoke();
    Skerry::QX_App::Instance()->isLockBackKey = false;
    Rivercast::FlowNavigationHelper::Pop(this);
}
