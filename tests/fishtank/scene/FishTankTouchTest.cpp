// Touching the swimming fish and turning the detail's fish: a touch that
// begins on a fish makes it react, none while the detail is up (touching
// disabled) or before the first enabling; watch mode turns the target only
// for a touch that began on its collider.
#include "fishtank/scene/FishTankTouch.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Camera.h"
#include "engine/reactive/MessageBroker.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishtank/scene/FishTankMessages.h"
#include "framework/QX_App.h"
#include "testing/FramePump.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kFishLayer = 8;

class FishTankTouchTest : public ::testing::Test {
protected:
    FishTankTouchTest() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {{"f_swim", "", 1.0f}, {"f_aqua_touch", "", 1.0f}};
        Skerry::QX_App::Instance()->fishAniList = {controller};
        // A camera at the origin looking along z; the screen's centre is its axis.
        GameObject* rig = GameObject::Create("TankCamera");
        camera = rig->AddComponent<engine::Camera>();
        camera->SetAspect(1.0f);
        // A fish 10 in front, its collider on a child (the model's mesh).
        fish = GameObject::Create("Fish_Carp");
        fish->transform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
        GameObject* mesh = GameObject::Create("FishMesh");
        mesh->transform().SetParent(&fish->transform(), false);
        mesh->SetLayer(kFishLayer);
        collider = mesh->AddComponent<engine::BoxCollider>();
        animation = fish->AddComponent<Rivercast::RC_FishAni>();
        animation->SetFishAni(0);
        animation->PlayAni(Rivercast::eFishAni::f_swim);
    }
    ~FishTankTouchTest() override { engine::Statics::ResetAll(); }

    Vector2 Centre() const {
        const Vector3 p = camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 10.0f));
        return Vector2(p.x, p.y);
    }
    void Touch(Vector2 at) {
        engine::Input::QueueTouchDown(at);
        pump.Frame();
        engine::Input::QueueTouchUp();
        pump.Frame();
    }
    std::string State() const { return animation->GetAnimatorStateInfo().name; }

    testing::FramePump pump;
    engine::Ref<engine::Camera> camera;
    engine::Ref<GameObject> fish;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<Rivercast::RC_FishAni> animation;
};

TEST_F(FishTankTouchTest, ATouchOnAFishMakesItReactOnlyWhileTouchingIsEnabled) {
    auto* touch = camera->gameObject().AddComponent<Rivercast::FishTank_FishTouchEvent>();
    touch->_targetCamera = camera.get();
    touch->_layerMask = 1u << kFishLayer;
    pump.Frame();
    const struct {
        const char* name;
        std::optional<bool> message;
        bool onFish;
        const char* state;
    } cases[] = {
        {"before the first enabling", std::nullopt, true, "f_swim"},
        {"enabled, off the fish", true, false, "f_swim"},
        {"enabled, on the fish", true, true, "f_aqua_touch"},
        {"with the detail up", false, true, "f_swim"},
        {"the detail hidden again", true, true, "f_aqua_touch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animation->PlayAni(Rivercast::eFishAni::f_swim);
        if (c.message) engine::MessageBroker::Default().Publish(Rivercast::FishTankMessages::TouchMessage{*c.message});
        Touch(c.onFish ? Centre() : Centre() + Vector2(300.0f, 0.0f));
        EXPECT_EQ(State(), c.state);
    }
    // Another layer is not touched.
    collider->gameObject().SetLayer(0);
    animation->PlayAni(Rivercast::eFishAni::f_swim);
    Touch(Centre());
    EXPECT_EQ(State(), "f_swim");
}

TEST_F(FishTankTouchTest, WatchModeTurnsTheTargetOnlyForATouchBegunOnIt) {
    auto* watch = GameObject::Create("Detail")->AddComponent<Rivercast::WatchModeViewController>();
    watch->StartMode(camera.get(), &fish->transform(), collider.get());
    pump.Frame();
    const auto drag = [&](Vector2 from) {
        const auto before = fish->transform().rotation();
        engine::Input::QueueTouchDown(from);
        pump.Frame();
        for (int i = 1; i <= 5; ++i) {
            engine::Input::QueueTouchMove(from + Vector2(-40.0f * i, 0.0f));
            pump.Frame();
        }
        engine::Input::QueueTouchUp();
        pump.Frame();
        return engine::Quaternion::Angle(before, fish->transform().rotation());
    };
    EXPECT_GT(drag(Centre()), 1.0f) << "begun on the fish";
    // Begun off the fish: the finger then moving over it turns nothing.
    EXPECT_FLOAT_EQ(drag(Centre() + Vector2(200.0f, 0.0f)), 0.0f);
    EXPECT_FALSE(watch->IsTurning());
    // Null arguments keep what is stored; EndMode stops it.
    watch->StartMode(nullptr, nullptr, nullptr);
    EXPECT_GT(drag(Centre()), 1.0f);
    watch->EndMode();
    EXPECT_FLOAT_EQ(drag(Centre()), 0.0f);
}

} // namespace
