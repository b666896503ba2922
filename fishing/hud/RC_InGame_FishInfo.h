#pragma once
// The panel that floats over the hooked fish: its HP bar, state icon, the
// icons of its status effects and running fish event, the fish's distance and
// the player's line length (in the master cup damage contest, the damage dealt
// instead). Its distance readout is also where a fish that swims out beyond
// the line length is lost.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/QX_Enum.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class LineRenderer;
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGame_FishInfo : public engine::Component {
public:
    enum class eFishIcon { normal = 0, angry = 1, confusion = 2, die = 3 };

    // ---- layout
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::GameObject> panelObject; // the panel's own object (shown and hidden)
    engine::Ref<engine::CanvasGroup> canvasGroupHpInfo;
    engine::Ref<engine::CanvasGroup> canvasGroupDistanceInfo;
    engine::Ref<engine::CanvasGroup> canvasGroupMasterCupDamageInfo;
    engine::Ref<engine::Transform> fishInfoObjTransform;
    engine::Ref<engine::Image> hpBar;
    std::array<engine::Ref<engine::GameObject>, 4> fishIcons; // by eFishIcon
    std::array<engine::Ref<engine::Image>, 5> fishStatusIcon; // by status type (1 to 4 used)
    engine::Ref<engine::GameObject> fishIconObj;
    engine::Ref<engine::Transform> fishEventParent;
    engine::Ref<engine::Image> iconFishEvent;
    engine::Ref<engine::Image> fishEventTimeBar;
    engine::Ref<engine::GameObject> fishEventIconEffectObj;
    engine::Ref<engine::Text> txtFishStatusInfo;
    engine::Ref<engine::Transform> fishStatusDamageParent;
    engine::Ref<engine::Transform> fishRecoveryParent;
    engine::Ref<engine::Text> nowDistance, nowDistanceUnit, maxDistance, maxDistanceUnit;
    engine::Ref<engine::Text> nowDamage, nowDamageUnit, maxDamage, maxDamageUnit;
    engine::Ref<engine::Transform> iconfishPosition;
    engine::Ref<engine::LineRenderer> fishPositionLineRender;
    float cautionDistanceRate = 70.0f; // percent of the line length
    float warningDistanceRate = 90.0f;
    engine::Color cautionDistanceColor = engine::Color(1.0f, 0.85f, 0.0f, 1.0f);
    engine::Color warningDistanceColor = engine::Color(1.0f, 0.2f, 0.2f, 1.0f);
    engine::Color hpLowColor = engine::Color(1.0f, 0.92f, 0.016f, 1.0f); // the bar at a quarter or less
    float warningFishInfoScale = 1.2f;
    float dieFishInfoScale = 1.3f;

    // ---- state
    engine::Ref<RC_InGame_Ui> inGame;
    float InitLocalPositionY = 0.0f;
    std::string strUnit = "m";
    float maxDistanceValue = 0.0f;
    engine::Vector3 infoPosition;
    engine::Vector3 moveWarterPosition;

    void Awake() override;
    void Init(engine::Ref<RC_InGame_Ui> page);
    void SetActive(bool active);
    bool IsActive() const;
    // The fish's per-frame refresh: distance, position and marker while shown.
    void UpdateInfo();

    void SetHp();
    void SetFishStatus();
    void SetFishIcon(eFishIcon icon);
    void SetStatusInfo(int statusType, bool isActive, float time);

    void SetMaxDistanceInfo();
    void SetNowDistance();
    void CheckMaxLineDistance();
    void SetNowPosition();
    void SetFishPositionIcon();

    void SetDamageEffect(float fishMaxHp, float damage, float addDamage, bool isCri);
    void SetUrcDamage(float damage);
    void SetMaxUrcDamage(float damage);
    void SetNowDistanceFontSize(int size);
    void SetFishInfoObjScale(float scale);
    void InitFishInfoObjScale();
    void SetFishInfoObjChangeScale(bool isDie);

    void SetFishEventIconExpand();
    void SetActiveFishEventIconEffectObj(bool active);
    void SetHideFishEventIconEffectObj();
    void SetFishEventIconReduction();
    void OnCompleteFishEventIconDeduction();
    void CancelInvokeFishEventIconDeduction();
    void SetEscapePartnerNotice();

    // The readout of a distance in metres for the distance setting: metres with
    // one decimal (setting 0) or whole yards shown with ".0" (setting 1); any
    // other setting shows metres under the label used last (`unit` is left).
    static std::string FormatDistance(float metres, int unitSetting, std::string& unit);
    // The HP bar's fill: current / maximum, 0 for a maximum of 0.
    static float HpFill(float hp, float maxHp);

private:
    bool IsUrcContest() const;
    bool bound_ = false;
    bool loggedIcon_ = false;
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::RC_InGame_FishInfo::eFishIcon,
    {Rivercast::RC_InGame_FishInfo::eFishIcon::normal, "normal"},
    {Rivercast::RC_InGame_FishInfo::eFishIcon::angry, "angry"},
    {Rivercast::RC_InGame_FishInfo::eFishIcon::confusion, "confusion"},
    {Rivercast::RC_InGame_FishInfo::eFishIcon::die, "die"});
