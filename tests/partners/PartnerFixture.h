/*
 * SetUp lays the partner state over the request fixture: it first catches error lines, then parses
 * the tables, installs the view models, and last puts the player record and the attribution
 * recorder in place. Tests script a reply with Answer, send the request through Run and read the
 * result from the view models. The Wire functions build those replies, so a test spells out only
 * the values it cares about. GiveMaterials and GiveCoins set holdings directly, without a request.
 * Snapshot turns the model into text, so "nothing changed" becomes a single comparison.
 */
#pragma once
// The partner model against the loopback server: the request pipeline's
// fixture, the bundled partner and item tables, the player, inventory and
// partner view models in the container, the player record, and the
// attribution stand-in that records the named events.
#include "data/TableData.h"
#include "data/TsvTableData.h"
#include "engine/Log.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/PlatformServices.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "testing/TableLines.h"
#include "tests/protocol/ModelRequestFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace partners_test {

using nlohmann::json;

// The variable is read on every call, and the compiled-in path is used when it is not set.
inline std::filesystem::path ContentTables() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : RC_SOURCE_DIR_DEFAULT) / "content" / "new_table";
}

inline std::string ReadTable(const std::string& table) {
    // Binary mode keeps the bytes as stored, line ends included. A file that cannot be opened
    // gives an empty string rather than an error, which the callers catch by requiring loaded
    // rows.
    std::ifstream in(ContentTables() / (table + ".txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One line of a table, the named cells set and every other cell "0".
template <class Row>
std::string Line(const std::map<std::string, std::string>& cells) {
    return testing::TableLine<Row>(cells);
}

// Replaces a table's rows with the lines given.
inline void LoadLines(const char* table, const std::vector<std::string>& lines) {
    testing::ReplaceTableRows(table, lines);
}

inline const std::vector<std::string>& PartnerTables() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each name serves both as the table's name and as its file name without ".txt".
    static const std::vector<std::string> tables{"Item",
                                                 "Partner",
                                                 "PartnerStatus",
                                                 "PartnerItem",
                                                 "PartnerSkillPassive",
                                                 "PartnerSkillActive",
                                                 "PartnerSkillAuto",
                                                 "PartnerSkillActiveBuff",
                                                 "PartnerSkillAutoBuff",
                                                 "PartnerCheer",
                                                 "PartnerFishBowl"};
    return tables;
}

class PartnerTest : public pipeline_test::ModelRequestTest {
protected:
    void SetUp() override {
        ModelRequestTest::SetUp();
        // Only lines at Error level are kept; warnings pass unseen. The text arrives as a view, so
        // it is copied into the list. Tests use errors both to prove that nothing went wrong and
        // to read a report they expect.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        for (const auto& table : PartnerTables()) {
            const auto report = TableData::Instance().ParseTableText(table, table, ReadTable(table));
            // A table without rows stops the set-up here, with its name in the message, instead of
            // failing later in a test that looks up a row.
            ASSERT_GT(report.loadedRows, 0) << table;
        }
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) {
            c.Register<InventoryViewModel>();
            c.Register<PartnerViewModel>();
            c.Register<PlayerViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
        player = std::make_shared<PlayerData>();
        // The manager and the fixture share one record, so a test sees through player what the
        // model changes there.
        Skerry::QX_DataManager::Instance().playerData = player;
        attribution = std::make_shared<engine::HeadlessAttribution>();
        // A test can install a fresh recorder later to start again from an empty event list.
        engine::PlatformServices::SetAttribution(attribution);
    }

    std::shared_ptr<PartnerViewModel> Model() { return Rivercast::GameIoc::PartnerViewModel(); }
    std::shared_ptr<InventoryViewModel> Inventory() { return Rivercast::GameIoc::InventoryViewModel(); }
    std::shared_ptr<PlayerViewModel> Player() { return Rivercast::GameIoc::PlayerViewModel(); }

    // The holdings of the given materials, as the model sees them.
    int Held(int index) const { return Rivercast::GameIoc::InventoryViewModel()->GetItemCount(index, 9); }
    // Sets the two holdings to exactly these counts: stones are item 9001 and shells item 9002.
    // The bag is emptied first, so a second call replaces the counts instead of adding to them.
    void GiveMaterials(int stones, int shells) {
        std::vector<std::shared_ptr<Rivercast::Service::Param::Item>> items;
        auto item = [&](int uid, int index, int count) {
            auto i = std::make_shared<Rivercast::Service::Param::Item>();
            i->idx = uid;
            i->item_idx = index;
            // The same item type that Held asks for; with another one Held would not find these
            // records.
            i->item_type = 9;
            i->count = count;
            items.push_back(i);
        };
        item(901, 9001, stones);
        item(902, 9002, shells);
        Inventory()->ClearItem(); // what was held before goes
        Inventory()->UpdateItems(items, 0);
    }
    void GiveCoins(int coins) {
        Rivercast::Service::Param::Player p;
        p.coin = coins;
        p.coral = coins;
        // The update takes a whole player record, so the current level is copied in to keep it
        // from being overwritten by the default.
        p.level = player->PlayerLevel().Value();
        Player()->UpdatePlayer(p);
        Player()->SetConsumeItem(6401, coins); // friendship, the cheers' price
    }

    std::shared_ptr<PlayerData> player;
    std::shared_ptr<engine::HeadlessAttribution> attribution;
    std::vector<std::string> errors;
};

// Wire records in the answers' shape.
inline json WirePartner(int index, int level, int exp, bool selected, const std::string& name = "") {
    // The record id is derived from the partner index, so 70001 becomes 1. name_check follows from
    // whether a name was given.
    json p{{"idx", index - 70000}, {"user_idx", 9}, {"partner_idx", index}, {"name_check", !name.empty()},
           {"level", level},       {"exp", exp},    {"selected", selected}};
    // A partner without a name is sent as null, not as an empty string.
    p["name"] = name.empty() ? json(nullptr) : json(name);
    return p;
}
// uid names the single record and index the table row, so two records can share a row. The model's
// new marks go by uid.
inline json WireInven(int uid, int index, int type, int count) {
    return {{"idx", uid}, {"user_idx", 9}, {"item_idx", index}, {"item_type", type}, {"count", count}, {"deleted", false}};
}
// The skill id fills both index and skill_id. Unlocks, raises and buffs all use this one shape and
// differ only in id and level.
inline json WireSkill(int partner, int skillId, int level) {
    return {{"index", skillId}, {"user_idx", 9}, {"partner_idx", partner}, {"skill_type", 0}, {"skill_id", skillId},
            {"skill_reinforce_lv", level}};
}
inline json WireCheer(int partner, int cheerId, int level, bool selected) {
    return {{"index", cheerId},  {"user_idx", 9},   {"partner_idx", partner},
            {"cheer_id", cheerId}, {"cheer_lv", level}, {"selected_cheer", selected}};
}
// The bowl id fills both idx and fish_bowl_id. point is the raw number; the model works out the
// ratio itself.
inline json WireBowl(int bowlId, int partner, int point, bool selected) {
    return {{"idx", bowlId},       {"user_idx", 9},      {"fish_bowl_id", bowlId},
            {"partner_idx", partner}, {"cur_point", point}, {"selected", selected}};
}
inline json WireCostume(int index, int partner, bool equip) {
    return {{"index", index}, {"user_idx", 9}, {"partner_idx", partner}, {"item_idx", index}, {"item_count", 1},
            {"item_type", 0}, {"equip", equip}};
}
// Only the coins vary. Applying this record also sets level 1, 500 coral and 30 hooks, so a test
// that checks one of those has to overwrite the field.
inline json WirePlayer(int coin) {
    return {{"level", 1}, {"exp", 0}, {"coin", coin}, {"pearl", 0}, {"coral", 500}, {"hook", 30}};
}

// Everything the model shows, as text, to compare before and after a call.
inline std::string Snapshot(PartnerViewModel& m) {
    // Each group starts with its own letter and follows the model's list order, so a mere
    // reordering also shows as a difference.
    std::ostringstream out;
    for (const auto& p : m.GetPartners())
        out << "P" << p->PartnerIndex << ":" << p->Level << "/" << p->Exp << "/" << p->MaxExp << "/" << p->Selected
            << "/" << p->NickName << "/" << p->NameCheck << "/" << p->IsNew << ";";
    // 0 stands for no selected partner, so an empty model can be written out too.
    out << "sel" << (m.GetSelectedPartner() ? m.GetSelectedPartner()->PartnerIndex : 0) << ";";
    for (const auto& e : m.Inventory())
        out << "I" << e->Item->idx << ":" << e->Item->item_idx << "x" << e->Item->count << "/" << e->IsNew << ";";
    for (const auto& c : m.Costumes()) out << "C" << c->Item->Index << ":" << c->Unlocked << c->IsEquip << ";";
    for (const auto& b : m.FishBowls())
        out << "B" << b->FishBowlId << "/" << b->PartnerIndex << ":" << b->Point << "/" << b->MaxPoint << "/"
            << b->PointNormalize.Value() << "/" << b->Selected.Value() << ";";
    for (const auto& c : m.Cheers()) out << "H" << c->CheerId << ":" << c->CheerLv << "/" << c->Selected << ";";
    // A partner without a skill set is left out, so gaining or losing one changes the text.
    for (const auto& p : m.GetPartners())
        if (const auto s = m.GetSkillDesc(p->PartnerIndex)) {
            out << "S" << p->PartnerIndex << ":";
            for (const auto& ps : s->Passive) out << ps.SkillId << "@" << ps.Level << ",";
            out << "A" << s->Active.Level << "U" << s->Auto.Level << s->Auto.Unlocked;
            for (const auto& b : s->Active.Buffs) out << "ab" << b.SkillId << b.Unlocked;
            for (const auto& b : s->Auto.Buffs) out << "ub" << b.SkillId << b.Unlocked;
            out << ";";
        }
    // The reactive values come last, since they could drift from the lists they are derived from.
    out << "R" << m.SelectedPartnerExp().Value() << "/" << m.SelectedPartnerLevel().Value() << "/"
        << m.SelectedFishbowlPointNormalize().Value() << "/" << m.InventoryNewIcon().Value() << "/"
        << m.PartnerChangeNewIcon().Value();
    return out.str();
}

} // namespace partners_test
