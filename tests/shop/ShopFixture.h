#pragma once
// The shop models against the loopback game server on the virtual clock:
// the request pipeline's fixture, the preferences in a file of the test's
// own, the store stand-in with two products, the game's view models in the
// container and the player record in the data manager.
#include "engine/PlayerPrefs.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "platform/PlatformService.h"
#include "shop/GradeShopViewModel.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"
#include "testing/PaymentLedger.h"
#include "testing/TestPrefsFile.h"
#include "tests/items/ItemsFixture.h"
#include "tests/protocol/PipelineFixture.h"

#include <filesystem>
#include <unistd.h>

namespace shop_test {

using items_test::Line;
using items_test::LoadTable;

inline void RegisterShopViewModels(engine::InstanceContainer& c) {
    c.Register<ShopViewModel>();
    c.Register<InventoryViewModel>();
    c.Register<PartnerViewModel>();
    c.Register<PlayerViewModel>();
    c.Register<GradeShopViewModel>();
    c.Register<SupplyBoxViewModel>();
}

class ShopTest : public pipeline_test::PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        folder = std::filesystem::temp_directory_path() / testing::TestFileName("rc-shop");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefsFile = folder / "prefs.sqlite";
        engine::PlayerPrefs::Open(prefsFile);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(text);
        });
        attribution = std::make_shared<engine::HeadlessAttribution>();
        engine::PlatformServices::SetAttribution(attribution);
        engine::PlatformServices::SetGameSignIn(std::make_shared<engine::HeadlessGameSignIn>());
        NewStore({});
        Rivercast::GameIoc::SetViewModelInstaller(&RegisterShopViewModels);
        Rivercast::GameIoc::InstallViewModel();
        player = std::make_shared<PlayerData>();
        Skerry::QX_DataManager::Instance().playerData = player;
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        PipelineTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // A store holding the given open purchases (and still processing the
    // held payments of the given products), as a new process finds it.
    void NewStore(const std::vector<engine::StorePurchase>& open, const std::vector<std::string>& held = {}) {
        store = std::make_shared<engine::HeadlessStore>();
        store->AddCatalogueProduct({"gem_10", "", engine::StoreProductType::Consumable, "10 Gems", "", "₩1,200",
                                    1200, "KRW", true});
        store->AddCatalogueProduct({"gem_50", "", engine::StoreProductType::Consumable, "50 Gems", "", "₩5,900",
                                    5900, "KRW", true});
        for (const auto& p : open) store->AddUnfinishedPurchase(p);
        for (const auto& product : held) store->AddHeldPurchase(product);
        engine::PlatformServices::SetStore(store);
    }
    // Connects the platform's purchaser to the store.
    void ConnectStore() {
        Skerry::PlatformService::Instance()->Iap().ConnectBilling({"gem_10", "gem_50"}, nullptr);
        pump.Frames(2);
    }
    // The next start of the game: the platform front and the view models
    // made afresh, the preferences as on disk, the store with what it holds.
    void Restart() {
        const auto open = store->pendingPurchases();
        const auto held = store->heldPurchases();
        engine::PlayerPrefs::Close();
        engine::DestroyImmediate(&Skerry::PlatformService::Instance()->gameObject());
        NewStore(open, held);
        engine::PlayerPrefs::Open(prefsFile);
        Rivercast::GameIoc::InstallViewModel();
        ConnectStore();
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        return paths;
    }
    template <class T>
    std::shared_ptr<T> Model() {
        return Rivercast::GameIoc::ViewModel().GetInstance<T>();
    }

    std::filesystem::path folder;
    std::filesystem::path prefsFile;
    std::vector<std::string> warnings;
    std::shared_ptr<engine::HeadlessStore> store;
    std::shared_ptr<engine::HeadlessAttribution> attribution;
    std::shared_ptr<PlayerData> player;
};

} // namespace shop_test
