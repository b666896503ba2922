// The older scene manager's history and scene loads, and the saved language index.
#include "framework/QX_AppLanguage.h"
#include "framework/QX_SceneManager.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

using Skerry::QX_Enum;
using Skerry::QX_SceneManager;

namespace {

// Drives the scene manager's singleton against a fake Lobby scene whose loader creates an object
// carrying this component, and records each call of the loading indicator. The history tests fill
// and compare the manager's scene list directly, while the load tests check the indicator calls
// and the resulting scene. The language tests save an index into a preferences store on a
// temporary file and read it back. The joystick test creates its sticks first and then asks for
// the input singleton, which has to find them.
class LobbyMain : public Skerry::IBaseSceneMain {
public:
    inline static int despawned = 0;
    void Init() override {}
    void AllDespawn() override { ++despawned; }
    void SetActivePartnerContainer(bool) override {}
    void SetActiveRodContainer(bool) override {}
};

class QX_SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registered name is the enum member's name, by which ChangeScene finds the scene. Max
        // gets no registration here, so a test can use it as a scene that cannot be loaded.
        engine::SceneManager::Register("Lobby", 0, [](engine::Scene) {
            engine::GameObject::Create("main")->AddComponent<LobbyMain>();
        });
        QX_SceneManager::SetLoadingIndicator([this](bool on) { loading.push_back(on); });
        // The counter is static and outlives each test's objects, so without this reset a despawn
        // from an earlier test would be counted again.
        LobbyMain::despawned = 0;
    }
    testing::FramePump pump;
    std::vector<bool> loading;
};

TEST_F(QX_SceneManagerTest, LobbyRestartsTheHistory) {
    QX_SceneManager* m = QX_SceneManager::Instance();
    m->Init();
    m->AddSceneHistory(QX_Enum::eGameScene::Max);
    m->AddSceneHistory(QX_Enum::eGameScene::Null);
    // Adding Lobby drops what came before: [Max, Null] becomes [Lobby].
    m->AddSceneHistory(QX_Enum::eGameScene::Lobby);
    EXPECT_EQ(m->sceneHistory, (std::vector<QX_Enum::eGameScene>{QX_Enum::eGameScene::Lobby}));
    m->AddSceneHistory(QX_Enum::eGameScene::Max);
    // The history is [Lobby, Max] and the last entry comes back. Taking Lobby out afterwards is
    // expected to leave one entry, so this read must not remove Max.
    EXPECT_EQ(m->LoadBeforeScene(), QX_Enum::eGameScene::Max);
    m->RemoveSceneHistory(QX_Enum::eGameScene::Lobby);
    EXPECT_EQ(m->sceneHistory.size(), 1u);
}

TEST_F(QX_SceneManagerTest, ChangeLoadsTheSceneByItsMemberName) {
    QX_SceneManager* m = QX_SceneManager::Instance();
    m->Init();
    m->ChangeScene(QX_Enum::eGameScene::Lobby, QX_Enum::eGameUi::MAX, false);
    EXPECT_EQ(m->activeUi, QX_Enum::eGameUi::MAX);
    // The load needs pumped frames. The second indicator call marks its end, so the scene's name
    // and its main component are checked after it.
    ASSERT_TRUE(pump.Until([&] { return loading.size() == 2; }, 100));
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    ASSERT_TRUE(m->baseSceneMain);
    EXPECT_EQ(QX_SceneManager::Instance(), m); // kept across the load
    m->ChangeScene(QX_Enum::eGameScene::Lobby, QX_Enum::eGameUi::Null, true);
    // No frame is pumped before this check, so AllDespawn has to run inside the call itself.
    EXPECT_EQ(LobbyMain::despawned, 1);
}

TEST_F(QX_SceneManagerTest, BackWithoutAnEarlierSceneIsRefusedUnchanged) {
    QX_SceneManager* m = QX_SceneManager::Instance();
    m->Init();
    EXPECT_THROW(m->LoadBeforeScene(), std::out_of_range);
    m->AddSceneHistory(QX_Enum::eGameScene::Lobby);
    // One entry has nothing before it. The throw must come before the list is touched, hence the
    // size check that follows.
    EXPECT_THROW(m->BackChangeScene(), std::out_of_range);
    EXPECT_EQ(m->sceneHistory.size(), 1u);
}

TEST_F(QX_SceneManagerTest, BackStepsThroughTheHistoryOnceEach) {
    using Scene = QX_Enum::eGameScene;
    QX_SceneManager* m = QX_SceneManager::Instance();
    m->Init();
    m->AddSceneHistory(Scene::Lobby);
    m->AddSceneHistory(Scene::Max);
    m->AddSceneHistory(Scene::Null);
    // Each step drops the last entry and goes to the new last one: [Lobby, Max, Null] gives Max,
    // then [Lobby, Max] gives Lobby.
    m->BackChangeScene();
    EXPECT_EQ(m->sceneType, Scene::Max);
    EXPECT_EQ(m->sceneHistory, (std::vector<Scene>{Scene::Lobby, Scene::Max}));
    m->BackChangeScene();
    EXPECT_EQ(m->sceneType, Scene::Lobby);
    EXPECT_EQ(m->sceneHistory, (std::vector<Scene>{Scene::Lobby}));
    EXPECT_THROW(m->BackChangeScene(), std::out_of_range);
    pump.Frames(5);
}

TEST_F(QX_SceneManagerTest, UnknownSceneEndsTheLoadWithoutHanging) {
    QX_SceneManager* m = QX_SceneManager::Instance();
    m->Init();
    m->ChangeScene(QX_Enum::eGameScene::Max, QX_Enum::eGameUi::Null, false);
    // Both indicator calls are expected without pumping a frame, so a failed load must switch the
    // indicator off before ChangeScene returns.
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing one store.
        file_ = std::filesystem::temp_directory_path() / ("rc-lang-" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(file_);
        engine::PlayerPrefs::Open(file_);
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove(file_);
    }
    std::filesystem::path file_;
};

TEST_F(LanguageTest, SavedIndexOutsideTheLanguagesReadsAsNone) {
    using Skerry::QX_AppLanguage;
    EXPECT_EQ(QX_AppLanguage::LoadLanguage(), -1);
    EXPECT_FALSE(QX_AppLanguage::IsKorean());
    struct Case {
        int saved;
        int loaded;
    };
    // Indexes 0 to 7 are valid: 7 loads as 7, while 8 and the negative -2 load as -1. The range
    // shows when reading, whatever was saved.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{8, -1}, Case{-2, -1}, Case{1000, -1}}) {
        QX_AppLanguage::SaveLanguage(c.saved);
        EXPECT_EQ(QX_AppLanguage::LoadLanguage(), c.loaded) << c.saved;
    }
    // Text that is no number, under the same key, must also read as none.
    QX_PlayerPrefs::SetString(Skerry::QX_Define::KEY_SETTING_LANGUAGE, "Korean");
    EXPECT_EQ(QX_AppLanguage::LoadLanguage(), -1);
    QX_AppLanguage::SaveLanguage(0);
    EXPECT_TRUE(QX_AppLanguage::IsKorean());
}

} // namespace

#include "framework/QX_Input.h"

namespace {

TEST(QX_InputTest, ReadsTheJoysticksFoundAtCreation) {
    testing::FramePump pump;
    // Both sticks must exist before the first Instance call. Their creation order gives the
    // indexes, LeftStick 0 and RightStick 1.
    auto* left = engine::GameObject::Create("LeftStick")->AddComponent<Skerry::OnScreenJoystick>();
    engine::GameObject::Create("RightStick")->AddComponent<Skerry::OnScreenJoystick>();
    Skerry::QX_Input* input = Skerry::QX_Input::Instance();
    ASSERT_EQ(input->GetJoyStickCount(), 2);
    EXPECT_EQ(input->GetJoyStickName(), "LeftStick");
    EXPECT_EQ(input->GetJoyStickName(1), "RightStick");
    EXPECT_EQ(input->GetJoyStickName(5), "");
    left->isActivated = true;
    left->axisY = -0.5f;
    left->axisX = 0.25f;
    EXPECT_TRUE(input->isJoyStick());
    EXPECT_FALSE(input->isJoyStick("RightStick"));
    // One signed value per axis is split by direction: -0.5 on Y reads as 0 for up and as -0.5,
    // sign kept, for down.
    EXPECT_EQ(input->GetAxisUp(), 0.0f);
    EXPECT_EQ(input->GetAxisDown(), -0.5f);
    EXPECT_EQ(input->GetAxisRight("LeftStick"), 0.25f);
    EXPECT_EQ(input->GetAxisLeft("LeftStick"), 0.0f);
    EXPECT_EQ(input->GetAxisUp("Missing"), 0.0f);
}

} // namespace
