#pragma once
// Golden rows for wire records: the JSON text a record writes when nothing
// is set, and a fixture with every key set that must read and write back
// unchanged (so every key is read and written under its exact name, in
// declaration order). Each row also checks that an object without any of the
// keys, one with every key null, and one with a key the record does not know
// all read as the record with nothing set.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rc_test {

struct GoldenRow {
    std::string name;
    std::function<std::string()> writeEmpty;
    std::function<engine::json::Result(const std::string&, std::string&)> readAndWrite;
    std::string empty;
    std::string fixture;
};

template <class T>
GoldenRow Golden(std::string name, std::string empty, std::string fixture) {
    return GoldenRow{std::move(name), [] { return engine::json::ToJson(T{}); },
                     [](const std::string& in, std::string& out) {
                         T value{};
                         auto r = engine::json::FromJson(in, value);
                         out = engine::json::ToJson(value);
                         return r;
                     },
                     std::move(empty), std::move(fixture)};
}

inline void ExpectGolden(const std::vector<GoldenRow>& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.writeEmpty(), row.empty);
        std::string written;
        const auto r = row.readAndWrite(row.fixture, written);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(written, row.fixture);

        engine::json::Json allNull;
        std::string error;
        ASSERT_TRUE(engine::json::Parse(row.empty, allNull, error)) << error;
        for (auto& value : allNull) value = nullptr;
        allNull["no_such_key"] = engine::json::Json::array({1, "x"});
        for (const std::string& sparse : {std::string("{}"), engine::json::Dump(allNull)}) {
            SCOPED_TRACE(sparse);
            const auto rs = row.readAndWrite(sparse, written);
            EXPECT_TRUE(rs.ok) << rs.error;
            EXPECT_EQ(written, row.empty);
        }
    }
}

} // namespace rc_test

#define RC_GOLDEN(Type, empty, fixture) ::rc_test::Golden<Type>(#Type, empty, fixture)
