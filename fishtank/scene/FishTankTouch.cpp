/*
 * Turns presses and drags on the tank page into fish reactions and model rotation. One component
 * casts a ray from the tank camera on a press, makes the fish it hits play its touch animation
 * with a sound, then spawns a bubble under the page's parent. The other rotates a target while a
 * drag that began on its collider lasts, and does so between StartMode and EndMode. Both poll
 * InputHelper in Update, and a touch message can switch the first one off.
 */
#include "fishtank/scene/FishTankTouch.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishtank/scene/FishTankMessages.h"
#include "fishtank/scene/FishTank_Ui.h"
#include "framework/screens/DisposableManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/InputHelper.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

void FishTank_FishTouchEvent::Start() {
    // Clears what is already held for this component, so a repeated Start does not leave two
    // subscriptions. The callback goes through a Ref and checks it, as a message may come after
    // the component is gone.
    Skerry::DisposableManager::Dispose(this);
    const engine::Ref<FishTank_FishTouchEvent> self(this);
    Skerry::DisposableManager::Add(this, engine::MessageBroker::Default().Receive<FishTankMessages::TouchMessage>().Subscribe(
                                             [self](const FishTankMessages::TouchMessage& m) {
                                                 if (auto* t = self.get()) t->_isTouchEnable = m.Enable;
                                             }));
}

void FishTank_FishTouchEvent::OnDestroy() { Skerry::DisposableManager::Dispose(this); }

void FishTank_FishTouchEvent::Update() {
    if (!_isTouchEnable || !Skerry::InputHelper::GetDown()) return;
    engine::Camera* camera = _targetCamera.get();
    if (!camera) return;
    const engine::Vector2 touch = Skerry::InputHelper::GetPosition();
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(touch.x, touch.y, 0.0f)), kMaxDistance,
                                              _layerMask);
    if (!hit || !hit->collider) return;
    // The collider may sit on a child of the animated object, so the search goes up from it.
    auto* fish = hit->collider->GetComponentInParent<RC_FishAni>();
    if (!fish) return;
    fish->PlayAni(eFishAni::f_aqua_touch);
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_Aqua_Bubble);
    PlayBubbleEffect(touch);
}

// Runs after the animation and sound, so an early return here costs just the bubble.
void FishTank_FishTouchEvent::PlayBubbleEffect(engine::Vector2 touchPos) {
    auto* page = FlowNavigationHelper::GetPageViewController<FishTank_Ui>(ePageUi::FishTank_Ui);
    if (!page) return;
    engine::Canvas* canvas = page->GetComponentInParent<engine::Canvas>(true);
    if (canvas) canvas = canvas->rootCanvas();
    engine::Camera* uiCamera = canvas ? canvas->worldCamera.get() : nullptr;
    engine::Vector2 p = touchPos;
    if (engine::Camera* tank = _targetCamera.get(); tank && uiCamera) {
        const engine::Vector3 d = tank->transform().position() - uiCamera->transform().position();
        p = engine::Vector2(p.x - d.x, p.y - d.y);
    }
    // The effect is parented beside the page, so its local point must be measured in that parent's
    // rectangle, not in the page's own.
    engine::Transform* parent = page->transform().parent();
    auto* rect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Vector2 local;
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, p, uiCamera, local)) return;
    const engine::Quaternion flip = engine::Quaternion::Euler(180.0f, 0.0f, 0.0f);
    Skerry::QX_PoolManager::Instance()->SpawnEffect("Effect_FishTouch_Bubble01", 1.0f, local.x, local.y, 0.0f, flip.x, flip.y,
                                                    flip.z, flip.w, parent);
}

// A null argument keeps the target set earlier. Dragging waits for a new press, even if a finger
// is already down.
void WatchModeViewController::StartMode(engine::Camera* targetCamera, engine::Transform* targetTrans,
                                        engine::Collider* collider) {
    if (targetCamera) _targetCamera = targetCamera;
    if (targetTrans) _targetTransform = targetTrans;
    if (collider) _targetCollider = collider;
    watching_ = true;
    turning_ = false;
}

// Leaves the targets set, so a later StartMode may pass nulls.
void WatchModeViewController::EndMode() {
    watching_ = false;
    turning_ = false;
}

void WatchModeViewController::Update() {
    if (!watching_) return;
    if (Skerry::InputHelper::GetDown()) {
        turning_ = false;
        engine::Camera* camera = _targetCamera.get();
        engine::Collider* target = _targetCollider.get();
        if (camera && target) {
            const engine::Vector2 touch = Skerry::InputHelper::GetPosition();
            // The press decides for the whole drag: a miss, or a hit beyond _maxDistance, leaves
            // it without effect until the next press.
            const auto distance = target->Intersect(camera->ScreenPointToRay(engine::Vector3(touch.x, touch.y, 0.0f)));
            turning_ = distance && *distance <= _maxDistance;
        }
        return;
    }
    if (Skerry::InputHelper::GetUp()) {
        turning_ = false;
        return;
    }
    engine::Transform* t = _targetTransform.get();
    if (!turning_ || !t) return;
    const engine::Vector2 a = Skerry::InputHelper::GetAxis();
    const float dt = engine::Time::deltaTime();
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(a.y * _sensitivity * dt, engine::Vector3::right()) *
                                    engine::Quaternion::AngleAxis(-(a.x * _sensitivity * dt), engine::Vector3::up());
    // Multiplying on the left turns about the world's axes, whatever the target's present
    // rotation. With a.x = 2, _sensitivity = 100 and dt = 0.02, the angle about up is -4.
    t->SetRotation(turn * t->rotation());
}

} // namespace Rivercast
