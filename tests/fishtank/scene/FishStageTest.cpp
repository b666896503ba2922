// The detail's fish stage: a fish slides in through one group while the last
// one slides out through the other, its collider's centre at the origin, the
// cells told to wait while one leaves.
#include "fishtank/scene/FishTankFishStage.h"

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Pool.h"
#include "engine/PoolRegistry.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/reactive/MessageBroker.h"
#include "fishtank/scene/FishTankMessages.h"
#include "framework/screens/DisposableManager.h"
#include "testing/FramePump.h"

namespace {

using engine::Vector3;
using Rivercast::FishTank_FishScrollViewController;

// Drives the stage through three fish and checks where each one hangs, how far its group has slid
// and which busy messages went out. The fixture registers two fish, each with a table row and a
// model template, and records the busy messages in a log. Slides advance only when the pump runs
// frames, so a check made before pumping sees the start of a slide and one made after half a
// second sees its end.
class FishStageTest : public ::testing::Test {
protected:
    FishStageTest() {
        for (int i = 0; i < 2; ++i) {
            auto row = std::make_shared<tb_FishEx>();
            row->Index = 101 + i;
            row->Code = "Fish_" + std::to_string(i);
            TableData::Instance().Fish.TryAdd(row);
            // The path ends in the row's code, which is how fish 101 leads to the model Fish_0 and
            // 102 to Fish_1.
            engine::Resources::RegisterTemplate("Blueprints/0_Pool/Fish/" + row->Code, [](engine::GameObject& root) {
                // An off-centre collider, so that centring it has a visible effect: the fish must
                // be moved by the opposite amount.
                root.AddComponent<engine::BoxCollider>()->center = Vector3(0.0f, 0.1f, 0.2f);
            });
        }
        stage = engine::GameObject::Create("_fishParent")->AddComponent<FishTank_FishScrollViewController>();
        busy = std::make_shared<std::vector<bool>>();
        // The subscriber holds its own share of the log and not the fixture.
        auto log = busy;
        subscription = engine::MessageBroker::Default().Receive<Rivercast::FishTankMessages::BusyMessage>().Subscribe(
            [log](const Rivercast::FishTankMessages::BusyMessage& m) { log->push_back(m.IsBusy); });
    }
    ~FishStageTest() override {
        // Ends the subscription first, so the reset runs without this test's listener.
        subscription.Dispose();
        engine::Statics::ResetAll();
    }

    testing::FramePump pump;
    engine::Ref<FishTank_FishScrollViewController> stage;
    std::shared_ptr<std::vector<bool>> busy;
    engine::Disposable subscription;
};

TEST_F(FishStageTest, TheNextFishSlidesInWhileTheLastSlidesOut) {
    ASSERT_TRUE(stage->EnterFish(101));
    engine::Transform* first = stage->_fishTrans.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent()->gameObject().name(), "First_Rotate");
    EXPECT_EQ(first->localPosition(), Vector3(0.0f, -0.1f, -0.2f)) << "the collider's centre at the origin";
    // A fish hangs under a rotating group, which hangs under a moving one; the slide is read two
    // levels up.
    engine::Transform* firstMove = first->parent()->parent();
    EXPECT_FLOAT_EQ(firstMove->localPosition().x, FishTank_FishScrollViewController::MOVE_DISTANCE);
    pump.Seconds(0.5);
    EXPECT_NEAR(firstMove->localPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(stage->RotateTransform(), first->parent());
    EXPECT_EQ(stage->GetFishCollider(), first->gameObject().GetComponent<engine::Collider>());

    stage->ExitFish();
    ASSERT_TRUE(stage->EnterFish(102));
    engine::Transform* second = stage->_fishTrans.get();
    EXPECT_EQ(second->parent()->gameObject().name(), "Second_Rotate");
    EXPECT_EQ(stage->_spawnedFishList.size(), 2u) << "two fish on the stage while one leaves";
    // No frame has run since the exit, so the message is sent at once and not when the slide ends.
    // The first fish sent none, having nothing to replace.
    EXPECT_EQ(*busy, std::vector<bool>{true});
    pump.Seconds(0.5);
    // Fish enter from the positive side and leave towards the negative one, so the group crosses
    // twice the move distance over its two slides.
    EXPECT_NEAR(firstMove->localPosition().x, -FishTank_FishScrollViewController::MOVE_DISTANCE, 1e-4f);
    EXPECT_EQ(*busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(stage->_spawnedFishList.size(), 1u);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "back in its pool";

    // The third fish takes the first group again.
    stage->ExitFish();
    ASSERT_TRUE(stage->EnterFish(101));
    EXPECT_EQ(stage->_fishTrans->parent()->gameObject().name(), "First_Rotate");
    // Called in mid-slide, with one fish leaving and another arriving; both must go without a
    // further frame.
    stage->DestroyFish();
    EXPECT_TRUE(stage->_spawnedFishList.empty());
    EXPECT_EQ(engine::PoolRegistry::Find("Fish")->FindTemplate("Fish_0")->spawnedCount(), 0u);
    // 999 has neither a row nor a template, and the call reports that by returning false.
    EXPECT_FALSE(stage->EnterFish(999)) << "no model, nothing on the stage";
}

} // namespace
