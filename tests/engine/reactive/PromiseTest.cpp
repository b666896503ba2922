/*
 * Settles promises by value or by exception and checks which continuations run, when, and what
 * reaches the next promise in a chain. Continuations log into locals of the test, and they run
 * inside the call that settles the promise or, if it is already settled, inside the call that adds
 * them. No frame pump or waiting is needed for that reason.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/Promise.h"

namespace {

using engine::Promise;
using engine::PromiseState;

// Each row: when the continuations are added relative to the result, and the
// result; the log shows which continuation ran.
struct Case {
    const char* name;
    bool addBefore;
    bool resolve;
    std::vector<std::string> log;
};

class PromiseContinuations : public testing::TestWithParam<Case> {};

TEST_P(PromiseContinuations, RunOnceWhetherAddedBeforeOrAfter) {
    const auto& row = GetParam();
    Promise<int> p;
    std::vector<std::string> log;
    auto add = [&] {
        // Then and Catch are both attached to p itself and not to each other, so a rejection
        // reaches both, in the order they were added: "failed", then "catch time-out". A resolved
        // promise runs just the first lambda and logs "ok 5".
        p.Then([&](const int& v) { log.push_back("ok " + std::to_string(v)); },
               [&](std::exception_ptr) { log.push_back("failed"); });
        p.Catch([&](std::exception_ptr e) {
            try {
                // An exception_ptr cannot be looked into directly; rethrowing it is the way to get
                // at the type and the text.
                std::rethrow_exception(e);
            } catch (const std::runtime_error& err) {
                log.push_back(std::string("catch ") + err.what());
            }
        });
    };
    if (row.addBefore) add();
    if (row.resolve) p.Resolve(5);
    else p.Reject(std::runtime_error("time-out"));
    if (!row.addBefore) {
        EXPECT_TRUE(log.empty());
        add(); // a late continuation runs at once, inside this call
    }
    EXPECT_EQ(log, row.log);
    EXPECT_EQ(p.State(), row.resolve ? PromiseState::Resolved : PromiseState::Rejected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PromiseContinuations,
                         testing::Values(Case{"before_resolve", true, true, {"ok 5"}},
                                         Case{"after_resolve", false, true, {"ok 5"}},
                                         Case{"before_reject", true, false, {"failed", "catch time-out"}},
                                         Case{"after_reject", false, false, {"failed", "catch time-out"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Promise, SettlesOnlyOnce) {
    Promise<> p;
    p.Resolve();
    // The first result is final: a second one throws to the caller, whether it is of the same kind
    // or the opposite.
    EXPECT_THROW(p.Resolve(), std::logic_error);
    EXPECT_THROW(p.Reject(std::runtime_error("x")), std::logic_error);
}

TEST(Promise, ThrowingContinuationRejectsTheNextAndNotTheResolver) {
    Promise<> p;
    std::string caught;
    // Catch sits on the promise returned by Then, which the throwing step rejects. The error
    // travels down the chain, so the Resolve call below returns normally.
    p.Then([] { throw std::runtime_error("bad step"); }).Catch([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& err) {
            caught = err.what();
        }
    });
    EXPECT_NO_THROW(p.Resolve());
    EXPECT_EQ(caught, "bad step");
}

TEST(Promise, UnhandledRejectionPassesDownTheChain) {
    Promise<std::string> p;
    int steps = 0;
    bool failed = false;
    // Neither Then has a handler for failure, so the rejection skips both steps and ends at the
    // Catch two links further down.
    p.Then([&](const std::string&) { ++steps; })
        .Then([&] { ++steps; })
        .Catch([&](std::exception_ptr) { failed = true; });
    p.Reject(std::runtime_error("no"));
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(failed);
}

} // namespace
