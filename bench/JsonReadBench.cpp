// Reading JSON objects with many members: the engine's reader
// (engine::json::Parse, linear in the text) against the JSON library's own
// builder of the ordered object, which searches the members for an equal
// key at each insert (quadratic). Run with
//   build/bench/bench_JsonReadBench
// The engine's reader of 8,000 members costs about four times 2,000
// ("per_member" stays flat, and the fitted complexity is O(N)); the
// library's builder costs about sixteen times.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "engine/Json.h"

namespace {

// An object of `members` members, keys in an order no sorting gives, as a
// server answer would carry them (a record per key).
std::string ObjectText(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        text += "\"fish_" + std::to_string((i * 7919) % members) + "\":{\"idx\":" + std::to_string(i) +
                ",\"count\":3},";
    }
    text.back() = '}';
    return text;
}

void EngineParse(benchmark::State& state) {
    const std::string text = ObjectText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::json::Json json;
        std::string error;
        if (!engine::json::Parse(text, json, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(json);
    }
    state.SetComplexityN(state.range(0));
    state.counters["per_member"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
}
BENCHMARK(EngineParse)->Arg(2000)->Arg(8000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

// The same text read into a record field (a map of text keys), as an answer
// record is read: parse, then the mapping.
struct Kept {
    int idx = 0;
    int count = 0;
};
RC_JSON_FIELDS(Kept, idx, count);

void EngineReadRecord(benchmark::State& state) {
    const std::string text = ObjectText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::map<std::string, Kept> kept;
        if (!engine::json::FromJson(text, kept)) state.SkipWithError("the record does not read");
        benchmark::DoNotOptimize(kept);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(EngineReadRecord)->Arg(2000)->Arg(8000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

// The library's builder, for comparison (50,000 members take seconds).
void LibraryParse(benchmark::State& state) {
    const std::string text = ObjectText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto json = engine::json::Json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LibraryParse)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
