#pragma once
// The detail of one stage or sudden mission: its title, name, description
// and progress, and the state panel of its status. The done action handed in
// as "did_ok" runs once when the popup hides.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

struct MissionDataInfo;
namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class Popup_MissionStageInfo : public Rivercast::PopupViewController {
public:
    static constexpr int kStatusCount = 4; // one state panel per eMissionStatus

    std::function<void()> m_didOk;
    std::shared_ptr<MissionDataInfo> nowMissionDataInfo;
    engine::Ref<engine::GameObject> missionInfoObj;
    std::vector<engine::Ref<engine::GameObject>> statusObjs;
    engine::Ref<engine::GameObject> statusSuddenProgressObjs;
    engine::Ref<engine::Text> missionTitle, missionName, missionInfo, missionProgress;
    engine::Ref<engine::Button> btnClose;
    bool isShowComplete = false;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    // Only a mission in Progress or Complete with its details shown; one to
    // accept or to claim is never closed by the back key.
    bool IsCloseableAsBackKey() override;
    void OnBtnClose();

private:
    bool _wired = false;
};
