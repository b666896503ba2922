#pragma once
// Partners: data, unlocking, naming, costumes, levelling, cheers, skills, fish bowls and partner fishing.
#include "protocol/services/Endpoint.h"
#include "protocol/records/Aquarium.h"
#include "protocol/records/Costume.h"
#include "protocol/records/Currency.h"
#include "protocol/records/Fish.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/Partner.h"
#include "protocol/records/PartnerBitingInfo.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/RewardItem.h"
#include "protocol/records/UserPartnerCheer.h"
#include "protocol/records/UserPartnerFishBowl.h"
#include "protocol/records/UserPartnerSkill.h"

namespace Rivercast::Service {

// Everything about the player's partners, requested through the partner view model by the login page after
// "/lobby" and for the partner room.
RC_SERVICE(ReadPartnerInfoAllService, "/partner/partnerinfoAll")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::Partner>>, partner_status), (int, partenr_bag_filled),
                        (List<Ptr<Param::PartnerInven>>, partner_inven),
                        (List<Ptr<Param::UserPartnerCheer>>, user_cheer),
                        (List<Ptr<Param::UserPartnerSkill>>, user_skill),
                        (List<Ptr<Param::Costume>>, user_costume),
                        (List<Ptr<Param::UserPartnerFishBowl>>, user_fishbowl))
RC_SERVICE_END;

// No caller.
RC_SERVICE(PartnerInventoryService, "/partner/bagread")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::PartnerInven>>, partner_items))
RC_SERVICE_END;

// Unlocks a partner with an unlock item.
RC_SERVICE(AddPartnerService, "/partner/add")
    RC_SERVICE_REQUEST((int, partner_idx), (int, item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Partner>, partner_status), (List<Ptr<Param::Costume>>, cur_costum),
                        (List<Ptr<Param::UserPartnerSkill>>, user_skill),
                        (List<Ptr<Param::UserPartnerFishBowl>>, user_fishbowl),
                        (List<Ptr<Param::UserPartnerCheer>>, user_cheer))
RC_SERVICE_END;

// Chooses the partner that accompanies the player.
RC_SERVICE(ChangePartnerService, "/partner/partnerChange")
    RC_SERVICE_REQUEST((int, partner_idx), (int, item_idx))
    RC_SERVICE_RESPONSE((List<Ptr<Param::Partner>>, parner_info))
RC_SERVICE_END;

// Renames a partner.
RC_SERVICE(PartnerNameChangeService, "/partner/nameChange")
    RC_SERVICE_REQUEST((int, partner_idx), (Text, change_name))
    RC_SERVICE_RESPONSE((Ptr<Param::Partner>, partner_status), (Ptr<Param::Player>, player))
RC_SERVICE_END;

// Registers an owned costume item with the selected partner.
RC_SERVICE(RegisterCostumeService, "/partner/dressinput")
    RC_SERVICE_REQUEST((int, partner_idx), (int, item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Costume>, cur_costum), (Ptr<Param::Partner>, partner_status))
RC_SERVICE_END;

// Changes what the selected partner wears in one costume slot.
RC_SERVICE(ChangeCostumeService, "/partner/dresschange")
    RC_SERVICE_REQUEST((int, partner_idx), (int, item_type), (int, item_idx))
    RC_SERVICE_RESPONSE((List<Ptr<Param::Costume>>, cur_costum))
RC_SERVICE_END;

// Gives gift items to the selected partner for experience.
RC_SERVICE(PartnerLevelUpService, "/partner/levelup")
    struct PartnerGiftItem {
        RC_WIRE_FIELDS(PartnerGiftItem, (int, item_idx), (int, count));
    };
    RC_SERVICE_REQUEST((int, partner_idx), (List<Ptr<PartnerGiftItem>>, gift_items))
    RC_SERVICE_RESPONSE((List<Ptr<Param::PartnerInven>>, partner_inven), (Ptr<Param::Partner>, partner_status))
RC_SERVICE_END;

// Sells one partner item.
RC_SERVICE(SellPartnerItemService, "/partner/sellitem")
    RC_SERVICE_REQUEST((int, item_type), (int, partner_item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

// No caller.
RC_SERVICE(BuyPartnerGiftService, "/partner/buygift")
    RC_SERVICE_REQUEST((int, shop_item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx),
                        (Ptr<Param::PartnerInven>, partner_inven))
RC_SERVICE_END;

// Raises a cheer of the selected partner by one level.
RC_SERVICE(CheerUpService, "/partner/cheerUp")
    RC_SERVICE_REQUEST((int, cheer_idx), (int, partner_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerCheer>, user_cheer), (Ptr<Param::Player>, player),
                        (List<Ptr<Param::Item>>, items), (List<Ptr<Param::PartnerInven>>, partner_inven))
RC_SERVICE_END;

// Selects the cheer in use.
RC_SERVICE(CheerUseService, "/partner/cheerUse")
    RC_SERVICE_REQUEST((int, cheer_id), (int, partner_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerCheer>, user_cheer))
RC_SERVICE_END;

// Raise the level of an active, automatic or passive skill.
RC_SERVICE(ReleaseActiveSkillService, "/partner/skillUpActive")
    RC_SERVICE_REQUEST((int, skill_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerSkill>, user_skill), (Ptr<Param::Player>, player),
                        (List<Ptr<Param::Item>>, items), (List<Ptr<Param::PartnerInven>>, partner_inven))
RC_SERVICE_END;

// Raise the level of an active, automatic or passive skill.
RC_SERVICE(ReleaseAutoSkillService, "/partner/skillUpAuto")
    RC_SERVICE_REQUEST((int, skill_idx), (int, partner_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerSkill>, user_skill), (Ptr<Param::Player>, player),
                        (List<Ptr<Param::Item>>, items), (List<Ptr<Param::PartnerInven>>, partner_inven))
RC_SERVICE_END;

// Raise the level of an active, automatic or passive skill.
RC_SERVICE(ReleasePassiveSkillService, "/partner/skillUpPassive")
    RC_SERVICE_REQUEST((int, skill_idx), (int, partner_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerSkill>, user_skill), (Ptr<Param::Player>, player),
                        (List<Ptr<Param::Item>>, items), (List<Ptr<Param::PartnerInven>>, partner_inven))
RC_SERVICE_END;

// Enhance a buff of an active or automatic skill.
RC_SERVICE(ReleaseActiveSkillBuffService, "/partner/skillUpActiveBuff")
    RC_SERVICE_REQUEST((int, skill_id), (int, skill_buff_id))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerSkill>, user_skill))
RC_SERVICE_END;

// Enhance a buff of an active or automatic skill.
RC_SERVICE(ReleaseAutoSkillBuffService, "/partner/skillUpAutoBuff")
    RC_SERVICE_REQUEST((int, skill_id), (int, skill_buff_id))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerSkill>, user_skill))
RC_SERVICE_END;

// Selects the fish bowl in use of the selected partner.
RC_SERVICE(PartenrFishBowlChangeService, "/partner/changeFishBowl")
    RC_SERVICE_REQUEST((int, fishbowl_id), (int, partner_idx))
    RC_SERVICE_RESPONSE((List<Ptr<Param::UserPartnerFishBowl>>, user_fishbowl))
RC_SERVICE_END_INDICATED;

// A second answer form of "/partner/changeFishBowl"; no caller.
RC_SERVICE(PartnerFishBowlChangeService, "/partner/changeFishBowl")
    RC_SERVICE_REQUEST((int, fishbowl_id), (int, partner_idx))
    RC_SERVICE_RESPONSE((List<Ptr<Param::UserPartnerFishBowl>>, user_fishbowl))
RC_SERVICE_END;

// Takes the reward of a full fish bowl of the selected partner.
RC_SERVICE(PartnerFishBowlRewardService, "/partner/fishbowlreward")
    RC_SERVICE_REQUEST((int, fishbowl_id), (int, partner_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, drop_currencies),
                        (List<Ptr<Param::Item>>, drop_items),
                        (List<Ptr<Param::PartnerInven>>, drop_partner_invens),
                        (List<Ptr<Param::Gift>>, drop_gifts), (Ptr<Param::UserPartnerFishBowl>, user_fishbowl))
RC_SERVICE_END;

// The running and finished partner fishings, fetched by FlowNavigationHelper before the partner fishing popup
// opens.
RC_SERVICE(PartnerReadBitingService, "/partner/readfishing")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::PartnerBitingInfo>>, biting_info))
RC_SERVICE_END;

// Starts a partner fishing.
RC_SERVICE(PartnerFishingCastingService, "/partner/fishing")
    RC_SERVICE_REQUEST((int, stage_idx), (int, partner_idx), (int, hook_multiple))
    RC_SERVICE_RESPONSE((Ptr<Param::PartnerBitingInfo>, biting_info), (Ptr<Param::Player>, player))
RC_SERVICE_END;

// Finishes a running fishing at once.
RC_SERVICE(PartnerFishingEndService, "/partner/fishingend")
    RC_SERVICE_REQUEST((int, idx), (int, cost_check))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

// The result of a finished fishing.
RC_SERVICE(PartnerFishingResultService, "/partner/fishingrewardresult")
    RC_SERVICE_REQUEST((int, idx))
    RC_SERVICE_RESPONSE((Ptr<Param::PartnerBitingInfo>, biting_info),
                        (List<Ptr<Param::RewardItem>>, reward_info))
RC_SERVICE_END;

// Keeps the partner's catch in the fish tank.
RC_SERVICE(PartnerFishingPutService, "/partner/put")
    RC_SERVICE_REQUEST((int, idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Fish>, fish), (Ptr<Param::Aquarium>, aquarium),
                        (Ptr<Param::Partner>, partner_status), (Ptr<Param::Player>, player),
                        (Ptr<Param::Currency>, drop_currencies), (List<Ptr<Param::Item>>, drop_items),
                        (List<Ptr<Param::PartnerInven>>, drop_partner_invens),
                        (List<Ptr<Param::Gift>>, drop_gifts))
RC_SERVICE_END;

// Sells the partner's catch.
RC_SERVICE(PartnerSellCaughtFishService, "/partner/sell")
    RC_SERVICE_REQUEST((int, idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Partner>, partner_status), (Ptr<Param::Player>, player),
                        (Ptr<Param::Currency>, drop_currencies), (List<Ptr<Param::Item>>, drop_items),
                        (List<Ptr<Param::PartnerInven>>, drop_partner_invens),
                        (List<Ptr<Param::Gift>>, drop_gifts))
RC_SERVICE_END;

// Puts the partner's catch into a fish bowl.
RC_SERVICE(PartnerFishBowlAddService, "/partner/bowlinput")
    RC_SERVICE_REQUEST((int, fishbowl_id), (int, partner_idx), (int, idx))
    RC_SERVICE_RESPONSE((Ptr<Param::UserPartnerFishBowl>, user_fishbowl),
                        (Ptr<Param::Partner>, partner_status), (Ptr<Param::Player>, player),
                        (Ptr<Param::Currency>, drop_currencies), (List<Ptr<Param::Item>>, drop_items),
                        (List<Ptr<Param::PartnerInven>>, drop_partner_invens),
                        (List<Ptr<Param::Gift>>, drop_gifts))
RC_SERVICE_END;

// An older answer form of "/partner/readfishing", without Spawn or Request; nothing uses it.
RC_OLDER_SERVICE(PartnerFishCollectionService, "/partner/readfishing")
    RC_OLDER_SERVICE_REQUEST((int, stageIdx))
    RC_OLDER_SERVICE_RESPONSE((int, idx), (int, user_idx), (int, stage_idx), (int, fish_index), (int, grade),
                              (int, size), (int, exp), (int, plus_exp), (int, coin), (int, plus_coin),
                              (int, partner_idx), (int, cost_data), (int, item_type1), (int, item_idx1),
                              (int, item_count1), (int, item_type2), (int, item_idx2), (int, item_count2),
                              (int, item_type3), (int, item_idx3), (int, item_count3), (Text, start_time),
                              (Text, end_time))
RC_OLDER_SERVICE_END;

// An older answer form of "/partner/sell", without Spawn or Request; nothing uses it.
RC_OLDER_SERVICE(PartnerFishingSellFishService, "/partner/sell")
    RC_OLDER_SERVICE_REQUEST((int, idx))
    RC_OLDER_SERVICE_RESPONSE((Ptr<Param::Fish>, fish), (Ptr<Param::Aquarium>, aquarium),
                              (Ptr<Param::Player>, player))
RC_OLDER_SERVICE_END;

} // namespace Rivercast::Service
