#pragma once
// The catch of a collected partner fishing: the fish with its length,
// experience and coins, the partner with a line of dialogue, the reward
// items. The player keeps the fish in the tank, sells it or gives it to the
// selected partner's fish bowl; the confirmation's OK closes this popup (its
// slot cell leaves the partner fishing popup) and then shows, in turn, the
// player's level-up, a newly opened feature and the partner's level-up.
// The back key does not close it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/ViewController.h"
#include "protocol/records/PartnerBitingInfo.h"
#include "protocol/records/RewardItem.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
} // namespace engine

class AtlasImage;
class PartnerFishingFishingListItem;
class RatingViewController;

// One reward cell.
class PartnerFishingResultItem : public engine::Component {
public:
    engine::Ref<AtlasImage> _thumbnail;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::RawImage> _background;

    PartnerFishingResultItem() = default;
    PartnerFishingResultItem(const PartnerFishingResultItem& other) : engine::Component(other) {}

    void Awake() override;
    void Set(const Rivercast::Service::Param::RewardItem& reward);
    void OnClickInfo();

private:
    std::shared_ptr<Rivercast::Service::Param::RewardItem> _reward;
    bool _wired = false;
};

class PartnerFishingResultViewController : public Skerry::ViewController {
public:
    using BitingPtr = std::shared_ptr<Rivercast::Service::Param::PartnerBitingInfo>;
    using RewardList = std::vector<std::shared_ptr<Rivercast::Service::Param::RewardItem>>;

    engine::Ref<engine::Text> _fishNameText, _fishLengthText, _fishExpText, _coinText, _partnerExpText,
        _partnerNameText, _dialogueText;
    engine::Ref<engine::Image> _fishThumbnail;
    engine::Ref<engine::RawImage> _partnerPicture;
    engine::Ref<RatingViewController> _rating;
    engine::Ref<engine::Button> _putButton, _sellButton, _giftButton;
    engine::Ref<engine::Transform> _rewardGrid;

    int oldPlayerLevel = 0;
    int oldPlayerTier = 0;
    int oldPartnerLevel = 0;
    int oldPartnerTotalExp = 0;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
    bool IsCloseableAsBackKey() override { return false; }

    void Setup(const BitingPtr& bitingInfo, const RewardList& rewardItems);
    // "+ {0}" without a bonus, else "+ {0} (+{1})" of the sum and the bonus.
    static std::string MakePlus(int value, int bonus);

    void OnClickPut();
    void OnClickSell();
    void OnClickGift();
    // The confirmation's OK: close, then the player's level-up, a feature
    // opened, the partner's level-up, each after the one before.
    void OnCheckPlayerLevelup();

    std::vector<PartnerFishingResultItem*> RewardCells() const;

private:
    engine::Routine Put();
    engine::Routine Sell();
    engine::Routine Gift();

    BitingPtr _bitingInfo;
    engine::Ref<PartnerFishingFishingListItem> _listItem;
    bool _busy = false;
    bool _wired = false;
};
