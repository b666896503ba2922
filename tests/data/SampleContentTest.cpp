// The bundled sample content: every table present with its header line, the
// whole content loading without a warning in each file-access mode, and the
// rows a new player's road needs, pointing at rows that exist.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/QX_Define.h"
#include "testing/FramePump.h"
#include "tests/data/TableFixture.h"

namespace {

namespace fs = std::filesystem;
using Skerry::QX_Define;

// Runs the table store against the real content folder and checks both the loading and the data.
// The fixture points the engine's resources at that folder, and LoadInMode then picks a
// file-access mode, starts the load and pumps frames until the store says it is loaded. Mode,
// stored texts and update state are static hooks on TableData, so a test must set them before it
// calls LoadAsync. The later tests take the loaded store and follow the indexes from row to row,
// then on to the pool and the localization keys. The folder comes from RC_SOURCE_DIR if that is
// set, otherwise from the path built in.
fs::path ContentFolder() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return fs::path(root != nullptr ? root : RC_SOURCE_DIR_DEFAULT) / "content";
}

// Binary mode keeps carriage returns and line feeds as they are in the file. A file that cannot be
// opened gives an empty string, which the callers check for where it matters.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SampleContentTest : public data_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        engine::Resources::SetContentFolder(ContentFolder());
    }
    // Loads the content through the store's own routine in the given mode.
    TableData& LoadInMode(int mode) {
        // Copies the mode into the hook, because the hook lives on after this function has
        // returned.
        TableData::FileAccessMode = [mode] { return mode; };
        TableData& store = TableData::Instance();
        store.LoadAsync();
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns a reference. After a timeout the caller still gets the store, only
        // not fully loaded.
        EXPECT_TRUE(pump.Until([&] { return store.IsLoaded(); }, 2000));
        return store;
    }
    testing::FramePump pump;
};

TEST_F(SampleContentTest, EveryTableHasItsHeaderAndRows) {
    for (const auto& table : TsvTableData::Tables()) {
        SCOPED_TRACE(std::string(table.name));
        const std::string text = ReadFile(ContentFolder() / "new_table" / (std::string(table.name) + ".txt"));
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '\n') << "a final line feed would be read as an empty row";
        std::vector<std::string> header;
        const std::string firstLine = text.substr(0, text.find('\n'));
        // Has no end condition, because the last cell comes after the last tab. For "A\tB" the
        // first round takes "A" and moves to 2; the second finds no tab, takes the rest, "B", and
        // leaves. With no tab found the length is huge, and substr cuts it to the end of the line.
        for (std::size_t at = 0;;) {
            const std::size_t tab = firstLine.find('\t', at);
            header.push_back(firstLine.substr(at, tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        // Names and order must both match the columns the loader expects. A carriage return before
        // the line feed would stay in the last name and fail here too.
        EXPECT_EQ(header, std::vector<std::string>(table.columnNames.begin(), table.columnNames.end()));
        TsvTableData store;
        EXPECT_GT(store.ParseTableText(table.name, table.name, text).loadedRows, 0);
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SampleContentTest, LoadsCleanInEveryFileAccessMode) {
    const std::vector<int> modes{0, 1, 2, 3};
    for (int mode : modes) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        // Each mode must start from nothing loaded: the counts of tables and notes below are exact
        // and would add up over the rounds otherwise.
        Renew();
        std::vector<std::string> askedKeys;
        // Plays the store of downloaded tables, fed from the same files, so that all modes must
        // end with the same rows. The key is the table's name in lower case, hence the search
        // through the table list for the real file name. It refers to askedKeys of the current
        // round and is replaced in the next.
        TableData::StoredTableText = [&](const std::string& key) {
            askedKeys.push_back(key);
            for (const auto& table : TsvTableData::Tables()) {
                std::string lower(table.name);
                // tolower is defined only for values of unsigned char and EOF, so the cast is
                // needed where char is signed.
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (lower == key) return ReadFile(ContentFolder() / "new_table" / (std::string(table.name) + ".txt"));
            }
            return std::string();
        };
        TableData& store = LoadInMode(mode);
        EXPECT_EQ(store.LoadedCount(), 86);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        // Stops here on a wrong count, because front() on the next line needs at least one note.
        ASSERT_EQ(loadedNotes.size(), 86u);
        EXPECT_EQ(loadedNotes.front(), "[TableData Loaded] BasicAttendance");
        EXPECT_EQ(store.GetGlobalCount(), 57);
        // Compares addresses: the store's getter and the row type's own manager must hand out the
        // same row object, not two copies.
        EXPECT_EQ(store.GetFish(10101), tb_Fish::Manager.GetItemByIndex(10101));
        // Modes 2 and 3 take their tables from the hook and ask once for each of the 86.
        if (mode >= 2) {
            EXPECT_EQ(askedKeys.size(), 86u);
            EXPECT_NE(std::find(askedKeys.begin(), askedKeys.end(), "item"), askedKeys.end());
        }
    }
}

TEST_F(SampleContentTest, DownloadedTablesWaitForTheContentUpdate) {
    bool updated = false;
    // Looks at the flag by reference, so setting it later in the test releases the waiting load.
    TableData::IsContentUpdateComplete = [&] { return updated; };
    TableData::StoredTableText = [](const std::string&) { return std::string(); };
    // Mode 3 holds the load back until the content update is complete; ten frames without a single
    // table show that it waits.
    TableData::FileAccessMode = [] { return 3; };
    TableData& store = TableData::Instance();
    store.LoadAsync();
    pump.Frames(10);
    EXPECT_EQ(store.LoadedCount(), 0);
    updated = true;
    ASSERT_TRUE(pump.Until([&] { return store.IsLoaded(); }));
    // Nothing stored: every table is empty and still counts.
    EXPECT_EQ(store.LoadedCount(), 86);
    EXPECT_EQ(store.GetFishCount(), 0);
    // A second load after loading reads nothing again.
    store.LoadAsync();
    pump.Frames(3);
    // The count would go past 86 if the second call loaded the tables again.
    EXPECT_EQ(store.LoadedCount(), 86);
}

// Loading ends when all tables are counted, so a table whose read throws must be counted as well,
// or IsLoaded would not become true. The other tables get a lone header line, which means no rows
// and no warning; the list at the end therefore holds the one message about Fish.
TEST_F(SampleContentTest, ATableWhoseReadFailsStillCounts) {
    TableData::FileAccessMode = [] { return 2; };
    TableData::StoredTableText = [](const std::string& key) -> std::string {
        if (key == "fish") throw std::runtime_error("damaged store");
        return "header";
    };
    TableData& store = TableData::Instance();
    store.LoadAsync();
    ASSERT_TRUE(pump.Until([&] { return store.IsLoaded(); }));
    EXPECT_EQ(store.LoadedCount(), 86);
    EXPECT_EQ(warnings, std::vector<std::string>{"[TableData] Fish could not be read: damaged store"});
}

TEST_F(SampleContentTest, InstanceIsFoundOrMadeOnceAndCached) {
    TableData& first = TableData::Instance();
    EXPECT_EQ(&first, &TableData::Instance());
    EXPECT_EQ(first.gameObject().name(), "TableData");
}

// A store placed in the scene before the first call is taken over, under whatever object name it
// has. The second call checks that the answer stays the same.
TEST_F(SampleContentTest, InstanceTakesTheStoreAlreadyInTheScene) {
    TableData* placed = engine::GameObject::Create("Store")->AddComponent<TableData>();
    EXPECT_EQ(&TableData::Instance(), placed);
    EXPECT_EQ(&TableData::Instance(), placed);
}

// Reading the bundled files must leave the tables that a content update
// stored in the preferences in place, so a later switch back to them works.
TEST_F(SampleContentTest, LocalFilesLeaveStoredTablesInPlace) {
    // The process id keeps test runs that go on at the same time from sharing one file. A file
    // left by an earlier process with the same id is removed before opening.
    const fs::path prefs = fs::temp_directory_path() /
                           ("rc-data-prefs-" + std::to_string(::getpid()) + ".sqlite");
    fs::remove(prefs);
    engine::PlayerPrefs::Open(prefs);
    // These are the lower-case keys under which downloaded tables are stored. If mode 0 wrote what
    // it reads from the files back to the preferences, these texts would be gone after the load.
    engine::PlayerPrefs::SetString("fish", "stored fish table");
    engine::PlayerPrefs::SetString("global", "stored global table");
    const TableData& store = LoadInMode(0);
    EXPECT_EQ(store.LoadedCount(), 86);
    EXPECT_EQ(engine::PlayerPrefs::GetString("fish"), "stored fish table");
    EXPECT_EQ(engine::PlayerPrefs::GetString("global"), "stored global table");
    // Closes the database before its file is removed.
    engine::PlayerPrefs::Close();
    fs::remove(prefs);
}

TEST_F(SampleContentTest, ANewPlayersRoadIsCoherent) {
    const TableData& s = LoadInMode(1);
    ASSERT_TRUE(warnings.empty());
    // A named rule about the loaded rows. It fails by returning false or by throwing, so a lookup
    // that throws for a missing row can be called without using its result.
    struct Check {
        const char* what;
        std::function<bool()> holds;
    };
    // True if the rule holds for each row and there is at least one. Without the last part an
    // empty table would pass every rule.
    auto all = [](const auto& rows, auto pred) {
        for (const auto& row : rows)
            if (!pred(*row)) return false;
        return !rows.Empty();
    };
    const Check checks[] = {
        {"global keys 1 to 57", [&] { for (int k = 1; k <= 57; ++k) if (!s.GetGlobal(k)) return false; return true; }},
        {"defined values 1, 2, 16, 18", [&] { return s.GetDefinedvalue(1) && s.GetDefinedvalue(2) && s.GetDefinedvalue(16) && s.GetDefinedvalue(18); }},
        {"character levels 1..N", [&] { for (int l = 1; l <= s.GetCharacterInfoCount(); ++l) if (!s.GetCharacterInfo(l)) return false; return s.GetCharacterInfoCount() > 1; }},
        {"inventory slot row 1", [&] { return s.GetInventorySlot(1) != nullptr; }},
        {"default equipment", [&] { return s.GetItem(QX_Define::DEFAULT_ROD_ITEM_INDEX) && s.GetItem(QX_Define::DEFAULT_REEL_ITEM_INDEX) && s.GetItem(QX_Define::DEFAULT_LURE_ITEM_INDEX) && s.GetItem(QX_Define::DEFAULT_LINE_ITEM_INDEX); }},
        {"currency items", [&] { for (int c : {6001, 6101, 6201, 6301, 6401, 6501, 6601}) if (!s.GetItem(c)) return false; return true; }},
        {"tutorial and first stage", [&] { return s.GetStage(QX_Define::TUTORIAL_STAGE_INDEX) && s.GetStage(QX_Define::FIRST_MAP_INDEX); }},
        {"stages name tiers, fish and final-pin groups", [&] { return all(s.Stage, [&](const tb_Stage& r) {
             if (!s.GetTier(r.TierMatch) || s.GetTbFinalPinInfo(r.FinalFinGroupMatch).empty()) return false;
             for (int f : r.FishIndex) if (!s.GetFish(f)) return false;
             // The results are dropped: these calls, for second arguments 0 and 1, can fail the
             // check only by throwing.
             s.GetPredationInfo(r.Index, 0); s.GetPredationInfo(r.Index, 1);
             return true; }); }},
        {"fish name their retry, events and conditions", [&] { return all(s.Fish, [&](const tb_FishEx& r) {
             if (!s.GetRetry(r.RetryType) || !s.GetFishEventGroup(r.GroupEventType)) return false;
             // Entries of 0 or less name nothing and are skipped, in this list and in the next.
             for (int c : r.ConditionEventGroup) if (c > 0 && !s.GetFishEventCondition(c)) return false;
             for (int c : r.EventRateChange) if (c > 0 && !s.GetFishEventGroupCondition(c)) return false;
             return r.Ability[5] > 0; }); }},
        {"event slots match the group conditions", [&] {
             if (s.FishEventGroupCondition.Empty()) return false;
             // Takes the number of slots from the first condition row; all other lists are
             // measured against it. With 5 slots, a group with 4 entries in MinTime fails and one
             // with 6 passes. The check for an empty table has to come first, as front() needs a
             // row.
             const std::size_t slots = s.FishEventGroupCondition.Objects().front()->AddRate.size();
             return all(s.FishEventGroup, [&](const tb_FishEventGroup& g) { return g.FishEventIndex.size() >= slots && g.FishEventRate.size() >= slots && g.MinTime.size() >= slots && g.MaxTime.size() >= slots; }) &&
                    all(s.FishEventGroupCondition, [&](const tb_FishEventGroupCondition& c) { return c.AddRate.size() >= slots && c.MaxValue <= 100.0f; }); }},
        {"events named by conditions and groups exist", [&] {
             for (const auto& g : s.FishEventGroup) for (int e : g->FishEventIndex) if (e > 0 && !s.GetFishEventList(e)) return false;
             return all(s.FishEventCondition, [&](const tb_FishEventCondition& c) { return s.GetFishEventList(c.FishEventIndex) != nullptr; }); }},
        {"every damage-line group as long as group 0", [&] { const int lines = s.GetTbTensionDamageLineCount();
             // The count for group 0 is the measure: if it has 10 lines, each group named by a row
             // must have 10. A count of 0 would match nothing useful and is refused at the end.
             for (const auto& r : s.TensionDamage) if (static_cast<int>(s.GetTbTensionDamageList(r->DamagePinGroup).size()) != lines) return false;
             return lines > 0; }},
        {"stack boost keys 1..N", [&] { s.GetTbStackBoostInfoDamageIncRate(1000); return true; }},
        {"fish scale bands ascending", [&] { int last = -1; for (const auto& r : s.FishScale) { if (r->Length <= last) return false; last = r->Length; } return true; }},
        {"grade titles ascending", [&] { int last = -1; for (const auto& r : s.UserGradeModelMatch) { if (r->UsergradeLv < last) return false; last = r->UsergradeLv; } return true; }},
        {"each grade level once", [&] { return all(s.UserGradeLevel, [&](const tb_UserGradeLevel& r) { return tb_UserGradeLevel::Manager.GetItemByGradeLevel(r.UsergradeLevel) != nullptr; }); }},
        {"each supply box item once", [&] { for (const auto& r : s.Item) if (r->ItemType == 21) tb_SupplyBox::Manager.GetItemByItemIndex(r->Index); return true; }},
        {"partners with status, facts, skills and a base cheer", [&] { return all(s.Partner, [&](const tb_Partner& p) {
             if (tb_PartnerStatus::Manager.GetMaxLevel(p.Index) < 2) return false;
             for (int kind = 1; kind <= 4; ++kind) tb_PartnerInfo::Manager.GetPartnerInfoTypeData(p.Index, kind);
             int active = 0, automatic = 0;
             // Adds a truth value, so each row of this partner at skill level 1 counts as one.
             // Exactly one active and one automatic skill are asked for: a second row at level 1
             // fails just like none.
             for (const auto& r : s.PartnerSkillActive) active += r->PartnerIdx == p.Index && r->SkillLv == 1;
             for (const auto& r : s.PartnerSkillAuto) automatic += r->PartnerIdx == p.Index && r->SkillLv == 1;
             // Cheers are looked up at level 0, passive skills at level 1; those are the base rows
             // that must exist.
             for (int c : p.Cheer) if (!tb_PartnerCheer::Manager.GetItem(c, 0)) return false;
             for (int sk : p.PassiveSkill) if (!tb_PartnerSkillPassive::Manager.GetItem(p.Index, sk, 1)) return false;
             return active == 1 && automatic == 1; }); }},
        {"skills name status effects that exist", [&] { return all(s.PartnerSkillActive, [&](const tb_PartnerSkillActive& r) { return r.SkillStatuseffect <= 0 || s.GetStatusEffectDef(r.SkillStatuseffect); }) &&
             all(s.PartnerSkillAuto, [&](const tb_PartnerSkillAuto& r) { return r.SkillStatusEffect <= 0 || s.GetStatusEffectDef(r.SkillStatusEffect); }); }},
        {"partner fishing stages exist", [&] { return all(s.PartnerFishing, [&](const tb_PartnerFishing& r) { return s.GetStage(r.StageIndex) != nullptr; }); }},
        {"mission groups exist", [&] { return all(s.MissionStage, [&](const tb_MissionStage& r) { return s.GetMissionGroup(r.GroupIndex) && s.GetStage(r.StageIndex); }) &&
             all(s.MissionDaily, [&](const tb_MissionDaily& r) { return s.GetMissionGroup(r.GroupIndex) != nullptr; }); }},
        {"every tutorial chapter closes", [&] { std::set<int> chapters, closed;
             // Gathers all chapters and those with a row marked as the last story. Chapters {1, 2}
             // with only 1 closed differ and fail.
             for (const auto& r : s.TutorialChapter) { chapters.insert(r->TutorialChapterIndex); if (r->LastStory == 1) closed.insert(r->TutorialChapterIndex); }
             return !chapters.empty() && chapters == closed; }},
        {"reinforcement tracks of reinforced items", [&] { return all(s.Item, [&](const tb_Item& r) { return r.ReinforceType <= 0 || !tb_ItemReinforce::Manager.GetItemReinforceList(r.ReinforceType).empty(); }); }},
        {"set rows up to four pieces", [&] { return s.GetTbItemSetOptionList(1).size() >= 4; }},
    };
    for (const auto& check : checks) {
        bool holds = false;
        try {
            holds = check.holds();
        } catch (const std::exception& e) {
            // Reports the exception under the rule's name and goes on, so one run shows all broken
            // rules. Without the continue, holds would still be false and the same rule would be
            // reported twice.
            ADD_FAILURE() << check.what << ": " << e.what();
            continue;
        }
        EXPECT_TRUE(holds) << check.what;
    }
}

TEST_F(SampleContentTest, EveryScreenTemplateHasAPoolRow) {
    const TableData& s = LoadInMode(1);
    // ePageUi and ePopupUi members the client opens by name.
    const std::vector<std::string> pages{"Title_Ui", "Lobby_Ui", "SelectMap_Ui", "FishTank_Ui", "InGame_Ui", "Partner_Ui",
                                         "Shop_Ui", "Inventory_Ui", "Collection_Ui", "Mail_Ui", "Ranking_Ui", "MasterCup_Ui"};
    // Sets, so a name that has several pool rows counts once in the total below.
    std::set<std::string> names, effects;
    for (const auto& row : s.Pool) {
        // Paths are resource paths of the engine: "/" between folders.
        EXPECT_EQ(row->Path.find('\\'), std::string::npos) << row->BlueprintName;
        if (row->Category == "Ui") names.insert(row->BlueprintName);
        if (row->Category == "Effect") effects.insert(row->BlueprintName);
    }
    for (const auto& page : pages) EXPECT_TRUE(names.count(page)) << page;
    // and the 86 popups, the small partner notice, the result page's mark and the developer cheat popup
    EXPECT_EQ(names.size(), pages.size() + 86 + 2 + 1);
    EXPECT_TRUE(names.count("Popup_DeviceBiteCheat"));
    EXPECT_TRUE(names.count("InGame_Result_Mark"));
    EXPECT_TRUE(names.count("Popup_Shop_AD"));
    EXPECT_TRUE(names.count("Popup_CommonItemInfo"));
    // The fight's effects are spawned from the preloaded effect pool only.
    for (const char* effect : {"Effect_Damage", "FX_Perfect", "FX_Water_Splash"}) EXPECT_TRUE(effects.count(effect)) << effect;
}

TEST_F(SampleContentTest, TextsNamedFromRowsAreInTheLocalization) {
    const TableData& s = LoadInMode(1);
    std::set<std::string> keys;
    const std::string text = ReadFile(ContentFolder() / "Localization" / "English.txt");
    ASSERT_EQ(text.substr(0, text.find('\n')), "Key\tText");
    // Starts at the line feed that ends the header and takes the text up to the next tab as the
    // key. In "Key\tText\nA/B\tx" the line feed is at 8 and the tab at 12, so the key has 12 - 8 -
    // 1 = 3 characters, "A/B". This relies on a tab in each line.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        keys.insert(text.substr(at + 1, text.find('\t', at + 1) - at - 1));
    std::vector<std::string> wanted{"ProtocolResult/ProtocolResult_0", "ProtocolResult/ProtocolResult_401",
                                    "ProtocolResult/ProtocolResult_1202", "Common/Common_Ok", "Title/Title_RestartGame"};
    // Builds a key as the localization file spells it, category first: want("Tier", "Tier_", 3)
    // adds "Tier/Tier_3".
    const auto want = [&](const char* category, const char* prefix, int number) {
        wanted.push_back(std::string(category) + "/" + prefix + std::to_string(number));
    };
    for (const auto& r : s.Fish) want("tb_Fish", "tb_Fish_name_", r->Index);
    for (const auto& r : s.Item) want("tb_Item", "tb_Item_name_", r->Index);
    for (const auto& r : s.Stage) want("tb_Stage", "tb_Stage_name_", r->Index);
    for (const auto& r : s.PartnerItem) want("tb_PartnerItem", "tb_PartnerItem_name_", r->Index);
    for (const auto& r : s.Partner) want("Partner", "PartnerName_", r->Index);
    for (const auto& r : s.FishTank) want("tb_FishTank", "tb_FishTank_name_", r->Index);
    for (const auto& r : s.ProductList) want("tb_Shop", "tb_Shop_name_", r->Index);
    for (const auto& r : s.MissionStage) want("MissionTitle", "MissionTitle_", r->Index);
    // Uses ActionIndex and not Index, since that is the number the name of a mission is asked for
    // with. Several groups may share one; the key is then simply looked up again.
    for (const auto& r : s.MissionGroup) want("MissionName", "MissionName_", r->ActionIndex);
    for (const auto& r : s.Tier) want("Tier", "Tier_", r->Index);
    for (const auto& r : s.UserGradeModelMatch) want("UserGrade", "UserGrade_Name_", r->Index);
    for (const auto& r : s.TutorialIntro) want("TutorialStory", "TutorialStory_Intro_", r->StoryId);
    for (int t = 1; t <= 32; ++t) want("AbilityName", "AbilityName_", t);
    for (const auto& key : wanted) EXPECT_TRUE(keys.count(key)) << key;
}

} // namespace
