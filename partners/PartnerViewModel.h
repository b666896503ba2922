#pragma once
// The view model of the player's partners: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// It holds everything known about the owned partners: the partners with the
// selected one, the partner bag, the costumes, the skill sets, the cheers and
// the fish bowls. The login fills it from "/partner/partnerinfoAll"; every
// later change is the success step of one of its requests (attached as the
// handle's first success callback) or an update that another feature makes
// with a server record. A failed call changes nothing. It publishes no
// message; its only signals are its five reactive values.
//
// Data the tables or the server should never send (no partner at all, a
// partner, status, item or skill row missing, a uid or buff not held) is
// reported to the engine log with its index and skipped; the queries then
// answer with nothing (null, 0, an empty list), never with a crash.
#include "data/AtlasManager.h"
#include "engine/reactive/ReactiveProperty.h"
#include "partners/model/PartnerCheerDesc.h"
#include "partners/model/PartnerDesc.h"
#include "partners/model/PartnerFishBowlDesc.h"
#include "partners/model/PartnerItemPair.h"
#include "partners/model/PartnerSkillDesc.h"
#include "partners/model/PartnerStatusInfo.h"
#include "protocol/services/PartnerServices.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Texture2D;
}

class PartnerViewModel : public std::enable_shared_from_this<PartnerViewModel> {
public:
    using Partner = Rivercast::Service::Param::Partner;
    using PartnerInven = Rivercast::Service::Param::PartnerInven;
    using Costume = Rivercast::Service::Param::Costume;
    using UserPartnerSkill = Rivercast::Service::Param::UserPartnerSkill;
    using UserPartnerCheer = Rivercast::Service::Param::UserPartnerCheer;
    using UserPartnerFishBowl = Rivercast::Service::Param::UserPartnerFishBowl;
    template <class T>
    using PtrList = std::vector<std::shared_ptr<T>>;
    using Abilities = std::array<float, 33>; // by eAbilityType, slot 0 unused
    using BuffSprite = std::pair<std::shared_ptr<const SpriteAtlas>, std::string>;

    // Inline: the features that only hold the model need not link it.
    PartnerViewModel() {
        using T = PartnerItemType;
        _partnerItemFilters[PartnerInventoryCategory::Clothes] = {T::Clothes,      T::AccHead, T::AccFace,
                                                                  T::AccUpperBody, T::AccArm,  T::Hair};
        _partnerItemFilters[PartnerInventoryCategory::Gift] = {T::Gift};
        _partnerItemFilters[PartnerInventoryCategory::Etc] = {T::PartnerUnlock, T::BuffUnlock, T::SkillUnlock,
                                                              T::Coupling};
        _partnerDressTypes = {T::Clothes, T::Hair, T::AccArm, T::AccFace, T::AccHead, T::AccUpperBody};
    }

    // ---- reactive values (read-only views; a subscriber gets the value at once)
    engine::ReadOnlyReactiveProperty<float> SelectedPartnerExp() const { return _selectedPartnerExp.AsReadOnly(); }
    engine::ReadOnlyReactiveProperty<int> SelectedPartnerLevel() const { return _selectedPartnerLevel.AsReadOnly(); }
    engine::ReadOnlyReactiveProperty<float> SelectedFishbowlPointNormalize() const {
        return _selectedFishbowlPointNormalize.AsReadOnly();
    }
    engine::ReadOnlyReactiveProperty<bool> InventoryNewIcon() const { return _partnerInventoryNewIcon.AsReadOnly(); }
    engine::ReadOnlyReactiveProperty<bool> PartnerChangeNewIcon() const { return _partnerChangeNewIcon.AsReadOnly(); }

    // ---- partners and selection
    // The login load: partners, bag, skills, costumes, bowls, cheers.
    Rivercast::Service::ReadPartnerInfoAllService::Handle RequestPartnerRoom();
    void UpdatePartnerList(const PtrList<Partner>& partners);
    // Replaces that owned partner's record (its new mark goes), then selects.
    void UpdatePartnerInfo(const Partner& partner);
    void ReplacePartner(const Partner& newPartner, bool isNew);
    // The first record flagged selected, else the first record; then the
    // experience percentage and the level follow it, in that order.
    void SetSelectedPartner();
    // Null until a partner is loaded.
    std::shared_ptr<PartnerDesc> GetSelectedPartner() const { return _selectedPartner; }
    // By ascending partner index.
    PtrList<PartnerDesc> GetPartners() const;
    // 0 when that partner (by default the selected one) is not owned.
    int GetPartnerLevel(std::optional<int> partnerIndex = std::nullopt) const;
    bool IshavePartnerCheck(int partnerIndex) const;
    std::string GetPartnerName() const;
    std::string GetPartnerName(int partnerIndex) const;
    void SetPartnerName(const std::string& nickName);
    std::string GetRoomTitle() const;
    Rivercast::Service::PartnerNameChangeService::Handle RequestChangeName(const std::string& nickname, int partnerIdx);
    Rivercast::Service::ChangePartnerService::Handle RequestPartnerChange(int partnerIndex);
    // The selected partner's skill set; null when it has none.
    std::shared_ptr<PartnerSkillDesc> GetPartnerSkill() const;

    // ---- bag and costumes
    void UpdateItems(const PtrList<PartnerInven>& invens);
    void AddItems(const PtrList<PartnerInven>& partnerItems, bool isNew);
    // A stacking row (ItemStack 2 or more) already in the bag adds its count
    // to the row's first entry and marks that entry new; else a new entry.
    void AddItem(const PartnerInven& partnerItem, bool isNew);
    void RemoveItem(int itemUId);
    void RemoveItem(const std::shared_ptr<PartnerItemPair>& itemPair, int amountOnlyStack);
    void RemoveStackItem(int itemIndex, int amount);
    PtrList<PartnerItemSlotDesc> GetPartnerItems(PartnerInventoryCategory category) const;
    PtrList<PartnerItemPair> GetPartnerItems(int itemIndex) const;
    const PtrList<PartnerItemPair>& Inventory() const { return _inventorys; }
    bool IsUnlockedPartnerItem(int index) const;
    void UpdateCostume(const PtrList<Costume>& costumes);
    void ReplaceCostumes(const PtrList<Costume>& costumes);
    PtrList<PartnerCostumeDesc> GetCostumes(std::span<const PartnerItemType> types, bool includeLock) const;
    PtrList<PartnerCostumeDesc> GetEquipCostumes() const;
    int GetEquipCostumeIndex(PartnerItemType type, std::optional<int> partnerIndex = std::nullopt) const;
    std::vector<int> GetEquipsCostumeIndex(std::span<const PartnerItemType> excludeTypes,
                                           std::optional<int> partnerIndex = std::nullopt) const;
    const std::vector<PartnerItemType>& PartnerDressTypes() const { return _partnerDressTypes; }
    const std::vector<PartnerItemType>& CategoryTypes(PartnerInventoryCategory category) const;
    Rivercast::Service::RegisterCostumeService::Handle RequestUnlockCostume(int itemUId);
    Rivercast::Service::ChangeCostumeService::Handle RequestChnageCostume(int itemIndex, PartnerItemType itemType);
    Rivercast::Service::SellPartnerItemService::Handle RequestSellPartnerItem(int itemUId);
    Rivercast::Service::AddPartnerService::Handle RequestUnlockPartner(int itemUId, int itemIndex, int partnerIndex);
    Rivercast::Service::PartnerLevelUpService::Handle RequestGiveToGift(const PtrList<PartnerItemSlotDesc>& gifts);

    // ---- abilities and profiles
    std::vector<PartnerStatusInfo> GetStatus(PartnerStatusFilter filter, bool all) const;
    Abilities GetPartnerStatus(const PtrList<PartnerDesc>& partners) const;
    Abilities GetPartnerDressesStatus(const PtrList<PartnerDesc>& partners) const;
    static void SumAbilities(std::span<float> result, std::span<const float> status);
    std::vector<PartnerProfileDesc> GetPartnerProfile() const;

    // ---- skills and cheers
    void UpdateSkill(const PtrList<UserPartnerSkill>& skills);
    std::vector<PartnerPassiveSkillDesc> MakePassiveSkills(int partnerIndex, const PtrList<UserPartnerSkill>& skills) const;
    PartnerCommonSkillDesc MakeActiveSkill(int partnerIndex, const PtrList<UserPartnerSkill>& skills) const;
    PartnerCommonSkillDesc MakeAutoSkill(int partnerIndex, const PtrList<UserPartnerSkill>& skills) const;
    // The first n slots, n the count of slots whose type is above 0.
    static std::vector<PartnerMaterialDesc> GetMaterials(std::span<const int> types, std::span<const int> indices,
                                                         std::span<const int> counts);
    int GetCurrentNumnberOfMaterials(int itemIndex, int itemType) const;
    Rivercast::Service::ReleasePassiveSkillService::Handle RequestPassiveSkillEnhance(int skillIndex);
    Rivercast::Service::ReleaseActiveSkillService::Handle RequestActiveSkillEnhance(int skillIndex);
    Rivercast::Service::ReleaseAutoSkillService::Handle RequestAutoSkillEnhance(int skillIndex);
    Rivercast::Service::ReleaseActiveSkillBuffService::Handle RequestActiveSkillBuffEnhance(int skillId, int buffId);
    Rivercast::Service::ReleaseAutoSkillBuffService::Handle RequestAutoSkillBuffEnhance(int skillId, int buffId);
    void UpdateCheer(const PtrList<UserPartnerCheer>& cheers);
    // Renews the cheers of one partner (and any other the records name) from
    // `cheers`, keeping every other cheer as it is: a new partner's answer
    // holds its own records only.
    void UpdateCheerOf(int partnerIndex, const PtrList<UserPartnerCheer>& cheers);
    Rivercast::Service::CheerUpService::Handle RequestCheerEnhance(const std::shared_ptr<PartnerCheerDesc>& cheerDesc);
    Rivercast::Service::CheerUseService::Handle RequestChangeCheer(int cheerId);
    PtrList<PartnerCheerDesc> GetPartnerCheerData() const;
    std::shared_ptr<const engine::Texture2D> GetPartnerCheerTexture(int cheerId, int level) const;
    std::vector<BuffSprite> GetBuffSpriteIdList() const;

    // ---- fish bowls
    void AddFishbowles(const PtrList<UserPartnerFishBowl>& fishBowls);
    void RefreshFishbowlPointNormalize();
    void CheckLevelUpFishbowles();
    void ReplaceFishbowl(const UserPartnerFishBowl& fishBowl);
    PtrList<PartnerFishBowlDesc> GetFishBowls() const;
    std::shared_ptr<PartnerFishBowlDesc> GetFishBowlById(int fishBowlId) const;
    std::shared_ptr<PartnerFishBowlDesc> GetFishBowlByPartnerIndex(std::optional<int> partnerIndex = std::nullopt) const;
    std::string GetFishBowlName() const;
    bool IsReceiveFishBowlGift() const { return _selectedFishbowlPointNormalize.Value() >= 1.0f; }
    Rivercast::Service::PartenrFishBowlChangeService::Handle RequestChangeFishBowl(int fishBowlId);
    Rivercast::Service::PartnerFishBowlRewardService::Handle RequestFishBowlGift(int fishBowlId);

    // ---- new marks and upgrade hints
    void CheckNewItemInBag();
    bool IsNewItemInBag(PartnerInventoryCategory category) const;
    void SetPartenrInvenDisableNewIcon(PartnerInventoryCategory category);
    void CheckNewPartner();
    bool CheckNextNewPartner(int partnerIndex) const;
    void SetPartnerDisableNewIcon(int partnerIndex);
    bool CheckCheerNotifications(const PartnerCheerDesc& cheer) const;
    bool IsItCheerUpgradeable() const;
    bool IsPassiveSkillNotifications(int partnerLevel, const PartnerPassiveSkillDesc& passiveSkill) const;
    bool IsActiveSkillNotifications() const;
    bool IsAutoSkillNotifications() const;
    bool IsActiveSkillBuffNotifications(int partnerIndex, const PartnerSkillBuffDesc& buffDesc) const;
    bool IsAutoSkillBuffNotifications(int partnerIndex, const PartnerSkillBuffDesc& buffDesc) const;
    bool IsItAllSkillUpUpgradeable() const;
    bool CheckPartnerAllNewMark();

    // ---- read access for screens and checks
    const PtrList<PartnerCostumeDesc>& Costumes() const { return _costumes; }
    const PtrList<PartnerFishBowlDesc>& FishBowls() const { return _fishBowls; }
    const PtrList<PartnerCheerDesc>& Cheers() const { return _cheers; }
    std::shared_ptr<PartnerSkillDesc> GetSkillDesc(int partnerIndex) const;

private:
    std::shared_ptr<PartnerDesc> MakePartnerDesc(const Partner& partner, bool isNew) const;
    std::shared_ptr<PartnerDesc> FindPartner(int partnerIndex) const;
    std::shared_ptr<PartnerItemPair> FindByUId(int itemUId) const;
    std::shared_ptr<PartnerCheerDesc> MakeCheer(int cheerId, const UserPartnerCheer* record) const;
    std::shared_ptr<PartnerFishBowlDesc> MakeFishBowl(int fishBowlId, int partnerIndex, int point, bool selected,
                                                      int playerLevel) const;
    bool MaterialsSuffice(const std::vector<PartnerMaterialDesc>& materials) const;
    void ConsumeMaterials(const std::vector<PartnerMaterialDesc>& materials) const;
    void ApplyCommonSkill(PartnerCommonSkillDesc& skill, bool active, int partnerIndex, int level) const;
    int SelectedIndex() const { return _selectedPartner ? _selectedPartner->PartnerIndex : 0; }
    // Keeps the model alive while an answer of its is on the way.
    std::shared_ptr<PartnerViewModel> Keep() { return weak_from_this().lock(); }

    std::shared_ptr<PartnerDesc> _selectedPartner;
    PtrList<PartnerDesc> _partners;
    PtrList<PartnerItemPair> _inventorys;
    PtrList<PartnerCostumeDesc> _costumes;
    std::map<int, std::shared_ptr<PartnerSkillDesc>> _skillDescs;
    PtrList<PartnerFishBowlDesc> _fishBowls;
    PtrList<PartnerCheerDesc> _cheers;
    engine::ReactiveProperty<float> _selectedPartnerExp{0.0f};
    engine::ReactiveProperty<int> _selectedPartnerLevel{1};
    engine::ReactiveProperty<float> _selectedFishbowlPointNormalize{0.0f};
    engine::ReactiveProperty<bool> _partnerInventoryNewIcon{false};
    engine::ReactiveProperty<bool> _partnerChangeNewIcon{false};
    std::map<PartnerInventoryCategory, std::vector<PartnerItemType>> _partnerItemFilters;
    std::vector<PartnerItemType> _partnerDressTypes;
};
