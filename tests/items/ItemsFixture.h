#pragma once
// A fresh engine with the game's item, shop and partner view models in the
// container, the player record in the data manager, and table rows written
// by column name (every other cell 0).
#include "data/TableData.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "testing/FramePump.h"
#include "testing/TableLines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace items_test {

// One line of a table, the named cells set and every other cell "0".
template <class Row>
std::string Line(const std::map<std::string, std::string>& cells) {
    return testing::TableLine<Row>(cells);
}

// Loads the lines into the table (a header line first); every line must load.
inline void LoadTable(const char* table, const std::vector<std::string>& lines) {
    std::string text = "header";
    for (const auto& line : lines) text += "\n" + line;
    const auto report = TableData::Instance().ParseTableText(table, table, text);
    ASSERT_EQ(report.loadedRows, static_cast<int>(lines.size())) << table;
}

// An item row: index, kind and the other named cells.
inline std::string ItemRow(int index, int kind, std::map<std::string, std::string> cells = {}) {
    cells["Index"] = std::to_string(index);
    cells["ItemType"] = std::to_string(kind);
    return Line<tb_Item>(cells);
}

inline Rivercast::Service::Param::Item WireItem(int uid, int index, int kind, int count = 1, bool equipped = false,
                                                int durability = 10, int reinforce = 0) {
    Rivercast::Service::Param::Item item;
    item.idx = uid;
    item.item_idx = index;
    item.item_type = kind;
    item.count = count;
    item.is_equip = equipped;
    item.durability = durability;
    item.reinforce = reinforce;
    return item;
}

class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(text);
        });
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) {
            c.Register<InventoryViewModel>();
            c.Register<PartnerViewModel>();
            c.Register<PlayerViewModel>();
            RegisterMore(c);
        });
        Rivercast::GameIoc::InstallViewModel();
        player = std::make_shared<PlayerData>();
        Skerry::QX_DataManager::Instance().playerData = player;
        Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT = 200;
    }
    void TearDown() override { engine::Statics::ResetAll(); }

    // Further view models of the test program.
    inline static void (*RegisterMore)(engine::InstanceContainer&) = [](engine::InstanceContainer&) {};

    std::shared_ptr<InventoryViewModel> Inventory() { return Rivercast::GameIoc::InventoryViewModel(); }

    ::testing::FramePump pump; // first: a fresh engine
    std::shared_ptr<PlayerData> player;
    std::vector<std::string> warnings;
};

} // namespace items_test
