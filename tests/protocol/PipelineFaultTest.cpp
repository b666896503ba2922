// Faults on the wire and in the answer, against the loopback server: every
// call finishes exactly once, goes back to its pool exactly once, and runs no
// callback once the object that runs it is gone.
#include "tests/protocol/PipelineFixture.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "protocol/AES.h"

namespace pipeline_test {
namespace {

using testing::FakeResponse;

// Runs one EchoService call per row of a fault table and checks how it ends, then covers
// separately the destruction of the service object during a call. A row scripts the server's
// answers and the player's replies to popups, and states the popups, callbacks and number of
// requests that must result. Callbacks and a waiting coroutine are attached before any frame is
// pumped, and late frames are run before the counts are read, so a second ending would be noticed.
// Both tests finish with no service in use, one idle and no HTTP request in flight.
const std::string kKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
// Used only to encode the answer of the WrongCipherKey row, while the application is given kKey.
// Both sides use kIv, so the key is the only difference.
const std::string kOtherKey = "AAECAwQFBgcICQoLDA0ODw==";
const std::string kIv = "8ODQwLCgkIBwYFBAMCAQAA==";

// Awaits a handle the way a screen's routine does.
class Waiter : public engine::Component {
public:
    // The handle is taken by value, so the coroutine's frame holds its own reference while it is
    // suspended. The count goes up once per resumption, including for results that run no
    // callback.
    engine::Routine Await(std::shared_ptr<WaitForResponse<>> handle) {
        co_await handle;
        ++resumed;
    }
    int resumed = 0;
};

// Rows use designated initializers, which must follow the order in which the members are declared,
// and members left out take the defaults given here. A row without sides therefore expects neither
// success nor error to be called, and a row without requests expects exactly one.
struct Fault {
    const char* name;
    std::vector<FakeResponse> answers;
    bool encrypt = false;
    // Consumed one per result popup; when the list runs out the fixture answers 0, which is OK. A
    // row that should end at a popup needs a final 1.
    std::vector<int> popupAnswers = {}; // 0 OK, 1 back key
    // expected
    std::vector<std::string> popups = {};
    std::vector<std::string> sides = {}; // "success", "error:<code>"
    std::size_t requests = 1;
};

// GoogleTest finds this by argument lookup and prints the row's name in messages in place of its
// raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

// The row using this waits 2500 ms against the fixture's read timeout of one second, so the answer
// comes too late and the call is sent again.
FakeResponse Late(std::chrono::milliseconds delay) {
    FakeResponse r = FakeResponse::Text(200, R"({"code":1000})");
    r.delay = delay;
    return r;
}
// Uncut, this would be a well-formed success with code 1000, so the error its row expects can come
// only from the cut.
FakeResponse CutShort() {
    FakeResponse r = FakeResponse::Text(200, R"({"code":1000,"reason":")" + std::string(4000, 'x') + "\"}");
    r.action = FakeResponse::Action::CutBody;
    return r;
}
FakeResponse Code(int code) { return FakeResponse::Text(200, R"({"code":)" + std::to_string(code) + "}"); }

// Silence, lateness and a dropped connection are retried once without a popup, while a cut body,
// an HTTP error or unreadable text opens ProtocolResult_0. In Http500 the player first answers 0,
// whose OK sends the call again, then answers 1 at the second popup, which ends it with error:0
// after two requests. The result codes 401, 1083, 1091 and 9999 list no sides: their popup or
// update notice appears, and no success or error callback runs.
const Fault kFaults[] = {
    {.name = "NoAnswerTimesOutTwice", .answers = {FakeResponse::Silent()}, .sides = {"error:0"}, .requests = 2},
    {.name = "AnswerPastTheTimeOutIsResentSilently",
     .answers = {Late(std::chrono::milliseconds(2500)), Code(1000)},
     .sides = {"success"},
     .requests = 2},
    {.name = "DroppedConnectionTwice", .answers = {FakeResponse::Dropped()}, .sides = {"error:0"}, .requests = 2},
    {.name = "BodyCutShort",
     .answers = {CutShort()},
     .popupAnswers = {1},
     .popups = {"ProtocolResult_0"},
     .sides = {"error:0"}},
    {.name = "Http500",
     .answers = {FakeResponse::Text(500, "Internal Server Error")},
     .popupAnswers = {0, 1},
     .popups = {"ProtocolResult_0", "ProtocolResult_0"},
     .sides = {"error:0"},
     .requests = 2},
    {.name = "NonJsonBody",
     .answers = {FakeResponse::Text(200, "<html>maintenance</html>")},
     .popupAnswers = {1},
     .popups = {"ProtocolResult_0"},
     .sides = {"error:0"}},
    {.name = "WrongCipherKey",
     .answers = {FakeResponse::Text(200, Rivercast::AES::Encode(R"({"code":1000})", kIv, kOtherKey))},
     .encrypt = true,
     .popupAnswers = {1},
     .popups = {"ProtocolResult_0"},
     .sides = {"error:0"}},
    {.name = "Code401", .answers = {Code(401)}, .popupAnswers = {1}, .popups = {"ProtocolResult_401"}},
    {.name = "Code1083", .answers = {Code(1083)}, .popupAnswers = {1}, .popups = {"ProtocolResult_1083"}},
    {.name = "Code1091", .answers = {Code(1091)}, .popups = {"Update_Go_Market"}},
    {.name = "Code9999", .answers = {Code(9999)}, .popupAnswers = {1}, .popups = {"ProtocolResult_9999"}},
};

class PipelineFault : public PipelineTest, public ::testing::WithParamInterface<Fault> {};

// Both continuation lambdas share one counter, so it must be 1 when a side callback ran and 0 when
// none did. The waiter must resume exactly once in all rows, even those without callbacks.
TEST_P(PipelineFault, EndsOnceAndReturnsToThePoolOnce) {
    const Fault& fault = GetParam();
    // The rows count the sendings of a call whose connection is lost under
    // it: on a kept connection libcurl would add a resend of its own.
    server.SetKeepAlive(false);
    server.RouteSequence("POST", "/fishing/succ", fault.answers);
    screens.answers.assign(fault.popupAnswers.begin(), fault.popupAnswers.end());
    // Encryption is switched on before Request and only for rows that ask for it; the other rows
    // exchange plain JSON.
    if (fault.encrypt) {
        auto* app = Skerry::QX_App::Instance();
        app->IsEncrypt = true;
        app->CryptoKey = kKey;
        app->CryptoIV = kIv;
    }
    std::vector<std::string> sides;
    int continuations = 0;
    auto handle = EchoService::Spawn()
                      ->Request(true)
                      ->OnSuccess([&](const EchoService::ResponseContext&) { sides.push_back("success"); })
                      ->OnError([&](const EchoService::ResponseContext& r) { sides.push_back("error:" + std::to_string(r.code)); })
                      ->OnSuccessContinueWith([&] { ++continuations; })
                      ->OnErrorContinueWith([&] { ++continuations; });
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Await(handle));

    ASSERT_TRUE(Finish(handle));
    // Unanswered requests are let go only after the call has ended, and the twenty frames that
    // follow give a late reply the chance to cause a second callback, resumption or return to the
    // pool before the checks.
    server.ReleaseSilent();
    Settle(20);
    EXPECT_EQ(sides, fault.sides);
    EXPECT_EQ(continuations, fault.sides.empty() ? 0 : 1);
    EXPECT_EQ(waiter->resumed, 1);
    EXPECT_EQ(screens.popups, fault.popups);
    EXPECT_EQ(server.requestCount(), fault.requests);
    // In use 0 and idle 1 together describe a single return: a service that was never returned
    // would still count as in use.
    EXPECT_EQ(ProtocolServicePool::InUseCount<EchoService>(), 0u);
    EXPECT_EQ(ProtocolServicePool::IdleCount<EchoService>(), 1u);
    EXPECT_EQ(engine::HttpClient::Instance().inFlight(), 0u);
}

// The row name becomes the end of the test name, as in
// Faults/PipelineFault.EndsOnceAndReturnsToThePoolOnce/Http500, so names must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, PipelineFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipelineTest, NoCallbackRunsOnceTheServiceObjectIsDestroyed) {
    server.Route("POST", "/fishing/succ", FakeResponse::Silent());
    // Thirty seconds is longer than the waits below, ten at most and then two, so a timeout cannot
    // be what ends this call.
    NetworkService::Instance()->_readTimeout = std::chrono::seconds(30);
    int callbacks = 0;
    auto handle = EchoService::Spawn()
                      ->Request(true)
                      ->OnSuccess([&](const EchoService::ResponseContext&) { ++callbacks; })
                      ->OnError([&](const EchoService::ResponseContext&) { ++callbacks; })
                      ->OnSuccessContinueWith([&] { ++callbacks; })
                      ->OnErrorContinueWith([&] { ++callbacks; });
    // Waits until the server has the request, so that the service object is destroyed while the
    // call is truly under way.
    ASSERT_TRUE(PumpUntil([&] { return server.requestCount() == 1; }));
    NetworkService::Instance()->ForceDestroy();
    // The handle must still stop waiting, or a screen awaiting it would hang. It ends with code 0
    // and without any of the four callbacks.
    ASSERT_TRUE(PumpUntil([&] { return !handle->keepWaiting(); }, 2));
    server.ReleaseSilent();
    Settle(20);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(handle->code, 0);
    EXPECT_EQ(ProtocolServicePool::InUseCount<EchoService>(), 0u);
    EXPECT_EQ(ProtocolServicePool::IdleCount<EchoService>(), 1u);
    EXPECT_EQ(server.requestCount(), 1u); // no resend either
    EXPECT_EQ(engine::HttpClient::Instance().inFlight(), 0u);

    // The next call makes a new service object and goes through.
    server.Route("POST", "/fishing/succ", Code(1000));
    auto next = EchoService::Spawn()->Request(true);
    ASSERT_TRUE(Finish(next));
    EXPECT_TRUE(next->IsSuccess());
}

} // namespace
} // namespace pipeline_test
