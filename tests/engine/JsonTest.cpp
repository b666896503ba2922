/*
 * Pins down how records become JSON text and come back, and how raw text is parsed into a
 * document. The records below are declared once as structs and once through the field macros, and
 * the tests then go through ToJson and FromJson. Writing is compared as exact text, so field order
 * and number format are part of what is checked. Reading is checked for which keys touch a record,
 * and for a refused text leaving it as it was. The JsonParse tests work one level lower on Parse
 * and Dump, and the random input test runs damaged texts through both levels.
 */
#include "engine/Json.h"
#include "testing/InputMutator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace jsontest {

enum class eKind { None = 0, Rod = 1, Reel = 2 };

struct Item {
    int index = 0;
    std::optional<std::string> name;
};
// The macro sees only the names given to it, so a field added to the struct but not here is
// neither written nor read. The order of the names is the order in the text.
RC_JSON_FIELDS(Item, index, name);

struct Base {
    int code = 0;
    std::optional<std::string> message;
};
RC_JSON_FIELDS(Base, code, message);

// Gathers the field kinds in one record. The optional and pointer fields can be null in the text;
// the others have no such state and keep their value when null is read.
struct Answer : Base {
    bool bInit = false;
    std::int64_t big = 0;
    std::uint32_t checksum = 0;
    float rate = 0;
    double exact = 0;
    eKind kind = eKind::None;
    std::string plain;
    Item item;
    std::shared_ptr<Item> maybe;
    std::vector<Item> items;
    std::optional<std::vector<int>> maybeList;
    std::vector<std::shared_ptr<Item>> sparse;
    std::map<std::string, std::uint32_t> sums;
};
// Naming the base puts its code and message ahead of the record's own fields.
RC_JSON_FIELDS_DERIVED(Answer, Base, bInit, big, checksum, rate, exact, kind, plain, item, maybe, items, maybeList,
                       sparse, sums);

struct Empty {};
RC_JSON_FIELDS(Empty);

// A list of bools has its own record because std::vector<bool> hands out proxies instead of
// references to its elements, which generic list code can stumble over.
struct Flags {
    std::vector<bool> on;
    std::vector<std::string> names;
};
RC_JSON_FIELDS(Flags, on, names);

} // namespace jsontest

namespace {

using namespace jsontest;
using engine::json::FromJson;
using engine::json::ToJson;

TEST(JsonWrite, FieldsInDeclarationOrderCompactWithNullForUnset) {
    Answer a;
    EXPECT_EQ(ToJson(a), R"({"code":0,"message":null,"bInit":false,"big":0,"checksum":0,"rate":0.0,"exact":0.0,)"
                         R"("kind":0,"plain":"","item":{"index":0,"name":null},"maybe":null,"items":[],)"
                         R"("maybeList":null,"sparse":[],"sums":{}})");
    EXPECT_EQ(ToJson(Empty{}), "{}");
}

TEST(JsonWrite, SetValues) {
    Answer a;
    a.code = 1000;
    a.message = "물고기 \"ok\"";
    // One beyond 2 to the power of 53 in size, which a double cannot hold; passing through one
    // would change the last digit.
    a.big = -9007199254740993LL;
    a.checksum = 4294967295u;
    // Must be written as 0.1, not as the longer digits the float shows when widened to a double.
    a.rate = 0.1f;
    a.kind = eKind::Reel;
    a.maybe = std::make_shared<Item>(Item{7, "lure"});
    a.items = {{1, std::nullopt}, {2, "b"}};
    // A list that is set but empty is written as [], which keeps it apart from an unset one,
    // written as null.
    a.maybeList = std::vector<int>{};
    a.sparse = {nullptr, std::make_shared<Item>()};
    // Given as b, a but written as a, b, since std::map keeps its keys sorted.
    a.sums = {{"b", 2}, {"a", 1}};
    const std::string text = ToJson(a);
    EXPECT_EQ(text, R"({"code":1000,"message":"물고기 \"ok\"","bInit":false,"big":-9007199254740993,)"
                    R"("checksum":4294967295,"rate":0.1,"exact":0.0,"kind":2,"plain":"",)"
                    R"("item":{"index":0,"name":null},"maybe":{"index":7,"name":"lure"},)"
                    R"("items":[{"index":1,"name":null},{"index":2,"name":"b"}],"maybeList":[],)"
                    R"("sparse":[null,{"index":0,"name":null}],"sums":{"a":1,"b":2}})");

    // The records have no comparison of their own, so the copy is written again and the two texts
    // are compared.
    Answer back;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(ToJson(back), text);
}

TEST(JsonWrite, ListsOfBoolsAndTextsRoundTrip) {
    const Flags flags{{true, false, true}, {"a", ""}};
    EXPECT_EQ(ToJson(flags), R"({"on":[true,false,true],"names":["a",""]})");
    Flags back;
    ASSERT_TRUE(FromJson(ToJson(flags), back));
    EXPECT_EQ(back.on, flags.on);
    EXPECT_EQ(back.names, flags.names);
}

TEST(JsonWrite, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // The literal is split because the b would otherwise be read as a further hex digit. The byte
    // ff occurs nowhere in UTF-8 and is written as the three bytes of U+FFFD.
    Item item{1, std::string("a\xff" "b")};
    EXPECT_EQ(ToJson(item), "{\"index\":1,\"name\":\"a\xef\xbf\xbd" "b\"}");
}

TEST(JsonRead, FillsPresentKeysLeavesOthersIgnoresUnknownAndNull) {
    Answer a;
    // Values are set beforehand so that a key that was skipped can be told from one that was
    // overwritten.
    a.plain = "kept";
    a.bInit = true;
    a.message = "old";
    a.maybe = std::make_shared<Item>();
    ASSERT_TRUE(FromJson(R"({"code":1215,"unknown":{"deep":[1,2]},"bInit":null,"plain":null,)"
                         R"("message":null,"maybe":null,"item":{"name":"x"},"kind":3.0})",
                         a));
    EXPECT_EQ(a.code, 1215);
    EXPECT_TRUE(a.bInit) << "null leaves a plain field alone";
    EXPECT_EQ(a.plain, "kept");
    EXPECT_EQ(a.message, std::nullopt) << "null empties a nullable field";
    EXPECT_EQ(a.maybe, nullptr);
    EXPECT_EQ(a.item.name, "x");
    EXPECT_EQ(a.item.index, 0);
    // A number with a zero fraction passes as a whole one, and the enum takes 3 although it has no
    // such enumerator, so code that switches on a kind must expect unknown values.
    EXPECT_EQ(a.kind, static_cast<eKind>(3));
}

TEST(JsonRead, AnAnswerWithoutCodeHasCodeZero) {
    Answer a;
    ASSERT_TRUE(FromJson(R"({"message":"no code"})", a));
    // The field's own default remains, so a missing code cannot be told from a code of 0.
    EXPECT_EQ(a.code, 0);
}

TEST(JsonRead, ListsAreReplacedNotAppended) {
    Answer a;
    a.items = {{9, std::nullopt}};
    // The old entry with index 9 is gone: two elements, not three. A null element becomes a
    // default Item in a list of records, but a null pointer in a list of pointers.
    ASSERT_TRUE(FromJson(R"({"items":[{"index":1},null],"sparse":[null,{"index":4}]})", a));
    ASSERT_EQ(a.items.size(), 2u);
    EXPECT_EQ(a.items[0].index, 1);
    EXPECT_EQ(a.items[1].index, 0);
    ASSERT_EQ(a.sparse.size(), 2u);
    EXPECT_EQ(a.sparse[0], nullptr);
    EXPECT_EQ(a.sparse[1]->index, 4);
}

struct BadCase {
    const char* text;
    const char* errorPart; // the message names the place of the fault
};

TEST(JsonRead, WrongKindsFailWithTheFieldNamedAndLeaveTheTargetAlone) {
    // The whole numbers are one step past the limits of a 32-bit int, 2147483647 and -2147483648.
    // Faults inside lists and maps are located by index and key, as in items[1].index and sums.a.
    const BadCase cases[] = {
        {R"({"code":"1000"})", "at code: expected an integer, got string"},
        {R"({"code":1.5})", "at code: number 1.5 is not a whole number"},
        {R"({"code":2147483648})", "at code: number 2147483648 is out of range"},
        {R"({"code":-2147483649})", "out of range"},
        {R"({"checksum":-1})", "at checksum"},
        {R"({"bInit":1})", "at bInit: expected a boolean"},
        {R"({"rate":"fast"})", "at rate: expected a number"},
        {R"({"plain":5})", "at plain: expected a text"},
        {R"({"message":[]})", "at message: expected a text"},
        {R"({"item":[]})", "at item: expected an object"},
        {R"({"items":{}})", "at items: expected a list"},
        {R"({"items":[{"index":1},{"index":"two"}]})", "at items[1].index"},
        {R"({"sums":{"a":"x"}})", "at sums.a"},
        {R"([1,2])", "at the top level: expected an object"},
        {R"({"code":)", "not valid JSON"},
        {"", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Answer a;
        a.code = 77;
        a.plain = "before";
        const auto result = FromJson(c.text, a);
        EXPECT_FALSE(result) << c.text;
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << c.text << " -> " << result.error;
        EXPECT_EQ(a.code, 77) << c.text;
        EXPECT_EQ(a.plain, "before") << c.text;
    }
}

TEST(JsonRead, NumbersAtTheEdgesOfTheirRange) {
    Answer a;
    ASSERT_TRUE(FromJson(R"({"code":-2147483648,"checksum":4294967295,"big":9223372036854775807,"rate":1e3})", a));
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    EXPECT_EQ(a.code, -2147483647 - 1);
    EXPECT_EQ(a.checksum, 4294967295u);
    EXPECT_EQ(a.big, INT64_MAX);
    EXPECT_EQ(a.rate, 1000.0f);
}

// Reading keeps the text's member order, also for objects far larger than
// the ordered object's own search handles well.
TEST(JsonParse, MembersKeepTheTextsOrderAndARepeatedKeyItsFirstPlace) {
    // In the small case b comes first with 1 and again with true: the later value wins but stays
    // in the first place, ahead of a.
    const struct Case {
        const char* name;
        std::string text;
        std::string dumped;
    } cases[] = {
        {"small", R"({"b":1,"a":{"z":[1,2,{"y":null}],"c":"x"},"b":true})", R"({"b":true,"a":{"z":[1,2,{"y":null}],"c":"x"}})"},
        {"repeated key of a large object", [] {
             // The members run from m40 down to m1, then m7 comes again. The expected text has
             // "last" between m8 and m6 and nothing added at the end.
             std::string t = "{";
             for (int i = 40; i > 0; --i) t += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
             return t + R"("m7":"last"})";
         }(),
         [] {
             std::string t = "{";
             for (int i = 40; i > 0; --i)
                 t += "\"m" + std::to_string(i) + "\":" + (i == 7 ? std::string("\"last\"") : std::to_string(i)) + ",";
             // The loop leaves a comma at the end, which is overwritten by the closing brace.
             t.back() = '}';
             return t;
         }()},
        {"top-level scalar", "  12.5 ", "12.5"},
        {"empty containers", R"({"a":{},"b":[]})", R"({"a":{},"b":[]})"},
    };
    for (const auto& c : cases) {
        engine::json::Json json;
        std::string error;
        ASSERT_TRUE(engine::json::Parse(c.text, json, error)) << c.name << ": " << error;
        EXPECT_EQ(engine::json::Dump(json), c.dumped) << c.name;
    }

    // 50,000 members in an order no sorting gives.
    std::string text = "{";
    // 7919 shares no factor with 50000, so each number below 50000 turns up once and no key
    // repeats. The product stays below 400 million and fits an int. The keys start k0, k7919,
    // k15838.
    for (int i = 0; i < 50000; ++i) text += "\"k" + std::to_string((i * 7919) % 50000) + "\":" + std::to_string(i) + ",";
    text.back() = '}';
    engine::json::Json big;
    std::string error;
    ASSERT_TRUE(engine::json::Parse(text, big, error)) << error;
    ASSERT_EQ(big.size(), 50000u);
    EXPECT_EQ(big.begin().key(), "k0");
    EXPECT_EQ(std::next(big.begin()).key(), "k7919");
    EXPECT_EQ(big["k7919"], 1);
    EXPECT_EQ(engine::json::Dump(big), text);
}

TEST(JsonParse, TextThatIsNotJsonIsRefusedWithTheReason) {
    for (const std::string text : {"", "{", R"({"a":1,})", R"({"a":1} x)", "[1,2", R"({"a" 1})", "nul"}) {
        // Starts from a recognisable value, so that a refused text that still changed the document
        // would show.
        engine::json::Json json = 5;
        std::string error;
        EXPECT_FALSE(engine::json::Parse(text, json, error)) << text;
        EXPECT_NE(error.find("parse error"), std::string::npos) << text << ": " << error;
        EXPECT_EQ(json, 5) << text; // left as it was
    }
}

TEST(JsonWrite, AMapWithManyKeysRoundTrips) {
    Answer a;
    // 3000 keys reach the map in both directions, far more than the small records above.
    for (int i = 0; i < 3000; ++i) a.sums["s" + std::to_string(i)] = static_cast<std::uint32_t>(i);
    Answer b;
    ASSERT_TRUE(FromJson(ToJson(a), b));
    EXPECT_EQ(b.sums, a.sums);
}

// Random and damaged answer texts: each parses or is refused with the
// reason, a parsed one writes back as text that parses to the same document,
// and reading it into a record succeeds or fails naming where.
TEST(JsonRandomInput, AnyTextParsesOrIsRefusedWithTheReason) {
    // Two seeds are records with correct kinds, one of them with unknown keys and escapes. The
    // third is a list, which parses but cannot be read into a record.
    const std::vector<std::string> seeds = {
        R"({"code":1000,"message":"물고기 \"ok\"","bInit":false,"big":-9007199254740993,)"
        R"("checksum":4294967295,"rate":0.1,"exact":0.0,"kind":2,"plain":"",)"
        R"("item":{"index":0,"name":null},"maybe":{"index":7,"name":"lure"},)"
        R"("items":[{"index":1,"name":null},{"index":2,"name":"b"}],"maybeList":[],)"
        R"("sparse":[null,{"index":0,"name":null}],"sums":{"a":1,"b":2}})",
        R"({"code":1215,"unknown":{"deep":[1,2]},"bInit":null,"plain":"\u00e9\ud83d\ude00",)"
        R"("message":null,"maybe":null,"item":{"name":"x"},"kind":3.0,"maybeList":[1,-2,3e2]})",
        R"([{"on":[true,false,true],"names":["a",""]}, 12.5, -0, 1E+400, "tab\tnew\nline"])",
    };
    std::size_t parsed = 0, records = 0;
    testing::ForEachMutatedInput(seeds, 3000, [&](std::string_view text, std::size_t number) {
        engine::json::Json json = 5;
        std::string error;
        if (!engine::json::Parse(text, json, error)) {
            EXPECT_FALSE(error.empty()) << "input " << number;
            EXPECT_EQ(json, 5) << "input " << number;
            return;
        }
        ++parsed;
        engine::json::Json again;
        // An ASSERT in a lambda leaves the lambda alone, so the remaining inputs are still tried.
        // The number in the message identifies the failing one.
        ASSERT_TRUE(engine::json::Parse(engine::json::Dump(json), again, error)) << "input " << number << ": " << error;
        EXPECT_EQ(engine::json::Dump(again), engine::json::Dump(json)) << "input " << number;
        Answer answer;
        answer.plain = "before";
        // The text has parsed by now, so a refusal here must come from a field of the wrong kind
        // or range, and its message has to name the place.
        const auto read = FromJson(text, answer);
        if (read) {
            ++records;
        } else {
            EXPECT_NE(read.error.find("at "), std::string::npos) << "input " << number << ": " << read.error;
            EXPECT_EQ(answer.plain, "before") << "input " << number;
        }
    }, "\"\\{}[]");
    // Guards against a run that proves nothing: if nearly all inputs were refused at the start,
    // the checks on parsed texts would hardly be reached.
    EXPECT_GT(parsed, 100u);
    EXPECT_GT(records, 20u);
}

} // namespace
