/*
 * Puts each screen test on a stage of its own, where a screen is a pool row plus a template
 * registered under the row's path and name. SetUp renews the statics, starts the pump and fills
 * the table with the framework's popups, so a derived fixture calls it before adding screens. A
 * view built from such a template writes into the fixture's one shared list of notes, which gives
 * a single order across screens. Tests open screens through the navigator, let virtual time pass
 * with Settle or PressBack, then read the history, the views or the notes.
 */
#pragma once
// A small world for the screen tests: a fresh engine on a virtual clock, the
// framework's screen templates, pool table rows for the screens used, test
// pages and popups that note what the navigator tells them, and the errors
// of the engine log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Pool.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "testing/FramePump.h"

namespace screens_test {

// What a test view was told, in order ("show", "background Shop_Ui", ...).
struct Notes {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

class TestView : public Skerry::ViewController {
public:
    void Show(const Skerry::ParametersReader& parameters) override {
        // The bag is read before the base Show runs and only while the view is not visible: a
        // second Show on a visible view adds another "show" line but keeps the first title,
        // callback and size.
        if (!IsVisible) {
            shownTitle = parameters.GetValueOrDefault<std::string>("title", "");
            shownDidOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
            bagSizeAtShow = static_cast<int>(parameters.Count());
        }
        ViewController::Show(parameters);
        Note("show");
    }
    void Hide() override {
        // Noted before the base Hide, while "show" is noted after the base Show, so lines written
        // from within either base call fall after "hide" but before "show".
        Note("hide");
        ViewController::Hide();
    }
    void OnForeground(const std::string& closedName) override { Note("foreground " + closedName); }
    void OnBackground(const std::string& foregroundName) override { Note("background " + foregroundName); }
    // The note is written when the routine starts, not when it ends; with prepareFrames at 2 it
    // then holds the preparation for two frames, with 0 it ends without waiting.
    engine::Routine OnPrepareShow() override {
        Note("prepare");
        for (int i = 0; i < prepareFrames; ++i) co_await engine::NextFrame();
    }

    void Note(const std::string& what) {
        // Lines read like "Shop_Ui: show"; a view without a list drops them.
        if (notes) notes->Add(screen + ": " + what);
    }

    std::shared_ptr<Notes> notes;
    std::string screen;
    std::string shownTitle;
    std::function<void()> shownDidOk;
    // -1 means never shown, which keeps it apart from 0 for an empty bag.
    int bagSizeAtShow = -1;
    int prepareFrames = 0;
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        pump = std::make_unique<testing::FramePump>();
        tb_Pool::Manager.Clear();
        // The sink captures this fixture, so it must not outlive it; TearDown takes it off. Only
        // lines at error level are kept.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        // Rows only: unlike AddScreen, no template is registered here for these popups.
        for (const char* popup : {"Popup", "Popup_2did", "Popup_Lobby"}) AddPoolRow(popup, "Blueprints/0_Pool/Ui/Popup/");
    }
    void TearDown() override {
        // The sink goes first, so anything the reset logs no longer reaches this fixture's list.
        engine::Log::SetSink(nullptr);
        engine::Statics::ResetAll();
    }

    void AddPoolRow(const std::string& name, const std::string& folder) {
        auto row = std::make_shared<tb_Pool>();
        // Counts up from 1 so that rows never share an index: the three framework popups take 1 to
        // 3 and a test's first own screen gets 4.
        row->Index = ++rowCount;
        row->Category = "Ui";
        row->Path = folder;
        row->BlueprintName = name;
        row->LimitAmount = 5;
        tb_Pool::Manager.TryAdd(row);
    }
    // A test screen: a pool row and a template with a TestView; with
    // `fade` a 0.2 s fade effect.
    void AddScreen(const std::string& name, bool fade = false, int prepareFrames = 0) {
        const std::string folder = "Blueprints/0_Pool/Ui/Test/";
        AddPoolRow(name, folder);
        auto notesRef = notes;
        // The template's key must equal the row's folder and name joined, as in
        // "Blueprints/0_Pool/Ui/Test/Lobby_Ui". The lambda holds copies and its own share of the
        // notes instead of the fixture, as it runs later, when a screen is built.
        engine::Resources::RegisterTemplate(folder + name, [name, fade, prepareFrames, notesRef](engine::GameObject& root) {
            engine::ViewNode node(name);
            node.Group().Add<TestView>([notesRef, prepareFrames, name](TestView& v) {
                v.notes = notesRef;
                v.screen = name;
                v.prepareFrames = prepareFrames;
            });
            node.Children({engine::TextNode("textName", name)});
            if (fade) node.Add<Skerry::ViewControllerEffector>();
            node.BuildRoot(root);
        });
    }

    Skerry::FlowNavigation& Navigator() { return *Rivercast::FlowNavigationHelper::Navigator(); }
    Skerry::QX_UiManager& Overlay() { return *Skerry::QX_UiManager::Instance(); }
    template <class T = TestView>
    T* View(const std::string& name) {
        return Navigator().GetHistoryUiEntity<T>(name);
    }
    // The names in the history, oldest first.
    std::vector<std::string> History() {
        std::vector<std::string> names;
        for (const auto& e : Navigator().History()) names.push_back(e->name);
        return names;
    }
    // The default half second outlasts the 0.2 s fade of AddScreen.
    void Settle(double seconds = 0.5) { pump->Seconds(seconds); }
    // The back key pressed and released, then time to settle.
    void PressBack() {
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        // A frame must run between down and up, so that the press is handled in a frame of its own
        // before the release is queued.
        pump->Frame();
        engine::Input::QueueKeyUp(engine::KeyCode::Escape);
        Settle();
    }

    // Made in SetUp, after the statics are reset, and therefore null until then.
    std::unique_ptr<testing::FramePump> pump;
    std::shared_ptr<Notes> notes = std::make_shared<Notes>();
    std::vector<std::string> errors;
    int rowCount = 0;
};

} // namespace screens_test
