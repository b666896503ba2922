// A popup built from its registered template, tapped through the console
// front's path, and the widgets' input rules.
#include <gtest/gtest.h>

#include "tests/engine/ui/CaseName.h"

#include <sstream>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ConsoleFront.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewTemplates.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {

// A message popup as the game's are made: fields wired from the template's
// named children, listeners added when it wakes.
class MessagePopup : public Component {
public:
    // Awake dereferences both buttons, so the template's Then step has to fill these before the
    // component wakes.
    Ref<Text> textInfo;
    Ref<Button> btnOk;
    Ref<Button> btnCancel;
    int result = -1;

    // Both buttons share Close and differ only in the number they pass: 0 for OK, 1 for Cancel.
    // The lambdas hold this, and the buttons they sit on are children of the popup's own object.
    // btnBlindOk gets no listener, so a touch that lands there leaves lastResult as it was.
    void Awake() override {
        btnOk->onClick.AddListener([this] { Close(0); });
        btnCancel->onClick.AddListener([this] { Close(1); });
    }
    void Open(const std::string& message) { textInfo->text = message; }

private:
    // Both results are written before Destroy is asked for, so nothing here touches the component
    // once its object is on the way out.
    void Close(int r) {
        result = r;
        lastResult = r;
        Destroy(&gameObject());
    }

public:
    // Static so that a test can still read the outcome after the popup, and its result member, are
    // gone. It outlives each test too, which is why SetUp and the InputRules loop put it back to
    // -1.
    static inline int lastResult = -1;
};

void RegisterPopup() {
    // Child order matters twice. btnBlindOk comes first and so lies behind Panel, where a touch
    // reaches it only if nothing in Panel takes it. The console front's numbers follow the same
    // order, giving btnCancel 2 and btnOk 3, so moving a child breaks the listing checks and "tap
    // 3".
    ViewTemplates::Register(
        "Popup",
        ViewNode("Popup")
            .Canvas(10)
            .Group()
            .Add<MessagePopup>()
            .Children({
                ButtonNode("btnBlindOk").Stretch(),
                ViewNode("Panel").Size(600, 300).Children({
                    TextNode("textInfo"),
                    ButtonNode("btnCancel", "Cancel").At(-120, -100),
                    ButtonNode("btnOk", "OK").At(120, -100),
                }),
            })
            .Then([](GameObject& root) {
                // Wiring goes by child name, so renaming a node above means renaming it here as
                // well.
                auto* p = root.GetComponent<MessagePopup>();
                p->textInfo = FindWidget<Text>(root, "textInfo");
                p->btnOk = FindWidget<Button>(root, "btnOk");
                p->btnCancel = FindWidget<Button>(root, "btnCancel");
            }));
}

class PopupTemplate : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterPopup();
        MessagePopup::lastResult = -1;
    }
    // The returned pointer is only good while the popup is open. A test that taps a closing button
    // and then asks about the popup has to hold a Ref instead.
    MessagePopup* OpenPopup(const std::string& message) {
        GameObject* go = ViewTemplates::Instantiate("Popup");
        auto* popup = go->GetComponent<MessagePopup>();
        popup->Open(message);
        return popup;
    }
};

TEST_F(PopupTemplate, TapOkThroughTheConsoleFrontClosesWithOk) {
    MessagePopup* popup = OpenPopup("Leave the game?");
    // A Ref turns false once its object is destroyed, which is how the closing is observed; the
    // raw pointer could not tell.
    Ref<MessagePopup> ref = popup;
    std::ostringstream out;
    ConsoleFront front(out);
    const std::string screen = front.Render();
    EXPECT_NE(screen.find("Screens: Popup"), std::string::npos) << screen;
    EXPECT_NE(screen.find("\"Leave the game?\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("[2] Cancel  (btnCancel)"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[3] OK  (btnOk)"), std::string::npos) << screen;

    // True means the front goes on taking commands, not that the command worked: a failed tap and
    // a refused wait return true as well.
    EXPECT_TRUE(front.Execute("tap 3"));
    EXPECT_FALSE(ref) << "the popup closed itself";
    EXPECT_EQ(MessagePopup::lastResult, 0);
    // Execute writes the new screen to the stream after the tap, so the closed popup is already
    // missing from it.
    EXPECT_NE(out.str().find("Screens: (none)"), std::string::npos) << out.str();
}

// A wrong name is reported on a line starting with "!" and changes nothing, so the second tap
// still finds the popup open and Cancel leaves 1.
TEST_F(PopupTemplate, TapByNameAndUnknownNames) {
    OpenPopup("x");
    std::ostringstream out;
    ConsoleFront front(out);
    front.Execute("tap nothing_here");
    EXPECT_NE(out.str().find("! nothing to tap as nothing_here"), std::string::npos);
    front.Execute("tap btnCancel");
    EXPECT_EQ(MessagePopup::lastResult, 1);
}

TEST_F(PopupTemplate, AFailingListenerLeavesTheFrontRunning) {
    MessagePopup* popup = OpenPopup("x");
    // This joins the closing listener that Awake put on the same button; it does not replace it.
    popup->btnOk->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    std::ostringstream out;
    ConsoleFront front(out);
    EXPECT_TRUE(front.Execute("tap btnOk"));
    EXPECT_NE(out.str().find("! tap failed: listener broke"), std::string::npos) << out.str();
    // The exception is both shown to the player of the console and logged, exactly once. ASSERT
    // guards the index on the next line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("listener broke"), std::string::npos);
    EXPECT_TRUE(front.Execute("wait 0.1"));
}

// A refused line still returns true from Execute; the refusal shows in the message and in the
// frame counter standing still.
TEST_F(PopupTemplate, WaitTakesBoundedSeconds) {
    std::ostringstream out;
    ConsoleFront front(out);
    struct Case {
        const char* line;
        int frames;
        bool refused;
    };
    // One second is 45 frames here. Zero is a valid wait that runs no frame, while -1 is refused.
    // 1e300 and 1e12 do parse as numbers, so it is an upper bound that turns them away, and hold
    // obeys it just as wait does.
    for (const Case c : {Case{"wait 1", 45, false}, Case{"wait 0", 0, false}, Case{"wait -1", 0, true},
                         Case{"wait 1e300", 0, true}, Case{"wait x", 0, true}, Case{"hold 1e12", 0, true}}) {
        // Emptied for each case, or the refusal text of an earlier line would be found again.
        out.str("");
        const int before = eng().frameCount();
        EXPECT_TRUE(front.Execute(c.line));
        EXPECT_EQ(eng().frameCount() - before, c.frames) << c.line;
        EXPECT_EQ(out.str().find("takes a number of seconds") != std::string::npos, c.refused) << c.line << out.str();
    }
}

TEST_F(PopupTemplate, ChildrenKeepTheirTemplateNames) {
    GameObject* go = ViewTemplates::Instantiate("Popup");
    EXPECT_EQ(go->name(), "Popup");
    ASSERT_NE(FindChild(*go, "btnOk"), nullptr);
    // FindChild goes deeper than direct children: btnOk is a grandchild of the root, with Panel
    // between them.
    EXPECT_EQ(FindChild(*go, "btnOk")->transform().parent()->gameObject().name(), "Panel");
    EXPECT_NE(FindWidget<Text>(*go, "Text"), nullptr) << "the button's label";
}

TEST_F(PopupTemplate, TypingIntoAnInputFieldEndsTheEdit) {
    ViewTemplates::Register("Popup_Nick", ViewNode("Popup_Nick").Canvas().Children({InputNode("inputNick", "", 6)}));
    GameObject* go = ViewTemplates::Instantiate("Popup_Nick");
    auto* field = FindWidget<InputField>(*go, "inputNick");
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    std::ostringstream out;
    ConsoleFront front(out);
    // Everything after the field name is the text, spaces included. It has seven characters,
    // counting the two spaces, so the limit of six drops the last syllable.
    front.Execute("type inputNick 낚시 왕 만세");
    EXPECT_EQ(ended, "낚시 왕 만") << "cut to the field's six characters";
    EXPECT_NE(out.str().find("input inputNick: \"낚시 왕 만\""), std::string::npos) << out.str();
    // Once the field is not interactable, the same command is answered with a refusal.
    field->SetInteractable(false);
    front.Execute("type inputNick x");
    EXPECT_NE(out.str().find("! inputNick takes no input now"), std::string::npos);
}

// The quoted name must be in the message, so that a mistyped template can be found from the error
// alone.
TEST_F(PopupTemplate, MissingTemplateIsAClearError) {
    try {
        ViewTemplates::Instantiate("Popup_DoesNotExist");
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"Popup_DoesNotExist\""), std::string::npos);
    }
}

// Whether a button takes a tap, by what is around it. Each case changes one
// thing on a fresh popup; the tap goes both the direct way (console) and as a
// touch at the button's centre through the frame's input stage.
struct InputCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and must reach
    // everything through the popup they are given.
    void (*change)(GameObject& popup);
    bool direct;  // EventSystem::Tap works
    bool touched; // a touch at the point clicks it
};

// Also called after a case has switched off the button or Panel, so the lookup has to find
// inactive objects too. The result is dereferenced unchecked: the popup must contain btnOk.
GameObject& Ok(GameObject& popup) { return *FindChild(popup, "btnOk"); }

class InputRules : public PopupTemplate, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputRules, Tap) {
    const InputCase& c = GetParam();
    for (bool byTouch : {false, true}) {
        // The first pass may have left 0 here, which would pass for a click in the second.
        MessagePopup::lastResult = -1;
        MessagePopup* popup = OpenPopup("x");
        GameObject& root = popup->gameObject();
        Ref<GameObject> keep = &root; // the popup may close itself
        c.change(root);
        if (byTouch) {
            // Measured after the change, so the touch goes where the button is now.
            Vector2 at = Ok(root).GetComponent<RectTransform>()->ScreenRect().center();
            // Press and release are queued together, before any frame runs; the two frames then
            // let the input stage work through both.
            Input::QueueTouchDown(at);
            Input::QueueTouchUp();
            pump.Frames(2);
            EXPECT_EQ(MessagePopup::lastResult == 0, c.touched) << c.name << " (touch)";
        } else {
            // Tap's return value and the listener's effect are checked apart, so a tap that claims
            // success without clicking would fail.
            EXPECT_EQ(EventSystem::Tap(Ok(root)), c.direct) << c.name;
            EXPECT_EQ(MessagePopup::lastResult == 0, c.direct) << c.name;
        }
        // Removes a popup that the tap left open; otherwise it would still be on the screen when
        // the next pass sends its touch.
        DestroyImmediate(keep);
    }
}

// The two flags agree in every row: a direct tap obeys the same rules as a touch, even for a
// covered button or a group that lets touches through.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputRules,
    ::testing::Values(
        InputCase{"plain", [](GameObject&) {}, true, true},
        InputCase{"button object inactive", [](GameObject& p) { Ok(p).SetActive(false); }, false, false},
        InputCase{"parent inactive", [](GameObject& p) { FindChild(p, "Panel")->SetActive(false); }, false, false},
        InputCase{"button not interactable",
                  [](GameObject& p) { Ok(p).GetComponent<Button>()->SetInteractable(false); }, false, false},
        InputCase{"button disabled", [](GameObject& p) { Ok(p).GetComponent<Button>()->SetEnabled(false); }, false,
                  false},
        InputCase{"group above not interactable",
                  [](GameObject& p) { p.GetComponent<CanvasGroup>()->interactable = false; }, false, false},
        InputCase{"group above lets touches through",
                  [](GameObject& p) { p.GetComponent<CanvasGroup>()->blocksRaycasts = false; }, false, false},
        InputCase{"transparent group that lets touches through",
                  [](GameObject& p) {
                      auto* g = p.GetComponent<CanvasGroup>();
                      g->alpha = 0.0f;
                      g->blocksRaycasts = false;
                  },
                  false, false},
        InputCase{"canvas disabled", [](GameObject& p) { p.GetComponent<Canvas>()->SetEnabled(false); }, false,
                  false},
        InputCase{"inner group ignores a non-interactable parent group",
                  [](GameObject& p) {
                      // The root's group is off, but Panel's own group stops the search upwards,
                      // so btnOk answers to the inner group alone.
                      p.GetComponent<CanvasGroup>()->interactable = false;
                      auto* inner = FindChild(p, "Panel")->AddComponent<CanvasGroup>();
                      inner->ignoreParentGroups = true;
                  },
                  true, true},
        InputCase{"covered by a widget drawn above it",
                  [](GameObject& p) {
                      // Added to Panel after btnOk, the cover is drawn above it, and stretching
                      // makes it span the whole panel. The Image is what gives it something for
                      // the touch to hit.
                      GameObject* cover = GameObject::Create("cover");
                      cover->transform().SetParent(&FindChild(p, "Panel")->transform(), false);
                      cover->AddComponent<RectTransform>()->Stretch();
                      cover->AddComponent<Image>();
                  },
                  false, false}),
    CaseName());

// Takes touches only on the right half of its widget.
class RightHalf : public Component, public ICanvasRaycastFilter {
public:
    // Compares in screen coordinates; the centre line itself belongs to the half that takes the
    // touch.
    bool IsRaycastLocationValid(Vector2 p, Camera*) override {
        return p.x >= GetComponent<RectTransform>()->ScreenRect().center().x;
    }
};

TEST_F(PopupTemplate, RaycastFilterNarrowsTheTouchArea) {
    MessagePopup* popup = OpenPopup("x");
    GameObject& ok = Ok(popup->gameObject());
    ok.AddComponent<RightHalf>();
    const Rect r = ok.GetComponent<RectTransform>()->ScreenRect();
    // Five pixels in from each side keeps both points inside the button but in different halves.
    // btnBlindOk fills the canvas behind, so it is what the left point finds.
    EXPECT_EQ(EventSystem::Raycast({r.x + 5, r.y + 5}), FindChild(popup->gameObject(), "btnBlindOk"))
        << "the left half lets the touch reach what is behind";
    EXPECT_EQ(EventSystem::Raycast({r.x + r.width - 5, r.y + 5}), &ok);
}

TEST_F(PopupTemplate, TouchReleasedElsewhereIsNoClick) {
    MessagePopup* popup = OpenPopup("x");
    GameObject& root = popup->gameObject();
    Vector2 ok = Ok(root).GetComponent<RectTransform>()->ScreenRect().center();
    Input::QueueTouchDown(ok);
    // This frame delivers the press alone, so the button is already held when the finger moves 400
    // pixels to the right and lifts.
    pump.Frame();
    Input::QueueTouchMove({ok.x + 400, ok.y});
    Input::QueueTouchUp();
    pump.Frames(2);
    EXPECT_EQ(MessagePopup::lastResult, -1);
}

TEST_F(PopupTemplate, TopCanvasTakesTheTouch) {
    MessagePopup* lower = OpenPopup("lower");
    MessagePopup* upper = OpenPopup("upper");
    // Both popups come from one template, with equal sorting orders and buttons at the same screen
    // point; raising this one to 20 settles which is on top.
    upper->GetComponent<Canvas>()->sortingOrder = 20;
    Ref<MessagePopup> lowerRef = lower, upperRef = upper;
    Vector2 at = Ok(upper->gameObject()).GetComponent<RectTransform>()->ScreenRect().center();
    Input::QueueTouchDown(at);
    Input::QueueTouchUp();
    pump.Frames(2);
    // Exactly one popup closes: the touch is not passed on to the canvas below.
    EXPECT_FALSE(upperRef);
    EXPECT_TRUE(lowerRef);
}

} // namespace
