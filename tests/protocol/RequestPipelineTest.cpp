// The request pipeline against the loopback HTTPS server: one table from
// (reachability, answers, preload, error callbacks, popup answers) to
// (callbacks run, popups, requests sent, token, badges, restart flag, pool
// return), and the wire form of the calls.
#include "tests/protocol/PipelineFixture.h"

#include "engine/Crypto.h"
#include "protocol/AES.h"

#include <optional>

namespace pipeline_test {
namespace {

using testing::FakeResponse;

// One case of the table: what the call meets, then what must be left afterwards. The defaults
// describe an online call after preload, with one request and no callbacks run, so a row names
// only what differs. Designated initializers have to follow the order of declaration, so moving a
// field here means reordering the rows.
struct Row {
    const char* name;
    std::vector<FakeResponse> answers = {}; // one per request, the last repeats
    // When false, the device starts out offline and the call has to get past the no-network popup
    // first.
    bool reachable = true;
    // Copied to bLoaded. Codes such as 401 and 9999 get their special treatment only after
    // preload; before it they are ordinary errors.
    bool preload = true;
    // Whether OnError is attached. An ordinary error code then goes to the callback instead of the
    // default popup.
    bool errorCallback = false;
    // Used up in order, one per popup. A popup beyond the end of the list counts as answered with
    // OK: the row for 9999 after preload gives no answer and still expects a restart.
    std::vector<int> popupAnswers = {}; // 0 OK, 1 back key
    std::size_t maxAnswerBytes = Skerry::QX_AppSettings::kDefaultMaxAnswerBytes;
    // expected
    std::vector<std::string> callbacks = {}; // "success:<code>", "error:<code>", "successContinue", "errorContinue"
    // The popups in the order they were shown; one that comes up twice is listed twice.
    std::vector<std::string> popups = {};
    // Counts resends too, but not attempts stopped before sending, such as those made while
    // offline.
    std::size_t requests = 1;
    // The text stands for no stored token, so a row that leaves it alone also checks that none was
    // taken.
    std::string token = "(none)";
    std::map<std::string, int> badges = {};
    // The flag as it stands after the call. OK on a restart popup clears it again, so a row with a
    // restart expects false here.
    bool restartFlag = false;
    int restarts = 0;
    // Stays 0 for each failure that does not reach OnError with a code, including an error shown
    // by the default popup.
    int handleCode = 0;
};

// GoogleTest finds this by argument lookup, so it has to stay in Row's namespace. Without it a
// failing case would print the row as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The length of this body matters to the two rows about the size bound: with code 1000 it is 36
// bytes, so a bound of 36 takes it and 35 does not.
FakeResponse Answer(int status, int code, testing::HeaderList headers = {}) {
    return FakeResponse::Text(status, R"({"code":)" + std::to_string(code) + R"(,"reason":"r","level":3})",
                              std::move(headers));
}

// Badges come only from a success: "x1" is no number and adds none, "0" is kept as a count of 0,
// and the 5 sent with code 1215 is ignored although that answer's token is taken. A lost answer is
// resent silently once per call. In ResendCounterIsNeverReset the first drop uses that up, the 500
// opens a popup whose OK sends a third time, and the second drop then fails the call at once,
// giving 3 requests and one popup.
const Row kRows[] = {
    {.name = "SuccessTakesTokenAndBadges",
     .answers = {Answer(200, 1000, {{"rct", "tok-1"}, {"ntf-gb", "2"}, {"ntf-ms", "7"}, {"ntf-cl", "x1"}, {"ntf-pf", "0"}})},
     .callbacks = {"success:1000", "successContinue"},
     .token = "tok-1",
     .badges = {{"mail", 2}, {"mission", 7}, {"partnerFishing", 0}},
     .handleCode = 1000},
    {.name = "ErrorCodeWithErrorCallbackStillReplacesToken",
     .answers = {Answer(200, 1215, {{"rct", "tok-2"}, {"ntf-gb", "5"}})},
     .errorCallback = true,
     .callbacks = {"error:1215", "errorContinue"},
     .token = "tok-2",
     .handleCode = 1215},
    {.name = "ErrorCodeWithoutErrorCallbackShowsDefaultPopupAndRunsNothing",
     .answers = {Answer(200, 1215)},
     .popups = {"ProtocolResult_1215"}},
    {.name = "AnswerWithoutCodeFailsWithZero",
     .answers = {FakeResponse::Text(200, R"({"reason":"none"})")},
     .errorCallback = true,
     .callbacks = {"error:0", "errorContinue"}},
    {.name = "Status500WithSuccessBodyIsInvalidAndBackKeyFailsWithZero",
     .answers = {Answer(500, 1000, {{"rct", "ignored"}})},
     .popupAnswers = {1},
     .callbacks = {"errorContinue"},
     .popups = {"ProtocolResult_0"}},
    {.name = "InvalidAnswerOkResendsAndThenSucceeds",
     .answers = {Answer(503, 1000), Answer(200, 1000)},
     .popupAnswers = {0},
     .callbacks = {"success:1000", "successContinue"},
     .popups = {"ProtocolResult_0"},
     .requests = 2,
     .handleCode = 1000},
    {.name = "Status300IsInvalid",
     .answers = {Answer(300, 1000, {{"rct", "ignored"}})},
     .popupAnswers = {1},
     .callbacks = {"errorContinue"},
     .popups = {"ProtocolResult_0"}},
    // The answer below is 36 bytes long.
    {.name = "AnswerAtTheBoundIsTaken",
     .answers = {Answer(200, 1000)},
     .maxAnswerBytes = 36,
     .callbacks = {"success:1000", "successContinue"},
     .handleCode = 1000},
    {.name = "AnswerOverTheBoundIsInvalidAndNotRead",
     .answers = {Answer(200, 1000, {{"rct", "must-not-take"}, {"ntf-gb", "4"}})},
     .popupAnswers = {0, 1},
     .maxAnswerBytes = 35,
     .callbacks = {"errorContinue"},
     .popups = {"ProtocolResult_0", "ProtocolResult_0"},
     .requests = 2},
    {.name = "Status304WithoutBodyHasNoRecordToRead",
     .answers = {Answer(304, 1000)},
     .popupAnswers = {1},
     .callbacks = {"errorContinue"},
     .popups = {"ProtocolResult_0"}},
    {.name = "NonJsonBodyIsInvalid",
     .answers = {FakeResponse::Text(200, "<html>gateway</html>")},
     .popupAnswers = {1},
     .callbacks = {"errorContinue"},
     .popups = {"ProtocolResult_0"}},
    {.name = "EmptyBodyIsInvalid",
     .answers = {FakeResponse::Text(200, "")},
     .popupAnswers = {0, 1},
     .callbacks = {"errorContinue"},
     .popups = {"ProtocolResult_0", "ProtocolResult_0"},
     .requests = 2},
    {.name = "NoResponseIsResentOnceSilentlyThenFailsWithZero",
     .answers = {FakeResponse::Dropped()},
     .callbacks = {"errorContinue"},
     .requests = 2},
    {.name = "ResendCounterIsNeverReset",
     .answers = {FakeResponse::Dropped(), Answer(500, 1000), FakeResponse::Dropped()},
     .popupAnswers = {0},
     .callbacks = {"errorContinue"},
     .popups = {"ProtocolResult_0"},
     .requests = 3},
    {.name = "Code401AfterPreloadRestartsEvenOnStatus500AndKeepsToken",
     .answers = {Answer(500, 401, {{"rct", "must-not-take"}, {"ntf-gb", "9"}})},
     .errorCallback = true,
     .popupAnswers = {0},
     .popups = {"ProtocolResult_401"},
     .restarts = 1},
    {.name = "Code401BackKeyLeavesRestartFlagSet",
     .answers = {Answer(200, 401)},
     .popupAnswers = {1},
     .popups = {"ProtocolResult_401"},
     .restartFlag = true},
    {.name = "Code9999AfterPreloadRestartsOnOk",
     .answers = {Answer(200, 9999)},
     .popups = {"ProtocolResult_9999"},
     .restarts = 1},
    {.name = "Code1083AfterPreloadOnlyItsPopup",
     .answers = {Answer(200, 1083)},
     .errorCallback = true,
     .popupAnswers = {1},
     .popups = {"ProtocolResult_1083"}},
    {.name = "Code1091AfterPreloadShowsOnlyTheUpdateNotice",
     .answers = {Answer(200, 1091)},
     .errorCallback = true,
     .popups = {"Update_Go_Market"}},
    {.name = "Code9999BeforePreloadIsAnOrdinaryError",
     .answers = {Answer(200, 9999, {{"rct", "early"}})},
     .preload = false,
     .popups = {"ProtocolResult_9999"},
     .token = "early"},
    {.name = "Code401BeforePreloadGoesToErrorCallback",
     .answers = {Answer(200, 401)},
     .preload = false,
     .errorCallback = true,
     .callbacks = {"error:401", "errorContinue"},
     .handleCode = 401},
    {.name = "OfflineOkChecksAgainUntilTheNetworkIsBack",
     .answers = {Answer(200, 1000)},
     .reachable = false,
     .popupAnswers = {0, 0},
     .callbacks = {"success:1000", "successContinue"},
     .popups = {"NoNetwork", "NoNetwork"},
     .handleCode = 1000},
    {.name = "OfflineBackKeySendsAtOnce",
     .answers = {Answer(200, 1000)},
     .reachable = false,
     .popupAnswers = {1},
     .callbacks = {"success:1000", "successContinue"},
     .popups = {"NoNetwork"},
     .handleCode = 1000},
};

// Takes the server, the recording screens and the clean-up from PipelineTest, and the row from
// GoogleTest, so each row runs as a test of its own with fresh state.
class PipelineTable : public PipelineTest, public ::testing::WithParamInterface<Row> {};

// Sets the stage from the row, makes one call with each callback leaving a trace, then compares
// all that the call could have changed. Effects that a row does not mention are checked against
// their defaults.
TEST_P(PipelineTable, CallEndsAsTheTableSays) {
    const Row& row = GetParam();
    server.RouteSequence("POST", "/fishing/succ", row.answers);
    Skerry::QX_PoolManager::Instance()->bLoaded = row.preload;
    settings.maxAnswerBytes = row.maxAnswerBytes;
    // The bound is only a field of the settings until they are applied, so this has to come before
    // the request.
    Skerry::QX_App::Instance()->ApplySettings(settings);
    screens.answers.assign(row.popupAnswers.begin(), row.popupAnswers.end());
    // Counts the OKs given while offline. The first makes it 1 and the device stays offline, so
    // the popup comes up again; the second makes it 2, the network returns and the request goes
    // out. That is two popups but one request.
    int offlineOks = 0;
    if (!row.reachable) {
        engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
        // The network comes back while the second popup is open.
        screens.onNoNetworkOk = [&offlineOks] {
            if (++offlineOks == 2)
                engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
        };
    }

    std::vector<std::string> callbacks;
    auto service = EchoService::Spawn();
    service->Context.fish_deal = 12;
    // Callbacks are attached after Request has started the call. That works because the outcome is
    // delivered in later frames, which Finish pumps.
    auto handle = service->Request(true)
                      ->OnSuccess([&](const EchoService::ResponseContext& r) {
                          callbacks.push_back("success:" + std::to_string(r.code));
                      })
                      ->OnSuccessContinueWith([&] { callbacks.push_back("successContinue"); })
                      ->OnErrorContinueWith([&] { callbacks.push_back("errorContinue"); });
    // Attached only where the row asks for it, since its presence alone turns off the default
    // popup. OnErrorContinueWith, attached to each call above, has no such effect: without
    // OnError, code 1215 still shows its popup and errorContinue does not run.
    if (row.errorCallback)
        handle->OnError([&](const EchoService::ResponseContext& r) { callbacks.push_back("error:" + std::to_string(r.code)); });

    ASSERT_TRUE(Finish(handle));
    // A few more frames, so that a late callback, popup or resend would still be caught by the
    // checks below.
    Settle();
    EXPECT_EQ(callbacks, row.callbacks);
    EXPECT_EQ(screens.popups, row.popups);
    EXPECT_EQ(server.requestCount(), row.requests);
    EXPECT_EQ(Token(), row.token);
    EXPECT_EQ(badges, row.badges);
    // Separate from the count of restarts: after the back key on a 401 the flag is still set, but
    // no restart has taken place.
    EXPECT_EQ(Skerry::QX_App::Instance()->isAppRestart, row.restartFlag);
    EXPECT_EQ(screens.restarts, row.restarts);
    EXPECT_EQ(handle->code, row.handleCode);
    EXPECT_EQ(handle->IsSuccess(), row.handleCode == 1000);
    // The response record can be had from the handle only after a success; for a failed call it is
    // empty, even if the server sent a readable body.
    EXPECT_EQ(static_cast<bool>(handle->GetResponseContext()), row.handleCode == 1000);
    // Returned to its pool exactly once.
    EXPECT_EQ(ProtocolServicePool::InUseCount<EchoService>(), 0u);
    // A second return would be refused by the pool and a missing one would leave this at 0, so
    // each way of ending a call has to pass through the return.
    EXPECT_EQ(ProtocolServicePool::IdleCount<EchoService>(), 1u);
    // The indicator was shown for each send and hidden at each answer.
    ASSERT_FALSE(screens.indicator.empty());
    // Reads the last recorded state, which exists because of the check above, and expects the
    // indicator to be hidden.
    EXPECT_FALSE(screens.indicator.back());
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, PipelineTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Five calls in a fixed order: an ordinary one before any token, a login that brings one, an
// ordinary one that must carry it, then both kinds of login, which must leave it out although it
// is stored.
TEST_F(PipelineTest, TokenTravelsOnEveryCallButTheTwoLogins) {
    server.Route("POST", "/fishing/succ", Answer(200, 1000));
    server.Route("POST", "/gameRun", Answer(200, 1000, {{"rct", "session-1"}}));
    server.Route("POST", "/cheat/gameRun", Answer(200, 1000));

    // Each call is finished before the next starts, so the recorded requests are in call order and
    // the login's token is stored before the third call goes out.
    ASSERT_TRUE(Finish(EchoService::Spawn()->Request(true)));
    ASSERT_TRUE(Finish(LoginService::Spawn()->Request(true)));
    ASSERT_TRUE(Finish(EchoService::Spawn()->Request(true)));
    ASSERT_TRUE(Finish(LoginService::Spawn()->Request(true)));
    ASSERT_TRUE(Finish(CheatLoginService::Spawn()->Request(true)));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    // The first call of a process carries only the content type (and what the
    // HTTP client itself adds).
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_FALSE(requests[0].header("rct"));
    EXPECT_FALSE(requests[1].header("rct"));
    EXPECT_EQ(requests[2].header("rct"), "session-1");
    // A token is stored by now, so its absence here is the login's doing and not for want of one.
    EXPECT_FALSE(requests[3].header("rct"));
    EXPECT_FALSE(requests[4].header("rct"));
    // A nickname that was never set is written as null and is not left out of the body.
    EXPECT_EQ(requests[2].body, R"({"fish_deal":0,"nickname":null})");

    NetworkService::Instance()->DeleteToken();
    ASSERT_TRUE(Finish(EchoService::Spawn()->Request(true)));
    // Deleting the token affects the very next ordinary call, which goes out without the header
    // again.
    EXPECT_FALSE(server.requests().back().header("rct"));
}

// The statuses of a valid answer. On the wire (the table above) a 300 is
// invalid and a 304 brings no body to read; the rule itself, edge by edge:
TEST(PipelineStatus, TwoHundredsAnd304AreValid) {
    // Pairs a status with whether it is valid, testing both sides of each edge: 199 and 200, 299
    // and 300, then 303, 304 and 305. Status 0 is invalid too.
    const std::pair<long, bool> statuses[] = {{0, false},   {199, false}, {200, true},  {204, true},  {299, true},
                                              {300, false}, {303, false}, {304, true},  {305, false}, {500, false}};
    for (const auto& [status, valid] : statuses) EXPECT_EQ(NetworkService::IsValidStatus(status), valid) << status;
}

TEST_F(PipelineTest, AnotherTokenReplacesTheStoredOne) {
    server.Route("POST", "/gameRun", Answer(200, 1000, {{"rct", "session-1"}}));
    // The first ordinary call still carries the login's token and its answer brings a new one; the
    // second answer brings none, so the new one has to stay.
    server.RouteSequence("POST", "/fishing/succ",
                         {Answer(200, 1000, {{"rct", "session-2"}}), Answer(200, 1000)});
    ASSERT_TRUE(Finish(LoginService::Spawn()->Request(true)));
    ASSERT_TRUE(Finish(EchoService::Spawn()->Request(true)));
    ASSERT_TRUE(Finish(EchoService::Spawn()->Request(true)));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].header("rct"), "session-1");
    // The next call carries the new token only, in one header.
    std::vector<std::string> tokens;
    // Goes through all the headers instead of asking for one by name, because a lookup could hide
    // a second header with the old token.
    for (const auto& [name, value] : requests[2].headers)
        if (name == "rct") tokens.push_back(value);
    EXPECT_EQ(tokens, (std::vector<std::string>{"session-2"}));
    EXPECT_EQ(Token(), "session-2");
}

TEST_F(PipelineTest, PooledRequestRecordIsSentWithWhatItsLastUseLeft) {
    server.Route("POST", "/fishing/succ", Answer(200, 1000));
    auto first = EchoService::Spawn();
    first->Context.fish_deal = 77;
    first->Context.nickname = "tempName1";
    ASSERT_TRUE(Finish(first->Request(true)));
    // The first call has finished and returned its object, the only one in the pool, so the same
    // object comes out again.
    auto again = EchoService::Spawn();
    EXPECT_EQ(again, first);
    again->Context.fish_deal = 5; // the nickname is left alone
    ASSERT_TRUE(Finish(again->Request(true)));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"fish_deal":77,"nickname":"tempName1"})");
    // The number is the new one but the nickname is left over from the first use. A caller has to
    // set each field it cares about, including those meant to be null.
    EXPECT_EQ(requests[1].body, R"({"fish_deal":5,"nickname":"tempName1"})");
}

TEST_F(PipelineTest, OverlappingCallsUseTwoObjectsAndTheIndicatorStaysUntilTheLastAnswer) {
    server.Route("POST", "/fishing/succ", [](const testing::RecordedRequest& r) {
        FakeResponse answer = Answer(200, 1000);
        // Only the numbers 1 and 2 are sent here, so this match needs no closing delimiter. Call 2
        // is held back by 300 ms so that call 1 overtakes it.
        if (r.body.find("\"fish_deal\":2") != std::string::npos) answer.delay = std::chrono::milliseconds(300);
        return answer;
    });
    auto a = EchoService::Spawn();
    auto b = EchoService::Spawn();
    ASSERT_NE(a, b);
    a->Context.fish_deal = 1;
    b->Context.fish_deal = 2;
    // The slow call goes first and shows the indicator. The fast one is sent without it and must
    // add nothing to the recorded list.
    auto slow = b->Request(true);
    auto fast = a->Request(false); // a call without the indicator leaves it alone
    EXPECT_EQ(screens.indicator, (std::vector<bool>{true}));
    ASSERT_TRUE(Finish(fast));
    // Makes sure the calls really overlapped; had the slow one ended already, the next check would
    // prove nothing.
    EXPECT_TRUE(slow->keepWaiting());
    EXPECT_EQ(screens.indicator, (std::vector<bool>{true})) << "the other call is still out";
    ASSERT_TRUE(Finish(slow));
    // One show and one hide in all, the hide coming from the answer to the call that had shown it.
    EXPECT_EQ(screens.indicator, (std::vector<bool>{true, false}));
    EXPECT_EQ(ProtocolServicePool::IdleCount<EchoService>(), 2u);
    // Last returned, first handed out.
    EXPECT_EQ(EchoService::Spawn(), b);
}

TEST_F(PipelineTest, EncipheredBodyTravelsAsBase64AndTheAnswerIsDeciphered) {
    const std::string key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    const std::string iv = "8ODQwLCgkIBwYFBAMCAQAA==";
    auto* app = Skerry::QX_App::Instance();
    // Encryption is switched on for the app before the call starts, with the key and the IV given
    // as base64 text.
    app->IsEncrypt = true;
    app->CryptoKey = key;
    app->CryptoIV = iv;
    std::string plainSeen;
    server.Route("POST", "/fishing/succ", [&](const testing::RecordedRequest& r) {
        // The route plays the server's part: it deciphers what arrives and enciphers its answer
        // with the same pair. The IV comes before the key in both calls; both are strings, so
        // swapping them would still compile.
        plainSeen = Rivercast::AES::Decode(r.body, iv, key);
        return FakeResponse::Text(200, Rivercast::AES::Encode(R"({"code":1000,"level":9})", iv, key));
    });
    auto service = EchoService::Spawn();
    service->Context.fish_deal = 3;
    // Starts at 0 so that the 9 can only come from the deciphered answer.
    int level = 0;
    auto handle = service->Request(true)->OnSuccess([&](const EchoService::ResponseContext& r) { level = r.level; });
    ASSERT_TRUE(Finish(handle));
    // Deciphering gives exactly the JSON that a plain call would send, null nickname included.
    EXPECT_EQ(plainSeen, R"({"fish_deal":3,"nickname":null})");
    // The content type stays JSON although the body on the wire is base64 text.
    EXPECT_EQ(server.requests()[0].header("Content-Type"), "application/json");
    EXPECT_EQ(level, 9);
}

TEST_F(PipelineTest, ABodyThatCannotBeEncipheredFailsLocallyAndSendsNothing) {
    auto* app = Skerry::QX_App::Instance();
    app->IsEncrypt = true;
    app->CryptoKey = "c2hvcnQ="; // 5 bytes: no AES key
    app->CryptoIV = "8ODQwLCgkIBwYFBAMCAQAA==";
    // The route would answer with a success, so the failure below can only come from the client's
    // side.
    server.Route("POST", "/fishing/succ", Answer(200, 1000));
    std::vector<int> errors;
    // The failure is found locally, yet it still reaches a callback attached after Request, as a
    // failed answer would.
    auto handle = EchoService::Spawn()->Request(true)->OnError(
        [&](const EchoService::ResponseContext& r) { errors.push_back(r.code); });
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(errors, std::vector<int>{0});
    EXPECT_EQ(server.requestCount(), 0u);
    // A call that was never sent gives its object back to the pool like one that was.
    EXPECT_EQ(ProtocolServicePool::IdleCount<EchoService>(), 1u);
}

TEST_F(PipelineTest, DeveloperEndpointsAreRefusedUnlessTheServerKindIsDevelop) {
    server.Route("POST", "/cheat/item", Answer(200, 1000));
    server.Route("POST", "/cheat/gameRun", Answer(200, 1000));
    auto* network = NetworkService::Instance();
    network->_eServerType = NetworkService::eServerType::QA;
    // Index 1 is the address used for the QA kind, and index 0 the one for Develop. Pointing it at
    // the live server means a refusal cannot be put down to a missing address.
    network->_serverUrl[1] = server.url();
    // Tries an ordinary developer call first and then the developer login, since both have to be
    // refused.
    for (const bool login : {false, true}) {
        std::vector<int> errors;
        // The two services return different handle types, and a conditional expression needs one
        // type for both arms, hence the casts to the common base.
        auto handle = login ? std::static_pointer_cast<WaitForResponse<>>(CheatLoginService::Spawn()->Request(true))
                            : std::static_pointer_cast<WaitForResponse<>>(CheatItemService::Spawn()->Request(true));
        // This callback takes no response record, so the code is read from the handle itself.
        handle->OnErrorContinueWith([&] { errors.push_back(handle->code); });
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(errors, std::vector<int>{0});
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(ProtocolServicePool::IdleCount<CheatItemService>(), 1u);

    network->_eServerType = NetworkService::eServerType::Develop;
    network->_serverUrl[0] = server.url();
    // The same call goes through once the kind is Develop, so it was the server kind that stopped
    // it before.
    ASSERT_TRUE(Finish(CheatItemService::Spawn()->Request(true)));
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(PipelineTest, TheStatusAddressGetsTheSchemeOfTheConfiguredAddress) {
    auto* network = NetworkService::Instance();
    auto* app = Skerry::QX_App::Instance();
    // The learnt address has a host and a port but no scheme, so GetUrl has to supply one.
    app->serverUrl = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ(network->GetUrl("/lobby"), "https://127.0.0.1:" + std::to_string(server.port()) + "/lobby");
    network->_serverUrl[0] = "http://10.0.0.1:80";
    // Only the scheme is taken from the configured address; the host and port are still the learnt
    // ones.
    EXPECT_EQ(network->GetUrl("/lobby"), "http://127.0.0.1:" + std::to_string(server.port()) + "/lobby");
    network->_serverUrl[0] = "";
    EXPECT_EQ(network->GetUrl("/lobby"), "https://127.0.0.1:" + std::to_string(server.port()) + "/lobby");
    // Without a learnt address the configured one is used whole.
    app->serverUrl.clear();
    network->_serverUrl[0] = server.url();
    EXPECT_EQ(network->GetUrl("/lobby"), server.url("/lobby"));

    // A real call to the learnt address, over verified TLS.
    app->serverUrl = "127.0.0.1:" + std::to_string(server.port());
    // The .invalid ending is reserved and never resolves, so a success below shows that the call
    // went to the learnt address and used only the scheme of this one.
    network->_serverUrl[0] = "https://configured.invalid";
    server.Route("POST", "/fishing/succ", Answer(200, 1000));
    auto handle = EchoService::Spawn()->Request(true);
    ASSERT_TRUE(Finish(handle));
    EXPECT_TRUE(handle->IsSuccess());
}

TEST_F(PipelineTest, PreSuccessSubscribersRunBeforeTheCallersSuccessCallbacks) {
    server.Route("POST", "/fishing/succ",
                 FakeResponse::Text(200, R"({"code":1000,"perform_missions":[{"idx":4}]})"));
    std::vector<std::string> trace;
    auto* network = NetworkService::Instance();
    // The subscriber captures the local trace by reference and the network service outlives this
    // test, so the returned token is kept to remove it at the end.
    const auto token = network->OnPreSuccess.Add([&](const Rivercast::Service::ResponseContextBase& r) {
        // The mission list may be absent from an answer, which is traced as 0. The one entry sent
        // above gives "pre:1".
        trace.push_back("pre:" + std::to_string(r.perform_missions ? r.perform_missions->size() : 0));
    });
    auto handle = EchoService::Spawn()->Request(true)->OnSuccess(
        [&](const EchoService::ResponseContext&) { trace.push_back("success"); });
    ASSERT_TRUE(Finish(handle));
    // The order is the point here: subscribers have seen the answer before the caller's own code
    // reacts to it.
    EXPECT_EQ(trace, (std::vector<std::string>{"pre:1", "success"}));
    network->OnPreSuccess.Remove(token);
}

TEST_F(PipelineTest, RestartCodesSetTheFlagWithoutTestingIt) {
    server.Route("POST", "/fishing/succ", Answer(200, 401));
    Skerry::QX_App::Instance()->isAppRestart = true; // another restart popup is open
    // The back key, which leaves the flag as it is; OK would clear it and hide what is being
    // tested.
    screens.answers = {1};
    ASSERT_TRUE(Finish(EchoService::Spawn()->Request(true)));
    // The popup appears although the flag was already set, so a restart code is not held back by
    // an earlier one that is still open.
    EXPECT_EQ(screens.popups, std::vector<std::string>{"ProtocolResult_401"});
    EXPECT_TRUE(Skerry::QX_App::Instance()->isAppRestart);
}

TEST_F(PipelineTest, OfflineWithoutAPopupChecksTheNetworkOnceASecond) {
    server.Route("POST", "/fishing/succ", Answer(200, 1000));
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    int asked = 0;
    // Returning an empty pointer leaves the pipeline with no popup to wait for, so it has to go on
    // by checking the network again on a timer.
    QX_Util::SetNetworkErrorPopup([&asked] {
        ++asked;
        return std::shared_ptr<Skerry::WaitForTask<int>>(); // the popup could not be made
    });
    auto handle = EchoService::Spawn()->Request(true);
    // The first request for a popup is made inside Request itself, before any frame is pumped.
    EXPECT_EQ(asked, 1);
    pump.Frames(90); // two seconds
    // One ask at the start, then one for each second: about 1 s and about 2 s. The last falls on
    // the edge of the pumped time, so 2 and 3 are both accepted. Asking on every frame would give
    // far more.
    EXPECT_GE(asked, 2);
    EXPECT_LE(asked, 3);
    EXPECT_EQ(server.requestCount(), 0u);

    // No popup is there to be answered, so the next timed check has to notice the network by
    // itself and send the one request.
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Finish(handle));
    EXPECT_TRUE(handle->IsSuccess());
    EXPECT_EQ(server.requestCount(), 1u);
}

} // namespace
} // namespace pipeline_test
