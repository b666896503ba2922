#pragma once
// The two popups of the fishing results that screens below the fishing scene
// open as well (the mission rewards, the fish tank): the framework pushes them
// by name through QX_PopupManager and opens them through these interfaces; the
// fishing results library implements them (Popup_LevelUp,
// Popup_LandingFishHandleResult) and registers their templates.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/EnumText.h"

namespace Rivercast {

// What became of a landed fish.
enum class eLandingFishHandleType : std::int32_t { Sell = 0, Contain = 1, Gift = 2 };

class IPlayerLevelUpPopup {
public:
    virtual ~IPlayerLevelUpPopup() = default;
    // Announces the player's current level; didOk runs once the announcement
    // (and whatever it chains) is over.
    virtual void Open(int oldPlayerLevel, int oldTier, std::function<void()> didOk) = 0;
};

class ILandingFishHandleResultPopup {
public:
    virtual ~ILandingFishHandleResultPopup() = default;
    virtual void Open(const std::string& info, const std::string& title, eLandingFishHandleType fishHandleType,
                      int price, int oldPartnerLevel, int partnerGiftExp, int fishBowlRewardCount, int fishBowlPoint,
                      std::function<void()> didOk) = 0;
};

// The popup that tells every mission of the stage is done (pushed by the
// mission stories, which sit below the fishing results). It keeps didOk for
// the story flow and does not run it.
class IStageClearPopup {
public:
    virtual ~IStageClearPopup() = default;
    virtual void Open(std::function<void()> didOk) = 0;
};

// The partner level-up popup: announces the selected partner's new level,
// then hands didOk on to the level-up notice that follows it.
class IPartnerLevelUpPopup {
public:
    virtual ~IPartnerLevelUpPopup() = default;
    virtual void Open(std::function<void()> didOk) = 0;
};

} // namespace Rivercast

RC_ENUM_TEXT(Rivercast::eLandingFishHandleType,
    {Rivercast::eLandingFishHandleType::Sell, "Sell"},
    {Rivercast::eLandingFishHandleType::Contain, "Contain"},
    {Rivercast::eLandingFishHandleType::Gift, "Gift"});
