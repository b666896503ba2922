#pragma once
// One cast: the bite, the outcome of the fight and what becomes of the fish.
#include "protocol/services/Endpoint.h"
#include "protocol/records/AfterLandingInfo.h"
#include "protocol/records/Aquarium.h"
#include "protocol/records/BiteFish.h"
#include "protocol/records/Currency.h"
#include "protocol/records/Fish.h"
#include "protocol/records/FishRecordFull.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/Mission.h"
#include "protocol/records/Partner.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/PredatorRateInfo.h"
#include "protocol/records/Ranking.h"
#include "protocol/records/RetryInfo.h"
#include "protocol/records/SupplyBox.h"
#include "protocol/records/UserPartnerFishBowl.h"

namespace Rivercast::Service {

// The server's decision for one cast.
RC_SERVICE(BitingFishService, "/fishing/bite")
    RC_SERVICE_REQUEST((int, ig_type), (int, stage_idx), (int, casting), (int, radar_use), (int, radar_type),
                       (int, cost_type), (int, mts_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::BiteFish>, biteFish), (Ptr<Param::RetryInfo>, retry_info),
                        (Ptr<Param::PredatorRateInfo>, predator_rate), (Ptr<Param::Player>, player),
                        (Ptr<Param::Item>, coupon_item), (List<Ptr<Param::Item>>, equip_items),
                        (Text, server_time))
RC_SERVICE_END;

// Reports a landed fish.
RC_SERVICE(FishingSuccService, "/fishing/succ")
    RC_SERVICE_REQUEST((int, fish_deal), (int, fgt_dur))
    RC_SERVICE_RESPONSE((Ptr<Param::PredatorRateInfo>, predator_rate), (Ptr<Param::Player>, player),
                        (Ptr<Param::Partner>, partner_status), (int, partner_exp),
                        (Ptr<Param::Currency>, drop_currencies), (List<Ptr<Param::Item>>, drop_items),
                        (List<Ptr<Param::PartnerInven>>, drop_partner_invens),
                        (List<Ptr<Param::Gift>>, drop_gifts), (List<Ptr<Param::SupplyBox>>, drop_supply_boxes),
                        (Ptr<Param::FishRecordFull>, world_record),
                        (Ptr<Param::FishRecordFull>, friend_record), (int, player_max_length),
                        (bool, player_biting_is_new), (bool, player_biting_is_best),
                        (Ptr<Param::AfterLandingInfo>, after_landing), (bool, sudden_mission_active),
                        (Ptr<Param::Mission>, sudden_mission), (Ptr<Param::Ranking>, mc_ranking_wr),
                        (List<Ptr<Param::Ranking>>, mc_rankings))
RC_SERVICE_END;

// Reports a lost fish.
RC_SERVICE(FishingFailService, "/fishing/fail")
    RC_SERVICE_REQUEST((int, predator_seen), (int, remain_hp))
    RC_SERVICE_RESPONSE((Ptr<Param::RetryInfo>, retry_info), (Ptr<Param::PredatorRateInfo>, predator_rate))
RC_SERVICE_END;

// Sells the fish just landed, from the landing popup's sell button.
RC_SERVICE(CaughtFishSellService, "/fishing/sell")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

// Keeps the fish just landed in the fish tank, from the landing popup's keep button and from the fish tank
// view model.
RC_SERVICE(CaughtFishPutService, "/fishing/put")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Fish>, fish),
                        (Ptr<Param::Aquarium>, aquarium))
RC_SERVICE_END;

// Gives the fish just landed to the accompanying partner, from the landing popup's gift button.
RC_SERVICE(PresentPartnerFishService, "/fishing/gift")
    RC_SERVICE_REQUEST((int, fishbowl_id), (int, partner_idx), (int, fish_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Partner>, partner_status),
                        (Ptr<Param::UserPartnerFishBowl>, user_fishbowl))
RC_SERVICE_END;

// Buys a retry of a lost fight after the retry ad has been watched, from the result page.
RC_SERVICE(RetryFishingService, "/fishing/retry")
    RC_SERVICE_REQUEST((int, stage_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::RetryInfo>, retry_info), (Ptr<Param::Player>, player))
RC_SERVICE_END;

// Gives up the pending retry, from the result page's give-up button and from the fishing scene's pause popup.
RC_SERVICE(RetryFishingEndService, "/fishing/retryEnd")
    RC_SERVICE_REQUEST((int, stage_idx))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

// The reward of the fishing scene's rewarded ad, called by the HUD after the ad.
RC_SERVICE(IngameAdsCouponService, "/shop/v2/ad/coupon")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Item>, item), (Ptr<Param::PartnerInven>, partner_inven),
                        (Ptr<Param::SupplyBox>, supply_box))
RC_SERVICE_END;

} // namespace Rivercast::Service
