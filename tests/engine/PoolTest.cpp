/*
 * Checks which copy an object pool hands out, where it is placed and when it comes back. SetUp
 * registers a blueprint and loads it; each test then gets a pool by name from PoolRegistry, adds a
 * template and spawns copies, with the pump moving time on where a delay matters. Several tests
 * add "Splash" to the pool named "Effect", and adding a name twice throws, so a test needs the
 * registry empty when it starts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/PoolRegistry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "testing/FramePump.h"

namespace {

using engine::GameObject;
using engine::Pool;
using engine::PoolRegistry;
using engine::PoolTemplateSettings;
using engine::Transform;
using engine::Vector3;

class PoolTest : public testing::Test {
protected:
    // A failed ASSERT in here makes gtest skip the test body, which is why the tests use splash
    // without checking it.
    void SetUp() override {
        // The root sits away from the origin, so a copy that was never placed cannot pass for one
        // placed by the template.
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Effect/Splash", [](GameObject& root) {
            root.transform().SetLocalPosition({1, 2, 3});
            GameObject::Create("Particles")->transform().SetParent(&root.transform(), false);
        });
        splash = engine::Resources::Load<engine::ObjectTemplate>("Blueprints/0_Pool/Effect/Splash");
        ASSERT_TRUE(splash);
    }
    // Keeps the pool's null result as null, so a test can see a refused spawn.
    GameObject* Spawn(Pool& pool) {
        Transform* t = pool.Spawn("Splash");
        return t ? &t->gameObject() : nullptr;
    }

    testing::FramePump pump;
    std::shared_ptr<const engine::ObjectTemplate> splash;
};

TEST_F(PoolTest, PreloadsFreeCopiesUnderTheGroupAndSpawnsThemFirst) {
    Pool& pool = PoolRegistry::GetOrCreate("Effect");
    // The settings read: copies made ahead, whether a cap holds, the cap, and whether a spawn at
    // the cap takes back a copy in use. The flag is off here, so the 0 does not limit anything.
    auto& t = pool.AddTemplate("Splash", splash, {3, false, 0, false});
    EXPECT_EQ(t.despawnedCount(), 3u);
    EXPECT_EQ(pool.group()->childCount(), 3);
    GameObject* a = Spawn(pool);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->name(), "Splash");
    EXPECT_EQ(a->transform().position(), (Vector3{1, 2, 3})); // where the template puts it
    EXPECT_TRUE(pool.IsSpawned(a));
    // Still 3: the spawn took a copy made ahead instead of building a fourth.
    EXPECT_EQ(t.totalCount(), 3u);
    // An unknown name throws, whereas a reached cap gives null, so a caller can tell the two
    // apart.
    EXPECT_THROW(pool.Spawn("Missing"), std::out_of_range);
    EXPECT_THROW(pool.AddTemplate("Splash", splash), std::invalid_argument);
    EXPECT_EQ(&PoolRegistry::GetOrCreate("Effect"), &pool);
}

// Each row: the template settings and five spawns in a row; which spawn got
// which copy (by the order copies were first handed out; 0 = nothing).
struct LimitCase {
    const char* name;
    PoolTemplateSettings settings;
    std::vector<int> copies;
};

class PoolLimits : public PoolTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(PoolLimits, CapAndRecycling) {
    Pool& pool = PoolRegistry::GetOrCreate("Effect");
    pool.AddTemplate("Splash", splash, GetParam().settings);
    std::vector<GameObject*> seen;
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) {
        GameObject* c = Spawn(pool);
        if (!c) {
            got.push_back(0);
            continue;
        }
        auto it = std::find(seen.begin(), seen.end(), c);
        // push_back invalidates the end iterator held in it, so it is taken anew. The position
        // plus one leaves 0 free for a spawn that gave nothing.
        if (it == seen.end()) seen.push_back(c), it = seen.end() - 1;
        got.push_back(static_cast<int>(it - seen.begin()) + 1);
    }
    EXPECT_EQ(got, GetParam().copies);
}

// With the flag off the limit of 2 is ignored. With it on, the third spawn gets nothing, or, when
// recycling, the copy in use longest: 1, 2, then 1 again. The cap also binds copies made ahead: 5
// asked for under a cap of 3 leave three to hand out.
INSTANTIATE_TEST_SUITE_P(Cases, PoolLimits,
                         testing::Values(LimitCase{"unlimited", {0, false, 2, false}, {1, 2, 3, 4, 5}},
                                         LimitCase{"limit_reached", {0, true, 2, false}, {1, 2, 0, 0, 0}},
                                         LimitCase{"fifo_reuse", {0, true, 2, true}, {1, 2, 1, 2, 1}},
                                         LimitCase{"preload_capped", {5, true, 3, false}, {1, 2, 3, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// b is freed before a and must be handed out before it; a pool working as a stack would give a
// first.
TEST_F(PoolTest, FreedCopiesComeBackOldestFreedFirst) {
    Pool& pool = PoolRegistry::GetOrCreate("Effect");
    pool.AddTemplate("Splash", splash);
    GameObject* a = Spawn(pool);
    GameObject* b = Spawn(pool);
    auto* parent = GameObject::Create("Stage");
    // Moved away by its user, the copy must still return to the pool's group on despawn.
    a->transform().SetParent(&parent->transform());
    EXPECT_TRUE(pool.Despawn(b));
    EXPECT_TRUE(pool.Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), pool.group());
    EXPECT_FALSE(pool.Despawn(a));      // not spawned any more
    EXPECT_FALSE(pool.Despawn(parent)); // never spawned
    EXPECT_EQ(Spawn(pool), b);
    EXPECT_EQ(Spawn(pool), a);
}

// The second spawn reuses the freed copy, so leftovers of the first placement at {5, 0, 0} would
// show.
TEST_F(PoolTest, PlacedSpawnUnderAParent) {
    Pool& pool = PoolRegistry::GetOrCreate("Fish");
    pool.AddTemplate("Splash", splash);
    auto* parent = GameObject::Create("Water");
    Transform* t = pool.Spawn("Splash", {5, 0, 0}, engine::Quaternion::identity(), &parent->transform());
    EXPECT_EQ(t->parent(), &parent->transform());
    EXPECT_EQ(t->position(), (Vector3{5, 0, 0}));
    pool.Despawn(&t->gameObject());
    EXPECT_EQ(Spawn(pool)->transform().position(), (Vector3{1, 2, 3})); // template placement restored
}

// Each row: the delay of the despawn and the frame (0.1 s each) in which the
// copy is back in the pool.
struct DelayCase {
    const char* name;
    float seconds;
    int frame; // 0: at once
};

class PoolDelayedDespawn : public PoolTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(PoolDelayedDespawn, ReturnsWhenTheTimeHasCome) {
    Pool& pool = PoolRegistry::GetOrCreate("Effect");
    pool.AddTemplate("Splash", splash);
    GameObject* c = Spawn(pool);
    ASSERT_TRUE(pool.Despawn(c, GetParam().seconds));
    // -1 stands for "still out" and keeps the loop going; 0 means the call itself returned the
    // copy.
    int backAt = pool.IsSpawned(c) ? -1 : 0;
    for (int frame = 1; frame <= 30 && backAt < 0; ++frame) {
        pump.Frame(0.1);
        if (!pool.IsSpawned(c)) backAt = frame;
    }
    EXPECT_EQ(backAt, GetParam().frame);
}

// 1.5 s at 0.1 s a frame takes 15 frames; 0.05 s is over within the first.
INSTANTIATE_TEST_SUITE_P(Cases, PoolDelayedDespawn,
                         testing::Values(DelayCase{"zero", 0.0f, 0}, DelayCase{"one_and_a_half", 1.5f, 15},
                                         DelayCase{"short", 0.05f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, StaleDelayedDespawnLeavesTheNextUseAlone) {
    Pool& pool = PoolRegistry::GetOrCreate("Effect");
    pool.AddTemplate("Splash", splash);
    GameObject* c = Spawn(pool);
    pool.Despawn(c, 1.0f);
    pump.Frames(3, 0.1);
    pool.Despawn(c); // returned early by someone else
    EXPECT_EQ(Spawn(pool), c);
    // 0.3 s had passed before the early return; these 10 frames bring it to 1.3 s, beyond the 1.0
    // s of the old timer.
    pump.Frames(10, 0.1);
    EXPECT_TRUE(pool.IsSpawned(c)); // the old timer did not take it away
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(PoolTest, CopiesDestroyedElsewhereDropOut) {
    Pool& pool = PoolRegistry::GetOrCreate("Effect");
    // With a cap of 1, a destroyed copy that was still counted would block the next spawn.
    auto& t = pool.AddTemplate("Splash", splash, {0, true, 1, false});
    GameObject* c = Spawn(pool);
    engine::DestroyImmediate(c);
    EXPECT_EQ(t.spawnedCount(), 0u);
    EXPECT_NE(Spawn(pool), nullptr); // the cap counts live copies only
}

TEST_F(PoolTest, SceneObjectAsTemplateAndRegistryLookups) {
    auto* original = GameObject::Create("Popup");
    original->transform().SetPosition({0, 9, 0});
    Pool& ui = PoolRegistry::GetOrCreate("Ui");
    // No name is passed: the template goes by the object's own name, "Popup", which the spawn
    // below uses.
    ui.AddTemplate(*original, {1, false, 0, false});
    Transform* t = ui.Spawn("Popup");
    EXPECT_EQ(t->position(), (Vector3{0, 9, 0}));
    EXPECT_EQ(PoolRegistry::Spawner(&t->gameObject()), &ui);
    // The original only serves as the model; it is not a copy, so no pool claims it.
    EXPECT_EQ(PoolRegistry::Spawner(original), nullptr);
    ui.DespawnAll();
    EXPECT_FALSE(ui.IsSpawned(&t->gameObject()));
    PoolRegistry::Remove("Ui");
    EXPECT_EQ(PoolRegistry::Find("Ui"), nullptr);
    testing::FramePump renewed;
    EXPECT_TRUE(PoolRegistry::Pools().empty());
}

} // namespace

namespace {

TEST_F(PoolTest, LostGroupIsMadeAgain) {
    Pool& pool = PoolRegistry::GetOrCreate("Map");
    pool.AddTemplate("Splash", splash, {2, false, 0, false});
    auto* scene = GameObject::Create("SceneRoot");
    // Puts the group into a hierarchy that can be destroyed from outside the pool.
    pool.group()->SetParent(&scene->transform());
    engine::DestroyImmediate(scene); // the group and its free copies go with it
    GameObject* c = Spawn(pool);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->transform().parent(), pool.group());
    EXPECT_EQ(pool.group()->gameObject().name(), "Map");
}

} // namespace
