/*
 * Builds a demo page and its popup from code and moves between them through the navigator.
 * RegisterDemoTemplates comes first: it adds the pool rows and the template builders, and
 * OpenDemoScreen then pushes the page by name. The page's buttons push DemoPopup or open the
 * framework's message popup. Either way the answer ends in DemoScreen::SetLast, which DemoPopup
 * reaches through the navigator's history and the message popup through callbacks.
 */
#include "app/DemoScreens.h"

#include <memory>
#include <string>

#include "data/tables/tb_Pool.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ScreenTemplates.h"

namespace rivercast_app {
namespace {

using namespace engine;
using Rivercast::FlowNavigationHelper;

// Ends in a slash because a template's key is this folder with the screen's name appended
// directly, as in "Blueprints/0_Pool/Ui/Demo/DemoPopup".
constexpr const char* kDemoFolder = "Blueprints/0_Pool/Ui/Demo/";

class DemoScreen : public Skerry::ViewController {
public:
    void Awake() override {
        Ref<DemoScreen> self(this);
        // The widget names looked up here must match the nodes of the "DemoScreen" template below,
        // since the results are used without a null check.
        FindWidget<Button>(gameObject(), "btnOpen")->onClick.AddListener([] {
            Skerry::FlowNavigationConfiguration::Builder request;
            request.SetName("DemoPopup").SetLayer(Skerry::FlowNavigation::UiLayer::Popup);
            FlowNavigationHelper::Navigator()->PushUi(request.Build());
        });
        auto* slider = FindWidget<Slider>(gameObject(), "sliderVolume");
        // Each press adds a quarter: from the template's 0.5 the slider goes to 0.75, then 1.0.
        // Any limit beyond that is left to SetValue.
        FindWidget<Button>(gameObject(), "btnLouder")->onClick.AddListener([slider] {
            slider->SetValue(slider->value() + 0.25f);
        });
        FindWidget<Button>(gameObject(), "btnMessage")->onClick.AddListener([self] {
            // The Cancel callback comes before the OK callback. Both test the reference first,
            // because the answer arrives later than this call.
            Skerry::QX_PopupManager::Open2did(
                Skerry::ePopupType::ButtonType2, "Cast the line again?", "",
                [self] { if (self) self->SetLast("Cancel"); },
                [self] { if (self) self->SetLast("OK"); });
        });
    }
    // Public because DemoPopup calls it too. Without a "textLast" widget the answer is dropped
    // silently.
    void SetLast(const char* answer) {
        if (auto* last = FindWidget<Text>(gameObject(), "textLast")) last->text = std::string("Last answer: ") + answer;
    }
};

class DemoPopup : public Rivercast::PopupViewController {
public:
    void Awake() override {
        Ref<DemoPopup> self(this);
        FindWidget<Button>(gameObject(), "btnOk")->onClick.AddListener([self] { if (self) self->Close("OK"); });
        FindWidget<Button>(gameObject(), "btnCancel")->onClick.AddListener([self] { if (self) self->Close("Cancel"); });
        // The blind is the stretched button behind the panel's content in the template, so a press
        // outside the panel's buttons can count as Cancel.
        FindWidget<Button>(gameObject(), "btnBlindCancel")->onClick.AddListener([self] {
            if (self) self->Close("Cancel");
        });
    }
    void OnBackKey() override { Close("Cancel"); }

private:
    // Shared end of the buttons and the back key. The answer is handed over before the pop, and a
    // page absent from the history doesn't stop the popup from closing.
    void Close(const char* answer) {
        // Once the popup is no longer visible, a further press neither overwrites the answer nor
        // pops again.
        if (!IsVisible) return;
        if (auto* screen = FlowNavigationHelper::Navigator()->GetHistoryUiEntity<DemoScreen>("DemoScreen"))
            screen->SetLast(answer);
        FlowNavigationHelper::Pop(this);
    }
};

// Folder and name together must give the key under which the screen's template is registered.
void AddPoolRow(int index, const std::string& folder, const std::string& name) {
    auto row = std::make_shared<tb_Pool>();
    row->Index = index;
    row->Category = "Ui";
    row->Path = folder;
    row->BlueprintName = name;
    row->LimitAmount = 2;
    tb_Pool::Manager.TryAdd(row);
}

} // namespace

void RegisterDemoTemplates() {
    // The game's pool table names the message popup; the demo's own screens
    // get rows of their own.
    AddPoolRow(13, Skerry::ScreenTemplates::kPopupFolder, "Popup");
    AddPoolRow(14, Skerry::ScreenTemplates::kPopupFolder, "Popup_2did");
    AddPoolRow(9001, kDemoFolder, "DemoScreen");
    AddPoolRow(9002, kDemoFolder, "DemoPopup");
    Resources::RegisterTemplate(std::string(kDemoFolder) + "DemoScreen", [](GameObject& root) {
        ViewNode("DemoScreen")
            .Canvas(0)
            .Scaler(1280, 720)
            .Add<DemoScreen>()
            .Children({
                TextNode("textTitle", "Rivercast console front").At(0, 300),
                TextNode("textLast", "Last answer: none").At(0, 250),
                ToggleNode("toggleSound", "Sound", true).At(0, 150),
                SliderNode("sliderVolume", 0.5f).At(0, 100),
                ButtonNode("btnLouder", "Louder").At(0, 40),
                ButtonNode("btnOpen", "Open popup").At(0, -40),
                ButtonNode("btnMessage", "Message").At(0, -120),
            })
            .BuildRoot(root);
    });
    Resources::RegisterTemplate(std::string(kDemoFolder) + "DemoPopup", [](GameObject& root) {
        ViewNode("DemoPopup")
            .Canvas(10)
            .Scaler(1280, 720)
            .Group()
            .Add<DemoPopup>()
            .Children({
                ButtonNode("btnBlindCancel").Stretch(),
                ViewNode("Panel").Size(600, 300).Add<Image>().Children({
                    TextNode("textInfo", "Is this a fine day for fishing?"),
                    ButtonNode("btnCancel", "Cancel").At(-120, -100),
                    ButtonNode("btnOk", "OK").At(120, -100),
                }),
            })
            .BuildRoot(root);
    });
}

// Needs RegisterDemoTemplates to have run, as the request carries just a name and a layer.
void OpenDemoScreen() {
    Skerry::FlowNavigationConfiguration::Builder request;
    request.SetName("DemoScreen").SetLayer(Skerry::FlowNavigation::UiLayer::Page);
    FlowNavigationHelper::Navigator()->PushUi(request.Build());
}

} // namespace rivercast_app
