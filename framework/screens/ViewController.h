#pragma once
// The base of every page, popup and overlay view: a visible flag, a result
// task that a caller can wait on (0 unless the view sets another), one-shot
// callbacks that run when the view has finished hiding, an optional show and
// hide effect (ViewControllerEffector beside it), the back-key rule and the
// notices the navigator sends when another entry opens above the view or
// closes again.
//
// Views are pooled: Show sets up everything from its bag, and IsVisible is
// false whenever the view is in the pool. The bag is returned to the pool
// right after Show, so a view copies what it needs (ParametersReader hands
// out copies only).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/Parameters.h"
#include "framework/WaitForTask.h"

namespace engine {
class CanvasGroup;
}

namespace Skerry {

class ViewControllerEffector;

class ViewController : public engine::Component {
public:
    using HideCompleteDelegate = std::function<void()>;

    ViewController() = default;
    // A copy made from a template has its own result task and no callbacks.
    ViewController(const ViewController& other);

    // Run to its end by a prepared opening before Show; the base ends at once.
    virtual engine::Routine OnPrepareShow();
    // Runs OnPrepareShow to its end.
    engine::Routine Prepare();
    // Nothing when visible already; else visible, the result task waits again
    // (value 0), the canvas group opaque and the effector's show played.
    virtual void Show(const ParametersReader& parameters);
    // Show without a bag.
    void Show() { Show(ParametersReader::None()); }
    // Not visible; the hide completes at once without an effector, else when
    // its hide effect ends.
    virtual void Hide();
    // End of hiding: the canvas group, when there is one, transparent.
    virtual void OnHideComplete();
    virtual bool IsCloseableAsBackKey() { return true; }
    // The back-key action: closes the view through the navigator.
    virtual void OnBackKey();
    // The entry above, named closedName, was closed: this view is on top again.
    virtual void OnForeground(const std::string& closedName) { (void)closedName; }
    // An entry named foregroundName opens above this view.
    virtual void OnBackground(const std::string& foregroundName) { (void)foregroundName; }

    // Runs once, at the end of the next completed hide, after the callbacks
    // added before it.
    void AddHideComplete(HideCompleteDelegate hideCallback);
    // Waiting while the view is shown, finished when it has hidden.
    const std::shared_ptr<WaitForTask<int>>& WaitForRun() const { return _waitForRun; }

    bool IsVisible = false;

protected:
    // The effector beside the view (looked up once found), or null.
    ViewControllerEffector* Effector();

    std::shared_ptr<WaitForTask<int>> _waitForRun = std::make_shared<WaitForTask<int>>(false);
    std::vector<HideCompleteDelegate> _hideCallback;

private:
    void CompleteHide();

    engine::Ref<ViewControllerEffector> _effector;
};

// The show and hide effect of a view: a fade of its canvas group and a scale
// style. The template chooses the values.
class ViewControllerEffector : public engine::Component {
public:
    enum class Style { None = 0, Pop = 1, Roll = 2 };

    void Awake() override;
    // The callback runs when the fade in ends (not at all with the fade off;
    // at once without a canvas group).
    void Show(std::function<void()> callback);
    // The callback runs when the fade out ends (at once with the fade off or
    // without a canvas group).
    void Hide(std::function<void()> callback);
    bool IsInteractable() const;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isEnableFade = true;
    float _duration = 0.2f;
    bool _raycastTarget = true;
    float _popScale = 0.1f;
    Style _style = Style::None;
};

} // namespace Skerry
