#pragma once
// The fish tank page over the 3D tank: the tank strip, the sliding fish
// list, the fish detail, the buff description, and the enjoy, share and buff
// buttons. It joins its pieces through the scene's messages (heard for as
// long as the page object lives), runs the slot purchases and the bulk sales
// (with the optional rewarded video) and leaves the scene: to the fishing
// scene when it came from there, else to the lobby.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "fishtank/FishTankInfo.h"
#include "fishtank/HaveFishInfo.h"
#include "framework/screens/PopupViewController.h"

class FishTankViewModel;
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Transform;
} // namespace engine

namespace Rivercast {

class FishTank_BuffViewController;
class FishTank_FishDetailViewController;
class FishTank_FishListViewController;
class FishTank_FishTankListViewController;

class FishTank_Ui : public Skerry::IBaseUi {
public:
    static constexpr const char* kTemplatePath = "Blueprints/0_Pool/Ui/Page/FishTank_Ui";

    float _allInfoFadeDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> _allInfoCanvasGroup;
    engine::Ref<engine::Button> _enjoyButton, _shareButton, _buffDescOpenButton;
    engine::Ref<engine::GameObject> _enjoyOnImage, _enjoyOffImage;
    engine::Ref<FishTank_BuffViewController> _buffDescVc;
    engine::Ref<FishTank_FishDetailViewController> _fishDetailVc;
    engine::Ref<FishTank_FishTankListViewController> _fishTankListVc;
    engine::Ref<FishTank_FishListViewController> _fishListVc;
    engine::Ref<engine::Transform> _effectAnchor;
    bool _isEnjoy = false;
    std::shared_ptr<FishTankViewModel> _fishTankViewModel;

    static void RegisterTemplate();

    void Awake() override;
    void OnDestroy() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::IBaseUi::Show;
    void Hide() override;
    void OnBackKey() override;
    void OnForeground(const std::string& closedEntityName) override;
    void OnBackground(const std::string& foregroundName) override;

    void OnBtnEnjoy();
    void OnBtnShare();
    void OnBtnBuffDesc();
    void OnBtnClose();
    void SetEnjoy(bool on);
    void SetData();
    void EnterFishTank(int index);
    void SetBottomBtnStatus();
    void ChangeFishList();
    void AddSlotFromFishTankList(const std::shared_ptr<FishTankInfo>& info);
    void AddFishSlot();
    void SuccessAddSlot();
    void OnBtnSelectFromUnit(int slotIndex);
    void DeselectFishSlot();
    void PlayBubbleEffect();
    void PopupSellFish(eFishTankSellType type, const std::vector<FishSaleProceeds>& proceeds, int fishAmount,
                       const std::vector<int>& sellFish);
    void CallBackBtnOkSellFish(eFishTankSellType type, const std::vector<int>& sellFish);
    void CallBackShowAd(eFishTankSellType type, const std::vector<int>& sellFish);
    void ShowAd(eFishTankSellType type, const std::vector<int>& sellFish);
    void ResultReward(eFishTankSellType type, const std::vector<int>& sellFish);
    void ResultShowFail();
    void SuccessSellAllFish();
    void RefreshList() { SetData(); }
    void ClosedFishList();
    void SuccessMoveFish() { PlayBubbleEffect(); }
    // The move popup for the selected tank and this fish, kept in
    // QX_DataManager::popupFishTankChange while it is open.
    void ChangeFishTank(const std::shared_ptr<HaveFishInfo>& fish);

private:
    void SetTitle();
    // The page's canvas is seen through the scene's interface camera.
    void TakeCanvasCamera();
    void OpenSlotPopup(const std::shared_ptr<FishTankInfo>& tank, bool selected);
    bool _wired = false;
};

} // namespace Rivercast
