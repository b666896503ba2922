// Singletons: plain objects made once; scene objects found or created, the
// first copy kept across scene changes and later copies removed.
#include "framework/QX_Singleton.h"
#include "framework/QX_Singleton_SceneBehaviour.h"
#include "framework/SceneBehaviourSingleton.h"
#include "framework/SingletonSceneBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The tests drive the singleton bases through small concrete classes and watch them from outside.
// Awake counts, construction counts and captured log lines tell whether an instance was found,
// made or replaced. Instance() may create what it is asked for, so the tests put questions about
// absence to HasInstance() or IsDestroyed() first. Scene changes go through LoadScene() followed
// by one pump.Frame(), and the results are read after that frame.
class QX_App : public QX_Singleton_SceneBehaviour<QX_App> {
public:
    int awakeCount = 0;
    void Awake() override {
        // The override replaces the base's Awake in virtual dispatch, so the base must be called
        // by name or its singleton handling would not run for this class. The count rises
        // afterwards whether or not the base kept this copy.
        QX_Singleton_SceneBehaviour<QX_App>::Awake();
        ++awakeCount;
    }
};

class QX_DataManagerLike : public QX_Singleton<QX_DataManagerLike> {
    // The constructor is private, so the base needs friendship to build the one object, and other
    // code has to go through Instance().
    friend class QX_Singleton<QX_DataManagerLike>;
    QX_DataManagerLike() { ++made; }

public:
    // Static, so it outlives each instance and each test; a test that compares it has to zero it
    // first.
    inline static int made = 0;
    int value = 0;
};

namespace Skerry {
class FlowNavigation : public SceneBehaviourSingleton<FlowNavigation> {};
} // namespace Skerry

namespace Rivercast {
class NetworkService : public SingletonSceneBehaviour<NetworkService> {};
} // namespace Rivercast

namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text arrives as a view and is copied into a string, so the lines stay readable after
        // the log call has returned.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        // The builder runs on each load of "Lobby", so loading it twice brings two copies of
        // QX_App.
        engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {
            engine::GameObject::Create("QX_App copy")->AddComponent<QX_App>();
        });
        // This scene adds nothing, so an instance found after loading it has survived the change.
        engine::SceneManager::Register("Plain", 4, [](engine::Scene) {});
    }
    testing::FramePump pump; // a fresh engine for each test
    std::vector<std::string> lines;
};

TEST_F(SingletonTest, PlainInstanceIsMadeOnceAndRenewedByTheStaticsReset) {
    QX_DataManagerLike::made = 0;
    QX_DataManagerLike::Instance().value = 5;
    EXPECT_EQ(QX_DataManagerLike::Instance().value, 5);
    EXPECT_EQ(QX_DataManagerLike::made, 1);
    // The reset drops the object that held 5; the next Instance() builds another, seen as value 0
    // and a second construction.
    engine::Statics::ResetAll();
    EXPECT_EQ(QX_DataManagerLike::Instance().value, 0);
    EXPECT_EQ(QX_DataManagerLike::made, 2);
}

TEST_F(SingletonTest, MissingInstanceIsCreatedNamedAfterTheClassAndKept) {
    // True before any instance was ever made, so it means "none at present", not "there was one".
    EXPECT_TRUE(QX_App::IsDestroyed());
    QX_App* app = QX_App::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->gameObject().name(), "QX_App");
    EXPECT_EQ(app->awakeCount, 1);
    EXPECT_TRUE(QX_App::HasInstance());
    EXPECT_EQ(QX_App::Instance(), app);
    engine::SceneManager::LoadScene("Plain");
    pump.Frame();
    EXPECT_TRUE(QX_App::HasInstance());
    EXPECT_EQ(QX_App::Instance(), app);
}

TEST_F(SingletonTest, FirstCopyLivesAndLaterCopiesRemoveThemselves) {
    engine::SceneManager::LoadScene("Lobby");
    pump.Frame();
    // Held as a Ref, not a raw pointer, so the test can ask after the second load whether the
    // object still lives.
    const engine::Ref<QX_App> first = QX_App::Instance();
    EXPECT_EQ(first->gameObject().name(), "QX_App copy");
    engine::SceneManager::LoadScene("Lobby"); // brings a second copy
    pump.Frame();
    ASSERT_TRUE(first);
    EXPECT_EQ(QX_App::Instance(), first.get());
    EXPECT_EQ(engine::FindObjectsOfType<QX_App>().size(), 1u);
}

TEST_F(SingletonTest, CopyThatIsNotPersistentReplacesTheInstanceAndStaysWithItsScene) {
    QX_App* kept = QX_App::Instance();
    engine::GameObject* other = engine::GameObject::Create("local");
    // While the object is inactive the new component's Awake waits, which leaves time to clear
    // isPersistant. Added to an active object, the copy would wake with the flag still at its
    // default.
    other->SetActive(false);
    QX_App* local = other->AddComponent<QX_App>();
    local->isPersistant = false;
    other->SetActive(true); // its creation notice runs now
    EXPECT_EQ(QX_App::Instance(), local);
    EXPECT_NE(kept, local);
    engine::SceneManager::LoadScene("Plain");
    pump.Frame();
    // IsDestroyed() is asked first because Instance() could make a new object. Either outcome
    // passes, as long as local is no longer the instance.
    EXPECT_TRUE(QX_App::IsDestroyed() || QX_App::Instance() != local);
}

TEST_F(SingletonTest, DestroyedInstanceIsMadeAgain) {
    engine::Ref<QX_App> app = QX_App::Instance();
    engine::Destroy(&app->gameObject());
    pump.Frame();
    EXPECT_FALSE(app);
    EXPECT_FALSE(QX_App::HasInstance());
    EXPECT_NE(QX_App::Instance(), nullptr);
    EXPECT_TRUE(QX_App::HasInstance());
}

TEST_F(SingletonTest, InstancesAreSeparatePerClass) {
    auto* nav = Skerry::FlowNavigation::Instance();
    auto* app = QX_App::Instance();
    EXPECT_EQ(nav->gameObject().name(), "FlowNavigation");
    EXPECT_NE(&nav->gameObject(), &app->gameObject());
}

TEST_F(SingletonTest, ReportingSingletonLogsAndUsesTheFullName) {
    auto* service = Rivercast::NetworkService::Instance();
    // This base names the object with its namespace, joined by a dot, where FlowNavigation above
    // gets the bare class name.
    EXPECT_EQ(service->gameObject().name(), "Rivercast.NetworkService");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "An instance of Rivercast.NetworkService is needed in the scene, but there is none.",
                         "An instance of Rivercast.NetworkService singleton was created"}));
    engine::SceneManager::LoadScene("Plain");
    pump.Frame();
    EXPECT_EQ(Rivercast::NetworkService::Instance(), service);
    // Still two lines: the call after the scene change found the kept service and had nothing to
    // report.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(SingletonTest, ForceDestroyRemovesAtOnceAndIsSafeWithoutInstance) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->AddComponent<Rivercast::NetworkService>();
    engine::Ref<Rivercast::NetworkService> s = Rivercast::NetworkService::Instance();
    EXPECT_TRUE(lines.empty()); // found, not made
    // No frame is pumped before the check, so the Ref must turn false within this call, unlike
    // engine::Destroy above, which is given a frame.
    s->ForceDestroy();
    EXPECT_FALSE(s);
    Rivercast::NetworkService probe;
    probe.ForceDestroy(); // no instance: nothing happens
    EXPECT_NE(Rivercast::NetworkService::Instance(), nullptr);
}

TEST_F(SingletonTest, ReportingSingletonUnderAKeepMarkerIsKeptByTheMarker) {
    engine::GameObject* root = engine::GameObject::Create("root");
    // The marker sits on the root and the service on its child, so the service survives the load
    // only because its parent is kept.
    root->AddComponent<DontDestroyObject>();
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    child->AddComponent<Rivercast::NetworkService>();
    engine::Ref<Rivercast::NetworkService> s = Rivercast::NetworkService::Instance();
    engine::SceneManager::LoadScene("Plain");
    pump.Frame();
    EXPECT_TRUE(s);
}

} // namespace
