#pragma once
// The title's update widgets. Popup_UpdateData shows the title's messages
// (the content update's failure with its try-again and quit buttons, the
// server-status answers); Popup_UpdateDataLoadingBar is the download bar the
// title hands to the content update as its progress receiver. Both are
// components of the title scene, made from the view templates of the same
// names (RegisterTemplates), and start hidden only when the title hides them.
#include "data/update/IXUpdateProgress.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace Skerry {
class ILoadingStepper;
}

class Popup_UpdateData : public engine::Component, public IXUpdateProgress {
public:
    engine::Ref<engine::Button> btnOk;
    // Shown only by the two-action opening (a failed update: try again or quit).
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::GameObject> barObj;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> txtBarProgressInfo;
    engine::Ref<engine::Text> txtInfo;
    engine::Ref<Skerry::ILoadingStepper> _loadingStepper;
    std::function<void()> m_didOk;
    std::function<void()> m_didCancel;
    float maxUpdateCount = 0.0f;
    int nowUpdateCount = 0;
    float totalUpdateDataKbyteSize = 0.0f;

    void Awake() override;

    void SetActive(bool _isActive);
    // The message with one button; OK runs `_didOk` when there is one.
    void OpenPopup(const std::string& info, std::function<void()> _didOk);
    // The message with OK and Cancel: OK runs `_didOk`, Cancel runs
    // `_didCancel` and closes.
    void OpenPopup(const std::string& info, std::function<void()> _didOk, std::function<void()> _didCancel);
    void Open(engine::Ref<Skerry::ILoadingStepper> loadingStepper, std::function<void()> _didOk);
    void SetUpdateBarMaxCount(int _max, float _totalUpdateDataByteSize) override;
    void AddUpdateCount() override;
    void SetStartUpdateData();
    void OnBtnOk();
    void OnBtnCancel();
    void ClosePopup();
};

class Popup_UpdateDataLoadingBar : public engine::Component, public IXUpdateProgress {
public:
    engine::Ref<engine::Slider> sliderBar;
    engine::Ref<Skerry::ILoadingStepper> _loadingStepper;
    std::function<void()> m_didOk;
    float maxUpdateCount = 0.0f;
    int nowUpdateCount = 0;
    float totalUpdateDataKbyteSize = 0.0f;

    void SetActive(bool _isActive);
    // Keeps both and starts the downloads at once (no confirmation).
    void Open(engine::Ref<Skerry::ILoadingStepper> loadingStepper, std::function<void()> _didOk);
    void SetStartUpdateData();
    void SetUpdateBarMaxCount(int _max, float _totalUpdateDataByteSize) override;
    void AddUpdateCount() override;
    void OnBtnOk();
    void OnBtnCancel();
    void ClosePopup();
};

namespace UpdateWidgets {
// The view templates "Popup_UpdateData" and "Popup_UpdateDataLoadingBar".
void RegisterTemplates();
} // namespace UpdateWidgets
