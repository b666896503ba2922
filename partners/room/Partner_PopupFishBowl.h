#pragma once
// The fish bowl popup: the selected partner's bowls side by side with their
// fill gauges. A bowl that is not selected is selected; the selected bowl,
// once full, gives its reward (shown in Popup_PartnerlReward); a bowl's
// description lists the rewards it can give. Partner_FishBowl is the bowl
// model beside the partner in the room: its fish, fewer or more by the fill,
// swim in the school of "FishTank_Environment".
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/RecyclingScrollList.h"
#include "framework/screens/PopupViewController.h"
#include "partners/PartnerMessages.h"
#include "protocol/services/PartnerServices.h"

class AtlasImage;
struct PartnerFishBowlDesc;
struct tb_ItemDrop;
namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

namespace Rivercast {

class SchoolController;

// What a fill value shows: the gauge (0 to 1, a full bowl reads 1), its
// percent text, the count of full bowls waiting and the gift icon's alpha.
struct FishBowlFill {
    float gauge = 0;
    std::string percent;
    std::string count;
    float iconAlpha = 0;
    static FishBowlFill Of(float value);
};

class PartnerFishBowlListUnit : public engine::Component, public engine::IScrollCell {
public:
    struct FishBowlGroup {
        engine::Ref<AtlasImage> Thumbnail;
        engine::Ref<engine::Text> Name, Percent, RewardCnt;
        engine::Ref<engine::Image> PercentGauge, BowlGiftIcon;
        engine::Ref<engine::GameObject> HighlightObject;
        engine::Ref<engine::Button> SelectButton, SelectionButton, RewardGetButton, DescriptionButton;
    };
    FishBowlGroup _fishBowlBind;
    std::shared_ptr<PartnerFishBowlDesc> _fishBowl;

    void Awake() override;
    void OnDestroy() override;
    void ScrollCellIndex(int index) override;
    void InitBtnCondition();
    void SetBtnCondition();
    void ButtonDescription();
    void OnButtonSelect() { StartCoroutine(ButtonSelect()); }
    engine::Routine ButtonSelect();

private:
    void ShowFill(float value);
    bool wired_ = false;
};

class PartnerFishBowlRewardListUnit : public engine::Component {
public:
    engine::Ref<AtlasImage> _thumbnailImage;
    engine::Ref<engine::Text> _nameLabel, _amountLabel;
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::RawImage> _imgBg;
    int itemIndex = 0;
    int itemType = 0;

    void Awake() override;
    void SetInfo(const tb_ItemDrop& dropItem);
    static std::string GetItemName(int itemType, int itemIndex);
    // "(min)" or "(min~max)".
    static std::string AmountText(int minCount, int maxCount);
    void ButtonShowItemInfo();
};

class Partner_PopupFishBowlDescription : public PopupViewController {
public:
    struct BaseGroup {
        engine::Ref<engine::Text> Title;
        engine::Ref<engine::GameObject> RewardItemUnit, Grid, BlindImage;
        engine::Ref<engine::Button> blindClose, Close, ReceiveReward;
    };
    BaseGroup _baseBind;
    std::vector<engine::Ref<engine::GameObject>> rewardList;

    void Awake() override;
    void OpenPopupFishBowlInfo(bool isReward, int fishbowlId);
    void Hide() override;
    void RemoveList();
    void AddRewardList(const tb_ItemDrop& dropItem);
    std::vector<PartnerFishBowlRewardListUnit*> Cells() const;

private:
    bool wired_ = false;
};

class Partner_PopupFishBowl : public PopupViewController, public PartnerFishBowlMessages {
public:
    struct OpenDescriptionMessage {
        int FishBowlId = 0;
    };
    struct RewardMessage {
        int FishBowlId = 0;
        engine::Ref<engine::Button> Button; // held until the claim's answer
    };
    struct BaseGroup {
        engine::Ref<engine::RecyclingScrollList> ScrollRect;
        engine::Ref<engine::Button> Close;
    };

    static void RegisterTemplate();

    BaseGroup _baseBind;
    engine::Ref<Partner_PopupFishBowlDescription> _fishBowlDescriptionPopup;

    Partner_PopupFishBowl() = default;
    Partner_PopupFishBowl(const Partner_PopupFishBowl& other) : PopupViewController(other), PartnerFishBowlMessages(other) {}

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override;
    void Setup();
    void OpenFishBowlDescription(int fishbowlId);
    engine::Routine OpenFishBowlReward(int fishbowlId, engine::Ref<engine::Button> button);
    // Popup_PartnerlReward with the claim's drops (each list empty, the
    // currencies zero, when the answer has none).
    static void ShowPartnerBowlRewardPopup(const Service::PartnerFishBowlRewardService::ResponseContext& items);

private:
    bool wired_ = false;
};

// The bowl model's fish: every fish of the school goes, then the first part
// of FishList by the fill's step (none at 0, half to 0.33, three quarters to
// 0.66, all above).
class Partner_FishBowl : public engine::Component {
public:
    enum class Step { Null = 0, Zero = 1, Low = 2, Middle = 3, High = 4 };
    static constexpr const char* kSchoolObject = "FishTank_Environment";

    engine::Ref<SchoolController> schoolController;
    std::vector<int> FishList;
    engine::Vector3 FishScale{0.1f, 0.1f, 0.1f};
    Step _step = Step::Null;

    static Step StepOf(float normalizePoint);
    // How many of `listCount` fish a step shows.
    static int FishCount(int listCount, Step step);
    void Init(float normalizePoint);
    // The bowl models with their fish lists and the stand-in fish models of
    // the lists, once per process; the room's figure hands each bowl it
    // places to Init.
    static void RegisterTemplates();
};

} // namespace Rivercast
