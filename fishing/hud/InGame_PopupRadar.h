#pragma once
// The predator radar popup: one slot per radar type (Normal, Premium), where
// the player chooses the radar of the next casts of the stage and whether it
// is paid with tickets. It edits a working copy of the stage's radar state
// and stores the copy on every change that passes the cost check; the cost
// itself travels with the next bite request.
//
// Switching the radar off is always stored: the cost check guards choosing a
// radar, never leaving one, so a radar the player can no longer afford can be
// turned off.
//
// Parameters: "ingame_ui" (the fishing page) and "did_ok" (run when the
// popup closes, the page's radar panel refresh).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "player/PlayerData.h"

struct tb_PredationInfo;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;
class InGame_PopupRadar;

// One radar type's slot.
class InGame_RadarInfo : public engine::Component {
public:
    engine::Ref<engine::Text> txtRadarName, txtRadarRate, txtDefaultCost, txtTicketCountInfo, txtFailCount;
    engine::Ref<engine::Image> iconRadar, iconDefaultCost, iconTicket;
    engine::Ref<engine::Button> btnTicket, btnUse, btnUnuse;
    engine::Ref<engine::GameObject> tiketCheckMark, imageRadarSelect;
    engine::Ref<InGame_PopupRadar> inGame_PopupRadar;
    Skerry::QX_Enum::eRadarType radarType = Skerry::QX_Enum::eRadarType::None;
    std::shared_ptr<PredatorRadarData> tempPredatorRadarData;
    std::shared_ptr<tb_PredationInfo> tbPredationInfo;

    void Awake() override;
    void SetData(InGame_PopupRadar& popup, Skerry::QX_Enum::eRadarType type, std::shared_ptr<PredatorRadarData> copy);
    void SetRadarType();
    void SetCheckTicket();
    void OnBtnCheckTicket();
    void OnBtnUse();
    void BtnUnuse();
    void SaveSetting();
    // True (and the lack popup shown) when the currency cost applies and the player lacks it.
    bool CheckLackDefaultCost() const;

private:
    std::size_t TypeSlot() const { return static_cast<std::size_t>(radarType); }
    void Wire();
    bool wired_ = false;
};

class InGame_PopupRadar : public PopupViewController {
public:
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> m_slotPrefeb;
    engine::Ref<engine::Text> textUseExplain;
    engine::Ref<RC_InGame_Ui> inGame;
    std::function<void()> m_didOk;
    std::vector<engine::Ref<InGame_RadarInfo>> radarInfoList;
    std::shared_ptr<PredatorRadarData> tempPredatorRadarData;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBackKey() override { OnBtnCancel(); }

    void SetData();
    void OnBtnCancel();
    void OnBtnOk();
    void SuccessRadarSetting();
    void SetRadarType();

    // The "Common_Lack" popup for the cost's currency.
    static void ShowLackPopup(int currencyIndex);
    // The PredationInfo row of the stage and radar type; null (logged) when
    // the table has none.
    static std::shared_ptr<tb_PredationInfo> FindPredationInfo(int stageIndex, int radarType);

private:
    bool wired_ = false;
};

} // namespace Rivercast
