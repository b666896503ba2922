// Catalogue endpoints through the request pipeline and the loopback HTTPS
// server: what reaches the server, and what the caller reads back.
#include "protocol/services/Services.h"
#include "tests/protocol/PipelineFixture.h"

namespace pipeline_test {
namespace {

using namespace Rivercast::Service;
using testing::FakeResponse;

// Sends real catalogue services through the pipeline and compares both ends: the body or path the
// loopback server recorded, and the answer object held by the handle. A test sets up its route
// first, spawns a service, fills its Context, calls Request and pumps frames with Finish before it
// looks at anything. The handle is kept where the answer is read afterwards, because the parsed
// record is reached through it. Between them the tests cover a reused service object, the order of
// the success callbacks, the default for the loading indicator and a path containing braces.
class CatalogueOnTheWire : public PipelineTest {};

// Pins down that a pooled service keeps its Context from one call to the next. The cup cast sends
// mts_idx 77, and the stage cast sets only ig_type, stage_idx and radar_use, so its body carries
// 77 as well. Clearing the Context on Spawn or on return to the pool would change the second body
// and fail this test.
TEST_F(CatalogueOnTheWire, ABiteOnANormalStageAfterAMasterCupCastSendsTheCupsScheduleAgain) {
    // One route serves both casts. The "extra" key matches no field that is checked here and must
    // not make the answer fail.
    server.Route("POST", "/fishing/bite",
                 FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":1,"bait_fish_idx":3,)"
                                         R"("bite_fish":{"fish_idx":12,"fish_length":870},"stage_idx":5},)"
                                         R"("predator_rate":null,"server_time":"2024-05-06 07:08:09","extra":1})"));

    const auto cupCast = BitingFishService::Spawn();
    cupCast->Context->ig_type = 2;
    cupCast->Context->stage_idx = 30;
    cupCast->Context->radar_use = 1;
    cupCast->Context->mts_idx = 77;
    // The first call has to end before the second Spawn, since that is when its service goes back
    // to the pool. The cupCast pointer is still held at that point, so holding a pointer does not
    // keep a service out of reuse.
    ASSERT_TRUE(Finish(cupCast->Request(true)));

    // The normal stage's caller sets what it needs and leaves the schedule id alone.
    const auto stageCast = BitingFishService::Spawn();
    // Same object, not an equal one: these are shared pointers, so the comparison is by address.
    EXPECT_EQ(stageCast, cupCast);
    stageCast->Context->ig_type = 1;
    stageCast->Context->stage_idx = 5;
    stageCast->Context->radar_use = 0;
    const auto handle = stageCast->Request(true);
    ASSERT_TRUE(Finish(handle));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // casting, radar_type and cost_type are never set in this test and travel as 0; fields at
    // their defaults are written, not left out.
    EXPECT_EQ(requests[0].body,
              R"({"ig_type":2,"stage_idx":30,"casting":0,"radar_use":1,"radar_type":0,"cost_type":0,"mts_idx":77})");
    EXPECT_EQ(requests[1].body,
              R"({"ig_type":1,"stage_idx":5,"casting":0,"radar_use":0,"radar_type":0,"cost_type":0,"mts_idx":77})");

    ASSERT_TRUE(handle->IsSuccess());
    const auto& answer = handle->GetResponseContext();
    // Checks the whole chain of nested records before the lines below dereference it; a failed
    // ASSERT leaves the test instead of reading through null.
    ASSERT_TRUE(answer && answer->biteFish && answer->biteFish->bite_fish);
    EXPECT_EQ(answer->biteFish->is_predator, 1);
    EXPECT_EQ(answer->biteFish->bite_fish->fish_idx, 12);
    EXPECT_EQ(answer->biteFish->bite_fish->fish_length, 870);
    EXPECT_EQ(answer->server_time, "2024-05-06 07:08:09");
    // Absent and null records stay null for the caller to test.
    EXPECT_EQ(answer->retry_info, nullptr);
    EXPECT_EQ(answer->predator_rate, nullptr);
    EXPECT_EQ(answer->player, nullptr);
    EXPECT_FALSE(answer->equip_items);
}

// Three callbacks write into one list, so the test checks their order as well as the fact that
// they ran: the service-wide OnPreSuccess, then the call's OnSuccess, then its continuation. The
// join answer adds no fields to the base ones, which shows that perform_missions is handed over
// from the base record alone.
TEST_F(CatalogueOnTheWire, AnAnswerWithoutFieldsOfItsOwnStillHandsOverItsMissionsFirst) {
    server.Route("POST", "/mastercup/join",
                 FakeResponse::Text(200, R"({"code":1000,"message":"joined",)"
                                         R"("perform_missions":[{"type":1,"mission_idx":501,"state":2,"count":4}]})"));
    std::vector<std::string> order;
    // The listener belongs to the NetworkService instance rather than to this call, and sees the
    // answer as its base type. An ASSERT that fails in here leaves only the lambda; the missing
    // "missions:" entry then makes the comparison of order fail too.
    const auto token = NetworkService::Instance()->OnPreSuccess.Add([&](const ResponseContextBase& answer) {
        ASSERT_TRUE(answer.perform_missions);
        ASSERT_EQ(answer.perform_missions->size(), 1u);
        order.push_back("missions:" + std::to_string(answer.perform_missions->front()->mission_idx));
    });

    const auto join = MastercupJoinService::Spawn();
    join->Context->mts_idx = 9;
    const auto handle = join->Request(true)->OnSuccess([&](const MastercupJoinService::ResponseContext& answer) {
        order.push_back("success:" + answer.message.value_or(""));
    });
    handle->OnSuccessContinueWith([&] { order.push_back("continue"); });
    ASSERT_TRUE(Finish(handle));
    // The listener captures the local order by reference, so it is taken off once the call has
    // ended.
    NetworkService::Instance()->OnPreSuccess.Remove(token);

    EXPECT_EQ(order, (std::vector<std::string>{"missions:501", "success:joined", "continue"}));
    EXPECT_EQ(server.requests().at(0).body, R"({"mts_idx":9})");
}

// The other tests here pass true to Request; this one leaves the argument out to pin its default.
TEST_F(CatalogueOnTheWire, RequestWithoutTheArgumentShowsTheIndicator) {
    server.Route("POST", "/shop/buyRead",
                 FakeResponse::Text(200, R"({"code":1000,"supply_box":[{"idx":4,"item_idx":2101,"count":3},null]})"));
    const auto handle = ReadBoxService::Spawn()->Request();
    // No frame has been pumped yet, so the indicator must already have been switched on inside
    // Request itself.
    ASSERT_FALSE(screens.indicator.empty());
    EXPECT_TRUE(screens.indicator.front());
    ASSERT_TRUE(Finish(handle));

    EXPECT_EQ(server.requests().at(0).body, "{}");
    const auto& boxes = handle->GetResponseContext()->supply_box;
    ASSERT_TRUE(boxes);
    // The null in the list counts as an element: size is 2, with the box first and a null pointer
    // second. Code that walks such a list has to test its entries.
    ASSERT_EQ(boxes->size(), 2u);
    EXPECT_EQ((*boxes)[0]->item_idx, 2101);
    EXPECT_EQ((*boxes)[1], nullptr);
}

// The braces are part of the path as sent; nothing is substituted for them. The route is
// registered under the same literal text, and the recorded path is compared with it.
TEST_F(CatalogueOnTheWire, TheAquariumDetailPathTravelsAsItIsWritten) {
    server.Route("POST", "/aquarium/{aquarium_dix}", FakeResponse::Text(200, R"({"code":1000,"fishes":[]})"));
    const auto handle = AquariumDetailService::Spawn()->Request(true);
    ASSERT_TRUE(Finish(handle));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/aquarium/{aquarium_dix}");
    ASSERT_TRUE(handle->IsSuccess());
    // An empty list in the answer is present with no elements, which differs from the absent
    // aquarium record below, which is null.
    EXPECT_TRUE(handle->GetResponseContext()->fishes && handle->GetResponseContext()->fishes->empty());
    EXPECT_EQ(handle->GetResponseContext()->aquarium, nullptr);
}

} // namespace
} // namespace pipeline_test
