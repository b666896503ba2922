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

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<engine::StorePurchase> ReadStoreState(const std::string& file) {
    std::vector<engine::StorePurchase> open;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        engine::StorePurchase p;
        if (std::getline(fields, p.transactionId, '\t') && std::getline(fields, p.productId, '\t') &&
            std::getline(fields, p.receipt))
            open.push_back(p);
    }
    return open;
}

void WriteStoreState(const std::string& file, const std::vector<engine::StorePurchase>& open) {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& p : open) out << p.transactionId << '\t' << p.productId << '\t' << p.receipt << '\n';
}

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
    for (auto& p : ReadStoreState(state)) store->AddUnfinishedPurchase(p);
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
    WriteStoreState(state, store->pendingPurchases());
    engine::PlayerPrefs::Close();
    std::cout << "DONE " << delivered << std::endl;
    return 0;
}
