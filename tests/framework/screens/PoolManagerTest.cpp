// The game's pool front: the start-up preload of the "Effect" rows, templates
// loaded on their first spawn, limits, returning copies; the simpler front
// over the same pools, the pool of list rows; and the plain object
// pools.
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/PoolManager.h"
#include "framework/screens/SimpleBlueprintPool.h"

#include "data/TableData.h"
#include "engine/Pool.h"
#include "engine/PoolRegistry.h"
#include "engine/Transform.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/ObjectPool.h"
#include "framework/Parameters.h"
#include "tests/framework/screens/ScreensFixture.h"

#include <gtest/gtest.h>

namespace {

using Skerry::QX_PoolManager;
using Category = QX_PoolManager::ePoolMgrCategory;
using engine::LogLevel;

// Runs the pool fronts against real engine pools and checks what they leave there: templates, free
// and spawned copies, parents and logged errors. Rows and templates are added first, then the
// preload is started and frames are pumped until it reports the end; later spawns take copies from
// the pools it filled or load a template on demand. Delayed returns also need pumped time. The
// list row pool is built directly on game objects, and the plain object pools at the end are
// tested without the fixture and reset the static state themselves.
class PoolManagerTest : public screens_test::ScreensTest {
protected:
    QX_PoolManager& Manager() { return *QX_PoolManager::Instance(); }
    // Made on first use and then kept, so that the steps recorded during the preload can be read
    // from the same object afterwards.
    screens_test::RecordingStepper& Stepper() {
        if (!stepper) stepper = engine::GameObject::Create("Stepper")->AddComponent<screens_test::RecordingStepper>();
        return *stepper.get();
    }
    // Returns once the preload has finished, with the bar running from 0.2 to 0.8. Rows and
    // templates have to be added before this call.
    void Preload() {
        Manager().Init(Stepper().AsStepper(), 0.2f, 0.8f);
        ASSERT_TRUE(pump.Until([&] { return Manager().bLoaded; }));
    }
    engine::Ref<screens_test::RecordingStepper> stepper;
};

TEST_F(PoolManagerTest, PreloadMovesTheBarRowByRowThroughTheEffectRowsOnly) {
    screens_test::AddPoolRow(1, "Ui", "Blueprints/0_Pool/Ui/Page/", "Lobby_Ui");
    // After the name, the first number is the preload count, the third the cap and the last the
    // first-in-first-out switch. Splash therefore starts with 2 free copies and may have 10.
    screens_test::AddPoolRow(2, "Effect", "Blueprints/0_Pool/Effect/", "Splash", 2, 1, 10, 1);
    screens_test::AddPoolRow(3, "Object", "Blueprints/0_Pool/Object/", "Buoy");
    screens_test::AddPoolRow(4, "Effect", "Blueprints/0_Pool/Effect/", "Bubble", 1, 1, 10, 1);
    screens_test::AddPoolRow(5, "Effect", "Blueprints/0_Pool/Effect/", "Spark", 0, 1, 10, 1);
    // Differs from the others only in the case of its category. Its template exists, so nothing
    // but an exact comparison of the category keeps it out.
    screens_test::AddPoolRow(6, "effect", "Blueprints/0_Pool/Effect/", "NotExactlyEffect", 1);
    for (const char* name : {"Splash", "Bubble", "Spark", "NotExactlyEffect"})
        screens_test::AddTemplate(std::string("Blueprints/0_Pool/Effect/") + name);
    screens_test::AddTemplate("Blueprints/0_Pool/Ui/Page/Lobby_Ui");

    Manager().Init(Stepper().AsStepper(), 0.2f, 0.8f);
    // Init only starts the work; the rows are loaded over the following frames.
    EXPECT_FALSE(Manager().bLoaded);
    ASSERT_TRUE(pump.Until([&] { return Manager().bLoaded; }));
    ASSERT_EQ(Stepper().steps.size(), 3u);
    // The range is split by the number of matching rows, 3, not by the 6 in the table: 0.2 + 0.6 *
    // 1/3 = 0.4, then 0.6 and 0.8. Spark counts as a step although it preloads no copies.
    EXPECT_FLOAT_EQ(Stepper().steps[0], 0.4f);
    EXPECT_FLOAT_EQ(Stepper().steps[1], 0.6f);
    EXPECT_FLOAT_EQ(Stepper().steps[2], 0.8f);
    EXPECT_TRUE(Manager().isAllLoad);
    EXPECT_EQ(Manager().PoolList.size(), 6u); // every row, for the screen folder lookup

    engine::Pool* effects = engine::PoolRegistry::Find("Effect");
    ASSERT_NE(effects, nullptr);
    // Spark is among the three: a preload count of 0 still adds the template, just without copies.
    EXPECT_EQ(effects->templates().size(), 3u);
    EXPECT_EQ(effects->FindTemplate("Splash")->despawnedCount(), 2u); // its preload count
    EXPECT_EQ(effects->FindTemplate("Bubble")->despawnedCount(), 1u);
    EXPECT_FALSE(effects->HasTemplate("NotExactlyEffect"));
    EXPECT_EQ(engine::PoolRegistry::Find("Ui"), nullptr); // screens wait for their first spawn
    EXPECT_EQ(effects->group()->parent(), &Manager().transform());

    // A second Init after loading only stores the display and range.
    Manager().Init(Stepper().AsStepper(), 0.0f, 1.0f);
    // Gives a second preload, if one had been started, the time to add steps to the three already
    // there.
    pump.Frames(3);
    EXPECT_EQ(Stepper().steps.size(), 3u);
    EXPECT_FLOAT_EQ(Manager().endLoadingBarValue, 1.0f);
}

TEST_F(PoolManagerTest, ARowWhoseTemplateIsMissingIsLoggedByNameAndThePreloadStillEnds) {
    // The bad row comes first, so that the good one after it proves that the loop goes on.
    screens_test::AddPoolRow(7, "Effect", "Blueprints/0_Pool/Effect/", "Ghost", 2, 1, 10, 1);
    screens_test::AddPoolRow(8, "Effect", "Blueprints/0_Pool/Effect/", "Splash", 2, 1, 10, 1);
    screens_test::AddTemplate("Blueprints/0_Pool/Effect/Splash");
    Preload();
    EXPECT_TRUE(Logged(LogLevel::Error, "Blueprints/0_Pool/Effect/Ghost"));
    EXPECT_TRUE(Logged(LogLevel::Error, "pool row 7"));
    // A row that fails still moves the bar. With two rows the steps are 0.5 and 0.8, so the bar
    // reaches its end despite the error.
    ASSERT_EQ(Stepper().steps.size(), 2u);
    EXPECT_FLOAT_EQ(Stepper().steps[1], 0.8f);
    // The failed row left no template behind, so the spawn returns null and logs an error of its
    // own, apart from the one at loading.
    EXPECT_EQ(Manager().Spawn(Category::Effect, "Ghost", true), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "has no template Ghost"));
    EXPECT_NE(Manager().Spawn(Category::Effect, "Splash", true), nullptr);
}

TEST_F(PoolManagerTest, WithoutEffectRowsTheBarIsNotTouched) {
    screens_test::AddPoolRow(1, "Ui", "Blueprints/0_Pool/Ui/Page/", "Lobby_Ui");
    // With no matching row there is nothing to divide the range by; the preload ends without a
    // step and still sets both flags.
    Preload();
    EXPECT_TRUE(Stepper().steps.empty());
    EXPECT_TRUE(Manager().isAllLoad);
}

TEST_F(PoolManagerTest, ScreensLoadOnFirstSpawnFromTheFolderThePoolTableNames) {
    screens_test::AddPoolRow(1, "Ui", "Blueprints/0_Pool/Ui/Popup/", "Popup");
    screens_test::AddPoolRow(2, "Ui", "Blueprints/0_Pool/Ui/Page/", "Lobby_Ui");
    screens_test::AddPoolRow(3, "Ui", "Blueprints/0_Pool/Ui/Page/", "Shop_Ui");
    // One as a resource at its path, one as a view template under its name.
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Popup/Popup", [](engine::GameObject& root) {
        // An offset from the origin makes the two spawn modes below tell apart: kept without the
        // reset, gone with it.
        root.transform().SetLocalPosition({5, 0, 0});
    });
    engine::ViewTemplates::Register("Lobby_Ui", engine::ViewNode("Lobby_Ui"));
    Preload();

    engine::Transform* popup = Manager().SpawnUi(Category::Ui, "Popup", false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().name(), "Popup");
    EXPECT_EQ(popup->position(), (engine::Vector3{5, 0, 0})); // where the template puts it
    // The first copy is still out, so this spawn has to make another one.
    engine::Transform* second = Manager().SpawnUi(Category::Ui, "Popup", true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, popup);
    EXPECT_EQ(second->position(), engine::Vector3::zero()); // reset: at the origin
    const auto* pooled = engine::PoolRegistry::Find("Ui")->FindTemplate("Popup");
    ASSERT_NE(pooled, nullptr);
    EXPECT_FALSE(pooled->settings().limitInstances); // on demand: no cap, oldest first
    EXPECT_TRUE(pooled->settings().limitFIFO);
    EXPECT_EQ(pooled->settings().limitAmount, 5);
    EXPECT_EQ(pooled->settings().preloadAmount, 0);

    // A returned copy is what the next spawn takes.
    Manager().DeSpawn(Category::Ui, popup, 0);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Only the first copy was given back while the second is still out, so the same pointer proves
    // reuse and not a new copy.
    EXPECT_EQ(Manager().SpawnUi(Category::Ui, "Popup", true), popup);

    // No resource exists at this row's path; the copy comes from the view template registered
    // under the bare name.
    engine::Transform* lobby = Manager().SpawnUi(Category::Ui, "Lobby_Ui", true);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->gameObject().name(), "Lobby_Ui");
    // Takes the registration back at once, so that it does not stay behind for other code that
    // looks up the same name.
    engine::ViewTemplates::Unregister("Lobby_Ui");

    // The table names it, the resources lack it; a screen the table does not name.
    EXPECT_EQ(Manager().SpawnUi(Category::Ui, "Shop_Ui", true), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Blueprints/0_Pool/Ui/Page/Shop_Ui"));
    EXPECT_EQ(Manager().SpawnUi(Category::Ui, "Popup_Nowhere", true), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "no row for the screen Popup_Nowhere"));
    EXPECT_FALSE(engine::PoolRegistry::Find("Ui")->HasTemplate("Shop_Ui")); // nothing half-added
}

TEST_F(PoolManagerTest, FishAreSpawnedByTheirCodeFromTheFishFolder) {
    auto fish = std::make_shared<tb_FishEx>();
    fish->Index = 12;
    // The number 12 only finds the table entry. The code is what names the blueprint, so it has to
    // match the last part of the template's path below.
    fish->Code = "Fish_Bass";
    TableData::Instance().Fish.TryAdd(fish);
    screens_test::AddTemplate("Blueprints/0_Pool/Fish/Fish_Bass");
    // Works without a pool row and without the preload, because the folder for fish does not come
    // from the pool table.
    engine::Transform* copy = Manager().SpawnFish(12, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().name(), "Fish_Bass");
    EXPECT_EQ(copy->position(), engine::Vector3::zero());
    // Fish loaded on demand get a limit amount of 100, where screens get 5.
    EXPECT_EQ(engine::PoolRegistry::Find("Fish")->FindTemplate("Fish_Bass")->settings().limitAmount, 100);
    EXPECT_EQ(Manager().SpawnFish(99, true), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "no fish 99"));
}

TEST_F(PoolManagerTest, PreloadedEffectsKeepTheirLimit) {
    // Capped at two: with first-in-first-out the third spawn takes back the
    // oldest; without it there is nothing to give.
    screens_test::AddPoolRow(1, "Effect", "Blueprints/0_Pool/Effect/", "Recycled", 0, 1, 2, 1);
    screens_test::AddPoolRow(2, "Effect", "Blueprints/0_Pool/Effect/", "Capped", 0, 1, 2, 0);
    screens_test::AddTemplate("Blueprints/0_Pool/Effect/Recycled");
    screens_test::AddTemplate("Blueprints/0_Pool/Effect/Capped");
    Preload();
    engine::Transform* first = Manager().SpawnEffect(Category::Effect, "Recycled", true);
    engine::Transform* second = Manager().SpawnEffect(Category::Effect, "Recycled", true);
    engine::Transform* third = Manager().SpawnEffect(Category::Effect, "Recycled", true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // With a cap of 2 the third spawn takes back the oldest copy, so two callers now hold the same
    // pointer and the first one's effect has been cut short.
    EXPECT_EQ(third, first);
    EXPECT_EQ(engine::PoolRegistry::Find("Effect")->FindTemplate("Recycled")->totalCount(), 2u);

    EXPECT_NE(Manager().SpawnEffect(Category::Effect, "Capped", true), nullptr);
    EXPECT_NE(Manager().SpawnEffect(Category::Effect, "Capped", true), nullptr);
    // The same cap without the switch: both copies stay with their holders and the caller gets
    // null, with a warning, not an error.
    EXPECT_EQ(Manager().SpawnEffect(Category::Effect, "Capped", true), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "limit"));
}

TEST_F(PoolManagerTest, DeSpawnReturnsAtOnceOrAfterTheDelayAndIgnoresStrangers) {
    screens_test::AddPoolRow(1, "Effect", "Blueprints/0_Pool/Effect/", "Splash", 0, 1, 10, 1);
    screens_test::AddTemplate("Blueprints/0_Pool/Effect/Splash");
    Preload();
    engine::Transform* copy = Manager().SpawnEffect(Category::Effect, "Splash", true);
    ASSERT_NE(copy, nullptr);
    engine::Pool& pool = *engine::PoolRegistry::Find("Effect");
    // The category decides which pool is asked. The wrong one leaves the copy spawned and does not
    // search the other pools.
    Manager().DeSpawn(Category::Fish, copy, 0); // not that category's copy
    EXPECT_TRUE(pool.IsSpawned(&copy->gameObject()));
    Manager().DeSpawn(Category::Effect, copy, 1.5f);
    // Stops just short of the 1.5 s delay; the further 0.2 s bring the total to 1.6 and past it.
    pump.Seconds(1.4);
    EXPECT_TRUE(pool.IsSpawned(&copy->gameObject()));
    pump.Seconds(0.2);
    EXPECT_FALSE(pool.IsSpawned(&copy->gameObject()));
    // A returned copy goes back under the pool's group.
    EXPECT_EQ(copy->parent(), pool.group());
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    Manager().DeSpawn(Category::Effect, &stranger->transform(), 0);
    Manager().DeSpawn(Category::Effect, nullptr, 0);
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(PoolManagerTest, AnEffectByNamePlaysUnderItsParentAndGoesBackAfterItsDuration) {
    screens_test::AddPoolRow(1, "Effect", "Blueprints/0_Pool/Effect/", "Splash", 1, 1, 10, 1);
    screens_test::AddTemplate("Blueprints/0_Pool/Effect/Splash");
    Preload();
    engine::GameObject* rod = engine::GameObject::Create("Rod");
    // Away from the origin, so that a local position can be told from a world position: the copy
    // is to sit at 1, 2, 3 relative to the rod.
    rod->transform().SetPosition({10, 0, 0});
    engine::Transform* copy = Manager().SpawnEffect("Splash", 0.5f, 1, 2, 3, 0, 0, 0, 1, &rod->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &rod->transform());
    EXPECT_EQ(copy->localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(copy->gameObject().activeSelf());
    // A little more than the 0.5 s duration. Nobody returns the copy by hand; the spawn itself
    // arranged for it.
    pump.Seconds(0.6);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    // Back under the pool's group, so the copy no longer depends on the rod.
    EXPECT_EQ(copy->parent(), engine::PoolRegistry::Find("Effect")->group());
    EXPECT_EQ(Manager().SpawnEffect("Missing", 0.5f, 0, 0, 0, 0, 0, 0, 1, nullptr), nullptr);
}

TEST_F(PoolManagerTest, TheSimplerFrontLoadsRecordsOnceAndSpawnsUnderAParent) {
    screens_test::AddTemplate("Blueprints/0_Pool/Object/Buoy");
    Skerry::PoolManager& simple = *Skerry::PoolManager::Instance();
    Skerry::tbl_pool buoy;
    buoy.index = 4;
    buoy.category = "Object";
    buoy.path = "Blueprints/0_Pool/Object/";
    buoy.blueprintName = "Buoy";
    buoy.preloadAmount = 2;
    // Copied from the buoy record, so it shares category and folder, and only the missing template
    // makes it fail.
    Skerry::tbl_pool ghost = buoy;
    ghost.index = 5;
    ghost.blueprintName = "Ghost";
    // The buoy is passed twice to show that a repeated record is harmless, and the ghost last to
    // show that a failing one does not stop the loading.
    auto loading = simple.StartCoroutine(simple.LoadAsync({buoy, buoy, ghost}));
    // The first record is handled as soon as the coroutine starts, before any frame is pumped.
    EXPECT_EQ(simple.LoadedCount(), 1); // one record per frame
    ASSERT_TRUE(pump.Until([&] { return !loading.IsRunning(); }));
    // Counts the records worked through, not the templates added: the repeated and the failed one
    // are included, which makes 3 for a single template.
    EXPECT_EQ(simple.LoadedCount(), 3);
    engine::Pool& pool = *engine::PoolRegistry::Find("Object");
    EXPECT_EQ(pool.templates().size(), 1u); // the second record found it there
    // Still 2 and not 4: the repeated record did not preload again.
    EXPECT_EQ(pool.FindTemplate("Buoy")->despawnedCount(), 2u);
    EXPECT_TRUE(Logged(LogLevel::Error, "Blueprints/0_Pool/Object/Ghost"));
    EXPECT_EQ(pool.group()->parent(), &simple.transform());

    engine::GameObject* dock = engine::GameObject::Create("Dock");
    dock->transform().SetPosition({5, 0, 0});
    engine::Transform* copy = simple.Spawn("Object", "Buoy", &dock->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &dock->transform());
    // The copy hangs under the dock at x = 5 and yet stands at the world origin, so the parent's
    // position does not shift it.
    EXPECT_EQ(copy->position(), engine::Vector3::zero());
    EXPECT_EQ(simple.Spawn("Object", "Ghost", nullptr), nullptr);
    // The delay applies only to the return itself. The copy leaves the dock at once, but counts as
    // spawned, and so cannot be handed out again, until the second is over.
    simple.Despawn(copy, 1.0f);
    EXPECT_EQ(copy->parent(), pool.group()); // at once
    EXPECT_TRUE(pool.IsSpawned(&copy->gameObject()));
    pump.Seconds(1.1);
    EXPECT_FALSE(pool.IsSpawned(&copy->gameObject()));

    // A copy no pool spawned stays where it is.
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    stranger->transform().SetParent(&dock->transform(), false);
    // Neither a foreign object nor null may have an effect: moving the stranger under a pool's
    // group would take it away from its real owner.
    simple.Despawn(&stranger->transform(), 0);
    simple.Despawn(nullptr, 0);
    EXPECT_EQ(stranger->transform().parent(), &dock->transform());
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(PoolManagerTest, TheSimplerFrontHandsOutTheCopysComponent) {
    engine::Resources::RegisterTemplate("Blueprints/Marker",
                                        [](engine::GameObject& root) { root.AddComponent<Skerry::PoolObject>(); });
    Skerry::PoolManager& simple = *Skerry::PoolManager::Instance();
    Skerry::tbl_pool marker;
    marker.category = "Markers";
    marker.path = "Blueprints/";
    marker.blueprintName = "Marker";
    // Loads a single record directly, with no coroutine and no frames to wait for.
    simple.LoadPool(marker);
    Skerry::PoolObject* tag = simple.Spawn<Skerry::PoolObject>("Markers", "Marker", nullptr);
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->isPooled);
    // The typed spawn passes the failure on as null, so a caller has to check the component before
    // using it.
    EXPECT_EQ(simple.Spawn<Skerry::PoolObject>("Unknown pool", "Marker", nullptr), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Unknown pool"));
    simple.Despawn(&tag->transform(), 0);
    EXPECT_FALSE(tag->gameObject().activeSelf());
    EXPECT_FALSE(engine::PoolRegistry::Find("Markers")->IsSpawned(&tag->gameObject()));
}

TEST_F(PoolManagerTest, ListRowsComeFromASmallPoolWithSmartNames) {
    engine::GameObject* list = engine::GameObject::Create("List");
    engine::GameObject* spare = engine::GameObject::Create("Spare");
    engine::GameObject* row = engine::GameObject::Create("Row");
    // Makes three copies of the row up front. The row itself is only the pattern: it is switched
    // off and not included in the count.
    SimpleBlueprintPool rows(&spare->transform(), row, 3);
    rows.SetIsSmartName(true);
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(rows.CountAll(), 3);
    std::vector<engine::GameObject*> spawned;
    for (int i = 0; i < 4; ++i) spawned.push_back(rows.Spawn(&list->transform()));
    // Smart names count from 1, in the order of the spawns.
    EXPECT_EQ(spawned[0]->name(), "Item 1");
    EXPECT_EQ(spawned[2]->name(), "Item 3");
    EXPECT_EQ(spawned[3]->name(), "Item 4"); // a fourth copy made on demand
    EXPECT_EQ(rows.CountAll(), 4);
    EXPECT_TRUE(spawned[3]->activeSelf());
    EXPECT_EQ(spawned[3]->transform().parent(), &list->transform());
    // The newest copy is the last child, so the list shows its rows in the order they were
    // spawned.
    EXPECT_EQ(&list->transform().GetChild(3), &spawned[3]->transform());
    rows.Despawn(spawned[1]);
    rows.Despawn(spawned[1]); // already free: once
    rows.Despawn(list);       // not one of its copies
    // Three returns leave just one free copy. A second entry for the same copy would later hand it
    // to two rows at once.
    EXPECT_EQ(rows.CountFree(), 1);
    EXPECT_FALSE(spawned[1]->activeSelf());
    // The one free copy is reused, so no fifth is made.
    EXPECT_EQ(rows.Spawn(&list->transform()), spawned[1]);
    rows.ForceDespawnAll();
    EXPECT_EQ(rows.CountFree(), 4);
    // The list was passed to Despawn above; had the pool taken it for a copy, it would be switched
    // off by now.
    EXPECT_TRUE(list->activeSelf());
    for (auto* copy : spawned) EXPECT_EQ(copy->transform().parent(), &spare->transform());
}

TEST_F(PoolManagerTest, ARowPoolForgetsCopiesDestroyedElsewhereAndOutlivesItsTemplate) {
    engine::GameObject* list = engine::GameObject::Create("List");
    engine::GameObject* row = engine::GameObject::Create("Row");
    // The list serves as both the resting place and the spawn parent, so here only the active flag
    // tells a free copy from a used one.
    SimpleBlueprintPool rows(&list->transform(), row, 2);
    engine::Ref<engine::GameObject> first(rows.Spawn(&list->transform()));
    // Destroyed without telling the pool, which has to notice by itself on later calls.
    engine::DestroyImmediate(first);
    rows.Spawn(&list->transform()); // the other free copy
    engine::GameObject* made = rows.Spawn(&list->transform());
    ASSERT_NE(made, nullptr);
    // Of the first two copies one is destroyed and one is in use, so the third spawn had to make a
    // copy: 2 - 1 + 1 = 2.
    EXPECT_EQ(rows.CountAll(), 2); // the destroyed one is gone, a new one made
    rows.ForceDespawnAll();
    EXPECT_EQ(rows.CountFree(), 2);

    // This time the destroyed copy is on the free list, so the next spawn has to skip it and find
    // the other one.
    engine::DestroyImmediate(made); // a free copy destroyed by someone else
    engine::DestroyImmediate(row);
    engine::GameObject* last = rows.Spawn(&list->transform()); // the free copy still serves
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->activeSelf());
    // Making a copy needs the row, which is destroyed, so the pool answers with null once its last
    // free copy is out.
    EXPECT_EQ(rows.Spawn(&list->transform()), nullptr); // none free and nothing to copy
}

TEST(ObjectPoolTest, CountsReusesAndRefusesASecondRelease) {
    engine::Statics::ResetAll();
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    int got = 0;
    // The first function runs on each Get, for new and reused objects alike; the second runs on
    // release and empties the vector.
    Skerry::ObjectPool<std::vector<int>> pool([&](std::vector<int>&) { ++got; },
                                              [](std::vector<int>& v) { v.clear(); });
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();
    // Puts something in, so that finding the vector empty after its reuse proves that the release
    // cleared it.
    a->push_back(1);
    pool.Release(a);
    EXPECT_EQ(pool.countAll, 3);
    EXPECT_EQ(pool.countActive(), 2);
    EXPECT_EQ(pool.countInactive(), 1);
    pool.Release(a); // already free: refused, so it is not handed out twice
    EXPECT_EQ(errors, std::vector<std::string>{"Internal error. Trying to destroy object that is already released to pool."});
    // The refused release leaves the count at 1. A second entry would let two later callers share
    // one vector.
    EXPECT_EQ(pool.countInactive(), 1);
    auto again = pool.Get();
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->empty());
    // Three first calls and one reuse make 4; releases do not count.
    EXPECT_EQ(got, 4);
    EXPECT_EQ(pool.Get().get() == a.get(), false); // a new one: none free
    (void)b;
    (void)c;
    engine::Statics::ResetAll();
}

TEST(ObjectPoolTest, SharedListsAndBagsComeBackEmpty) {
    // The lists, dictionaries and bags come from static pools, so the state is reset before and
    // after to keep tests from seeing each other's objects.
    engine::Statics::ResetAll();
    auto list = Skerry::ListPool<int>::Get();
    list->assign({1, 2, 3});
    Skerry::ListPool<int>::Release(list);
    EXPECT_TRUE(list->empty());
    // The very list just released, so the check for emptiness above was made on an object the pool
    // really hands out again.
    EXPECT_EQ(Skerry::ListPool<int>::Get(), list);
    auto dict = Skerry::DictionaryPool<std::string, int>::Get();
    (*dict)["x"] = 1;
    Skerry::DictionaryPool<std::string, int>::Release(dict);
    using Dictionaries = Skerry::DictionaryPool<std::string, int>;
    EXPECT_TRUE(Dictionaries::Get()->empty());
    // The navigation's bags live in the same kind of pool.
    auto bag = Skerry::ParametersPool::Get();
    bag->Set("did_ok", 1);
    Skerry::ParametersPool::Release(bag);
    EXPECT_TRUE(Skerry::ParametersPool::Get()->empty());
    engine::Statics::ResetAll();
}

} // namespace
