#pragma once
// The master cup panel of the fishing page: the damage contest's time limit
// (the fish dies when it runs out) and the time attack's stopwatch. The page
// passes its fight time every frame of a master cup fight while no fighting
// event runs; time spent in the background counts as fight time.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/DateTime.h"
#include "framework/QX_Enum.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
struct tb_Mastercup;

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGame_MasterCupInfo : public engine::Component {
public:
    RC_InGame_MasterCupInfo() = default;
    RC_InGame_MasterCupInfo(const RC_InGame_MasterCupInfo& other);

    engine::Ref<engine::GameObject> urcObj, timeAttackObj;
    engine::Ref<engine::Text> textUrcTime, textUrcDamage, textUrcMaxDamage, textTimeAttackTime;

    engine::Ref<RC_InGame_Ui> inGame;
    sys::DateTime suspendTime; // when the game went to the background
    Skerry::QX_Enum::eMasterCupType masterCupType = Skerry::QX_Enum::eMasterCupType::None;
    float limitTime = 0.0f;
    float maxScore = 0.0f;
    std::shared_ptr<tb_Mastercup> tbMasterCup;
    // The damage contest's time ran out in this fight: the fish has been killed.
    bool isTimeOver = false;

    void Init(RC_InGame_Ui& page);
    void SetActive(bool active);
    void SetStartFighting();
    void SetTime(float flowTime);
    void SetUrcDamage(float damage);
    void SetMaxUrcDamage(float maxDamage);
    // The seconds away are added to the fight time on return.
    void OnApplicationPause(bool paused) override;
};

} // namespace Rivercast
