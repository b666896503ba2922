#pragma once
// The list of the selected partner's buff icons (the selected cheer, then
// the passive skills above level 0), on the fishing page and in the partner
// room. A ChangePartnerBuff message on the broker rebuilds every list that
// has been set up.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Rivercast {

class AllBuffListViewController : public engine::Component {
public:
    // Published after a cheer or a passive skill changed; no fields.
    struct ChangePartnerBuff {};

    engine::Ref<engine::GameObject> _buffPrefeb; // one icon (an Image on the root), copied per buff
    engine::Ref<engine::Transform> _content;      // parent of the icons
    bool _visiblePartnerBuff = true;
    bool _visibleWorldBuff = false; // not shown by any list yet
    bool _visibleStageBuff = false;

    AllBuffListViewController() = default;
    AllBuffListViewController(const AllBuffListViewController& other);

    // Subscribes to ChangePartnerBuff (dropping an earlier subscription), then Refresh.
    void Setup();
    // The icons anew: one copy of the template per buff sprite, shown.
    void Refresh();
    // The icons gone, the subscription dropped.
    void Release();
    void OnDestroy() override { Release(); }

private:
    void Clear();
    engine::Disposable subscription_;
};

} // namespace Rivercast
