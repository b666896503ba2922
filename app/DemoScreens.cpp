#include "app/DemoScreens.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewTemplates.h"

namespace rivercast_app {
namespace {

using namespace engine;

class DemoPopup : public Component {
public:
    void Awake() override {
        FindWidget<Button>(gameObject(), "btnOk")->onClick.AddListener([this] { Close("OK"); });
        FindWidget<Button>(gameObject(), "btnCancel")->onClick.AddListener([this] { Close("Cancel"); });
        FindWidget<Button>(gameObject(), "btnBlindCancel")->onClick.AddListener([this] { Close("Cancel"); });
    }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Close("Cancel");
    }

private:
    void Close(const char* answer) {
        if (GameObject* screen = GameObject::Find("DemoScreen"))
            if (auto* last = FindWidget<Text>(*screen, "textLast")) last->text = std::string("Last answer: ") + answer;
        Destroy(&gameObject());
    }
};

class DemoScreen : public Component {
public:
    void Awake() override {
        FindWidget<Button>(gameObject(), "btnOpen")->onClick.AddListener([] {
            ViewTemplates::Instantiate("DemoPopup");
        });
        auto* slider = FindWidget<Slider>(gameObject(), "sliderVolume");
        FindWidget<Button>(gameObject(), "btnLouder")->onClick.AddListener([slider] {
            slider->SetValue(slider->value() + 0.25f);
        });
    }
};

} // namespace

void RegisterDemoTemplates() {
    ViewTemplates::Register("DemoScreen",
                            ViewNode("DemoScreen")
                                .Canvas(0)
                                .Scaler(1280, 720)
                                .Add<ScreenMarker>([](ScreenMarker& m) { m.layer = "page"; })
                                .Add<DemoScreen>()
                                .Children({
                                    TextNode("textTitle", "Rivercast console front").At(0, 300),
                                    TextNode("textLast", "Last answer: none").At(0, 250),
                                    ToggleNode("toggleSound", "Sound", true).At(0, 150),
                                    SliderNode("sliderVolume", 0.5f).At(0, 100),
                                    ButtonNode("btnLouder", "Louder").At(0, 40),
                                    ButtonNode("btnOpen", "Open popup").At(0, -40),
                                }));
    ViewTemplates::Register("DemoPopup", ViewNode("DemoPopup")
                                             .Canvas(10)
                                             .Scaler(1280, 720)
                                             .Group()
                                             .Add<ScreenMarker>([](ScreenMarker& m) { m.layer = "popup"; })
                                             .Add<DemoPopup>()
                                             .Children({
                                                 ButtonNode("btnBlindCancel").Stretch(),
                                                 ViewNode("Panel").Size(600, 300).Add<Image>().Children({
                                                     TextNode("textInfo", "Is this a fine day for fishing?"),
                                                     ButtonNode("btnCancel", "Cancel").At(-120, -100),
                                                     ButtonNode("btnOk", "OK").At(120, -100),
                                                 }),
                                             }));
}

void OpenDemoScreen() { ViewTemplates::Instantiate("DemoScreen"); }

} // namespace rivercast_app
