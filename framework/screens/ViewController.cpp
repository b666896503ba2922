/*
 * Runs the life of a view from Show to the end of hiding. Show sets the visible flag, restarts the
 * result task and plays the effector; Hide clears the flag at once but leaves the rest to
 * CompleteHide, which runs directly or when the effector's fade out ends. The effector drives the
 * same canvas group, with a fade and a scale tween side by side.
 */
#include "framework/screens/ViewController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/FlowNavigationHelper.h"

namespace Skerry {

// Only the component base is copied. The other members take their defaults, so the copy is not
// visible and looks up its own effector.
ViewController::ViewController(const ViewController& other) : engine::Component(other) {}

engine::Routine ViewController::OnPrepareShow() { co_return; }

engine::Routine ViewController::Prepare() { co_await OnPrepareShow(); }

void ViewController::Show(const ParametersReader&) {
    // This return ends only the base part: an override such as TabViewController::Show carries on
    // after it.
    if (IsVisible) return;
    IsVisible = true;
    _waitForRun->Wait();
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
    if (ViewControllerEffector* effector = Effector()) effector->Show(nullptr);
}

void ViewController::Hide() {
    IsVisible = false;
    ViewControllerEffector* effector = Effector();
    if (!effector) {
        CompleteHide();
        return;
    }
    // The view may be destroyed during the fade, so the callback checks a Ref.
    engine::Ref<ViewController> self(this);
    effector->Hide([self] {
        if (self) self->CompleteHide();
    });
}

void ViewController::CompleteHide() {
    // Callbacks added while these run belong to the next hide.
    std::vector<HideCompleteDelegate> callbacks = std::move(_hideCallback);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
    // can add to it.
    _hideCallback.clear();
    for (auto& callback : callbacks)
        if (callback) callback();
    // Finished after the callbacks, so their work is done before the task is marked finished.
    _waitForRun->Finish();
    OnHideComplete();
}

void ViewController::OnHideComplete() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 0.0f;
}

void ViewController::OnBackKey() { Rivercast::FlowNavigationHelper::Pop(this); }

void ViewController::AddHideComplete(HideCompleteDelegate hideCallback) {
    _hideCallback.push_back(std::move(hideCallback));
}

ViewControllerEffector* ViewController::Effector() {
    // A missing effector is searched for again on each call; only a found one is kept.
    if (!_effector) _effector = GetComponent<ViewControllerEffector>();
    return _effector.get();
}

// ---- effector ----

void ViewControllerEffector::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
}

bool ViewControllerEffector::IsInteractable() const { return _canvasGroup && _canvasGroup->interactable; }

void ViewControllerEffector::Show(std::function<void()> callback) {
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        if (callback) callback();
        return;
    }
    if (_isEnableFade) {
        group->alpha = 0.0f;
        // A running fade (a hide under way) is dropped, never resumed.
        engine::Tweens::Kill(group);
        engine::Ref<engine::CanvasGroup> target(group);
        // Copied, since the fade ends later. With the fade on, raycasts are enabled only at its
        // end, and a false _raycastTarget leaves the flag as it was.
        const bool raycast = _raycastTarget;
        engine::DOFade(*group, 1.0f, _duration)->OnComplete([target, raycast, callback] {
            if (target && raycast) target->blocksRaycasts = true;
            if (callback) callback();
        });
    } else {
        group->blocksRaycasts = _raycastTarget;
        group->alpha = 1.0f;
    }
    engine::Transform& t = transform();
    if (_style == Style::Roll) {
        // Rolls open from 0.3 to full height; Hide runs the same range backwards. Setting the
        // start value here discards whatever scale an earlier tween left.
        t.SetLocalScale({1.0f, 0.3f, 1.0f});
        engine::DOScaleY(t, 1.0f, _duration)->SetEase(engine::Ease::OutQuad);
    } else if (_style == Style::Pop) {
        // The punch swings around the current scale, so it is reset to 1 first.
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::DOPunchScale(t, {_popScale, _popScale, 1.0f}, _duration, 1, 1.0f)
            ->SetInverted(true)
            ->SetEase(engine::Ease::OutQuad);
    }
}

void ViewControllerEffector::Hide(std::function<void()> callback) {
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        if (callback) callback();
        return;
    }
    // Input stops before the fade starts, so a view on its way out takes no more clicks.
    group->blocksRaycasts = false;
    if (_isEnableFade) {
        engine::Tweens::Kill(group);
        engine::DOFade(*group, 0.0f, _duration)->OnComplete([callback] {
            if (callback) callback();
        });
    } else {
        group->alpha = 0.0f;
        if (callback) callback();
    }
    // The callback follows the fade, not this scale tween; both use _duration.
    engine::Transform& t = transform();
    if (_style == Style::Roll) {
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::DOScaleY(t, 0.3f, _duration)->SetEase(engine::Ease::OutQuad);
    } else if (_style == Style::Pop) {
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::DOPunchScale(t, {_popScale, _popScale, 1.0f}, _duration, 1, 1.0f)->SetEase(engine::Ease::OutQuad);
    }
}

} // namespace Skerry
