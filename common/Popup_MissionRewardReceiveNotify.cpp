/*
 * Presents either a claimed reward or an unlock notice in the same message label. Show prepares
 * the unlock look and stores the done action; for a reward, SetData follows, switches the icon,
 * applies the claim through the installed receiver and lists what was given. SetData has to come
 * after Show, because Show would turn the icons back to the unlock state. Closing goes through
 * Hide, which passes the stored action on to run when hiding completes.
 */
#include "common/Popup_MissionRewardReceiveNotify.h"

#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_Enum.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"

namespace {

// One receiver is shared by all notices and created on first use. The second static runs its
// initializer once, registering a reset function that empties the receiver; the comma expression
// only supplies the bool value.
Popup_MissionRewardReceiveNotify::RewardReceiver& Receiver() {
    static Popup_MissionRewardReceiveNotify::RewardReceiver receiver;
    static const bool registered = (engine::Statics::Register([] { receiver = {}; }), true);
    (void)registered;
    return receiver;
}

// Without a receiver this gives level 0 and tier 0 both before and after a claim, so no level-up
// follows.
Popup_MissionRewardReceiveNotify::PlayerLevel LevelNow() {
    const auto& level = Receiver().playerLevel;
    return level ? level() : Popup_MissionRewardReceiveNotify::PlayerLevel{};
}

std::string CurrencyName(Skerry::QX_Enum::eConsumeItem item) {
    return TableExtension::Text("Common_ConsumeItemName_", static_cast<int>(item), "Common");
}

// An index without an item row is looked up as a consumable's name instead, so both kinds can
// arrive in the same list.
std::string ItemNameOf(int itemIndex) {
    if (const auto row = TableData::Instance().GetItem(itemIndex)) return TableExtension::GetName(*row);
    return TableExtension::Text("Common_ConsumeItemName_", itemIndex, "Common");
}

// Partner items have no second name source: an index of 205 without a row is shown as "205".
std::string PartnerItemNameOf(int itemIndex) {
    if (const auto row = TableData::Instance().GetPartnerItem(itemIndex)) return TableExtension::GetName(*row);
    return std::to_string(itemIndex);
}

} // namespace

void Popup_MissionRewardReceiveNotify::SetRewardReceiver(RewardReceiver receiver) { Receiver() = std::move(receiver); }

void Popup_MissionRewardReceiveNotify::ApplyRewards(const Claim& claim) {
    if (const auto& apply = Receiver().apply) apply(claim);
}

void Popup_MissionRewardReceiveNotify::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_MissionRewardReceiveNotify",
                                        [](engine::GameObject& root) {
                                            // Both icons start hidden; Show and SetData each turn
                                            // on exactly one.
                                            engine::ViewNode("Popup_MissionRewardReceiveNotify")
                                                .Stretch()
                                                .Group()
                                                .Add<Popup_MissionRewardReceiveNotify>()
                                                .Children({
                                                    engine::ImageNode("_iconGift", "icon_gift").Inactive(),
                                                    engine::ImageNode("_iconUnlock", "icon_unlock").Inactive(),
                                                    engine::TextNode("_messageText"),
                                                    engine::ButtonNode("_okButton", "OK"),
                                                })
                                                .BuildRoot(root);
                                        });
}

void Popup_MissionRewardReceiveNotify::Awake() {
    PopupViewController::Awake();
    // Keeps a repeated wake from adding a second click listener.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!_iconGift) _iconGift = engine::FindChild(go, "_iconGift");
    if (!_iconUnlock) _iconUnlock = engine::FindChild(go, "_iconUnlock");
    if (!_messageText) _messageText = engine::FindWidget<engine::Text>(go, "_messageText");
    if (!_okButton) _okButton = engine::FindWidget<engine::Button>(go, "_okButton");
    if (!ani) ani = go.GetComponent<engine::Animator>();
    const engine::Ref<Popup_MissionRewardReceiveNotify> self(this);
    if (_okButton) _okButton->onClick.AddListener([self] {
        if (self) self->OnBtnOk();
    });
}

// With no known "popup_type" the message is left untouched, since SetData is to write it.
void Popup_MissionRewardReceiveNotify::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    if (_iconGift) _iconGift->SetActive(false);
    if (_iconUnlock) _iconUnlock->SetActive(true);
    const std::string type = parameters.GetValueOrDefault<std::string>("popup_type", "");
    if (type == "UnlockTier") {
        const std::string title = parameters.GetValueOrDefault<std::string>("title", "");
        const std::string body = parameters.GetValueOrDefault<std::string>("body", "");
        std::string text;
        // The line break belongs to the title, so a notice with only a body does not begin with an
        // empty line. Title "A", body "B" and close "C" give "A" and "B" in the item colour, then
        // "C" on a third line outside it.
        if (!title.empty()) text += title + "\n";
        if (!body.empty()) text += body;
        if (_messageText)
            _messageText->text = sys::Format("<color={0}>{1}</color>\n{2}", Skerry::PlaykitExtension::ToRGBHex(_itemColor), text,
                                             parameters.GetValueOrDefault<std::string>("close", ""));
    } else if (type == "UnlockContents") {
        if (_messageText) _messageText->text = parameters.GetValueOrDefault<std::string>("body", "");
    }
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
}

// The action is moved out and the member cleared, so a second Hide cannot run it again. The
// explicit clear is needed because a moved-from std::function has an unspecified state. It is
// registered before the base Hide so that it is already in place if hiding completes at once.
void Popup_MissionRewardReceiveNotify::Hide() {
    auto done = std::move(m_didOk);
    m_didOk = nullptr;
    if (done) AddHideComplete(std::move(done));
    PopupViewController::Hide();
}

// Applies the claim as well as showing it, so calling it twice with the same data would apply that
// data twice. The lines appear in a fixed order: items, partner items, currencies, experience,
// supply boxes.
void Popup_MissionRewardReceiveNotify::SetData(const std::shared_ptr<Rivercast::Service::Param::Player>& player,
                                               const std::shared_ptr<Rivercast::Service::Param::Currency>& currencies,
                                               const PtrList<Rivercast::Service::Param::Item>& items,
                                               const PtrList<Rivercast::Service::Param::PartnerInven>& partnerItems,
                                               const PtrList<Rivercast::Service::Param::Gift>& gifts, int exp,
                                               const PtrList<Rivercast::Service::Param::SupplyBox>& supplyBoxes) {
    (void)gifts; // passed along, not shown
    using eConsumeItem = Skerry::QX_Enum::eConsumeItem;
    if (_iconGift) _iconGift->SetActive(true);
    if (_iconUnlock) _iconUnlock->SetActive(false);
    // The level must be read before the claim is applied, as the old values cannot be recovered
    // afterwards. Going from level 4 to 5 opens the level-up popup with 4 and the old tier; an
    // unchanged level opens nothing.
    const PlayerLevel before = LevelNow();
    // Currencies and experience are not part of the claim; below they are only listed.
    ApplyRewards({player, items, partnerItems, supplyBoxes});
    const PlayerLevel after = LevelNow();

    std::string lines;
    for (const auto& item : items) {
        // Null entries are skipped, but an item with a count of 0 still gets a line. The itemName
        // member is overwritten on each pass and keeps the last name.
        if (!item) continue;
        itemName = ItemNameOf(item->item_idx);
        lines += sys::Format("{0} x{1}\n", itemName, item->count);
    }
    for (const auto& item : partnerItems) {
        if (!item) continue;
        itemName = PartnerItemNameOf(item->item_idx);
        lines += sys::Format("{0} x{1}\n", itemName, item->count);
    }
    if (currencies) {
        // The array order is the display order. Only positive amounts are listed, so 500 coins and
        // 0 coral give a single line. The amount comes before the name here, unlike the "name x
        // count" form of items.
        const std::pair<eConsumeItem, int> amounts[] = {{eConsumeItem::Coin, currencies->coin},
                                                        {eConsumeItem::Coral, currencies->coral},
                                                        {eConsumeItem::Pearl, currencies->pearl},
                                                        {eConsumeItem::Hook, currencies->hook}};
        for (const auto& [kind, amount] : amounts)
            if (amount > 0) lines += sys::Format("{0} {1}\n", amount, CurrencyName(kind));
    }
    if (exp > 0) lines += sys::Format("{0} {1}\n", exp, CurrencyName(eConsumeItem::Exp));
    for (const auto& box : supplyBoxes) {
        if (!box) continue;
        itemName = ItemNameOf(box->item_idx);
        lines += sys::Format("{0} x{1}\n", itemName, box->count);
    }
    // Each reward line already ends in a line break and the format adds another, which leaves an
    // empty line between the list and the closing text.
    if (_messageText)
        _messageText->text = sys::Format("<color={0}>{1}</color>\n{2}", Skerry::PlaykitExtension::ToRGBHex(_itemColor), lines,
                                         Skerry::QX_Localization::Instance().GetText("Popup_MailBox_ItemGet_Text",
                                                                                    Skerry::eTextCategory::Popup));
    // Over the notice, with the level and tier before the reward.
    if (after.level > before.level) Skerry::QX_PopupManager::PopupPlayerLevelUp(before.level, before.tier, nullptr);
}

// The done action is not called here; it is left to Hide.
void Popup_MissionRewardReceiveNotify::OnBtnOk() { Rivercast::FlowNavigationHelper::Pop(this); }

// The template adds no Animator, so the reference can be empty and the event then does nothing.
void Popup_MissionRewardReceiveNotify::CallFromAniEvent() {
    if (auto* animator = ani.get()) animator->Play("pop_reward_loop");
}
