#pragma once
// Ranking seasons, the master cup and the mailbox.
#include "protocol/services/Endpoint.h"
#include "protocol/records/Currency.h"
#include "protocol/records/FishRecordFull.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/MasterCupSchedule.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/RankRewardRecord.h"
#include "protocol/records/Ranking.h"
#include "protocol/records/RankingSeason.h"
#include "protocol/records/SupplyBox.h"

namespace Rivercast::Service {

// One season's ranking.
RC_SERVICE(RankingSeasonInfoService, "/ranking/season")
    RC_SERVICE_REQUEST((int, season_idx), (int, first_rank), (int, count))
    RC_SERVICE_RESPONSE((List<Ptr<Param::RankingSeason>>, seasons), (int, season_idx),
                        (List<Ptr<Param::Ranking>>, rankings), (Ptr<Param::Ranking>, player_rank),
                        (bool, player_reward_received), (int, player_rank_index), (int, next_rank))
RC_SERVICE_END;

// The reward bands of the ranking.
RC_SERVICE(RankingSeasonRewardInfoService, "/ranking/season/reward/info")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::RankRewardRecord>>, rank_rewards))
RC_SERVICE_END;

// Claims the player's reward of the selected season.
RC_SERVICE(RankingSeasonRewardService, "/ranking/season/reward")
    RC_SERVICE_REQUEST((int, season_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::RankRewardRecord>, rank_reward))
RC_SERVICE_END;

// No caller.
RC_SERVICE(RankingFishInfoService, "/ranking/fish")
    RC_SERVICE_REQUEST((int, fish_idx))
    RC_SERVICE_RESPONSE((int, fish_idx), (Ptr<Param::FishRecordFull>, record), (int, player_max_length))
RC_SERVICE_END;

// The master cup schedules.
RC_SERVICE(MastercupInfoService, "/mastercup")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Text, server_time), (List<Ptr<Param::MasterCupSchedule>>, mastercup_schedules))
RC_SERVICE_END;

// Joins a master cup.
RC_SERVICE(MastercupJoinService, "/mastercup/join")
    RC_SERVICE_REQUEST((int, mts_idx))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

// A master cup's ranking.
RC_SERVICE(MastercupRankingInfoService, "/mastercup/ranking")
    RC_SERVICE_REQUEST((int, mts_idx), (int, first_rank), (int, count))
    RC_SERVICE_RESPONSE((int, mts_status), (List<Ptr<Param::Ranking>>, rankings),
                        (Ptr<Param::Ranking>, player_rank), (Text, last_renew_time), (Text, next_renew_time),
                        (bool, player_reward_received), (int, player_reward_index), (int, next_rank))
RC_SERVICE_END;

// The estimated ranking shown during a master cup fight.
RC_SERVICE(MastercupRankingInGameInfoService, "/mastercup/ranking/ig")
    RC_SERVICE_REQUEST((int, mts_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Ranking>, ranking_wr), (List<Ptr<Param::Ranking>>, rankings))
RC_SERVICE_END;

// The reward bands of a master cup.
RC_SERVICE(MastercupRewardInfoService, "/mastercup/reward/info")
    RC_SERVICE_REQUEST((int, mts_idx))
    RC_SERVICE_RESPONSE((List<Ptr<Param::RankRewardRecord>>, mastercup_rewards))
RC_SERVICE_END;

// Claims the player's reward of a finished master cup.
RC_SERVICE(MastercupRewardService, "/mastercup/reward")
    RC_SERVICE_REQUEST((int, mts_idx))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END_INDICATED;

// The mailbox, when the lobby's mail menu opens.
RC_SERVICE(GiftListService, "/gift")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::Gift>>, gifts))
RC_SERVICE_END;

// Receives one gift, from the receive button of a mail line.
RC_SERVICE(GiftReceiveService, "/gift/recvGift")
    RC_SERVICE_REQUEST((int, gift_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, recv_currencies), (int, recv_exp),
                        (List<Ptr<Param::Item>>, recv_items),
                        (List<Ptr<Param::PartnerInven>>, recv_partner_invens),
                        (List<Ptr<Param::SupplyBox>>, recv_supply_box), (List<Ptr<Param::Gift>>, gifts))
RC_SERVICE_END;

// Receive every gift of one mailbox tab, from the receive-all button: the first tab sends
// "/gift/recvAllItems", the other tab "/gift/recvAllHooks".
RC_SERVICE(GiftReceiveAllItemsService, "/gift/recvAllItems")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, recv_currencies), (int, recv_exp),
                        (List<Ptr<Param::Item>>, recv_items),
                        (List<Ptr<Param::PartnerInven>>, recv_partner_invens),
                        (List<Ptr<Param::SupplyBox>>, recv_supply_box), (List<Ptr<Param::Gift>>, gifts))
RC_SERVICE_END;

// Receive every gift of one mailbox tab, from the receive-all button: the first tab sends
// "/gift/recvAllItems", the other tab "/gift/recvAllHooks".
RC_SERVICE(GiftReceiveAllHooksService, "/gift/recvAllHooks")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, recv_currencies), (int, recv_exp),
                        (List<Ptr<Param::Item>>, recv_items),
                        (List<Ptr<Param::PartnerInven>>, recv_partner_invens), (List<Ptr<Param::Gift>>, gifts))
RC_SERVICE_END;

} // namespace Rivercast::Service
