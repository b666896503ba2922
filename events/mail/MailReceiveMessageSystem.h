#pragma once
// The mail page's toasts: spawned from a pool under the page's toast layer,
// each slides in from one toast width to the left (0.2 s), waits 1.5 s,
// slides out to the right (0.2 s) and goes back to the pool; toasts started
// close together overlap.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "events/mail/MailReceiveMessageViewController.h"
#include "framework/screens/SimpleBlueprintPool.h"

namespace engine {
class GameObject;
} // namespace engine

class MailReceiveMessageSystem : public engine::Component {
public:
    using PtrListItem = MailReceiveAllMessageViewController::PtrList<MailReceiveAllMessageViewController::Item>;
    using PtrListPartner =
        MailReceiveAllMessageViewController::PtrList<MailReceiveAllMessageViewController::PartnerInven>;
    using PtrListBox = MailReceiveAllMessageViewController::PtrList<MailReceiveAllMessageViewController::SupplyBox>;

    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kWaitSeconds = 1.5f;

    engine::Ref<engine::GameObject> messageTemplate;
    engine::Ref<engine::GameObject> allMessageTemplate;

    // Hides both templates.
    void Awake() override;

    void PushMessage(const MailDataInfo& mail);
    void PushAllMessage(const std::shared_ptr<MailReceiveAllMessageViewController::Currency>& currencies,
                        const PtrListItem* items, const PtrListPartner* partnerInvens, int exp,
                        const PtrListBox* supplyBoxes);

private:
    void Prepare();
    void Animate(engine::GameObject& toast, SimpleBlueprintPool& pool);

    std::unique_ptr<SimpleBlueprintPool> _messagePool, _allMessagePool;
    engine::Ref<engine::GameObject> _poolRoot;
};
