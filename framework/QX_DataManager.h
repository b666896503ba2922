#pragma once
// The process-wide owner of the features' data objects and of the values one
// screen leaves for another. The data objects are the features' own classes,
// made by the start-up loading once the tables are loaded; this layer only
// declares their names, so it links no feature. Absent until then.
#include "framework/QX_Singleton.h"

#include <memory>

class PlayerData;
class ItemData;

namespace Skerry {

class QX_DataManager : public QX_Singleton<QX_DataManager> {
public:
    bool bInit = false;
    std::shared_ptr<::PlayerData> playerData; // the player record
    std::shared_ptr<::ItemData> itemData;     // the item rules
};

} // namespace Skerry
