#include "missions/screens/Popup_MissionStageStory.h"

#include <string>

#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/IUserData.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "player/PlayerData.h"

using Skerry::QX_Sound;
using Skerry::SetShown;

namespace {

std::string Nickname() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    return player ? player->nickName : std::string();
}

std::optional<QX_Sound::eSound> SoundOf(const std::string& name) {
    auto sound = engine::ParseEnum<QX_Sound::eSound>(name);
    // Only member names count: a bare number is no sound of the tables.
    if (sound && engine::EnumName(*sound) != name) sound.reset();
    if (!sound) engine::Log::Error("Mission story: no sound named \"" + name + "\"");
    return sound;
}

} // namespace

Popup_MissionStageStory::Popup_MissionStageStory() {
    RegisterMethod("SetNextStory", &Popup_MissionStageStory::SetNextStory);
    RegisterMethod("PlaySound", &Popup_MissionStageStory::PlaySound);
}

void Popup_MissionStageStory::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MissionStageStory", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_MissionStageStory");
            node.Stretch().Group().Add<Popup_MissionStageStory>();
            node.Child(engine::ButtonNode("Button_Next").Stretch());
            for (int i = 0; i < kTalkBoxCount; ++i)
                node.Child(engine::ViewNode("talkBox_" + std::to_string(i)).Inactive().Children({
                    engine::ImageNode("talkMark_0").Inactive(),
                    engine::ImageNode("talkMark_1").Inactive(),
                }));
            node.Child(engine::TextNode("textStory"));
            node.Child(engine::TextNode("characterName_0"));
            node.Child(engine::TextNode("characterName_1"));
            node.Child(engine::ImageNode("nextMark").Inactive());
            node.Child(engine::ButtonNode("Button_Close", "Skip"));
            node.BuildRoot(root);
        });
}

void Popup_MissionStageStory::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    for (int i = 0; i < kTalkBoxCount; ++i) {
        engine::GameObject* box = engine::FindChild(go, "talkBox_" + std::to_string(i));
        if (!box) break;
        StoryTalkBox talk;
        talk.root = box;
        talk.talkMark[0] = engine::FindChild(*box, "talkMark_0");
        talk.talkMark[1] = engine::FindChild(*box, "talkMark_1");
        storyTalkBox.push_back(talk);
    }
    textStory = engine::FindWidget<engine::Text>(go, "textStory");
    characterName[0] = engine::FindWidget<engine::Text>(go, "characterName_0");
    characterName[1] = engine::FindWidget<engine::Text>(go, "characterName_1");
    nextMark = engine::FindChild(go, "nextMark");
    btnNext = engine::FindWidget<engine::Button>(go, "Button_Next");
    btnClose = engine::FindWidget<engine::Button>(go, "Button_Close");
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
    maxStoryCount = missionStoryDataList ? static_cast<int>(missionStoryDataList->size()) : 0;
    // Init
    CancelInvoke();
    _ended = false;
    storyProgressIndex = 0;
    for (int side = 0; side < 2; ++side) {
        npcId[side] = oldNpcId[side] = npcFaceId[side] = 0;
        npcAniName[side].clear();
        if (auto* name = characterName[side].get()) name->text.clear();
    }
    activePos = eMissionStoryActivePos::Ready;
    if (auto* text = textStory.get()) text->text.clear();
    typer.Start("");
    extraImageId = oldExtraImageId = 0;
    soundName = "0";
    SetNextStory();
}

void Popup_MissionStageStory::SetNextStory() {
    if (_ended) return;
    Skerry::QX_App::Instance()->isLockBackKey = true;
    if (storyProgressIndex > 0 && soundName != "0")
        if (const auto sound = SoundOf(soundName)) QX_Sound::Instance().StopEffect(*sound);
    CancelInvoke();
    if (!missionStoryDataList || storyProgressIndex >= maxStoryCount) {
        SetEndStory();
        return;
    }
    const MissionStoryData& line = (*missionStoryDataList)[static_cast<std::size_t>(storyProgressIndex)];
    SetShown(nextMark, false);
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
    soundName = line.SoundName.empty() ? "0" : line.SoundName;
    soundWaitTime = line.SoundWaitTime;
    if (soundName != "0") Invoke("PlaySound", soundWaitTime);
    talkBoxId = line.ChatImageId;
    SetTalkBox(line.ChatImageAni);
    SetText(line);
    SetNames();
    for (int side = 0; side < 2; ++side) oldNpcId[side] = npcId[side];
    oldExtraImageId = extraImageId;
    ++storyProgressIndex;
}

void Popup_MissionStageStory::PlaySound() {
    if (soundName == "0") return;
    if (const auto sound = SoundOf(soundName)) QX_Sound::Instance().PlayEffect(*sound);
}

void Popup_MissionStageStory::SetTalkBox(const std::string& animation) {
    (void)animation; // the box's animation state: the headless boxes have none
    for (int i = 0; i < static_cast<int>(storyTalkBox.size()); ++i) {
        auto& box = storyTalkBox[static_cast<std::size_t>(i)];
        const bool shown = i == talkBoxId;
        SetShown(box.root, shown);
        if (!shown) continue;
        SetShown(box.talkMark[0], activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Left);
        SetShown(box.talkMark[1], activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Right);
    }
}

void Popup_MissionStageStory::SetText(const MissionStoryData& line) {
    if (auto* text = textStory.get()) text->text.clear();
    if (talkBoxId == 0) {
        typer.Start("");
        return;
    }
    const std::string localized =
        isStageMission ? TableExtension::Text("MissionStageStory_", line.StoryId, "MissionStageStory")
                       : TableExtension::Text("MissionSuddenStory_", line.StoryId, "MissionSuddenStory");
    typer.storyTextSpeedTime = TEXT_WAIT_TIME;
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
    const bool left = activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Left;
    const bool right = activePos == eMissionStoryActivePos::All || activePos == eMissionStoryActivePos::Right;
    SetShown(characterName[0], left);
    SetShown(characterName[1], right);
}

void Popup_MissionStageStory::Update() {
    if (!IsVisible || _ended) return;
    if (typer.Tick(engine::Time::unscaledDeltaTime(), textStory && textStory->gameObject().activeInHierarchy()))
        if (auto* text = textStory.get()) text->text = typer.typeText;
    if (talkBoxId != 0 && !typer.wholeText.empty() && typer.IsComplete()) SetShown(nextMark, true);
}

void Popup_MissionStageStory::OnBtnNext() {
    if (!IsVisible || _ended) return;
    if (typer.IsTyping()) {
        typer.Skip();
        SetShown(nextMark, true);
        return;
    }
    if (autoProgressWaitTime == 0) SetNextStory();
}

void Popup_MissionStageStory::OnBackKey() {
    if (isReplay) {
        SetEndStory();
        return;
    }
    OnBtnNext();
}

void Popup_MissionStageStory::SetEndStory() {
    if (_ended) return;
    _ended = true;
    CancelInvoke();
    Skerry::QX_App::Instance()->isLockBackKey = false;
    Rivercast::FlowNavigationHelper::Pop(this);
    if (!isReplay) MissionStageStoryManager::Instance()->OpenPopupInfo();
}

void Popup_MissionStageStory::OnBtnClose() {
    if (_ended) return;
    // Closed early: the lock goes with the story, and nothing follows.
    _ended = true;
    CancelInvoke();
    Skerry::QX_App::Instance()->isLockBackKey = false;
    Rivercast::FlowNavigationHelper::Pop(this);
}
