#pragma once
// Start-up, account, lobby, stage selection, tier unlocking, rewarded-ad rewards and the developer cheats.
#include "protocol/services/Endpoint.h"
#include "protocol/records/Aquarium.h"
#include "protocol/records/BiteFish.h"
#include "protocol/records/CaughtFish.h"
#include "protocol/records/ContentsTutorialType.h"
#include "protocol/records/Currency.h"
#include "protocol/records/DSProductInfo.h"
#include "protocol/records/Fish.h"
#include "protocol/records/FishWRPInfo.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/LvlUpProductInfo.h"
#include "protocol/records/Material.h"
#include "protocol/records/Mission.h"
#include "protocol/records/Partner.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/PredatorRateInfo.h"
#include "protocol/records/RetryInfo.h"
#include "protocol/records/SupplyBox.h"
#include "protocol/records/Tool.h"
#include "protocol/records/Tutorial.h"

namespace Rivercast::Service {

// Service status and game-server address.
RC_SERVICE(ServiceStatusService, "/status")
    RC_SERVICE_REQUEST((Text, lang), (Text, device), (Text, ver_name), (int, ver_code))
    RC_SERVICE_RESPONSE((int, status), (Text, gs_host), (int, gs_port))
RC_SERVICE_END;

// Content version and content-server address.
RC_SERVICE(ClientInitService, "/ci")
    RC_SERVICE_REQUEST((Text, device), (Text, ver_name), (int, ver_code))
    RC_SERVICE_RESPONSE((Text, gd_ver_name), (int, gd_ver_code), (Text, gd_cdn_url), (Text, gs_host),
                        (int, gs_port))
RC_SERVICE_END;

// Login.
RC_SERVICE(GameRunService, "/gameRun")
    RC_SERVICE_REQUEST((Text, id), (Text, device), (Text, device_id), (Text, device_name), (Text, platform),
                       (Text, platform_id), (Text, lang), (Text, pf_img), (Text, ver_name), (int, ver_code))
    RC_SERVICE_RESPONSE((Text, reason), (Text, pause_time), (Text, block_time), (Text, withdraw_time),
                        (bool, attendance_flag), (Text, nickname), (int, level))
RC_SERVICE_END;

// Creates the account.
RC_SERVICE(NewAccountService, "/user/at/reg")
    RC_SERVICE_REQUEST((Text, id), (Text, device), (Text, device_id), (Text, device_name), (Text, platform),
                       (Text, platform_id), (Text, lang), (Text, pf_img), (Text, nickname))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

// No caller.
RC_SERVICE(AccountSelectService, "/user/at/sel")
    RC_SERVICE_REQUEST((Text, use), (Text, id), (Text, device), (Text, device_id), (Text, device_name),
                       (Text, platform), (Text, platform_id))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

// Developer login into another account by nickname, from the login page's developer entry.
RC_SERVICE(CheatGameRunService, "/cheat/gameRun")
    RC_SERVICE_REQUEST((Text, nickname), (Text, device), (Text, lang))
    RC_SERVICE_RESPONSE((Text, pause_time), (bool, attendance_flag), (Text, nickname), (int, level))
RC_SERVICE_END;

// Withdraws the account, from the privacy-consent scene's account deletion.
RC_SERVICE(WithdrawAccountService, "/user/at/wd")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Text, nickname), (Text, allow_date))
RC_SERVICE_END;

// Links the account to the game sign-in service.
RC_SERVICE(LinkPlatformService, "/user/pf/con")
    RC_SERVICE_REQUEST((Text, platform), (Text, platform_id), (Text, pf_img))
    RC_SERVICE_RESPONSE((int, level), (Text, nickname))
RC_SERVICE_END;

// Changes the player's nickname, from the profile screen.
RC_SERVICE(NicknameChangeService, "/user/nick/chng")
    RC_SERVICE_REQUEST((Text, nickname))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

// Everything the lobby needs after login.
RC_SERVICE(LobbyService, "/lobby")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((int, bag_filled), (Ptr<Param::Player>, player), (List<Ptr<Param::Item>>, items),
                        (List<Ptr<Param::Fish>>, fishes), (List<Ptr<Param::Gift>>, gifts),
                        (List<Ptr<Param::CaughtFish>>, fishlog), (List<Ptr<Param::Aquarium>>, aquariums),
                        (List<Ptr<Param::Mission>>, missions), (Ptr<Param::Tutorial>, tutorial),
                        (List<Ptr<Param::ContentsTutorialType>>, contentstutorial),
                        (List<Ptr<Param::DSProductInfo>>, active_ds_prdcts),
                        (List<Ptr<Param::LvlUpProductInfo>>, active_lvlup_prdcts),
                        (Text, last_daily_ad_reward1), (Text, last_daily_ad_reward2), (Text, server_time))
RC_SERVICE_END;

// No caller.
RC_SERVICE(BagService, "/bag")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((int, bag_filled), (Ptr<Param::Player>, player), (List<Ptr<Param::Tool>>, tools),
                        (List<Ptr<Param::Item>>, items), (List<Ptr<Param::Material>>, materials))
RC_SERVICE_END;

// The per-stage data of the stage map.
RC_SERVICE(StageSelectService, "/stage/select")
    struct StageExtraInfo {
        RC_WIRE_FIELDS(StageExtraInfo, (int, stage_idx), (List<Ptr<Param::FishWRPInfo>>, fish_wrps),
                       (Ptr<Param::RetryInfo>, retry_info), (Ptr<Param::PredatorRateInfo>, predator_rate),
                       (int, star_count), (int, clear_rewarded));
    };
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<int>, stage_idxes), (List<Ptr<StageExtraInfo>>, stage_extras))
RC_SERVICE_END;

// Takes the stage-clear reward, from the stage map's reward button.
RC_SERVICE(StageClearRewardService, "/stage/clear/reward")
    RC_SERVICE_REQUEST((int, stage_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, reward_currencies),
                        (int, reward_exp), (List<Ptr<Param::Item>>, reward_items),
                        (List<Ptr<Param::PartnerInven>>, reward_partner_invens),
                        (List<Ptr<Param::Gift>>, reward_gifts))
RC_SERVICE_END;

// Unlocks the next tier, from the locked-tier entry of the stage list after the player confirms.
RC_SERVICE(TierUpService, "/tierup")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

// The coral reward of a watched ad, from the lobby and from the shop's ad page.
RC_SERVICE(UserAdvertiseRewardService, "/user/advetise/reward")
    RC_SERVICE_REQUEST((bool, advertising))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, drop_currencies))
RC_SERVICE_END;

// The reward of one of the two daily ads of the shop's ad page.
RC_SERVICE(UserAdvertiseDailyService, "/user/advetise/reward/daily")
    RC_SERVICE_REQUEST((int, type), (bool, advertising))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, reward_currencies),
                        (int, reward_exp), (List<Ptr<Param::Item>>, reward_items),
                        (List<Ptr<Param::PartnerInven>>, reward_partner_invens),
                        (List<Ptr<Param::Gift>>, reward_gifts),
                        (List<Ptr<Param::SupplyBox>>, reward_supply_boxes))
RC_SERVICE_END;

// The reward of the ad behind the CP button of the shop's ad page.
RC_SERVICE(UserAdvertiseCPService, "/user/advetise/reward/cp")
    RC_SERVICE_REQUEST((bool, advertising))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, reward_currencies),
                        (int, reward_exp), (List<Ptr<Param::Item>>, reward_items),
                        (List<Ptr<Param::PartnerInven>>, reward_partner_invens),
                        (List<Ptr<Param::Gift>>, reward_gifts),
                        (List<Ptr<Param::SupplyBox>>, reward_supply_boxes))
RC_SERVICE_END;

// Sets the player's state.
RC_SERVICE(CheatService, "/cheat")
    RC_SERVICE_REQUEST((int, level), (int, grade), (int, tier), (int, coin), (int, pearl), (int, coral),
                       (int, hook), (int, material), (int, max_fish))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

// Forces the next bite.
RC_SERVICE(CheatBitingFishService, "/cheat/fishing/bite")
    RC_SERVICE_REQUEST((int, fish_index), (int, fish_size), (int, stage_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::BiteFish>, biteFish), (Ptr<Param::Player>, player),
                        (List<Ptr<Param::Item>>, equip_items), (Text, server_time))
RC_SERVICE_END;

// Adds goods.
RC_SERVICE(CheatItemInsertService, "/cheat/item/insert")
    RC_SERVICE_REQUEST((int, item_idx), (int, item_count))
    RC_SERVICE_RESPONSE((Ptr<Param::Item>, item), (Ptr<Param::PartnerInven>, partner_inven),
                        (Ptr<Param::SupplyBox>, supply_box))
RC_SERVICE_END;

// Sets the reinforce level of an owned item.
RC_SERVICE(CheatItemReinForceService, "/cheat/item/reinforce")
    RC_SERVICE_REQUEST((int, user_item_idx), (int, reinforce_count))
    RC_SERVICE_RESPONSE((Ptr<Param::Item>, item))
RC_SERVICE_END;

// Changes a partner's level.
RC_SERVICE(CheatPartnerLevelService, "/cheat/partner/lvup")
    RC_SERVICE_REQUEST((int, change_lv))
    RC_SERVICE_RESPONSE((Ptr<Param::Partner>, partner))
RC_SERVICE_END;

// No caller.
RC_SERVICE(CheatMissionClearService, "/cheat/mission/clear")
    RC_SERVICE_REQUEST((int, mission_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Mission>, mission))
RC_SERVICE_END;

// No caller.
RC_SERVICE(CheckUntrFishService, "/untrfish/check")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

} // namespace Rivercast::Service
