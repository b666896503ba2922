#include "missions/screens/Popup_MissionStageInfo.h"

#include <string>

#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenTemplates.h"
#include "missions/MissionData.h"

void Popup_MissionStageInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MissionStageInfo", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_MissionStageInfo");
            node.Stretch().Group().Add<Popup_MissionStageInfo>();
            engine::ViewNode info("missionInfoObj");
            info.Children({engine::TextNode("Text_Title"), engine::TextNode("Text_Name"), engine::TextNode("Text_Info"),
                           engine::TextNode("Text_Progress")});
            for (int i = 0; i < kStatusCount; ++i) info.Child(engine::ViewNode("status_" + std::to_string(i)).Inactive());
            info.Child(engine::ViewNode("statusSuddenProgress").Inactive());
            node.Child(std::move(info));
            node.Child(engine::ButtonNode("Button_Close", "Close"));
            node.BuildRoot(root);
        });
}

void Popup_MissionStageInfo::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!missionInfoObj) missionInfoObj = engine::FindChild(go, "missionInfoObj");
    if (statusObjs.empty())
        for (int i = 0; i < kStatusCount; ++i) statusObjs.emplace_back(engine::FindChild(go, "status_" + std::to_string(i)));
    if (!statusSuddenProgressObjs) statusSuddenProgressObjs = engine::FindChild(go, "statusSuddenProgress");
    if (!missionTitle) missionTitle = engine::FindWidget<engine::Text>(go, "Text_Title");
    if (!missionName) missionName = engine::FindWidget<engine::Text>(go, "Text_Name");
    if (!missionInfo) missionInfo = engine::FindWidget<engine::Text>(go, "Text_Info");
    if (!missionProgress) missionProgress = engine::FindWidget<engine::Text>(go, "Text_Progress");
    if (!btnClose) btnClose = engine::FindWidget<engine::Button>(go, "Button_Close");
    const engine::Ref<Popup_MissionStageInfo> self(this);
    if (auto* button = btnClose.get())
        button->onClick.AddListener([self] {
            if (self) self->OnBtnClose();
        });
}

void Popup_MissionStageInfo::Show(const Skerry::ParametersReader& parameters) {
    isShowComplete = false;
    PopupViewController::Show(parameters);
    if (auto* info = missionInfoObj.get()) info->SetActive(true);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    nowMissionDataInfo = parameters.GetValueOrDefault<std::shared_ptr<MissionDataInfo>>("mission_data", nullptr);
    const MissionDataInfo shown = nowMissionDataInfo ? *nowMissionDataInfo : MissionDataInfo{};
    if (auto* text = missionTitle.get()) text->text = TableExtension::GetMissionTitle(shown.missionIndex);
    if (auto* text = missionName.get())
        text->text = MissionData::GetMissionName(TableExtension::Text("MissionName_", shown.actionIndex, "MissionName"), shown);
    if (auto* text = missionInfo.get()) text->text = TableExtension::GetMissionInfo(shown.missionIndex);
    if (auto* text = missionProgress.get()) text->text = sys::Format("({0} / {1})", shown.nowCount, shown.target_count);
    const int status = static_cast<int>(shown.missionStatus);
    const bool suddenProgress =
        shown.missionType == static_cast<int>(eMissionType::Sudden) && shown.missionStatus == eMissionStatus::Progress;
    for (int i = 0; i < static_cast<int>(statusObjs.size()); ++i)
        if (auto* panel = statusObjs[i].get()) panel->SetActive(i == status && !suddenProgress);
    if (auto* panel = statusSuddenProgressObjs.get()) panel->SetActive(suddenProgress);
    isShowComplete = true;
}

void Popup_MissionStageInfo::Hide() {
    auto done = std::move(m_didOk);
    m_didOk = nullptr;
    if (done) done();
    isShowComplete = false;
    PopupViewController::Hide();
}

bool Popup_MissionStageInfo::IsCloseableAsBackKey() {
    if (!nowMissionDataInfo) return true;
    const auto status = nowMissionDataInfo->missionStatus;
    const bool detailShown = missionInfoObj && missionInfoObj->activeSelf();
    return (status == eMissionStatus::Progress || status == eMissionStatus::Complete) && detailShown;
}

void Popup_MissionStageInfo::OnBtnClose() { Rivercast::FlowNavigationHelper::Pop(this); }
