#pragma once
// A mission story: its lines one after the other, with up to two speakers
// (their figures, left and right), a speech box, a typed text, an extra
// picture and the lines' sounds. A tap finishes the
// typing, then goes on (a line with an auto-advance time goes on by itself,
// on the game's scaled clock). The back key stays locked while the story
// plays, so the fishing page under it is not closed by it; at the end the
// story manager opens what follows, unless the story was a replay.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "missions/screens/MissionStageStoryManager.h"
#include "missions/tutorial/StoryTextTyper.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

class StoryCharacter;

// The side that speaks: the line's ActivePosition less one.
enum class eMissionStoryActivePos : int { Ready = -10, None = -1, Left = 0, Right = 1, All = 2 };

struct StoryTalkBox {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> talkMark[2]; // the left and right tails
    engine::Ref<engine::Animator> animator;      // plays the line's box state
};

class Popup_MissionStageStory : public Rivercast::PopupViewController {
public:
    static constexpr float TEXT_WAIT_TIME = 0.015f;
    static constexpr int kTalkBoxCount = 3;
    static constexpr const char* kExtraImagePrefix = "StoryExtraImage_";
    // The state an extra picture plays when it comes on.
    static constexpr const char* kExtraImageOn = "image_on";
    enum class eNpcId : int { None = 0, Player = 1 };

    std::vector<StoryTalkBox> storyTalkBox; // by list position (ChatImageId)
    engine::Ref<engine::Text> textStory;
    engine::Ref<engine::Text> characterName[2];
    engine::Ref<engine::Transform> characterParent[2]; // where the left and right figures hang
    engine::Ref<engine::Transform> extraParent;        // where an extra picture hangs
    engine::Ref<engine::GameObject> nextMark;
    engine::Ref<engine::Button> btnNext, btnClose;
    engine::Color playerNameColor{1.0f, 0.85f, 0.2f, 1.0f};

    eMissionStoryActivePos activePos = eMissionStoryActivePos::Ready;
    int npcId[2]{}, oldNpcId[2]{}, npcFaceId[2]{};
    std::string npcAniName[2];
    engine::Ref<engine::Transform> npcTrans[2];
    engine::Ref<StoryCharacter> storyCharacter[2];
    engine::Ref<engine::Transform> extraTrans;
    int extraImageId = 0, oldExtraImageId = 0;
    std::string soundName = "0";
    float soundWaitTime = 0;
    int talkBoxId = 0;
    float autoProgressWaitTime = 0;
    int storyProgressIndex = 0;
    std::shared_ptr<std::vector<MissionStoryData>> missionStoryDataList;
    int maxStoryCount = 0;
    int stageIndex = 0;
    bool isReplay = false;
    bool isStageMission = true;
    StoryTextTyper typer;

    Popup_MissionStageStory();
    // The popup's template with its speech boxes, and the views it spawns
    // from the Story pool: the figures and the extra pictures.
    static void RegisterTemplate();

    void Awake() override;
    void Update() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBackKey() override;
    void OnBtnNext();
    // Ends the story at once; the back key is unlocked and nothing opens.
    void OnBtnClose();
    void SetNextStory();
    void SetEndStory();

private:
    void PlaySound();
    void SetTalkBox(const std::string& animation);
    void SetText(const MissionStoryData& line);
    void SetNames();
    void SetFigures();
    void SetExtraImage();
    void DespawnFigure(int side);
    void DespawnExtraImage();
    bool _wired = false;
    bool _ended = false;
};
