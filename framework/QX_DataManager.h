#pragma once
// The process-wide owner of the features' data objects and of the values one
// screen leaves for another (which inventory tab to open, the stage list
// entry to show, whether the fishing scene starts with its intro, the
// automatic play). Made on first use, initialised once by the start-up
// loading after the tables are loaded (the player record reads the stage
// table when it is made).
//
// The data objects are the features' own classes. The framework only
// declares them: what Init makes is installed by the application
// (SetDataFactory), as is what Init connects to every successful server
// answer (the mission list of the answer), so the framework links no feature.
// The start-up loading runs Init, so every data object exists from the login
// on; tests that run no start-up make the ones they need.
#include "engine/Ref.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>

class PlayerData;
class ItemData;
namespace Rivercast {
class FishData;
class FishEventData;
class FishStatusData;
class Popup_FishTankChange;
} // namespace Rivercast
class MailData;
class MasterCupData;
class MissionData;

namespace Skerry {

class QX_DataManager : public QX_Singleton<QX_DataManager> {
public:
    // Makes the data objects in their order (items, fish, fish events, fish
    // status, missions, master cup, mail, player), loads the vibration
    // setting and connects the answers' mission lists. Runs inside Init.
    using DataFactory = std::function<void(QX_DataManager&)>;
    static void SetDataFactory(DataFactory factory);
    // A feature's own data objects, made after those of the installed
    // factory, in the order added (a feature the installer cannot link).
    static void AddDataFactory(DataFactory factory);

    bool bInit = false;
    QX_Enum::eInGameType inGameType = static_cast<QX_Enum::eInGameType>(0);
    QX_Enum::eMasterCupType masterCupType = static_cast<QX_Enum::eMasterCupType>(0);
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<ItemData> itemData; // the item rules
    std::shared_ptr<Rivercast::FishData> fishData; // the fish of the current fight
    std::shared_ptr<Rivercast::FishEventData> fishEventData;
    std::shared_ptr<Rivercast::FishStatusData> fishStatusData;
    std::shared_ptr<MissionData> missionData;
    std::shared_ptr<MasterCupData> masterCupData;
    std::shared_ptr<MailData> mailData;
    QX_Enum::eUnitType distanceUnitType = QX_Enum::eUnitType::cm;
    int unlockContentsType = 0;
    int selectInventoryListType = 0;
    int beforeSelectMapListIndex = 0;
    int shortCutSelectMapListIndex = 0;
    bool isCheckEnableItemTradeList = false;
    int itemTradeSortType = 0;
    int nowItemReinforceCostType = 0;
    int castResult = 0;
    bool isItemInfoOpen = true;
    // The open fish-tank change popup, left for the fish tank page.
    engine::Ref<Rivercast::Popup_FishTankChange> popupFishTankChange;
    int reserveOpenEquipItemInfoType = -1;
    bool isFromInGame = false;
    bool isAutoPlay = false;
    QX_Enum::eAutoPlayTensionCheck eAutoPlayTensionCheck = static_cast<QX_Enum::eAutoPlayTensionCheck>(0);
    float autoPlayCheckTensionValue = 0.0f;
    int autoPlayCastResult = -1;
    bool isInGameStartSunglasses = true;
    bool isFromInGamePopupMenu = false;
    std::int64_t UIdx = 0;

    // Once per process (later calls return at once).
    void Init();

    // The hook-change-time preference "KEY_CHANGE_HOOK_TIME"; nothing calls them.
    void SaveHookChangeTime();
    bool LoadHookChangeTime();
    void ClearHookChangeTime();
    bool CheckAutoPlay() const { return isAutoPlay; }
    void SetAutoPlay(bool on) { isAutoPlay = on; }

private:
    friend class QX_Singleton<QX_DataManager>;
    QX_DataManager() = default;
};

} // namespace Skerry
