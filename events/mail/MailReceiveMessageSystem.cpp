/*
 * Shows toasts for received gifts, one kind for a single mail and one for a receive-all, each from
 * its own pool. Both push methods prepare the pools if needed, spawn a toast, let its view write
 * the content and pass it to Animate, which slides it across and returns it to the pool it came
 * from.
 */
#include "events/mail/MailReceiveMessageSystem.h"

#include "engine/GameObject.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewNode.h"

void MailReceiveMessageSystem::Awake() { Prepare(); }

void MailReceiveMessageSystem::Prepare() {
    // The pool root doubles as the sign that the setup is done. While toastPool cannot be found,
    // the next push tries again. Templates that were already set are kept.
    if (_poolRoot) return;
    engine::GameObject& root = gameObject();
    if (!messageTemplate) messageTemplate = engine::FindChild(root, "MailReceiveMessage");
    if (!allMessageTemplate) allMessageTemplate = engine::FindChild(root, "MailReceiveAllMessage");
    _poolRoot = engine::FindChild(root, "toastPool");
    if (!_poolRoot) return;
    if (auto* go = messageTemplate.get()) go->SetActive(false);
    if (auto* go = allMessageTemplate.get()) go->SetActive(false);
    _messagePool = std::make_unique<SimpleBlueprintPool>(&_poolRoot->transform(), messageTemplate.get(), 0);
    _allMessagePool = std::make_unique<SimpleBlueprintPool>(&_poolRoot->transform(), allMessageTemplate.get(), 0);
}

void MailReceiveMessageSystem::PushMessage(const MailDataInfo& mail) {
    Prepare();
    if (!_messagePool) return;
    engine::GameObject* toast = _messagePool->Spawn(&transform());
    if (!toast) return;
    if (auto* view = toast->GetComponent<MailReceiveMessageViewController>()) view->SetData(mail);
    Animate(*toast, *_messagePool);
}

void MailReceiveMessageSystem::PushAllMessage(
    const std::shared_ptr<MailReceiveAllMessageViewController::Currency>& currencies, const PtrListItem* items,
    const PtrListPartner* partnerInvens, int exp, const PtrListBox* supplyBoxes) {
    Prepare();
    if (!_allMessagePool) return;
    engine::GameObject* toast = _allMessagePool->Spawn(&transform());
    if (!toast) return;
    // The lists are passed on as plain pointers and read before SetData returns, so they need not
    // outlive this call.
    if (auto* view = toast->GetComponent<MailReceiveAllMessageViewController>())
        view->SetData(currencies, items, partnerInvens, exp, supplyBoxes);
    Animate(*toast, *_allMessagePool);
}

void MailReceiveMessageSystem::Animate(engine::GameObject& toast, SimpleBlueprintPool& pool) {
    auto* rect = toast.GetComponent<engine::RectTransform>();
    if (!rect) return;
    toast.transform().SetLocalPosition(engine::Vector3{});
    // Taken from the toast itself, so the two kinds may differ in width. At a width of 300 the
    // toast moves from -300 to 0, waits, and moves on to 300.
    const float width = rect->rect().width;
    rect->anchoredPosition = engine::Vector2{-width, 0.0f}; // from local zero: y stays 0
    const engine::Ref<engine::GameObject> target(&toast);
    SimpleBlueprintPool* owner = &pool;
    const engine::Ref<MailReceiveMessageSystem> self(this);
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::DOAnchorPosX(*rect, 0.0f, kSlideSeconds));
    sequence->AppendInterval(kWaitSeconds);
    sequence->Append(engine::DOAnchorPosX(*rect, width, kSlideSeconds));
    sequence->SetTarget(engine::TargetOf(toast.transform()));
    // The pools live as long as this system; the copy goes back only while both do.
    sequence->OnComplete([self, target, owner] {
        if (self && target) owner->Despawn(target.get());
    });
}
