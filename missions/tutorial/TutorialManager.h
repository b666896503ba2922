#pragma once
// The guided tutorial of a new player and the later plays of its chapters, a
// scene object kept across scenes. It knows the chapter the server recorded
// as reached, the chapter and step group playing and the step row whose
// in-game event is awaited; it opens the chapter popup one step group at a
// time, freezes the fight (time scale 0) at teaching moments, and finishes a
// chapter by refreshing the stage data ("/stage/select") and going back to
// the lobby. It also holds the server's list of one-time content tutorials.
//
// Chapters: 0 the intro story, 1 to 3 the fishing chapters on the tutorial
// stage, 100 the lobby prologue after chapter 1's first clear, 101 the
// predator-radar lesson. Step groups 100 (tension failure, chapters 1 and 2)
// and 110 (fish lost, chapter 3) are the hints of every fishing chapter.
//
// The fishing and lobby pages are reached through ITutorialScreens.h; what
// the tutorial needs of the player's state (applying the server's player
// record and stage data, the nickname, the level) is installed by the lobby
// (SetPlayerHooks), which the tutorial cannot link.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_TutorialChapter.h"
#include "engine/Ref.h"
#include "framework/SceneBehaviourSingleton.h"
#include "missions/tutorial/ITutorialScreens.h"
#include "protocol/records/ContentsTutorialType.h"
#include "protocol/records/Player.h"
#include "protocol/services/AccountLobbyServices.h"

class Popup_TutorialChapter;

// The events that move a tutorial step on to the next step group.
enum class eTutorialNextConditionType {
    None = 0,
    Select_Map_Ui = 1,
    InGame_Ready = 2,
    InGame_CompleteCasting = 3,
    InGame_CompleteBiting = 4,
    InGame_Success = 5,
    InGame_Fail = 6,
    InGame_Up_5thDamagePin = 7,
    InGame_Down_1stDamagePin = 8,
    InGame_Up_DamagePin = 9,
    InGame_Tension_Combo = 10,
    InGame_Predator_Radar = 11,
    InGame_TensionLimit = 100,
};

// How a step row highlights its object (see Popup_TutorialChapter).
enum class eTutorialObjectType {
    None = 0,
    Game_Button = 1,
    Game_Ui = 2,
    Game_List_Button = 3,
    Game_List_Ui = 4,
    Tutorial_Button = 5,
    Tutorial_Ui = 6,
};

// The server's chapter counter.
enum class eTutorialChapterType { Intro = 0, Chapter1 = 1, Chapter2 = 2, Chapter3 = 3, End = 4 };

// The features with a one-time content tutorial (the screen that checks it).
enum class eContentsTutorialType {
    None = 0,
    MyBag = 1,
    PartnerRoom = 2,
    Achive = 3,
    AquaRoom = 4,
    Ranking = 5,
    SupplyBox = 6,
    ItemTrade = 7,
    PartnerFishing = 8,
    MasterCup = 9,
    GradeShop = 10,
};

class TutorialManager : public Skerry::SceneBehaviourSingleton<TutorialManager> {
public:
    using ContentsTutorialList = std::vector<std::shared_ptr<Rivercast::Service::Param::ContentsTutorialType>>;
    using StageSelectAnswer = Rivercast::Service::StageSelectService::ResponseContext;

    // What the tutorial needs of the player's state; each may be empty.
    struct PlayerHooks {
        std::function<void(const Rivercast::Service::Param::Player&)> updatePlayer;
        std::function<void(const StageSelectAnswer&)> updateStageExtra;
        std::function<std::string()> nickname;
        std::function<int()> level;
    };
    static void SetPlayerHooks(PlayerHooks hooks);
    static const PlayerHooks& Hooks();

    static constexpr int TUTORIAL_CHAPTER1_PROLOGUE_INDEX = 100;
    static constexpr int PREDATOR_RADAR_MISSION_INDEX = 30507;
    static constexpr int TUTORIAL_PREDATOR_RADAR_CHAPTER_INDEX = 101;
    static constexpr int kTensionLimitGroup = 100;
    static constexpr int kFishLostGroup = 110;

    // The chapter the server reports as reached; every chapter below it is cleared.
    int lastChapterIndex = 0;
    int nowChapterIndex = 0;
    int nowStepGroupIndex = 0;
    engine::Ref<ITutorialInGameUi> inGameUi;
    bool isTutorial = false;        // a chapter, the prologue or the radar lesson runs
    bool isTutorialChapter = false; // a chapter popup is open
    // The step row whose next-step condition is awaited (null: none).
    std::shared_ptr<tb_TutorialChapter> nextTbTutorialChapter;
    int tutorialConditionCount = 0; // progress of the counted conditions 9 and 10
    engine::Ref<Popup_TutorialChapter> tutorialChapter; // the chapter popup opened last
    bool isTutorialPrologue = false;
    bool isTutorialPredatorRadar = false;
    engine::Ref<ITutorialLobbyUi> lobbyUi;
    ContentsTutorialList contentsTutorialList;
    bool isGoToLobby = false; // where the chapter being finished returns to

    // The rows of one step group, in file order.
    static std::vector<std::shared_ptr<tb_TutorialChapter>> GetStepGroup(int chapterIndex, int stepGroupIndex);

    // Starts chapter c at step group 1: 0 the intro popup, others the chapter
    // popup; chapters 0 and 1 once chapter 2 is reached do nothing.
    void CheckTutorialChapter(int chapterIndex);
    // Opens the chapter popup for nowChapterIndex and that group.
    void SetTutorialChapter(int stepGroupIndex);
    void SetTutorialPrologue(engine::Ref<ITutorialLobbyUi> lobby, int chapterIndex);
    void SetEndTutorialPrologue();
    void SetTutorialPredatorRadar(int stepGroupIndex);
    void SetEndTutorialPredatorRadar();
    static bool CheckTutorialPrologue(int chapterIndex) { return chapterIndex == TUTORIAL_CHAPTER1_PROLOGUE_INDEX; }
    void SetInGame(engine::Ref<ITutorialInGameUi> ui) { inGameUi = std::move(ui); }

    // A chapter started from the stage list without its popups: the chapter
    // and step group, and the group's last row armed when it has a condition.
    void ArmChapterStep(int chapterIndex, int stepGroupIndex);

    // Reports an in-game event; the fishing scene and the stage list pass 1.
    void CheckTutorialCondition(eTutorialNextConditionType type, int count);
    void CheckTutorialCondition(int type, int count) {
        CheckTutorialCondition(static_cast<eTutorialNextConditionType>(type), count);
    }

    // A highlighted game object was used (after its own work).
    void OnClickTutorialObject();

    // Finishes a chapter through "/stage/select" (when the server is
    // connected): true returns to the lobby and its prologue, false to the
    // stage list. A failed request changes nothing.
    void SetCompleteTutorialChapter(bool goToLobby);
    void CallBackServiceStageSelect(const StageSelectAnswer& answer);

    // A content's screen was shown: its one-time tutorial opens unless seen.
    void CheckContentsTutorial(int contentsType);
    void CheckContentsTutorial(eContentsTutorialType type) { CheckContentsTutorial(static_cast<int>(type)); }
    // The list entry of a content type, or null (a data error, logged by callers).
    std::shared_ptr<Rivercast::Service::Param::ContentsTutorialType> FindContentsTutorial(int contentsType) const;

private:
    void ArmRow(const std::shared_ptr<tb_TutorialChapter>& row);
};
