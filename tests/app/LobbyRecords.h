#pragma once
// The player, item and lobby records the item screens' tests answer with, in
// the server's own spelling.
#include <string>

namespace app_test {

// The lobby's player object (`"player":{...}`), at tier 1 with 60 pearls and 18 hooks.
inline std::string Player(int coin, int level = 3, int tier = 1, int coral = 30) {
    return R"("player":{"level":)" + std::to_string(level) +
           R"(,"exp":0,"grade":1,"grade_exp":0,"bag_size":30,"bag_count":0,"friend_count":0,"coin":)" +
           std::to_string(coin) + R"(,"pearl":60,"coral":)" + std::to_string(coral) + R"(,"hook":18,"tier":)" +
           std::to_string(tier) +
           R"(,"hook_charged_time":"","hook_charge_remain":240,"nickname":"Fisher","name_check":true})";
}

// One owned item, not reinforced.
inline std::string Item(int uid, int kind, int index, bool equipped, int durability, int count = 1) {
    return "{\"idx\":" + std::to_string(uid) + ",\"item_type\":" + std::to_string(kind) + ",\"item_idx\":" +
           std::to_string(index) + ",\"is_equip\":" + (equipped ? "true" : "false") +
           ",\"reinforce\":0,\"durability\":" + std::to_string(durability) + ",\"count\":" + std::to_string(count) +
           ",\"tier\":1}";
}

// A lobby answer past the tutorial with the given player object and items,
// the bag's and the exchange's content tutorials seen.
inline std::string LobbyWith(const std::string& player, const std::string& items) {
    return std::string(R"({"code":1000,"bag_filled":0,)") + player + R"(,"items":[)" + items +
           R"(],"fishes":[],"gifts":[],"fishlog":[],"aquariums":[],"missions":[],"tutorial":{"current_step":5},)"
           R"("contentstutorial":[{"contents_type":1,"contents_state":true},{"contents_type":7,"contents_state":true}],)"
           R"("active_ds_prdcts":[],"active_lvlup_prdcts":[],"last_daily_ad_reward1":null,"last_daily_ad_reward2":null,)"
           R"("server_time":"2026-12-28 09:00:00"})";
}

} // namespace app_test
