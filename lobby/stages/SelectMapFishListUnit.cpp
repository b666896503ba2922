/*
 * Fills one fish cell from a record: the Fish row supplies the marks, name, rarity and icon, while
 * the record supplies the world record and decides whether the icon is dark. Wire finds the child
 * widgets and is reached from both Awake and Init, whichever comes first. Each widget is
 * null-checked, so a cell lacking one part still fills the others.
 */
#include "lobby/stages/SelectMapFishListUnit.h"

#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"

void SelectMapFishListUnit::Init(std::shared_ptr<Rivercast::Service::Param::FishWRPInfo> record, int position) {
    Wire();
    info = std::move(record);
    count = position;
    // A null record still replaces info and count, but the widgets keep what they last showed.
    if (!info) return;
    const auto fish = TableData::Instance().GetFish(info->fish_idx);
    if (!fish) {
        // The tables and the server agree in practice; a stray record shows
        // as a nameless, never-caught fish rather than breaking the list.
        engine::Log::Warning(sys::Format("Stage fish record names fish {0}, which has no Fish row", info->fish_idx));
    }
    if (auto* boss = _bossMark.get()) boss->SetActive(fish && TableExtension::IsBoss(*fish));
    if (auto* predator = _predatorMark.get()) predator->SetActive(fish && TableExtension::IsPredator(*fish));
    if (auto* name = _name.get()) name->text = fish ? TableExtension::GetName(*fish) : "";
    const int rarity = fish ? fish->Rarity : 0;
    // Marks light from index 0: rarity 3 shows marks 0 to 2 and hides 3 and 4; a fish without a
    // row shows none.
    for (int i = 0; i < static_cast<int>(_rarity.size()); ++i)
        if (auto* marker = _rarity[i].get()) marker->SetActive(i < rarity);
    if (auto* icon = _icon.get()) {
        icon->sprite = fish ? fish->Code : "";
        // The tint follows the player's own longest catch, not the world record; 0 means never
        // caught.
        icon->color = info->player_max_length == 0 ? engine::Color::black() : engine::Color::white();
    }

    const std::string unit(engine::EnumName(QX_Util::DistanceUnit()));
    const auto& best = info->world_record;
    if (auto* flag = _flag.get()) {
        flag->gameObject().SetActive(best != nullptr);
        if (best) flag->texture = Skerry::QX_App::GetTextureIconFlag(best->lang.value_or(""));
    }
    if (auto* holder = _nickname.get()) {
        holder->gameObject().SetActive(best != nullptr);
        if (best) holder->text = best->nickname.value_or("");
    }
    // Unlike the flag and nickname, the length stays visible without a record. A converted 12.5
    // reads "12.50" with the unit name directly after it.
    if (auto* length = _length.get())
        length->text = best ? sys::Format("{0:F2}{1}", QX_Util::ConvertUnitFishSize(static_cast<float>(best->fish_length)), unit)
                            : sys::Format("- {0}", unit);
}

void SelectMapFishListUnit::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _bossMark = engine::FindChild(root, "bossMark");
    _predatorMark = engine::FindChild(root, "predatorMark");
    _name = engine::FindWidget<engine::Text>(root, "textName");
    _rarity.clear();
    for (int i = 0; i < kRarityMarks; ++i) _rarity.emplace_back(engine::FindChild(root, "rarity" + std::to_string(i)));
    _icon = engine::FindWidget<engine::Image>(root, "icon");
    _flag = engine::FindWidget<engine::RawImage>(root, "flag");
    _nickname = engine::FindWidget<engine::Text>(root, "nickname");
    _length = engine::FindWidget<engine::Text>(root, "length");
}
