// One run of the game's real-money purchase in a process of its own, for the
// fault-injection test that kills it. The store's memory across runs (the
// purchases it holds open) is the file `store-state`, written after every
// frame; the preferences file is the game's own.
//
//   shop_payment_run <prefs-file> <store-state> <server-url> <ca-file> buy
//       buys product 15001 ("gem_10") through the shop and runs until killed.
//   shop_payment_run <prefs-file> <store-state> <server-url> <ca-file> buy-held
//       the login's resumption, then the same purchase with a store that
//       holds the payment unreported (it clears later); runs until killed.
//   shop_payment_run <prefs-file> <store-state> <server-url> <ca-file> resume
//       the login's resumption of pending purchases; prints
//       "DONE <records> <store pending>" once nothing is left to do (or after
//       two seconds without progress) and ends.
//   shop_payment_run <prefs-file> <store-state> <server-url> <ca-file> resume-clears
//       as resume, and the payment the store held from an earlier run clears
//       (is reported paid) a few frames after the login.
//   shop_payment_run <prefs-file> <store-state> <server-url> <ca-file> buy-again
//       as resume-clears, with a second purchase of the same product begun
//       before the held payment clears (the store refuses it: one payment of
//       the product is still open).
#include "data/TableData.h"
#include "engine/Device.h"
#include "engine/HttpClient.h"
#include "engine/PlayerPrefs.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "platform/PlatformService.h"
#include "protocol/NetworkService.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"
#include "testing/FramePump.h"
#include "testing/StoreStateFile.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: shop_payment_run <prefs-file> <store-state> <server-url> <ca-file> buy|resume\n";
        return 2;
    }
    const std::string prefs = argv[1], state = argv[2], url = argv[3], ca = argv[4], mode = argv[5];
    testing::FramePump pump;
    engine::PlayerPrefs::Open(prefs);
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Skerry::QX_AppSettings settings;
    settings.serverKind = 0;
    settings.serverUrls = {url, "https://qa.invalid", "https://live.invalid"};
    settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
    settings.caFile = ca;
    Skerry::QX_App::Instance()->ApplySettings(settings);
    Rivercast::NetworkService::Screens screens;
    screens.resultPopup = [](int code, std::function<void()>) {
        std::cout << "POPUP " << code << std::endl;
        auto task = std::make_shared<Skerry::WaitForTask<int>>(true);
        task->Finish(1);
        return task;
    };
    Rivercast::NetworkService::SetScreens(screens);
    Skerry::QX_PoolManager::Instance()->bLoaded = true;

    std::string row;
    for (const auto name : tb_ProductList::ColumnNames()) {
        if (!row.empty()) row += '\t';
        row += name == "Index" ? "15001" : name == "InappId" ? "gem_10" : name == "EventName" ? "gem_10_buy" : "0";
    }
    TableData::Instance().ParseTableText("ProductList", "ProductList", "header\n" + row);

    auto store = std::make_shared<engine::HeadlessStore>();
    store->AddCatalogueProduct({"gem_10", "", engine::StoreProductType::Consumable, "10 Gems", "", "₩1,200", 1200,
                                "KRW", true});
    for (auto& p : testing::ReadStoreState(state)) store->AddUnfinishedPurchase(p);
    for (auto& product : testing::ReadHeldPurchases(state)) store->AddHeldPurchase(product);
    engine::PlatformServices::SetStore(store);

    Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) {
        c.Register<ShopViewModel>();
        c.Register<InventoryViewModel>();
        c.Register<PartnerViewModel>();
        c.Register<PlayerViewModel>();
        c.Register<SupplyBoxViewModel>();
    });
    Rivercast::GameIoc::InstallViewModel();
    Skerry::QX_DataManager::Instance().playerData = std::make_shared<PlayerData>();
    auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();

    Skerry::PlatformService::Instance()->Iap().ConnectBilling({"gem_10"}, nullptr);
    pump.Frames(2);
    // Written after every frame that changed it, so a kill finds it current.
    const auto stateText = [&] { return testing::StoreStateText(store->pendingPurchases(), store->heldPurchases()); };
    std::string written = stateText();
    const auto frame = [&] {
        pump.Frame();
        const std::string now = stateText();
        if (now != written && !testing::WriteStoreState(state, written = now)) std::_Exit(4);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };

    const auto buy = [&] {
        shop->PurchaseCurrencyShop(*tb_ProductList::Manager.GetItemByIndex(15001),
                                   [] { std::cout << "CALLBACK" << std::endl; });
    };
    if (mode == "buy") {
        buy();
        for (;;) frame(); // killed while a request is out
    }
    shop->ResumePendingPayments();
    if (mode == "buy-held") {
        store->ScriptPurchase(engine::HeadlessStore::PurchaseScript::Hold());
        buy();
        for (;;) frame(); // killed while the store holds the payment
    }
    if (mode == "buy-again" || mode == "resume-clears") {
        for (int i = 0; i < 5; ++i) frame();
        if (mode == "buy-again") {
            buy();
            // The buy answer, then the store's refusal.
            for (int i = 0; i < 2000 && store->record().purchaseRequests.empty(); ++i) frame();
            for (int i = 0; i < 5; ++i) frame();
        }
        if (!store->FinishHeldPurchase("gem_10", true)) std::cout << "NOTHING HELD" << std::endl;
    }
    const auto quietSince = std::chrono::steady_clock::now();
    for (;;) {
        frame();
        const bool settled = ShopViewModel::PaymentRecords().empty() && store->pendingPurchases().empty() &&
                             engine::HttpClient::Instance().inFlight() == 0;
        if (settled && std::chrono::steady_clock::now() - quietSince > std::chrono::milliseconds(300)) break;
        if (std::chrono::steady_clock::now() - quietSince > std::chrono::seconds(2) &&
            engine::HttpClient::Instance().inFlight() == 0)
            break;
    }
    if (!testing::WriteStoreState(state, stateText())) return 4;
    std::cout << "DONE " << ShopViewModel::PaymentRecords().size() << " " << store->pendingPurchases().size()
              << std::endl;
    engine::PlayerPrefs::Close();
    return 0;
}
