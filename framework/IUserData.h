#pragma once
// The base of the player record: nickname, level and experience (reactive),
// and the selected partner's level, experience and name.
#include "engine/reactive/ReactiveProperty.h"

#include <string>

class IUserData {
public:
    virtual ~IUserData() = default;

    std::string nickName = "";
    engine::ReactiveProperty<int> _playerLevel{1};
    engine::ReactiveProperty<int> _playerExp{0};
    engine::ReactiveProperty<int> _playerMaxExp{0};
    int totalPlayerExp = 0;
    bool isPlayerMaxLevelMaxExp = false;
    int partnerLevel = 0;
    int partnerExp = 0;
    int maxPartnerExp = 0;
    bool isPartnerMaxLevel = false;
    std::string partnerName = "partner";
    int fishPointForLength = 0;

    // Read-only views that follow the values and give the current one at once.
    engine::ReadOnlyReactiveProperty<int> PlayerLevel() const { return _playerLevel.AsReadOnly(); }
    engine::ReadOnlyReactiveProperty<int> PlayerExp() const { return _playerExp.AsReadOnly(); }
    engine::ReadOnlyReactiveProperty<int> PlayerMaxExp() const { return _playerMaxExp.AsReadOnly(); }

    void SetUserNickName(std::string name) { nickName = std::move(name); }
    bool IsEmptyNickName() const { return nickName.empty(); }
};
