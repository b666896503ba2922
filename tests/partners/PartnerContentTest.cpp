// The bundled partner tables hold what the partner model relies on.
#include "tests/partners/PartnerFixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace partners_test {
namespace {

// Adds nothing to the base; it gives these checks a suite name of their own while
// PartnerTest::SetUp parses the bundled files.
class PartnerContentTest : public PartnerTest {};

TEST_F(PartnerContentTest, TablesHoldWhatTheModelNeeds) {
    for (const auto& partner : tb_Partner::Objects()) {
        const int p = partner->Index;
        SCOPED_TRACE(p);
        // Counts a partner's rows at skill level 1. Comparing with exactly 1 catches a missing row
        // and a doubled one alike.
        auto levelOne = [p](const auto& rows) {
            return std::count_if(rows.begin(), rows.end(),
                                 [p](const auto& r) { return r->PartnerIdx == p && r->SkillLv == 1; });
        };
        EXPECT_EQ(levelOne(tb_PartnerSkillActive::Objects()), 1);
        EXPECT_EQ(levelOne(tb_PartnerSkillAuto::Objects()), 1);

        // Every passive has its locked row, which the fight and the unlock hint read.
        std::set<int> passives;
        for (const auto& r : tb_PartnerSkillPassive::Objects())
            if (r->PartnerIdx == p) passives.insert(r->SkillId);
        EXPECT_FALSE(passives.empty());
        // The third key is the level, and level 0 is the locked row. Collecting the ids in a set
        // first asks once per skill, however many levels it has.
        for (const int id : passives) EXPECT_TRUE(tb_PartnerSkillPassive::Manager.GetItem(p, id, 0)) << id;

        // One status row per level from 1 to the top.
        const int top = tb_PartnerStatus::Manager.GetMaxLevel(p);
        for (int level = 1; level <= top; ++level) {
            const auto n = std::count_if(tb_PartnerStatus::Objects().begin(), tb_PartnerStatus::Objects().end(),
                                         [&](const auto& r) { return r->PartnerIdx == p && r->PartnerLevel == level; });
            // A skipped level counts 0 and a doubled one 2, so both fail with the level named.
            EXPECT_EQ(n, 1) << "level " << level;
        }
    }
    std::set<int> cheers;
    for (const auto& r : tb_PartnerCheer::Objects()) cheers.insert(r->CheerId);
    // Cheers are checked by id over the whole table, not partner by partner.
    for (const int id : cheers) EXPECT_TRUE(tb_PartnerCheer::Manager.GetItem(id, 0)) << "cheer " << id;

    // Bowl ranges start at level 1 and follow each other without a gap.
    std::map<int, std::vector<std::shared_ptr<tb_PartnerFishBowl>>> bowls;
    // Rows keep their table order within a bowl, so the check below also requires them to be
    // stored in ascending order. With ranges 1-10 and 11-20, next goes 1, 11, 21.
    for (const auto& r : tb_PartnerFishBowl::Objects()) bowls[r->FishBowlId].push_back(r);
    // An empty table would otherwise pass, since the loop would have nothing to check.
    ASSERT_FALSE(bowls.empty());
    for (const auto& [id, rows] : bowls) {
        SCOPED_TRACE(id);
        int next = 1;
        for (const auto& r : rows) {
            EXPECT_EQ(r->LvMin, next);
            EXPECT_GE(r->LvMax, r->LvMin);
            EXPECT_GT(r->CondFishPoint, 0);
            next = r->LvMax + 1;
        }
    }

    const std::vector<PartnerItemType> dress{PartnerItemType::Clothes, PartnerItemType::Hair,
                                             PartnerItemType::AccArm,  PartnerItemType::AccFace,
                                             PartnerItemType::AccHead, PartnerItemType::AccUpperBody};
    for (const auto& r : tb_PartnerItem::Objects()) {
        // Only the wearable types must have a ResourceId equal to their Index; other items are
        // skipped.
        if (std::find(dress.begin(), dress.end(), r->ItemType) == dress.end()) continue;
        EXPECT_EQ(r->ResourceId, r->Index);
    }
}

} // namespace
} // namespace partners_test
