/*
 * Shows one icon per buff of the selected partner and keeps the row current. Setup subscribes to
 * the change message and fills the list, Refresh rebuilds it from the partner view model, and
 * Release undoes both. The template and the content parent have to be set before Setup, or the
 * list stays empty.
 */
#include "partners/screens/AllBuffListViewController.h"

#include "data/SpriteAtlas.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Image.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

// Only the three flags are copied. The copy has no template, content or subscription, so it does
// not answer messages until it is given its own and set up.
AllBuffListViewController::AllBuffListViewController(const AllBuffListViewController& other)
    : engine::Component(other), _visiblePartnerBuff(other._visiblePartnerBuff),
      _visibleWorldBuff(other._visibleWorldBuff), _visibleStageBuff(other._visibleStageBuff) {}

void AllBuffListViewController::Setup() {
    subscription_.Dispose();
    const engine::Ref<AllBuffListViewController> self(this);
    subscription_ = engine::MessageBroker::Default().Receive<ChangePartnerBuff>().Subscribe([self](const ChangePartnerBuff&) {
        if (self) self->Refresh();
    });
    Refresh();
}

void AllBuffListViewController::Refresh() {
    Clear();
    if (!_visiblePartnerBuff || !_buffPrefeb || !_content) return;
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) return;
    for (const auto& [atlas, sprite] : partners->GetBuffSpriteIdList()) {
        engine::GameObject* icon = engine::Instantiate(*_buffPrefeb, _content.get());
        icon->transform().SetLocalPosition(engine::Vector3());
        icon->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        icon->SetActive(true);
        // The sprite is addressed as atlas/sprite: atlas "buff" with "b1" gives "buff/b1", and
        // without an atlas the bare name is used.
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = atlas ? atlas->name() + "/" + sprite : sprite;
    }
}

void AllBuffListViewController::Release() {
    Clear();
    subscription_.Dispose();
}

void AllBuffListViewController::Clear() {
    if (!_content) return;
    // Destroyed objects leave at the end of the frame: detach them now so a
    // refresh in the same frame starts from an empty list.
    while (_content->childCount() > 0) {
        engine::Transform& child = _content->GetChild(0);
        child.SetParent(nullptr);
        engine::Destroy(&child.gameObject());
    }
}

} // namespace Rivercast
