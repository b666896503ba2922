// The school of fish models: emptying it, and adding fish as children named
// by their slots under the fish parent, each with its pooled model at the
// fish's scale playing the swim, grouped as the school is set.
#include "fishtank/scene/SchoolController.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/PoolRegistry.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SchoolMotion.h"
#include "fishing/scenery/RC_FishAni.h"
#include "framework/QX_App.h"
#include "testing/CaughtLog.h"
#include "testing/FramePump.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Rivercast::SchoolChild;
using Rivercast::SchoolController;

// Builds the same scene for each test: two animator controllers, two fish rows, the fish parent
// and a school on an object of its own. The destructor resets the engine's statics, because the
// table, the templates and the application's list are reached through static calls and would
// otherwise carry over into the next test.
class SchoolControllerTest : public ::testing::Test {
protected:
    SchoolControllerTest() {
        log.Catch();
        // Two kinds of fish with models, each kind with its own animator
        // controller holding the swim.
        auto& app = *Skerry::QX_App::Instance();
        // The position in fishAniList is the kind of fish, so the controllers must be pushed in
        // the order 0, 1. Each name carries its position, which lets a test tell from "Fish_1"
        // alone that a model was given the controller of kind 1.
        for (int type = 0; type < 2; ++type) {
            auto controller = std::make_shared<engine::AnimatorController>();
            controller->name = "Fish_" + std::to_string(type);
            controller->states = {{"idle", "", 1.0f}, {"f_swim", "", 1.0f}};
            app.fishAniList.push_back(controller);
        }
        // Fish 101 is of kind 0 and fish 102 of kind 1, so the tests expect "Fish_0" on each
        // Fish_Carp and "Fish_1" on each Fish_Whale.
        AddFish(101, "Fish_Carp", 0);
        AddFish(102, "Fish_Whale", 1);
        parent = GameObject::Create(SchoolController::kFishParentName);
        GameObject* environment = GameObject::Create("FishTank_Environment");
        // A position away from the origin, so that a group placed at the school can be told from
        // one left at zero.
        environment->transform().SetPosition(Vector3(3.0f, 1.0f, 5.0f));
        school = environment->AddComponent<SchoolController>();
    }
    ~SchoolControllerTest() override { engine::Statics::ResetAll(); }

    // Registers both halves a fish needs: the table row found by its index, and the model template
    // whose path ends in the row's code. An index never passed here, such as 999, has neither.
    static void AddFish(int index, const std::string& code, int type) {
        auto row = std::make_shared<tb_FishEx>();
        row->Index = index;
        row->Code = code;
        row->FishType = type;
        TableData::Instance().Fish.TryAdd(row);
        // The builder leaves the template's object bare, so the RC_FishAni that the tests find on
        // a model does not come from this template.
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Fish/" + code, [](GameObject&) {});
    }

    // The children of a transform by name, in sibling order.
    static std::vector<std::string> Names(const engine::Transform& t) {
        std::vector<std::string> names;
        for (const engine::Transform* child : t.children()) names.push_back(child->gameObject().name());
        return names;
    }

    // Fills slots 0, 1 and 2 of an emptied school. Slots 0 and 2 hold the same fish at different
    // scales, so the pool has to hand out two separate Fish_Carp models. A failed ASSERT leaves
    // only this helper, and the calling test goes on after it.
    void AddThree() {
        school->XJAllRemoveFish();
        ASSERT_TRUE(school->XJAddFish(0, 101, Vector3(0.5f, 0.5f, 0.5f), false));
        ASSERT_TRUE(school->XJAddFish(1, 102, Vector3(2.0f, 2.0f, 2.0f), true));
        ASSERT_TRUE(school->XJAddFish(2, 101, Vector3(1.0f, 1.0f, 1.0f), false));
    }

    testing::FramePump pump;
    testing::CaughtLog log;
    engine::Ref<GameObject> parent;
    engine::Ref<SchoolController> school;
};

TEST_F(SchoolControllerTest, ThreeFishBecomeChildrenNamedBySlotEachHoldingItsModel) {
    AddThree();
    pump.Frames(1);
    EXPECT_EQ(Names(parent->transform()), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(school->_childAmount, 3);
    ASSERT_EQ(school->_roamers.size(), 3u);

    // The position in this table is the slot. Slot 1, for example, was filled with fish 102, which
    // leads to the code Fish_Whale, the scale 2 and, through kind 1, the controller "Fish_1".
    const struct {
        const char* code;
        Vector3 scale;
        const char* controller;
    } expected[] = {{"Fish_Carp", {0.5f, 0.5f, 0.5f}, "Fish_0"},
                    {"Fish_Whale", {2.0f, 2.0f, 2.0f}, "Fish_1"},
                    {"Fish_Carp", {1.0f, 1.0f, 1.0f}, "Fish_0"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SchoolChild* child = school->_roamers[i].get();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->Controller(), school.get());
        engine::Transform* model = child->Model();
        ASSERT_NE(model, nullptr);
        // The model hangs directly under its school child, at its origin. The fish's scale is
        // expected on the model itself.
        EXPECT_EQ(model->parent(), &child->transform());
        EXPECT_EQ(model->gameObject().name(), expected[i].code);
        EXPECT_EQ(model->localScale(), expected[i].scale);
        EXPECT_EQ(model->localPosition(), Vector3::zero());
        auto* animation = model->gameObject().GetComponent<Rivercast::RC_FishAni>();
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->fishAni->runtimeAnimatorController()->name, expected[i].controller);
        EXPECT_EQ(animation->GetAnimatorStateInfo().name, "f_swim");
    }
    // The school's own fishAni follows the fish added last, here the one of slot 2.
    EXPECT_EQ(school->fishAni.get(), school->_roamers[2]->Model()->gameObject().GetComponent<Rivercast::RC_FishAni>());
}

// Fish shown before any fight gave the application its controllers (the
// tank or a partner's bowls visited first) still swim: the controllers are
// made when the first fish asks. A fish whose animation woke before the
// controllers came takes them when its kind is set.
TEST_F(SchoolControllerTest, FishShownBeforeAnyControllersWereInstalledStillSwim) {
    auto& app = *Skerry::QX_App::Instance();
    // Takes away the two controllers that the fixture installed, to get the state before any
    // fight.
    app.fishAniList.clear();
    GameObject* early = GameObject::Create("EarlyFish");
    auto* woken = early->AddComponent<Rivercast::RC_FishAni>();
    ASSERT_TRUE(woken->fishAniList.empty());
    AddThree();
    // The list now holds one controller for each kind, more than the two that the fixture makes.
    ASSERT_EQ(app.fishAniList.size(), static_cast<std::size_t>(Rivercast::RC_FishAni::kFishTypeCount));
    const char* controllers[] = {"Fish_0", "Fish_1", "Fish_0"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* animation = school->_roamers[i]->Model()->gameObject().GetComponent<Rivercast::RC_FishAni>();
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->fishAni->runtimeAnimatorController()->name, controllers[i]);
        EXPECT_EQ(animation->GetAnimatorStateInfo().name, "f_swim");
    }
    // Kind 2 was not among the fixture's controllers, and this component's own list was empty when
    // it woke. The name "Fish_2" can therefore only come from the list filled during AddThree.
    woken->SetFishAni(2);
    woken->PlayAni(Rivercast::eFishAni::f_aqua_touch);
    EXPECT_EQ(woken->fishAni->runtimeAnimatorController()->name, "Fish_2");
    EXPECT_EQ(woken->GetAnimatorStateInfo().name, "f_aqua_touch");
    // A kind the application has no controller for is still refused.
    woken->SetFishAni(7);
    EXPECT_EQ(woken->fishAni->runtimeAnimatorController()->name, "Fish_2");
}

TEST_F(SchoolControllerTest, RemovingAllEmptiesTheSchoolAndReturnsTheModelsToThePool) {
    AddThree();
    pump.Frames(1);
    // The amount and the list must be empty as soon as the call returns. The fish parent's
    // children are counted only after a further frame.
    school->XJAllRemoveFish();
    EXPECT_EQ(school->_childAmount, 0);
    EXPECT_TRUE(school->_roamers.empty());
    pump.Frames(1);
    EXPECT_EQ(parent->transform().childCount(), 0);
    engine::Pool* fishPool = engine::PoolRegistry::Find("Fish");
    ASSERT_NE(fishPool, nullptr);
    EXPECT_EQ(fishPool->FindTemplate("Fish_Carp")->spawnedCount(), 0u);
    // Both Fish_Carp models, from slots 0 and 2, are back in the pool and none is still handed
    // out.
    EXPECT_EQ(fishPool->FindTemplate("Fish_Carp")->despawnedCount(), 2u);

    // A second fill reuses the returned models and names by the new slots.
    ASSERT_TRUE(school->XJAddFish(0, 102, Vector3::one(), false));
    ASSERT_TRUE(school->XJAddFish(1, 101, Vector3::one(), false));
    pump.Frames(1);
    EXPECT_EQ(Names(parent->transform()), (std::vector<std::string>{"0", "1"}));
    // The total is still 2, one model in use and one waiting. Had the second fill made a new model
    // instead of taking a returned one, it would be 3.
    EXPECT_EQ(fishPool->FindTemplate("Fish_Carp")->totalCount(), 2u);
}

TEST_F(SchoolControllerTest, ChildrenGoWhereTheSchoolGroupsThem) {
    // Each row sets the three grouping fields and names the parent that must result. Grouping
    // under the school wins when both flags are set. An empty group name gives the school object's
    // name followed by " Fish Container".
    const struct {
        const char* name;
        bool toSchool;
        bool toNew;
        std::string groupName;
        std::string expectedParent;
    } cases[] = {
        {"left under the fish parent", false, false, "", std::string(SchoolController::kFishParentName)},
        {"under the school", true, false, "", "FishTank_Environment"},
        {"under the school before a new group", true, true, "Bowl", "FishTank_Environment"},
        {"under a new group named after the school", false, true, "", "FishTank_Environment Fish Container"},
        {"under a new group of its own name", false, true, "Bowl", "Bowl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        school->_groupChildToSchool = c.toSchool;
        school->_groupChildToNewTransform = c.toNew;
        school->_groupName = c.groupName;
        // Drops the group left by the row before, so that the check on _groupTransform below
        // concerns a group made in this row.
        school->_groupTransform.reset();
        school->XJAllRemoveFish();
        // Slot 4 goes into an empty school, so the child is first in _roamers but still named "4":
        // the name follows the slot argument, not the place in the list.
        ASSERT_TRUE(school->XJAddFish(4, 101, Vector3::one(), false));
        engine::Transform& child = school->_roamers.front()->transform();
        EXPECT_EQ(child.gameObject().name(), "4");
        ASSERT_NE(child.parent(), nullptr);
        EXPECT_EQ(child.parent()->gameObject().name(), c.expectedParent);
        // This also holds for the row with both flags set: the group is made at the school's
        // position even though the child goes under the school.
        if (c.toNew) {
            ASSERT_TRUE(school->_groupTransform);
            EXPECT_EQ(school->_groupTransform->position(), Vector3(3.0f, 1.0f, 5.0f));
        }
    }
}

TEST_F(SchoolControllerTest, TheChildTemplateIsCopiedWithItsOwnScale) {
    school->_childBlueprint.push_back(std::make_shared<const engine::ObjectTemplate>(
        "Roamer", [](GameObject& root) {
            root.AddComponent<SchoolChild>();
            root.transform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        }));
    // Keeping the child's world scale under a parent scaled by 4 would turn its local scale into 2
    // / 4 = 0.5. The expected 2 shows that the template's local scale is kept as it is.
    parent->transform().SetLocalScale(Vector3(4.0f, 4.0f, 4.0f));
    ASSERT_TRUE(school->XJAddFish(0, 101, Vector3::one(), false));
    engine::Transform& child = school->_roamers.front()->transform();
    EXPECT_EQ(child.localScale(), Vector3(2.0f, 2.0f, 2.0f));
    // The template brings its own SchoolChild, which must be used rather than joined by a second
    // one.
    EXPECT_EQ(child.gameObject().GetComponents<SchoolChild>().size(), 1u);
}

TEST_F(SchoolControllerTest, AFishWithoutAModelAddsNoChild) {
    ASSERT_TRUE(school->XJAddFish(0, 101, Vector3::one(), false));
    // The refusal must leave no half-made child: slot 0 stays the only one in the amount and under
    // the fish parent.
    EXPECT_FALSE(school->XJAddFish(1, 999, Vector3::one(), false));
    EXPECT_TRUE(log.Logged(engine::LogLevel::Error, "no model for the fish 999 of slot 1"));
    pump.Frames(1);
    EXPECT_EQ(school->_childAmount, 1);
    EXPECT_EQ(Names(parent->transform()), (std::vector<std::string>{"0"}));
}

TEST_F(SchoolControllerTest, WithoutTheFishParentTheChildIsStillAdded) {
    // Destroyed at once, so that the object is already gone when the next line looks for a parent.
    engine::DestroyImmediate(parent.get());
    ASSERT_TRUE(school->XJAddFish(0, 101, Vector3::one(), false));
    EXPECT_TRUE(log.Logged(engine::LogLevel::Warning, "no scene object SchoolFishParent"));
    EXPECT_EQ(school->_childAmount, 1);
    // The child has to be a live scene object that can be found by its slot name, even with no
    // parent to hold it.
    EXPECT_EQ(GameObject::Find("0"), &school->_roamers.front()->gameObject());
}

} // namespace

namespace {

TEST_F(SchoolControllerTest, TheChildrenSwimInsideTheSchoolsAreaAndRemovedOnesStop) {
    AddThree();
    engine::SchoolMotion& motion = school->Motion();
    EXPECT_EQ(motion.memberCount(), 3u);
    // The positions are copied as values, since the transforms themselves move during the pumped
    // seconds.
    std::vector<Vector3> start;
    for (const auto& child : school->_roamers) start.push_back(child->transform().position());
    pump.Seconds(2.0);
    for (std::size_t i = 0; i < start.size(); ++i) {
        const Vector3 now = school->_roamers[i]->transform().position();
        // Distance alone would also pass for a fish swimming away, so each one must have moved and
        // still be inside the roaming area.
        EXPECT_GT(Vector3::Distance(now, start[i]), 0.2f);
        EXPECT_TRUE(motion.InRoamingArea(now));
    }
    school->XJAllRemoveFish();
    // No frame is pumped in between: the removed children have to leave the motion within the call
    // itself.
    EXPECT_EQ(motion.memberCount(), 0u);
}

} // namespace
