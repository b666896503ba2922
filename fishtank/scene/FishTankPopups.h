#pragma once
// The fish tank page's popups: buying a tank, buying a tank's next slot
// extension, moving a fish to another tank (a recycling list of the tanks)
// and confirming a sale (of one fish, or of a group with an optional ad).
#include "framework/screens/RequestGuard.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ShopProductPrice.h"
#include "engine/Ref.h"
#include "engine/ui/RecyclingScrollList.h"
#include "fishtank/FishTankInfo.h"
#include "fishtank/HaveFishInfo.h"
#include "framework/screens/PopupViewController.h"

class AtlasImage;
namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Rivercast {

// The two purchase popups: the tank's name, the price with its icon (red
// when the player holds less), OK only with at least the price in hand.
class Popup_FishTankPurchase : public PopupViewController {
public:
    std::shared_ptr<FishTankInfo> fishTankInfo;
    std::function<void()> m_didOk;
    engine::Ref<AtlasImage> iconCost;
    int costItemIndex = 0;
    int cost = 0;

    void Awake() override;
    // False (logged, nothing shown) when there is no price to ask.
    bool Open(const std::shared_ptr<FishTankInfo>& tank, std::function<void()> didOk);
    void OnBtnOk();
    void OnBtnCancel();

protected:
    struct Price {
        int itemIndex = 0;
        int cost = 0;
    };
    virtual bool PriceOf(const FishTankInfo& tank, Price& price) const = 0;
    // Sends the purchase; `hold` keeps the OK button held until its answer.
    virtual void SendRequest(std::function<void()> onSuccess, Skerry::RequestGuard::Hold hold) = 0;

private:
    engine::Ref<engine::Button> _okButton;
    bool _wired = false;
};

class Popup_FishTankBuy : public Popup_FishTankPurchase {
protected:
    bool PriceOf(const FishTankInfo& tank, Price& price) const override;
    void SendRequest(std::function<void()> onSuccess, Skerry::RequestGuard::Hold hold) override;
};

// Prices the next extension level (none past the table: refused, logged).
class Popup_FishTankSlotBuy : public Popup_FishTankPurchase {
protected:
    bool PriceOf(const FishTankInfo& tank, Price& price) const override;
    void SendRequest(std::function<void()> onSuccess, Skerry::RequestGuard::Hold hold) override;
};

class IFishTankChangeDataSource {
public:
    virtual ~IFishTankChangeDataSource() = default;
    virtual std::shared_ptr<FishTankInfo> GetNowFishTankInfo() = 0;
    virtual std::shared_ptr<FishTankInfo> GetFishTankInfo(int index) = 0;
    virtual void AddSlot(int fishTankIndex) = 0;
    // `hold` keeps the tapped button held until the move's answer.
    virtual void ChangeFishTank(int fishTankIndex, Skerry::RequestGuard::Hold hold) = 0;
    virtual void BuyFishTank(int fishTankIndex) = 0;
};

class FishTankChangeListUnit : public engine::Component {
public:
    engine::Ref<AtlasImage> iconFishTank, iconBuyItem;
    engine::Ref<engine::Text> textFishTankName, textFishCount, textBuyCost;
    engine::Ref<engine::Button> BtnAddSlot, BtnChange, BtnBuy;
    int _buyItemIndex = 0;
    int _cost = 0;
    int _index = 0;
    IFishTankChangeDataSource* _dataSource = nullptr; // the popup that binds the cell

    void Awake() override;
    void Setup(IFishTankChangeDataSource* dataSource, int index);

private:
    bool _wired = false;
};

class Popup_FishTankChange : public PopupViewController, public IFishTankChangeDataSource {
public:
    engine::Ref<engine::RecyclingScrollList> _scrollRect;
    std::shared_ptr<FishTankInfo> nowFishTankInfo;
    std::shared_ptr<HaveFishInfo> fishInfo;
    std::function<void()> m_didOk;
    std::vector<std::shared_ptr<FishTankInfo>> listItem;

    void Awake() override;
    // A closed popup stays in the view pool: it lets go of the data
    // manager's handle to the open one.
    void Hide() override;
    void Open(const std::shared_ptr<FishTankInfo>& tank, const std::shared_ptr<HaveFishInfo>& fish,
              std::function<void()> didOk);
    void SetData();
    void RefreshFishTankList() { SetData(); }
    void OnInitializeCell(engine::GameObject& cell, int index);
    void OnBtnCancel();
    const std::shared_ptr<HaveFishInfo>& GetFishInfo() const { return fishInfo; }

    std::shared_ptr<FishTankInfo> GetNowFishTankInfo() override { return nowFishTankInfo; }
    std::shared_ptr<FishTankInfo> GetFishTankInfo(int index) override;
    void AddSlot(int fishTankIndex) override;
    void ChangeFishTank(int fishTankIndex, Skerry::RequestGuard::Hold hold) override;
    void BuyFishTank(int fishTankIndex) override;

private:
    bool _wired = false;
};

class Popup_FishTankSellFish : public PopupViewController {
public:
    static constexpr int kPriceRows = 4;

    engine::Ref<engine::Text> _titleLabel, _nameLabel, _sellInfoLabel;
    engine::Ref<engine::Button> _okButton, _adsButton, _cancelButton, _blindCloseButton, _closeButton;
    std::vector<ShopProductPrice::PriceGroup> _priceList;
    std::function<void()> _didOk, _didAd;

    void Awake() override;
    // The group form, with the ad button.
    void Open(eFishTankSellType sellType, int sellFishCount, const std::vector<FishSaleProceeds>& proceeds,
              std::function<void()> didOk, std::function<void()> didAd);
    // The single-fish form, without it.
    void Open(int fishIndex, const std::vector<FishSaleProceeds>& proceeds, std::function<void()> didOk);
    void Open(const std::string& name, const std::vector<FishSaleProceeds>& proceeds, std::function<void()> didOk);
    void OnBtnOk();
    void OnBtnAd();
    void OnBtnCancel();

private:
    bool _wired = false;
};

// The templates of the four popups, where the pool table's rows look.
void RegisterFishTankPopupTemplates();

} // namespace Rivercast
