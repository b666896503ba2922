// The key index under the rows of a table: every key found, absent keys
// not, file order kept, whatever the keys are.
#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/TableRows.h"

namespace {

struct Row {
    int Index = 0;
    int value = 0;
};

TEST(TableRowsTest, FindsEveryKeyInFileOrder) {
    // The ends of the int range, zero, negative keys and powers of two sit among the random keys,
    // because an index that hashes or masks its keys goes wrong there first.
    std::vector<int> keys{0, -1, 1, INT_MIN, INT_MAX, 16, 32, 64, 1 << 20, -(1 << 20)};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    while (keys.size() < 5000) keys.push_back(any(random));
    // These run from 1024 to 5,120,000. k = 1024 gives 1048576, which is already in as 1 << 20, so
    // TryAdd meets at least one duplicate.
    for (int k = 1; k <= 5000; ++k) keys.push_back(k * 1024); // many keys sharing low bits

    TableRows<Row> rows;
    std::vector<int> added;
    for (int key : keys) {
        const bool fresh = rows.TryAdd(std::make_shared<Row>(Row{key, 1}));
        // A plain search of the keys taken so far is the reference: TryAdd must answer true just
        // for a key that is not yet among them.
        EXPECT_EQ(fresh, std::find(added.begin(), added.end(), key) == added.end()) << key;
        if (fresh) added.push_back(key);
    }
    // Must hold before the loop, which reads Objects() by the positions in added.
    ASSERT_EQ(rows.Count(), static_cast<int>(added.size()));
    for (std::size_t i = 0; i < added.size(); ++i) {
        ASSERT_NE(rows.GetItemByIndex(added[i]), nullptr) << added[i];
        EXPECT_EQ(rows.GetItemByIndex(added[i])->Index, added[i]);
        EXPECT_EQ(rows.Objects()[i]->Index, added[i]);
    }
    EXPECT_EQ(rows.GetItemByIndex(3), nullptr);
    EXPECT_FALSE(rows.ContainsKey(1023));
}

TEST(TableRowsTest, SetReplacesInPlaceAndClearEmpties) {
    TableRows<Row> rows;
    rows.Reserve(3);
    for (int key : {5, 9, 7}) rows.Set(std::make_shared<Row>(Row{key, 1}));
    rows.Set(std::make_shared<Row>(Row{9, 2}));
    ASSERT_EQ(rows.Count(), 3);
    // Key 9 was added second, so the new row must sit at position 1.
    EXPECT_EQ(rows.Objects()[1]->value, 2);
    ASSERT_NE(rows.GetItemByIndex(9), nullptr);
    EXPECT_EQ(rows.GetItemByIndex(9)->value, 2);
    rows.Clear();
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(rows.GetItemByIndex(9), nullptr);
    // An index entry left behind by Clear would make this TryAdd refuse 9.
    ASSERT_TRUE(rows.TryAdd(std::make_shared<Row>(Row{9, 3})));
    ASSERT_EQ(rows.Count(), 1);
    ASSERT_NE(rows.GetItemByIndex(9), nullptr);
    EXPECT_EQ(rows.GetItemByIndex(9)->value, 3);
}

} // namespace
