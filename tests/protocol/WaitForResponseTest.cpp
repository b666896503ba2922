/*
 * Drives a WaitForResponse handle by hand, with Answer as its record, and checks what the handle
 * reports while pending, after a success and after an error. The callbacks append to a local trace
 * or bump a counter, the test then delivers one outcome through Success or Error, and the result
 * is compared straight afterwards. That works because delivery runs the callbacks before it
 * returns, so the locals they capture by reference are still alive.
 */
#include "protocol/WaitForResponse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Rivercast::Service::WaitForResponse;

struct Answer {
    int code = 0;
    std::string reason;
};
struct AnyService {};
using Handle = WaitForResponse<AnyService, Answer>;

std::shared_ptr<Answer> MakeAnswer(int code, std::string reason = {}) {
    auto a = std::make_shared<Answer>();
    a->code = code;
    a->reason = std::move(reason);
    return a;
}

// A pending handle already answers true to IsError, since code 0 does not count as success. Code
// that needs to tell pending from failed must ask keepWaiting as well.
TEST(WaitForResponse, StartsWaitingWithCodeZeroAndNoAnswer) {
    auto handle = std::make_shared<Handle>();
    EXPECT_TRUE(handle->keepWaiting());
    EXPECT_EQ(handle->code, 0);
    EXPECT_FALSE(handle->IsSuccess());
    EXPECT_TRUE(handle->IsError());
    EXPECT_FALSE(handle->GetResponseContext());
    EXPECT_FALSE(handle->HasErrorCallback());
}

TEST(WaitForResponse, SuccessRunsCallbacksInOrderThenContinuationsSkippingEmptyOnes) {
    std::vector<std::string> trace;
    auto handle = std::make_shared<Handle>();
    // The continuation is registered first on purpose: it still comes last in the trace, so the
    // two kinds are ordered by kind first and by registration within a kind.
    handle->OnSuccessContinueWith([&] { trace.push_back("continue1"); })
        ->OnSuccess([&](const Answer& a) { trace.push_back("success1:" + std::to_string(a.code)); })
        ->OnSuccess(nullptr)
        ->OnSuccessContinueWith(nullptr)
        ->OnSuccess([&](const Answer&) { trace.push_back("success2"); })
        ->OnError([&](const Answer&) { trace.push_back("error"); })
        ->OnErrorContinueWith([&] { trace.push_back("errorContinue"); });
    handle->Success(MakeAnswer(1000, "kept"));
    EXPECT_EQ(trace, (std::vector<std::string>{"success1:1000", "success2", "continue1"}));
    EXPECT_TRUE(handle->IsSuccess());
    ASSERT_TRUE(handle->GetResponseContext());
    EXPECT_EQ(handle->GetResponseContext()->reason, "kept");
}

TEST(WaitForResponse, ErrorRunsErrorSideWithTheRecordAndKeepsNoAnswer) {
    std::vector<std::string> trace;
    auto handle = std::make_shared<Handle>();
    handle->OnSuccess([&](const Answer&) { trace.push_back("success"); })
        ->OnErrorContinueWith([&] { trace.push_back("continue"); })
        ->OnError([&](const Answer& a) { trace.push_back("error:" + a.reason); });
    EXPECT_TRUE(handle->HasErrorCallback());
    handle->Error(MakeAnswer(1215, "bag full"));
    EXPECT_EQ(trace, (std::vector<std::string>{"error:bag full", "continue"}));
    EXPECT_EQ(handle->code, 1215);
    EXPECT_TRUE(handle->IsError());
    EXPECT_FALSE(handle->GetResponseContext());
}

TEST(WaitForResponse, BaseHandleChainsTheContinuationsOfTheSameHandle) {
    auto handle = std::make_shared<Handle>();
    std::shared_ptr<WaitForResponse<>> base = handle;
    int runs = 0;
    // Success adds 1 and error adds 10, so the final 1 shows one success run, no error run, and no
    // second run from Finish.
    EXPECT_EQ(base->OnSuccessContinueWith([&] { ++runs; })->OnErrorContinueWith([&] { runs += 10; }), base);
    handle->Success(MakeAnswer(1000));
    handle->Finish();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(base->keepWaiting());
}

} // namespace
