/*
 * Splits a server player record between the shared player data and a map of amounts whose keys are
 * fixed at construction, so that every later set, add or read is a lookup that passes over an
 * unknown key.
 */
#include "lobby/PlayerViewModel.h"

#include "framework/QX_DataManager.h"
#include "lobby/PlayerData.h"

// Entries are made only here and no later call inserts one, so a currency missing from this list
// would ignore writes and read 0.
PlayerViewModel::PlayerViewModel() {
    for (auto item : {eConsumeItem::Hook, eConsumeItem::Coin, eConsumeItem::Coral, eConsumeItem::Pearl,
                      eConsumeItem::FriendShip, eConsumeItem::Cash, eConsumeItem::Exp})
        _consumeDict.try_emplace(item, 0);
}

void PlayerViewModel::UpdatePlayer(const Rivercast::Service::Param::Player& player) {
    // Without a player data object the profile values are dropped, but the hook time and the four
    // currencies below are still applied.
    if (auto data = Skerry::QX_DataManager::Instance().playerData) {
        data->SetPlayerLevel(player.level);
        data->SetPlayerTotalExp(player.exp);
        data->tier = player.tier;
        data->nickName = player.nickname.value_or("");
        data->nameCheck = player.name_check;
        data->inventorySlotCount = player.bag_size;
        data->inventorySlotAddTimes = player.bag_count;
    }
    hookChargeRemainTime = player.hook_charge_remain;
    SetConsumeItem(eConsumeItem::Coin, player.coin);
    SetConsumeItem(eConsumeItem::Pearl, player.pearl);
    SetConsumeItem(eConsumeItem::Coral, player.coral);
    SetConsumeItem(eConsumeItem::Hook, player.hook);
}

void PlayerViewModel::SetConsumeItem(eConsumeItem item, int amount) {
    if (auto it = _consumeDict.find(item); it != _consumeDict.end()) it->second.SetValue(amount);
}

void PlayerViewModel::AddConsumeItem(eConsumeItem item, int amount) {
    if (auto it = _consumeDict.find(item); it != _consumeDict.end()) it->second.SetValue(it->second.Value() + amount);
}

int PlayerViewModel::GetConsumeItemCount(eConsumeItem item) const {
    const auto it = _consumeDict.find(item);
    return it == _consumeDict.end() ? 0 : it->second.Value();
}
