// The view bases: show and hide with and without an effect, the one-shot
// hide callbacks and the result task, the widget indexes.
#include "ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewTemplates.h"

namespace screens_test {
namespace {

using Skerry::ViewControllerEffector;

// Drives a view through showing and hiding and checks that the canvas group, the hide callbacks
// and the result task change in step. MakeView decides by its flags whether an effect can play:
// without one a hide ends inside the call, with one it ends only after enough time has been
// pumped. The last test builds its view from a registered template instead, because it needs named
// widgets below the view.
class ViewControllerTest : public ScreenTest {
protected:
    // A view on an object with a canvas group and, when asked, an effector.
    Skerry::IBaseUi* MakeView(bool effector, bool fade = true, bool group = true) {
        engine::GameObject* go = engine::GameObject::Create("View");
        if (group) go->AddComponent<engine::CanvasGroup>();
        if (effector) {
            auto* e = go->AddComponent<ViewControllerEffector>();
            e->_isEnableFade = fade;
        }
        // The view goes on last, so the group and the effector are already on the object when it
        // is created.
        return go->AddComponent<Skerry::IBaseUi>();
    }
};

TEST_F(ViewControllerTest, WithoutAnEffectTheHideEndsInsideHideAndRunsTheCallbacksOnce) {
    auto* view = MakeView(false);
    std::vector<std::string> order;
    view->Show();
    EXPECT_TRUE(view->WaitForRun()->keepWaiting());
    view->AddHideComplete([&] { order.push_back("opened"); });
    // This callback adds another while the callbacks are running. If the new one joined the same
    // run, the order checked after the first hide would have three entries instead of two.
    view->AddHideComplete([&] {
        order.push_back("navigator");
        view->AddHideComplete([&] { order.push_back("next time"); });
    });
    view->Hide();
    EXPECT_EQ(order, (std::vector<std::string>{"opened", "navigator"}));
    EXPECT_FALSE(view->WaitForRun()->keepWaiting());
    EXPECT_EQ(view->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    view->Show();
    view->Hide();
    EXPECT_EQ(order.back(), "next time") << "a callback added while they ran waits for the next hide";
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(ViewControllerTest, ShowOnAVisibleViewDoesNotRearmTheResultTask) {
    auto* view = MakeView(false);
    view->Show();
    // The 1 serves as a marker: a second Show that armed the task again would put the value back
    // to 0.
    view->WaitForRun()->SetReturnValue(1);
    view->Show();
    EXPECT_EQ(view->WaitForRun()->ReturnValue, 1);
    view->Hide();
    view->Show();
    EXPECT_EQ(view->WaitForRun()->ReturnValue, 0) << "a new showing starts at 0";
}

TEST_F(ViewControllerTest, TheFadeTakesItsDurationAndInputFollowsIt) {
    auto* view = MakeView(true);
    auto& group = *view->GetComponent<engine::CanvasGroup>();
    view->Show();
    EXPECT_EQ(group.alpha, 0.0f);
    pump->Seconds(0.25);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.blocksRaycasts);
    bool hidden = false;
    view->AddHideComplete([&] { hidden = true; });
    view->Hide();
    EXPECT_FALSE(group.blocksRaycasts) << "no input while it fades out";
    pump->Seconds(0.1);
    EXPECT_FALSE(hidden);
    // 0.1 and 0.15 seconds add up to the 0.25 that the fade-in was given, so the hide must end
    // here and not at the earlier check.
    pump->Seconds(0.15);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(view->WaitForRun()->keepWaiting());
}

TEST_F(ViewControllerTest, WithTheFadeOffTheViewIsOpaqueAtOnceAndWithoutAGroupNoEffectPlays) {
    auto* view = MakeView(true, false);
    auto* effector = view->GetComponent<ViewControllerEffector>();
    // With this off, the shown group must not block raycasts, although it is fully opaque.
    effector->_raycastTarget = false;
    view->Show();
    EXPECT_EQ(view->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(view->GetComponent<engine::CanvasGroup>()->blocksRaycasts);

    // An effector alone is not enough. With fade and Roll set but no group, the scale stays at 1
    // and the hide ends inside Hide.
    auto* bare = MakeView(true, true, false);
    bare->GetComponent<ViewControllerEffector>()->_style = ViewControllerEffector::Style::Roll;
    bare->Show();
    EXPECT_EQ(bare->transform().localScale().y, 1.0f) << "no style without a canvas group";
    bool hidden = false;
    bare->AddHideComplete([&] { hidden = true; });
    bare->Hide();
    EXPECT_TRUE(hidden);
}

TEST_F(ViewControllerTest, TheIndexesKeepTheFirstWidgetOfANameAndRemoveDestroysIt) {
    // The name "label" occurs twice, once directly under the view and once under an inactive node,
    // so the index has to choose one of them.
    engine::ViewTemplates::Register("IndexedTest", engine::ViewNode("IndexedTest").Add<Skerry::IBaseUi>().Children({
        engine::TextNode("label", "first"),
        engine::ViewNode("inner").Inactive().Children({engine::TextNode("label", "second"),
                                                       engine::ButtonNode("btn")}),
    }));
    auto* view = engine::ViewTemplates::Instantiate("IndexedTest")->GetComponent<Skerry::IBaseUi>();
    view->InitInternalLabel();
    view->InitInternalButton();
    ASSERT_TRUE(view->Labels);
    EXPECT_EQ(view->Labels->at("label")->text, "first");
    EXPECT_EQ(view->Buttons->count("btn"), 1u) << "inactive widgets count";
    // The reference is taken before the removal, because afterwards the map has no entry to reach
    // the object by. It tests false once the object is destroyed.
    engine::Ref<engine::GameObject> button(&view->Buttons->at("btn")->gameObject());
    view->RemoveButton("btn");
    view->RemoveButton("absent");
    pump->Frame();
    EXPECT_FALSE(button);
    EXPECT_EQ(view->Buttons->count("btn"), 0u);
    engine::ViewTemplates::Unregister("IndexedTest");
}

} // namespace
} // namespace screens_test
