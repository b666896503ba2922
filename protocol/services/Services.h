#pragma once
// Every endpoint class of the game server.
#include "protocol/services/AccountLobbyServices.h"
#include "protocol/services/FishTankServices.h"
#include "protocol/services/FishingServices.h"
#include "protocol/services/ItemServices.h"
#include "protocol/services/MissionEventServices.h"
#include "protocol/services/PartnerServices.h"
#include "protocol/services/RankingMailServices.h"
#include "protocol/services/ShopServices.h"
