// The stand-alone test figure: it sits at start, asks for the idle of the
// pose it is in when its 2 to 8 s timer runs out, sends each value on
// "NPC_Action" for one frame (0 on the others), and draws a new idle time
// when a move is asked for.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "fishing/scenery/CharacterTemplates.h"
#include "framework/QX_Define.h"
#include "lobby/RC_NPCLobbyTest.h"
#include "tests/engine/CoreFixture.h"

namespace {

using Rivercast::RC_NPCLobbyTest;

class LobbyTestFigureTest : public CoreTest {
protected:
    RC_NPCLobbyTest* Figure() {
        engine::GameObject* root = engine::GameObject::Create("TestFigure");
        engine::GameObject* model = engine::GameObject::Create("NPC_Test");
        model->transform().SetParent(&root->transform(), false);
        animator = model->AddComponent<engine::Animator>();
        animator->SetController(Rivercast::CharacterTemplates::PartnerController());
        return root->AddComponent<RC_NPCLobbyTest>();
    }
    int Action() const { return animator->GetInteger(Skerry::QX_Define::NPC_ACTION); }
    engine::Animator* animator = nullptr;
};

TEST_F(LobbyTestFigureTest, AskingForThePosesIdleWhenTheTimerRunsOut) {
    struct Case {
        const char* pose;
        int idle;
    };
    for (const Case& c : {Case{"w_sit_standby", 44}, Case{"w_stand", 24}, Case{"w_bend_standby", 34}, Case{"w_bend_move", 0}}) {
        RC_NPCLobbyTest* figure = Figure();
        pump.Frame();
        ASSERT_EQ(figure->npcAni.get(), animator) << "the animator of NPC_Test";
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "w_sit_standby") << "sits at start";
        EXPECT_GE(figure->aniIdleTime, 2.0f);
        EXPECT_LE(figure->aniIdleTime, 8.0f);
        animator->Play(c.pose);
        figure->lobbyFlowTime = figure->aniIdleTime;
        pump.Frame();
        EXPECT_EQ(Action(), c.idle) << c.pose;
        EXPECT_LT(figure->lobbyFlowTime, 0.5f) << "the timer restarted";
        pump.Frame();
        EXPECT_EQ(Action(), 0) << "one frame only";
        engine::Destroy(&figure->gameObject());
        pump.Frame();
    }
}

TEST_F(LobbyTestFigureTest, AMoveDrawsANewIdleTime) {
    RC_NPCLobbyTest* figure = Figure();
    pump.Frame();
    for (int value : {25, 35, 45}) {
        figure->aniIdleTime = 100.0f;
        figure->SetNpcAniValue(value);
        EXPECT_LE(figure->aniIdleTime, 8.0f) << value;
        pump.Frame();
        EXPECT_EQ(Action(), value);
    }
    figure->aniIdleTime = 100.0f;
    figure->SetNpcAniValue(40);
    EXPECT_EQ(figure->aniIdleTime, 100.0f) << "not a move";
}

} // namespace
