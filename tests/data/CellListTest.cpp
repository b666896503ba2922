// The value of a list cell: short lists inside, long ones on the heap, with
// the same reading, copying and moving either way.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/CellList.h"
#include "data/tables/TableCell.h"

namespace {

// Grows the list one push_back at a time, so a count above kInline crosses from the inside storage
// to the heap with elements already in place.
template <class T>
CellList<T> Filled(std::size_t count, T (*make)(std::size_t)) {
    CellList<T> list;
    for (std::size_t i = 0; i < count; ++i) list.push_back(make(i));
    return list;
}

int Int(std::size_t i) { return static_cast<int>(i * 7); }
// The length makes each string own heap memory of its own, and the number at the end tells the
// elements apart, so a shared or misplaced one shows.
std::string Text(std::size_t i) { return "a text long enough to live on the heap " + std::to_string(i); }

TEST(CellListTest, ShortListsStayInsideLongOnesMoveOut) {
    constexpr std::size_t inside = CellList<int>::kInline;
    // Covers empty, one, exactly full, one too many and several times the inside size. The step
    // from inside to inside + 1 is where the storage changes.
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, inside, inside + 1, 5 * inside}) {
        SCOPED_TRACE(count);
        CellList<int> list = Filled<int>(count, &Int);
        ASSERT_EQ(list.size(), count);
        // Compares two truths: the capacity equals kInline exactly when the count fits, so a list
        // of inside + 1 must report another capacity.
        EXPECT_EQ(list.capacity() == inside, count <= inside);
        std::vector<int> expected;
        for (std::size_t i = 0; i < count; ++i) expected.push_back(Int(i));
        EXPECT_EQ(list, expected);
        EXPECT_EQ(std::vector<int>(list), expected);

        CellList<int> copy = list;
        EXPECT_EQ(copy, list);
        CellList<int> moved = std::move(copy);
        EXPECT_EQ(moved, list);
        EXPECT_TRUE(copy.empty()); // NOLINT: a moved-from list is empty and usable
        // A moved-from list must have let go of its old buffer, or this push would write into
        // memory that now belongs to moved.
        copy.push_back(1);
        EXPECT_EQ(copy, (std::vector<int>{1}));

        // Starts with nine elements so that the assignment has old content to replace, with fewer
        // elements or with more.
        CellList<int> assigned{9, 9, 9, 9, 9, 9, 9, 9, 9};
        assigned = list;
        EXPECT_EQ(assigned, list);
        assigned = std::move(moved);
        EXPECT_EQ(assigned, list);
        EXPECT_TRUE(moved.empty()); // NOLINT
    }
}

TEST(CellListTest, TextsAreOwnedWhereverTheyLive) {
    for (std::size_t count : {std::size_t{1}, CellList<std::string>::kInline, std::size_t{9}}) {
        SCOPED_TRACE(count);
        CellList<std::string> list = Filled<std::string>(count, &Text);
        CellList<std::string> copy = list;
        CellList<std::string> moved = std::move(list);
        ASSERT_EQ(moved.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(moved[i], Text(i));
            EXPECT_EQ(copy.at(i), Text(i));
        }
        EXPECT_THROW(copy.at(count), std::out_of_range);
        // Shrinks to one element first, so the assignment that follows has to grow a cut-down list
        // back to count texts.
        copy.resize(1);
        EXPECT_EQ(copy, (std::vector<std::string>{Text(0)}));
        copy = moved;
        EXPECT_EQ(copy.back(), Text(count - 1));
    }
}

TEST(CellListTest, ReadsAsACellOfTheTable) {
    // Starts with 5 and 6, which must be gone after the parse: a cell replaces the content and
    // isn't appended to it.
    CellList<int> ints{5, 6};
    ASSERT_TRUE(TableCell::Parse("1|2|3|4|5|6|7|8|9|10", ints));
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Blanks and carriage returns around a number are dropped, so this gives 4 and 6.
    ASSERT_TRUE(TableCell::Parse(" 4 |\r6\r", ints));
    EXPECT_EQ(ints, (std::vector<int>{4, 6}));
    // An empty part is no number, so the whole cell fails. In a list of texts the same gap is a
    // valid empty string, as "a||b" shows below.
    EXPECT_FALSE(TableCell::Parse("1||2", ints));
    CellList<std::string> texts;
    ASSERT_TRUE(TableCell::Parse("a||b", texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "", "b"}));
    int sum = 0;
    for (int v : CellList<int>{1, 2, 3}) sum += v;
    EXPECT_EQ(sum, 6);
}

} // namespace
