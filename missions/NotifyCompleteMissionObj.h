#pragma once
// The toast that announces finished missions one after another over every
// scene, held by the overlay (Skerry::QX_UiManager::notifyCompleteMissionObj),
// which builds its box and texts. The mission model opens it with its queue
// of finished missions (MissionData::notifyCompleteMissionList, the very
// list): each toast opens with an elastic scale on unscaled time, starts
// closing `showTime` seconds later on the game's scaled clock, and once
// closed removes its mission from the head of the queue and shows the next.
//
// Opening it again while a toast runs does not restart that toast: the
// running one finishes undisturbed while the queue grows, so at most one
// closing is ever pending and a closing never finds an empty queue.
//
// The overlay makes the toast's object (its box and texts) and knows nothing
// of the toast; Of attaches the component to that object on first use.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace Rivercast::Service::Param {
struct Mission;
}
namespace Skerry {
class QX_UiManager;
}

class NotifyCompleteMissionObj : public engine::Component {
public:
    using MissionList = std::vector<std::shared_ptr<Rivercast::Service::Param::Mission>>;

    engine::Ref<engine::Transform> infoTrans; // the box scaled in and out
    engine::Ref<engine::Text> textTitle;       // the kind line
    engine::Ref<engine::Text> textMissionInfo; // the mission line
    float openTime = 1.0f;
    float showTime = 1.0f;
    float hideTime = 0.3f;
    std::shared_ptr<MissionList> missionList;
    engine::Vector3 initAniVec3{1.0f, 0.0f, 1.0f}; // the closed scale

    // The overlay's toast, attached and wired to the overlay's toast object
    // on first use; null when the overlay has none.
    static NotifyCompleteMissionObj* Of(Skerry::QX_UiManager& overlay);

    // Takes the list as its queue and, unless a toast is running, starts the
    // toast of its head.
    void Open(std::shared_ptr<MissionList> list);
    // True from a toast's start until the queue has run empty.
    bool IsShowing() const { return _showing; }

    // The toast of the queue's head (an empty queue closes the box and ends).
    void ShowHead();
    // The closing, run by name `showTime` after a toast started.
    void HideHead();

private:
    void OnHidden();
    bool _showing = false;
};
