// One run of the game's purchase mechanism in a process of its own, for the
// fault-injection test. The store's memory across runs (the purchases it holds
// open) is the file `store-state`: read at start, written back at the end of
// a run that ends by itself. The game server's delivery ledger is the file
// `ledger`: one line per delivered transaction.
//
//   platform_purchase_run <prefs-file> <store-state> <ledger> buy
//       buys "gem_10"; when the store reports it paid, prints
//       "PAID <transaction>\t<product>\t<receipt>" and waits to be killed,
//       before the purchase sequence could confirm the delivery.
//   platform_purchase_run <prefs-file> <store-state> <ledger> deliver
//       a purchase sequence that delivers every purchase handed to it and
//       confirms it; prints "DONE <delivered>" and ends.
#include "engine/PlayerPrefs.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "platform/PlatformService.h"
#include "testing/FramePump.h"
#include "testing/StoreStateFile.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Deliver(const std::string& ledger, const std::string& transactionId) {
    std::FILE* f = std::fopen(ledger.c_str(), "a");
    if (!f) std::_Exit(4);
    std::fprintf(f, "%s\n", transactionId.c_str());
    std::fflush(f);
    ::fsync(::fileno(f));
    std::fclose(f);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: platform_purchase_run <prefs-file> <store-state> <ledger> buy|deliver\n";
        return 2;
    }
    const std::string prefs = argv[1], state = argv[2], ledger = argv[3], mode = argv[4];
    testing::FramePump pump;
    engine::PlayerPrefs::Open(prefs);
    auto store = std::make_shared<engine::HeadlessStore>();
    store->AddCatalogueProduct({"gem_10", "", engine::StoreProductType::Consumable, "10 Gems", "", "₩1,200", 1200,
                                "KRW", true});
    for (auto& p : testing::ReadStoreState(state)) store->AddUnfinishedPurchase(p);
    engine::PlatformServices::SetStore(store);

    auto& iap = Skerry::PlatformService::Instance()->Iap();
    int delivered = 0;
    if (mode == "deliver") {
        iap.SetPendingPurchaseHandler([&](const Skerry::PendingPurchase& purchase) {
            Deliver(ledger, purchase.transactionId); // "/payment/validate" and "/payment/paid" succeeded
            ++delivered;
            Skerry::PlatformService::Instance()->Iap().ConfirmPendingPurchase(purchase.transactionId);
        });
    }
    iap.ConnectBilling({"gem_10"}, nullptr);
    pump.Frames(2);
    if (mode == "buy") {
        iap.BuyProductId("gem_10", [&](bool ok, const std::string& receipt) {
            if (!ok) std::_Exit(5);
            const auto desc = Skerry::ReceiptDesc::FromReceipt(receipt);
            if (!desc) std::_Exit(7);
            std::cout << "PAID " << desc->TransactionID << "\tgem_10\t" << receipt << std::endl;
            for (;;) ::pause(); // killed here, the delivery never confirmed
        });
        pump.Frames(5);
        return 6; // the store never answered
    }
    pump.Frames(5);
    if (!testing::WriteStoreState(state, store->pendingPurchases())) return 4;
    engine::PlayerPrefs::Close();
    std::cout << "DONE " << delivered << std::endl;
    return 0;
}
