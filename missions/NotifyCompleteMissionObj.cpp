/*
 * Runs a show-and-close loop over a queue shared with the mission model. Open starts it, ShowHead
 * fills the texts and schedules HideHead, HideHead shrinks the box, and OnHidden removes the head
 * and calls ShowHead again until the queue is empty. _showing stays true between toasts, so an
 * Open in the middle of the loop does not enter it twice.
 */
#include "missions/NotifyCompleteMissionObj.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_UiManager.h"
#include "missions/MissionData.h"
#include "protocol/records/Mission.h"

namespace {

constexpr const char* kHideHead = "HideHead";

// Builds the text key from the kind's enum name: type 1 gives "Mission_Tab_Daily".
std::string KindText(int type) {
    // The sudden kind has its own key: its value 3 is also Max_View's.
    const std::string key = type == static_cast<int>(eMissionType::Sudden)
                                ? std::string("Mission_Tab_Sudden")
                                : "Mission_Tab_" + engine::EnumName(static_cast<eMissionType>(type));
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Mission);
}

} // namespace

NotifyCompleteMissionObj* NotifyCompleteMissionObj::Of(Skerry::QX_UiManager& overlay) {
    engine::GameObject* go = overlay.notifyCompleteMissionRoot.get();
    if (!go) return nullptr;
    if (auto* existing = go->GetComponent<NotifyCompleteMissionObj>()) return existing;
    auto* toast = go->AddComponent<NotifyCompleteMissionObj>();
    if (engine::GameObject* box = engine::FindChild(*go, "infoTrans")) {
        toast->infoTrans = &box->transform();
        box->transform().SetLocalScale(toast->initAniVec3); // closed until a toast opens
    }
    toast->textTitle = engine::FindWidget<engine::Text>(*go, "textTitle");
    toast->textMissionInfo = engine::FindWidget<engine::Text>(*go, "textMissionInfo");
    return toast;
}

void NotifyCompleteMissionObj::Open(std::shared_ptr<MissionList> list) {
    // ShowHead schedules the closing by this name, so it is bound before the first toast starts.
    RegisterMethod(kHideHead, &NotifyCompleteMissionObj::HideHead);
    missionList = std::move(list);
    if (_showing) return; // the running toast goes on; the queue has grown
    gameObject().SetActive(true);
    ShowHead();
}

void NotifyCompleteMissionObj::ShowHead() {
    if (!missionList || missionList->empty()) {
        if (auto* box = infoTrans.get()) box->SetLocalScale(initAniVec3);
        _showing = false;
        gameObject().SetActive(false);
        return;
    }
    _showing = true;
    // A null entry still runs a full toast, with kind 0 (Stage) and an empty mission name, so the
    // queue keeps moving.
    const auto head = missionList->front();
    auto& texts = Skerry::QX_Localization::Instance();
    if (auto* title = textTitle.get())
        title->text = sys::Format("[{0} {1}]", KindText(head ? head->type : 0),
                                  texts.GetText("Common_Mission", Skerry::eTextCategory::Common));
    std::string name;
    if (head)
        if (const auto missions = Skerry::QX_DataManager::Instance().missionData)
            name = missions->GetCompleteMissionName(*head);
    if (auto* info = textMissionInfo.get())
        info->text = sys::Format("[{0}] {1}", texts.GetText("Mission_Button_3", Skerry::eTextCategory::Mission), name);
    if (auto* box = infoTrans.get()) {
        box->SetLocalScale(initAniVec3);
        engine::DOScale(*box, 1.0f, openTime)->SetEase(engine::Ease::OutElastic)->SetUpdate(true);
    }
    // Counted from the start of the opening, not its end: with the defaults and normal time scale
    // the closing begins after 1.0 s and the next toast follows 0.3 s later.
    Invoke(kHideHead, showTime);
}

void NotifyCompleteMissionObj::HideHead() {
    auto* box = infoTrans.get();
    if (!box) {
        OnHidden();
        return;
    }
    // The closing starts from full size whatever scale the opening has reached, since the two are
    // timed on different clocks.
    box->SetLocalScale(engine::Vector3::one());
    // The callback runs after this method has returned, so it checks a reference instead of using
    // a bare this.
    const engine::Ref<NotifyCompleteMissionObj> self(this);
    engine::DOScale(*box, initAniVec3, hideTime)->SetUpdate(true)->OnComplete([self] {
        if (auto* toast = self.get()) toast->OnHidden();
    });
}

void NotifyCompleteMissionObj::OnHidden() {
    if (missionList && !missionList->empty()) missionList->erase(missionList->begin());
    ShowHead();
}
