/*
 * Checks scene loading and unloading on two registered scenes, whose build callbacks create one
 * root object with a Marker. LoadScene finishes inside the call, while async loads and unloads
 * advance as pump runs frames, so those tests read the operation between frames. A single load
 * destroys the objects of the scene it replaces, except those moved out by DontDestroyOnLoad.
 */
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {
class Marker : public Component {};

class SceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Index 1 is left out, so LoadScene(2) has to look up the build index rather than a
        // position in the list.
        for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{{"Entry", 0}, {"Title", 2}}) {
            // The callback runs long after this loop and its temporary vector are gone, so it owns
            // a copy of the name.
            SceneManager::Register(name, index, [name = name](Scene) {
                GameObject::Create(name + "Root")->AddComponent<Marker>();
            });
        }
    }
};
} // namespace

TEST_F(SceneTest, SingleLoadKeepsOnlyObjectsMarkedToSurvive) {
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded.Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
    SceneManager::LoadScene("Entry");
    // A Ref tests false once its object is destroyed, which a raw pointer could not report after
    // the load below.
    Ref<GameObject> entryRoot = GameObject::Find("EntryRoot");
    ASSERT_TRUE(entryRoot);
    auto* keeper = GameObject::Create("keeper");
    auto* keptChild = GameObject::Create("keptChild");
    keptChild->transform().SetParent(&keeper->transform());
    DontDestroyOnLoad(keptChild); // keeps its root
    Ref<GameObject> kept = keeper;

    Scene title = SceneManager::LoadScene(2);
    EXPECT_FALSE(entryRoot);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::GetActiveScene(), title);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    ASSERT_EQ(title.rootCount(), 1);
    EXPECT_EQ(title.GetRootGameObjects()[0]->name(), "TitleRoot");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Entry", "Title"}));
    // The surviving objects sit in a scene of their own, which this count leaves out.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("Entry");
    auto op = SceneManager::LoadSceneAsync("Title");
    ASSERT_TRUE(op);
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        pump.Frame();
        progress.push_back(op->progress());
    }
    // Three frames of loading reach 0.9, and the last two show the hold. The comparison is exact,
    // so the operation must report these very floats.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Entry");
    op->SetAllowSceneActivation(true);
    pump.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    EXPECT_NE(GameObject::Find("TitleRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("EntryRoot"), nullptr);
}

namespace {
// A scene change as the navigation runs it: activation allowed once the
// progress exceeds 0.8.
class Loader : public Component {
public:
    int doneAt = -1;
    Routine Load() {
        auto op = SceneManager::LoadSceneAsync("Title");
        op->SetAllowSceneActivation(false);
        while (!op->isDone()) {
            op->SetAllowSceneActivation(op->progress() > 0.8f);
            co_await NextFrame();
        }
        doneAt = Time::frameCount();
    }
};
} // namespace

TEST_F(SceneTest, RoutineDrivenLoadOnAKeptObject) {
    SceneManager::LoadScene("Entry");
    auto* go = GameObject::Create("nav");
    // The load replaces Entry and would destroy this object with it, ending the routine before
    // doneAt is written.
    DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load());
    pump.Frames(6);
    // Progress reads 0.9 in frame 3, which allows activation; frame 4 activates the scene and the
    // routine then sees isDone.
    EXPECT_EQ(loader->doneAt, 4);
}

TEST_F(SceneTest, AdditiveLoadAndAsyncUnload) {
    SceneManager::LoadScene("Entry");
    SceneManager::LoadScene("Title", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Entry");
    // One Marker per scene root, so both scenes are present at once.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
    auto op = SceneManager::UnloadSceneAsync("Title");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    pump.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Entry"), nullptr) << "the last scene stays";
}
