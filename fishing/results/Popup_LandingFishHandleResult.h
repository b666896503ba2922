#pragma once
// The popup that confirms what became of a landed fish: the coin price of a
// sale, a plain message for the fish tank, and for a gift the partner's level
// and experience and the fish bowl's fill, each animated in twenty integer
// steps starting 0.5 s after the popup opened (a level or a fill that is
// reached rolls the rest over into the next one; the partner's top level
// reads "MAX"). However the popup is closed, its continuation runs first.
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/ResultPopups.h"
#include "framework/screens/ViewController.h"

struct tb_PartnerStatusEx;

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

class Popup_LandingFishHandleResult : public Skerry::ViewController, public ILandingFishHandleResultPopup {
public:
    static void RegisterTemplate();

    engine::Ref<engine::Text> textInfo, textInfoGift, price;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> partnerInfoObj;
    engine::Ref<engine::Text> textPartnerLevel, textPartnerExp, textAddPartnerExp;
    engine::Ref<engine::Image> partnerExpBar;
    engine::Ref<engine::Transform> addPartnerExpTrans;
    engine::Ref<engine::Text> textFishbowlRewardCount, textFishbowlExp, textAddPartnerFishbowlExp;
    engine::Ref<engine::Image> fishbowlExpBar;
    engine::Ref<engine::Transform> addPartnerFishbowlExpTrans;

    std::function<void()> m_didOk;
    int oldPartnerLevel = 0;
    int partnerGiftExp = 0;
    int beforePartnerExp = 0;
    int maxPartnerExp = 0;
    int maxPartnerLevel = 0;
    std::shared_ptr<tb_PartnerStatusEx> tbPartnerStatusEx, tbOldPartnerStatusEx;
    int partnerAniExpValue = 0;
    int updateExpValuePerFrame = 0;
    bool isParnterExpAni = false;
    int maxPartnerFishbowlExp = 0;
    int oldFishBowlRewardCount = 0;
    int oldFishBowlPoint = 0;
    int addPartnerFishbowlExp = 0;
    int partnerAniFishbowlExpValue = 0;
    int updateFishbowlExpValuePerFrame = 0;
    bool isParnterFishbowlExpAni = false;
    int updateRate = 20;

    void Awake() override;
    void Update() override;
    void Hide() override;

    void Open(const std::string& info, const std::string& title, eLandingFishHandleType fishHandleType, int price,
              int oldPartnerLevel, int partnerGiftExp, int fishBowlRewardCount, int fishBowlPoint,
              std::function<void()> didOk) override;
    void BtnOk();
    void SetIsParnterExpAniStart();
    void SetIsParnterFishbowlExpAniStart();
    // One frame of each animation.
    void StepPartnerExp();
    void StepFishbowlExp();

    // "{0:F1}%" of a ratio times 100.
    static std::string BarText(float ratio);

private:
    void SetPartner();
    void SetFishbowl();
    void SetPartnerBar(float ratio);
    void SetFishbowlBar(float ratio);
    void SetPartnerMax();
    engine::Routine RiseLabel(engine::Ref<engine::Transform> label, engine::Ref<engine::Text> text);
    engine::Vector3 partnerLabelRest_, fishbowlLabelRest_;
    bool restKnown_ = false;
};

} // namespace Rivercast
