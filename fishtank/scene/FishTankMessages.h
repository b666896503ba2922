#pragma once
// The fish tank scene's messages on the reactive broker
// (engine::MessageBroker::Default()); they are published and heard only
// inside the scene. Receivers keep their subscriptions under themselves in
// Skerry::DisposableManager.
#include <memory>
#include <vector>

#include "fishtank/FishTankInfo.h"
#include "fishtank/HaveFishInfo.h"

namespace Rivercast::FishTankMessages {

struct EnterMessage { // a tank cell's enter button: the cell's display position
    int Index = 0;
};
struct BuyMessage { // a tank cell's buy button
    int Index = 0;
};
struct RepresentMessage { // a tank became the representative one on the server
    std::shared_ptr<FishTankInfo> Info;
};
struct AddSlotMessage { // a tank cell's add-slot button
    std::shared_ptr<FishTankInfo> Info;
};
struct SelectMessage { // a fish cell: its position, -1 for none
    int SlotIndex = -1;
};
struct SlotCellAddSlotMessage {}; // the fish list's add-slot cell
struct SellFishMessage {           // the tank list's bulk sale buttons
    eFishTankSellType SellType = eFishTankSellType::AllMaxFish;
    std::vector<FishSaleProceeds> SaleProceedsList;
    int Amount = 0;
    std::vector<int> fishIdx;
};
struct SuccessSellMessage {};     // the detail sold its fish
struct RefreshFishListMessage {}; // the detail moved its fish
struct SuccessMoveMessage {};
struct CloseMessage {}; // the fish list slid shut
struct BusyMessage {    // the detail's stage moves a model
    bool IsBusy = false;
};
struct HideBusyMessage { // the detail is hiding
    bool IsBusy = false;
};
struct TouchMessage { // touching the swimming fish on or off
    bool Enable = true;
};
struct ChangedMessage {}; // the move popup bought a tank

} // namespace Rivercast::FishTankMessages
