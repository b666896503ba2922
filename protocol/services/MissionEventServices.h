#pragma once
// Missions, the tutorial, attendance and the collection book.
#include "protocol/services/Endpoint.h"
#include "protocol/records/Atdnc.h"
#include "protocol/records/BasicAtdncInfo.h"
#include "protocol/records/CaughtFish.h"
#include "protocol/records/ContentsTutorialType.h"
#include "protocol/records/Currency.h"
#include "protocol/records/EventAtdncInfo.h"
#include "protocol/records/FishCollection.h"
#include "protocol/records/FishWRPInfo.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/Mission.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/SupplyBox.h"
#include "protocol/records/Tutorial.h"

namespace Rivercast::Service {

// The player's missions.
RC_SERVICE(MissionInfoListService, "/mission")
    RC_SERVICE_REQUEST((int, mission_type))
    RC_SERVICE_RESPONSE((List<Ptr<Param::Mission>>, missions))
RC_SERVICE_END;

// The state of one mission.
RC_SERVICE(MissionInfoService, "/mission/info")
    RC_SERVICE_REQUEST((int, mission_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Mission>, mission))
RC_SERVICE_END;

// Accepts a stage mission, from the stage mission popup's OK button while the mission waits.
RC_SERVICE(MissionAcceptService, "/mission/accept")
    RC_SERVICE_REQUEST((int, mission_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Mission>, mission))
RC_SERVICE_END;

// Gives up a stage mission, from the stage mission popup.
RC_SERVICE(MissionGiveupService, "/mission/giveup")
    RC_SERVICE_REQUEST((int, mission_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Mission>, mission))
RC_SERVICE_END;

// Claims the reward of a completed mission.
RC_SERVICE(MissionRewardService, "/mission/reward")
    RC_SERVICE_REQUEST((int, mission_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Mission>, mission), (Ptr<Param::Player>, player),
                        (Ptr<Param::Currency>, reward_currencies), (int, reward_exp),
                        (List<Ptr<Param::Item>>, reward_items),
                        (List<Ptr<Param::PartnerInven>>, reward_partner_invens),
                        (List<Ptr<Param::Gift>>, reward_gifts),
                        (List<Ptr<Param::SupplyBox>>, reward_supply_boxes),
                        (Ptr<Param::Mission>, next_mission))
RC_SERVICE_END;

// Records a finished tutorial chapter and grants its reward.
RC_SERVICE(UserTutorialStepUpService, "/tutorialstepup")
    RC_SERVICE_REQUEST((int, step_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, reward_currencies),
                        (int, reward_exp), (List<Ptr<Param::Item>>, reward_items),
                        (List<Ptr<Param::PartnerInven>>, reward_partner_invens),
                        (List<Ptr<Param::Gift>>, reward_gifts), (Ptr<Param::Tutorial>, tutorial))
RC_SERVICE_END;

// Records that the tutorial of one content has been seen, from the content tutorial popup when it moves past
// its last story.
RC_SERVICE(UserConstentsTutoralService, "/contentstutoriastate")
    RC_SERVICE_REQUEST((int, contents_type))
    RC_SERVICE_RESPONSE((Ptr<Param::ContentsTutorialType>, contentstutorial))
RC_SERVICE_END;

// The attendance sheets.
RC_SERVICE(AttendanceInfoService, "/atdnc")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Text, date), (Text, next_date), (Ptr<Param::BasicAtdncInfo>, basic),
                        (List<Ptr<Param::EventAtdncInfo>>, events))
RC_SERVICE_END;

// Checks in today's attendance and grants the day's rewards.
RC_SERVICE(AttendanceRewardService, "/atdnc/check")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Text, curent_time), (Text, end_time), (Text, date), (Text, next_date),
                        (Ptr<Param::Atdnc>, basic), (List<Ptr<Param::Atdnc>>, events))
RC_SERVICE_END;

// Starts a new basic sheet.
RC_SERVICE(AttendanceResetService, "/atdnc/reset")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Text, atdnc_id))
RC_SERVICE_END;

// The collection book, fetched before the collection page opens.
RC_SERVICE(CollectionInfoService, "/clctn")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::CaughtFish>>, caught_fishes),
                        (List<Ptr<Param::FishWRPInfo>>, fish_wrps),
                        (List<Ptr<Param::FishCollection>>, collections))
RC_SERVICE_END;

// Claims the reward of a completed collection set.
RC_SERVICE(CollectionRewardService, "/clctn/reward")
    RC_SERVICE_REQUEST((int, collection_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::FishCollection>, collection))
RC_SERVICE_END;

} // namespace Rivercast::Service
