/*
 * Plain data without behaviour: one enum gives the kind of an event, a second the exact action,
 * and the records carry product and purchase details.
 */
#pragma once
// The event kinds and records of the social network's analytics wrapper
// (FacebookWrapper).
#include <string>
#include <vector>

namespace Skerry {

enum class eFacebookEventType {
    Title = 0,
    Player = 1,
    Level = 2,
    Stage = 3,
    Mastercup = 4,
    Fishtank = 5,
    Item = 6,
    Shop = 7,
    Partner = 8,
    Tutorial = 9,
    Navigation = 10,
};

// Numbered in one run across all kinds, not restarting for each: the Partner_ entries take 13 to
// 19, although Partner itself is 8 in eFacebookEventType.
enum class eFacebookEventParam {
    Title_Enter = 0,
    Player_NickName_Create = 1,
    Player_NickName_Edit = 2,
    Achieve_Level = 3,
    Play_Stage = 4,
    Play_Mastercup = 5,
    Fishtank_Buy = 6,
    Fishtank_Slot_Buy = 7,
    Fishtank_Sell_Fish = 8,
    Item_Reinforce = 9,
    Item_Repair = 10,
    Item_Sell = 11,
    Item_Trade = 12,
    Partner_Fishing = 13,
    Partner_Gift = 14,
    Partner_Change_Cloth = 15,
    Partner_Cheer_Reinforce = 16,
    Partner_Skill_Reinforce = 17,
    Partner_Fishbowl_Reward = 18,
    Partner_NickName_Edit = 19,
    Progress_Tutorial = 20,
    Complete_Tutorial = 21,
};

// Holds the price twice, as text and as a whole number, beside its currency code.
struct FBProduct {
    std::string title;
    std::string product_id;
    std::string product_type;
    std::string description;
    std::string price;
    int price_amount_cents = 0;
    std::string price_currency_code;
};

struct FBProducts {
    std::vector<FBProduct> data;
};

// The amount is a float here but an int in FBProduct, so the two are not interchangeable.
struct FBPurchaseParam {
    std::string productId;
    float priceAmount = 0;
    std::string priceCurrency;
};

} // namespace Skerry
