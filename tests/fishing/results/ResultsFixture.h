#pragma once
// The fishing fixture with what the result screens need besides: the player
// record, the shop and partner models, the result screens' templates and
// their pool rows, the reward notice, the attribution service recorded and
// the global tuning values of `globals`.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TableData.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/PlatformServices.h"
#include "fishing/results/FishingResultScreens.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigation.h"
#include "player/PlayerData.h"
#include "common/Popup_MissionRewardReceiveNotify.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "player/MyProfileViewModel.h"
#include "tests/fishing/FishingFixture.h"
#include "tests/fishing/GaugeFixture.h"

namespace results_test {

using fishing_test::LoadTableText;

class ResultsTest : public fishing_test::FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& container) {
            container.Register<PlayerViewModel>();
            container.Register<InventoryViewModel>();
            container.Register<FishTankViewModel>();
            container.Register<PartnerViewModel>();
            container.Register<ShopViewModel>();
            container.Register<SupplyBoxViewModel>();
            container.Register<MasterCupViewModel>();
            container.Register<MyProfileViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
        player = std::make_shared<PlayerData>();
        Skerry::QX_DataManager::Instance().playerData = player;
        attribution = std::make_shared<engine::HeadlessAttribution>();
        engine::PlatformServices::SetAttribution(attribution);
        auto services = Skerry::QX_App::GetServices();
        services.global = [this](Skerry::QX_Enum::eGlobal key) -> std::optional<float> {
            const auto it = globals.find(key);
            return it == globals.end() ? std::nullopt : std::optional<float>(it->second);
        };
        Skerry::QX_App::SetServices(services);
        Rivercast::FishingResultScreens::Register();
        Popup_MissionRewardReceiveNotify::RegisterTemplate();
        for (const char* popup : {"Popup_LevelUp", "Popup_LandingFishHandleResult", "Popup_LandingReward",
                                  "Popup_LandingReward_Effect", "Popup_StageClear", "Popup_MissionRewardReceiveNotify"})
            AddPoolRow(popup, "Blueprints/0_Pool/Ui/Popup/");
    }

    // The names of the screens in the navigation history, bottom first.
    static bool IsOpen(Rivercast::ePopupUi popup) { return Rivercast::FlowNavigationHelper::HasPopup(popup); }
    template <class T>
    static T* Popup(Rivercast::ePopupUi popup) {
        return Rivercast::FlowNavigationHelper::GetPopupViewController<T>(popup);
    }

    std::shared_ptr<PlayerData> player;
    std::shared_ptr<engine::HeadlessAttribution> attribution;
    // The global tuning values the screens read.
    std::map<Skerry::QX_Enum::eGlobal, float> globals;
};

} // namespace results_test
