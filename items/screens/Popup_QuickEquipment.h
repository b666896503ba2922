#pragma once
// Quick equipment: for the rod, reel, lure and line, an owned item whose
// main ability beats the equipped one; one tap equips them all (one server
// call online, at once offline), then each ability shows before and after.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class GameObject;
}
class ItemInfo;

class QuickEquipmentItemListUnit : public engine::Component {
public:
    std::shared_ptr<ItemInfo> itemInfo;
    void SetActive(bool active) { gameObject().SetActive(active); }
    void SetData(const std::shared_ptr<ItemInfo>& item);
    void SetAbility();
    void OnBtnSelect();

private:
    bool _wired = false;
    void Wire();
};

class QuickEquipmentResultListUnit : public engine::Component {
public:
    void SetActive(bool active) { gameObject().SetActive(active); }
    // Shows the ability before and after, then equips the item in the model.
    void SetData(const std::shared_ptr<ItemInfo>& item);
    static std::string GetAbility(const ItemInfo& item);
};

class Popup_QuickEquipment : public Rivercast::PopupViewController {
public:
    std::array<std::shared_ptr<ItemInfo>, 4> items;
    std::array<int, 4> itemsUid{};
    std::function<void()> m_didOk; // kept, never run

    static void RegisterTemplate();
    // The main ability's value written as the rows write it: "{0:#.#}"
    // (nothing for 0) and its unit ("%", "m", "yd" or none); the imperial
    // length is whole yards.
    static std::string AbilityValueText(int itemType, int itemIndex, int reinforceCount);

    void Awake() override;
    void Open(std::shared_ptr<ItemInfo> rod, std::shared_ptr<ItemInfo> reel, std::shared_ptr<ItemInfo> lure,
              std::shared_ptr<ItemInfo> line, std::function<void()> didOk);
    void OnBtnClose();
    void OnBtnQuickEquipment();
    void SetSuccess();

private:
    engine::Ref<QuickEquipmentItemListUnit> ItemRow(int i);
    engine::Ref<QuickEquipmentResultListUnit> ResultRow(int i);
    bool _wired = false;
};
