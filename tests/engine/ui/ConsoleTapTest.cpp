// What a tap by name reaches at the console: only what a finger could. A
// button under something else is refused with what covers it, and taken
// once the cover is gone. Long commands show what changes and can be cut
// short by a typed line.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ConsoleFront.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "tests/engine/CoreFixture.h"
#include "tests/engine/ui/CaseName.h"

using namespace engine;

namespace {

// Takes touches only while open is false (a pane with a hole that opens).
class Pane : public Component, public ICanvasRaycastFilter {
public:
    bool open = false;
    bool IsRaycastLocationValid(Vector2, Camera*) override { return !open; }
};

struct TapScreen {
    GameObject* page = nullptr;
    Button* target = nullptr;
    int taps = 0;
};

// A page with a row of buttons that have no place of their own (as the
// screens' are) and the one a case covers.
TapScreen MakePage() {
    TapScreen s;
    s.page = GameObject::Create("Page_Ui");
    ViewNode("Page_Ui")
        .Canvas(10)
        .Children({ButtonNode("btnBefore", "Before"), ButtonNode("btnTarget", "Target"), ButtonNode("btnAfter", "After")})
        .BuildRoot(*s.page);
    s.target = FindWidget<Button>(*s.page, "btnTarget");
    return s;
}

struct TapCase {
    const char* name;
    // Covers the target; returns what the refusal names.
    std::string (*cover)(TapScreen& s);
    // Takes the cover away (or opens the way through it).
    void (*uncover)(TapScreen& s);
};

GameObject* Find(const char* name) { return GameObject::Find(name); }

// A new child of the page, drawn after its buttons.
GameObject& Child(TapScreen& s) {
    GameObject* go = GameObject::Create();
    go->transform().SetParent(&s.page->transform(), false);
    return *go;
}

const TapCase kTapCases[] = {
    {"an open popup over the button",
     [](TapScreen&) {
         GameObject* popup = GameObject::Create("Popup_Over");
         ViewNode("Popup_Over").Canvas(30).Add<Image>().Children({ButtonNode("btnOk", "OK")}).BuildRoot(*popup);
         return std::string("Popup_Over");
     },
     [](TapScreen&) { Find("Popup_Over")->SetActive(false); }},
    {"a lock cover laid over it",
     [](TapScreen& s) {
         ButtonNode("btnTargetLock", "Lv. 6").Over("btnTarget").BuildInto(Child(s));
         return std::string("btnTargetLock");
     },
     [](TapScreen&) { Find("btnTargetLock")->SetActive(false); }},
    {"a blocking image drawn after it",
     [](TapScreen& s) {
         ImageNode("blocker").Stretch().BuildInto(Child(s));
         return std::string("blocker");
     },
     [](TapScreen&) { Find("blocker")->SetActive(false); }},
    {"a canvas group that blocks raycasts",
     [](TapScreen& s) {
         ViewNode("glass").Stretch().Group().Children({ImageNode("glassPane").Stretch()}).BuildInto(Child(s));
         return std::string("glassPane");
     },
     [](TapScreen&) { Find("glass")->GetComponent<CanvasGroup>()->blocksRaycasts = false; }},
    {"a raycast filter that takes the touch",
     [](TapScreen& s) {
         ImageNode("pane").Stretch().Add<Pane>().BuildInto(Child(s));
         return std::string("pane");
     },
     [](TapScreen&) { Find("pane")->GetComponent<Pane>()->open = true; }},
};

class ConsoleTap : public CoreTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ConsoleTap, IsRefusedWhileCoveredAndTakenOnceUncovered) {
    const TapCase& c = GetParam();
    TapScreen s = MakePage();
    s.target->onClick.AddListener([&s] { ++s.taps; });
    std::ostringstream out;
    ConsoleFront front(out);

    // Uncovered, the button among its unplaced neighbours takes the tap.
    ASSERT_TRUE(front.Execute("tap btnTarget"));
    EXPECT_EQ(s.taps, 1) << out.str();
    EXPECT_EQ(out.str().find("! "), std::string::npos) << out.str();

    const std::string cover = c.cover(s);
    out.str("");
    ASSERT_TRUE(front.Execute("tap btnTarget"));
    EXPECT_EQ(s.taps, 1) << c.name;
    EXPECT_EQ(out.str(), "! btnTarget is covered by " + cover + "\n") << c.name;
    EXPECT_FALSE(EventSystem::Tap(s.target->gameObject())) << c.name << ": tests tap as the console does";

    c.uncover(s);
    out.str("");
    ASSERT_TRUE(front.Execute("tap btnTarget"));
    EXPECT_EQ(s.taps, 2) << c.name << ":\n" << out.str();
    EXPECT_EQ(out.str().find("! "), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Covers, ConsoleTap, ::testing::ValuesIn(kTapCases), CaseName());

// A blind button around a panel is tapped where it shows, beside the panel.
class ConsoleFrontTest : public CoreTest {};

TEST_F(ConsoleFrontTest, AWidgetShownInPartIsTappedWhereItShows) {
    GameObject* popup = GameObject::Create("Popup");
    int blind = 0;
    ViewNode("Popup")
        .Canvas(10)
        .Children({ButtonNode("btnBlindOk").Stretch(), ViewNode("Panel").Size(640, 360).Add<Image>()})
        .BuildRoot(*popup);
    FindWidget<Button>(*popup, "btnBlindOk")->onClick.AddListener([&blind] { ++blind; });
    EXPECT_EQ(EventSystem::Raycast(FindWidget<RectTransform>(*popup, "btnBlindOk")->ScreenRect().center()),
              FindChild(*popup, "Panel"))
        << "the panel is on top at the blind's centre";
    EXPECT_TRUE(EventSystem::Tap(*FindChild(*popup, "btnBlindOk")));
    EXPECT_EQ(blind, 1);
}

// A clock that a line source reads: "typed" lines arrive once the engine's
// time reaches theirs.
struct Typist {
    std::deque<std::pair<double, std::string>> lines;
    std::optional<std::string> operator()() {
        if (lines.empty() || Time::unscaledTime() + 1e-9 < lines.front().first) return std::nullopt;
        std::string line = lines.front().second;
        lines.pop_front();
        return line;
    }
};

TEST_F(ConsoleFrontTest, UpTypedDuringAHoldEndsItAndOtherLinesWaitForItsEnd) {
    MakePage();
    std::ostringstream out;
    ConsoleFront front(out);
    auto typist = std::make_shared<Typist>();
    front.SetInput([typist] { return (*typist)(); });
    ASSERT_TRUE(front.Execute("down btnAfter"));
    const double start = Time::unscaledTime();
    typist->lines = {{start + 0.5, "tap btnBefore"}, {start + 1.0, "up"}};
    out.str("");
    ASSERT_TRUE(front.Execute("hold 10"));
    const double held = Time::unscaledTime() - start;
    EXPECT_GT(held, 0.9);
    EXPECT_LT(held, 2.0) << "up ended the hold after about a second";
    EXPECT_NE(out.str().find("(the hold ends early)"), std::string::npos) << out.str();
    std::string queued;
    ASSERT_TRUE(front.TakeQueued(queued)) << "the tap typed during the hold runs after it";
    EXPECT_EQ(queued, "tap btnBefore");
    EXPECT_FALSE(front.TakeQueued(queued));
    // The touch is up: a second up is refused.
    out.str("");
    ASSERT_TRUE(front.Execute("up"));
    EXPECT_NE(out.str().find("! no touch is down"), std::string::npos) << out.str();
}

TEST_F(ConsoleFrontTest, AnyLineTypedDuringAWaitCutsItShortAndRuns) {
    TapScreen s = MakePage();
    s.target->onClick.AddListener([&s] { ++s.taps; });
    std::ostringstream out;
    ConsoleFront front(out);
    auto typist = std::make_shared<Typist>();
    front.SetInput([typist] { return (*typist)(); });
    const double start = Time::unscaledTime();
    typist->lines = {{start + 2.0, "tap btnTarget"}};
    ASSERT_TRUE(front.Execute("wait 60"));
    const double waited = Time::unscaledTime() - start;
    EXPECT_LT(waited, 3.0) << "cut short after about two seconds, then the tap's settling";
    EXPECT_EQ(s.taps, 1);
    EXPECT_NE(out.str().find("(the wait is cut short)"), std::string::npos) << out.str();
}

// Values that change on their own print as one short line, at most one a
// second; a widget shown or hidden prints the whole screen.
TEST_F(ConsoleFrontTest, ValuesPrintAsShortLinesAndStructureAsTheWholeScreen) {
    GameObject* page = GameObject::Create("Timer_Ui");
    ViewNode("Timer_Ui").Canvas(10).Children({TextNode("title", "Hooks"), TextNode("countdown", "10"),
                                              ButtonNode("btnGo", "Go").Inactive()}).BuildRoot(*page);
    auto* countdown = FindWidget<Text>(*page, "countdown");
    std::ostringstream out;
    ConsoleFront front(out);
    front.Show(true);
    EXPECT_NE(out.str().find("  \"Hooks\"\n  \"10\"\n"), std::string::npos) << "labelled: no name\n" << out.str();
    out.str("");
    for (int i = 0; i < 90; ++i) { // two seconds, the text changing every frame
        countdown->text = std::to_string(i);
        ConsoleFront::Advance(ConsoleFront::kFrameSeconds);
        front.Watch();
    }
    const std::string calm = out.str();
    EXPECT_EQ(calm.find("Scene:"), std::string::npos) << calm;
    std::size_t lines = 0;
    for (std::size_t at = calm.find("  ~ countdown \""); at != std::string::npos; at = calm.find("  ~ countdown", at + 1))
        ++lines;
    EXPECT_GE(lines, 1u) << calm;
    EXPECT_LE(lines, 2u) << "at most one a second:\n" << calm;

    out.str("");
    FindChild(*page, "btnGo")->SetActive(true);
    front.Watch();
    EXPECT_NE(out.str().find("Scene:"), std::string::npos) << "a button shown: the whole screen\n" << out.str();
    EXPECT_NE(out.str().find("[1] Go  (btnGo)"), std::string::npos) << out.str();
}

// A plain text that comes and goes by itself while time passes (a damage
// number, a judgement) is a line of changes, not a new screen; a gauge or a
// button that shows, more such texts at once than a fleeting few, or a text
// a tap shows print the screen again.
TEST_F(ConsoleFrontTest, ATextThatComesAndGoesWhileTimePassesIsALineOfChanges) {
    GameObject* page = GameObject::Create("Fight_Ui");
    ViewNode fight("Fight_Ui");
    fight.Canvas(10).Children({TextNode("title", "Fight"), TextNode("normal", "-8").Inactive(),
                               ImageNode("bar").Inactive(), ButtonNode("btnShow", "Show")});
    for (std::size_t i = 0; i <= ConsoleFront::kFleetingMost; ++i)
        fight.Child(TextNode("burst_" + std::to_string(i), "-" + std::to_string(i + 1)).Inactive());
    fight.BuildRoot(*page);
    FindWidget<Image>(*page, "bar")->type = Image::Type::Filled;
    std::ostringstream out;
    ConsoleFront front(out);
    front.Show(true);
    const auto watch = [&](double seconds) {
        out.str("");
        for (double t = 0; t < seconds; t += ConsoleFront::kFrameSeconds) {
            ConsoleFront::Advance(ConsoleFront::kFrameSeconds);
            front.Watch();
        }
        return out.str();
    };
    GameObject* normal = FindChild(*page, "normal");
    normal->SetActive(true);
    std::string shown = watch(1.1);
    EXPECT_EQ(shown.find("Scene:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  ~ normal \"-8\"\n"), std::string::npos) << shown;
    normal->SetActive(false);
    shown = watch(1.1);
    EXPECT_EQ(shown.find("Scene:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  ~ normal (hidden)\n"), std::string::npos) << shown;
    // Shown and hidden within a second: nothing to tell.
    normal->SetActive(true);
    ConsoleFront::Advance(ConsoleFront::kFrameSeconds);
    normal->SetActive(false);
    EXPECT_EQ(watch(1.1), "");
    // The same through a wait: its last report tells the text too.
    normal->SetActive(true);
    out.str("");
    ASSERT_TRUE(front.Execute("wait 0.1"));
    EXPECT_EQ(out.str().find("Scene:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  ~ normal \"-8\""), std::string::npos) << out.str();

    const struct {
        const char* name;
        void (*change)(GameObject& page);
    } reprints[] = {
        {"a gauge shows", [](GameObject& p) { FindChild(p, "bar")->SetActive(true); }},
        {"more texts at once than a fleeting few",
         [](GameObject& p) {
             for (std::size_t i = 0; i <= ConsoleFront::kFleetingMost; ++i)
                 FindChild(p, "burst_" + std::to_string(i))->SetActive(true);
         }},
        {"the button goes", [](GameObject& p) { FindChild(p, "btnShow")->SetActive(false); }},
    };
    for (const auto& c : reprints) {
        front.Show(true);
        c.change(*page);
        shown = watch(0.1);
        EXPECT_NE(shown.find("Scene:"), std::string::npos) << c.name << ":\n" << shown;
    }
    // A text a tap shows is the tap's result: the screen again.
    FindChild(*page, "btnShow")->SetActive(true);
    FindChild(*page, "bar")->SetActive(false);
    for (std::size_t i = 0; i <= ConsoleFront::kFleetingMost; ++i) FindChild(*page, "burst_" + std::to_string(i))->SetActive(false);
    normal->SetActive(false);
    FindWidget<Button>(*page, "btnShow")->onClick.AddListener([normal] { normal->SetActive(true); });
    front.Show(true);
    out.str("");
    ASSERT_TRUE(front.Execute("tap btnShow"));
    EXPECT_NE(out.str().find("Scene:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  \"Fight\"\n  \"-8\"\n  [1] Show  (btnShow)\n"), std::string::npos) << out.str();
}

TEST_F(ConsoleFrontTest, RichTextReadsAsPlainTextOrTerminalColours) {
    struct Case {
        const char* text;
        const char* plain;
        const char* coloured;
    };
    const Case cases[] = {
        {"<color=#ff0000>Lv. 6</color> needed", "Lv. 6 needed", "\033[38;2;255;0;0mLv. 6\033[39m needed"},
        {"<b>Bold</b> and <i>slanted</i>", "Bold and slanted", "\033[1mBold\033[22m and slanted"},
        {"<size=40>Big</size>", "Big", "Big"},
        {"<color=red>open", "open", "\033[38;2;255;0;0mopen\033[39m"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<unknown>kept", "<unknown>kept", "<unknown>kept"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsoleFront::Readable(c.text), c.plain) << c.text;
        EXPECT_EQ(ConsoleFront::Readable(c.text, true), c.coloured) << c.text;
    }
}

} // namespace

// A list's row that is a button shows more than its label: its other texts
// and its own buttons are listed under it, and a name that several rows'
// buttons carry taps the one the screen lists, not a hidden one before it.
TEST_F(ConsoleFrontTest, ACellListsItsTextsAndButtonsAndATapByNameTakesTheListedOne) {
    GameObject* page = GameObject::Create("List_Ui");
    const auto cell = [](const char* name, const char* title, bool claimable) {
        ViewNode status("status_2");
        if (!claimable) status.Inactive();
        status.Children({ButtonNode("btnClaim", "Claim")});
        return ButtonNode(name).Children({TextNode("txtTitle", title), TextNode("txtCount", "3 / 3"), std::move(status)});
    };
    ViewNode("List_Ui")
        .Canvas(10)
        .Children({cell("mission_0", "Daily 1", false), cell("mission_1", "Daily 2", true), ButtonNode("btnClose", "Close")})
        .BuildRoot(*page);
    int claimed = 0;
    auto* listed = FindWidget<Button>(*FindChild(*page, "mission_1"), "btnClaim");
    listed->onClick.AddListener([&claimed] { ++claimed; });
    std::ostringstream out;
    ConsoleFront front(out);
    const std::string screen = front.Render();
    EXPECT_NE(screen.find("  [1] Daily 1  (mission_0)\n  \"3 / 3\"  (txtCount)\n  [2] Daily 2  (mission_1)\n  \"3 / 3\"  (txtCount)\n"
                          "  [3] Claim  (btnClaim)\n  [4] Close  (btnClose)\n"),
              std::string::npos)
        << screen;
    ASSERT_TRUE(front.Execute("tap btnClaim"));
    EXPECT_EQ(claimed, 1) << out.str();
    EXPECT_EQ(out.str().find("! "), std::string::npos) << out.str();
}
