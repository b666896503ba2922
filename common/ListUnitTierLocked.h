#pragma once
// The overlay a list cell lays over its content while the cell's tier is
// above the player's: the level and tier needed, the price of buying the next
// tier, and the unlock button. The price falls linearly from the full price
// at the previous tier's unlock level to nothing at the next tier's.
//
// `Quote` is the rule itself, apart from the screen: the state and price for
// a player tier and level against a cell's tier, over the Tier rows.
#include <memory>
#include <string>

#include "data/tables/tb_Tier.h"
#include "engine/Component.h"
#include "engine/EnumText.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class ListUnitTierLocked : public engine::Component {
public:
    static constexpr int UNLOCK_BAN_OK = 1;

    enum class OwnerType { Shop = 0, Stage = 1, Supplybox = 2, Itemtrade = 3 };
    enum class State { Unlocked = 0, Unlockable = 1, Locked = 2, LastLocked = 3 };

    // Sent on the broker after a tier was bought, so every overlay and every
    // list that shows tiers refreshes at once.
    struct TierUpMessage {};

    struct Quotation {
        State state = State::Unlocked;
        bool showPrice = false; // the price and its currency icon are shown
        int price = 0;          // meaningful only with showPrice
    };

    // The state and price of a cell of tier `nextTier` for a player of tier
    // `playerTier` at level `playerLevel`, with the rows of the Tier table
    // (tb_Tier::Manager).
    //
    // A missing row of the cell's tier reads as locked without a price. When
    // the previous tier unlocks at the same level as the next one (or later),
    // the price is the full one below the next tier's level and nothing from
    // it, instead of a division by nothing.
    static Quotation Quote(int playerTier, int playerLevel, int nextTier);

    engine::Ref<engine::Image> _currencyIcon;
    engine::Ref<engine::Text> _currencyAmount;
    engine::Ref<engine::Text> _needLv;
    engine::Ref<engine::Text> _needTier;
    engine::Ref<engine::Button> _unlockButton;
    int _nextTier = 0;
    OwnerType _ownerType = OwnerType::Shop;
    engine::ReactiveProperty<State> _state{State::Unlocked};
    std::shared_ptr<tb_Tier> _nextTierRecord;
    int _currencyAmountValue = 0;
    // Executable only while the state is Unlocked; the owning cell binds its
    // select button to it, so a locked cell cannot be used.
    std::unique_ptr<engine::ReactiveCommand<>> UnlockCommand;

    ListUnitTierLocked() = default;
    // A copy (a cell made from a template) finds its parts among its own
    // children when it wakes (the original's would name the template's) and
    // has its own state, command and subscription.
    ListUnitTierLocked(const ListUnitTierLocked& other) : engine::Component(other) {}

    void Awake() override;
    void OnDestroy() override;

    // Called by the owning cell when it is filled.
    void Setup(int nextTier, OwnerType ownerType);
    // State and price again from the player's tier, level and currencies.
    void Refresh();
    // The unlock button: the confirmation when the next tier can be bought,
    // the reason in a message when it cannot.
    void OnUnlockPress();
    // "/tierup", run by the confirmation's OK.
    void RequestUnlock();

private:
    void WireParts();

    engine::Disposable tierUps_;
};

RC_ENUM_TEXT(ListUnitTierLocked::OwnerType,
             {ListUnitTierLocked::OwnerType::Shop, "Shop"},
             {ListUnitTierLocked::OwnerType::Stage, "Stage"},
             {ListUnitTierLocked::OwnerType::Supplybox, "Supplybox"},
             {ListUnitTierLocked::OwnerType::Itemtrade, "Itemtrade"});
