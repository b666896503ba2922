/*
 * Builds the profile's ability list by adding, for each type, the player's total, the partners'
 * status and the partners' buffs. Set refills the two partner arrays, calls SetItemSetAbility
 * before the first total is read, then writes each TotalOf result into its row. The arrays are
 * indexed by the type itself and the rows by type - 1, so slot 0 of the arrays never reaches the
 * list.
 */
#include "lobby/MyProfileStatusViewController.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "items/ItemData.h"
#include "player/PlayerData.h"
#include "partners/PartnerViewModel.h"

namespace {

constexpr int kFirstAbility = 1;  // Atk
constexpr int kLastAbility = 32;  // FinalPinDamageInc

// Adds slot by slot, so buffs of the same type stack: 5 from one passive and 3 from another give
// 8.
void AddAbilities(std::array<float, 33>& into, const std::array<float, 33>& from) {
    for (std::size_t i = 0; i < into.size(); ++i) into[i] += from[i];
}

} // namespace

void MyProfileStatusScrollItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!nameText) nameText = engine::FindWidget<engine::Text>(go, "name");
    if (!valueText) valueText = engine::FindWidget<engine::Text>(go, "value");
}

void MyProfileStatusScrollItemViewController::Set(const std::string& name, const std::string& value) {
    Awake(); // a hidden row has not woken yet
    if (nameText) nameText->text = name;
    if (valueText) valueText->text = value;
}

void MyProfileStatusViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!grid) grid = engine::FindChild(go, "grid");
    if (!itemTemplate) itemTemplate = engine::FindChild(go, "itemTemplate");
    if (itemTemplate) itemTemplate->SetActive(false);
    // An empty list is what tells the next Set to create the rows.
    rows.clear();
    partnerBaseAbility.fill(0.0f);
    partnerBuffAbility.fill(0.0f);
}

float MyProfileStatusViewController::TotalOf(int abilityType) const {
    // The type indexes both partner arrays directly, so anything outside 0 to 32 returns 0 before
    // they are read.
    if (abilityType < 0 || abilityType >= 33) return 0.0f;
    const auto player = Skerry::QX_DataManager::Instance().playerData;
    const auto i = static_cast<std::size_t>(abilityType);
    return (player ? player->GetTotalAbility(abilityType) : 0.0f) + partnerBaseAbility[i] + partnerBuffAbility[i];
}

void MyProfileStatusViewController::Set() {
    // Passives and the cheer are added onto these arrays. Without the reset, a buff of 5 would
    // count as 10 at the second Set.
    partnerBaseAbility.fill(0.0f);
    partnerBuffAbility.fill(0.0f);
    // Registration is checked before the view model is fetched. Without one, both arrays stay at 0
    // and the list shows the player's own values.
    const bool hasPartners = Rivercast::GameIoc::ViewModel().IsRegistered<PartnerViewModel>();
    if (const auto partners = hasPartners ? Rivercast::GameIoc::PartnerViewModel() : nullptr) {
        for (const auto& entry : partners->GetStatus(PartnerStatusFilter::AllPartner, true)) {
            const int type = static_cast<int>(entry.Type);
            if (type >= 0 && type < 33) partnerBaseAbility[static_cast<std::size_t>(type)] = entry.Value;
        }
        if (const auto skills = partners->GetPartnerSkill())
            for (const auto& passive : skills->Passive)
                if (passive.Item) AddAbilities(partnerBuffAbility, passive.Item->Ability);
        for (const auto& cheer : partners->GetPartnerCheerData())
            if (cheer && cheer->Selected) {
                if (cheer->Item) AddAbilities(partnerBuffAbility, cheer->Item->Ability);
                // The search ends at the first selected cheer, even when that cheer has no item to
                // add.
                break;
            }
    }
    if (const auto items = Skerry::QX_DataManager::Instance().itemData) items->SetItemSetAbility();

    auto& texts = Skerry::QX_Localization::Instance();
    // Taken once before the loop, because rows grows inside it; a test of rows.empty() there would
    // stop after the first copy.
    const bool first = rows.empty();
    for (int type = kFirstAbility; type <= kLastAbility; ++type) {
        const float value = TotalOf(type);
        if (first && itemTemplate) {
            engine::GameObject* copy =
                engine::Instantiate(*itemTemplate, grid ? &grid->transform() : &transform());
            copy->SetName("ability_" + std::to_string(type));
            // An entry is stored even when the copy lacks the component, which keeps type 5 at
            // rows[4]. The check below skips such empty entries.
            rows.emplace_back(copy->GetComponent<MyProfileStatusScrollItemViewController>());
        }
        const auto row = static_cast<std::size_t>(type - kFirstAbility);
        if (row >= rows.size() || !rows[row]) continue;
        auto* item = rows[row].get();
        item->Set(texts.GetText(sys::Format("AbilityName_{0}", type), Skerry::eTextCategory::AbilityName),
                  ItemData::GetDisplayAbility(type, value));
        item->gameObject().SetActive(value > 0.0f);
    }
    if (grid) {
        auto position = grid->transform().localPosition();
        // Each Set puts the list back to height 0, wherever it was left, and keeps x and z.
        position.y = 0.0f;
        grid->transform().SetLocalPosition(position);
    }
}
