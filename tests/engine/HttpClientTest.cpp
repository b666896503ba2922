/*
 * Drives the HTTP client against a local fake server and checks what goes over the wire, how the
 * result describes each kind of failure and when callbacks run. Tests register their routes first,
 * send, and then read the server's recorded requests and counters to prove what did or did not
 * arrive. Most poll the client by hand through the fixture's Wait; the frame and routine tests let
 * the frame pump do it instead. The client is reached through one shared instance, so the fixture
 * sets the CA file before each test and resets the engine after it. URL escaping is checked at the
 * end without the fixture.
 */
#include "engine/HttpClient.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>
#include <thread>

#include <unistd.h>

namespace {

using engine::HttpClient;
using engine::HttpHeaderList;
using engine::HttpMethod;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpRequestOptions;
using engine::HttpResult;
using testing::FakeHttpServer;
using testing::FakeResponse;

// Declaration order matters: the pump comes up first, then the client reference is taken, then the
// HTTPS server starts. Destruction runs the other way, so the server is gone before the pump.
// SetUp makes the server's certificate known to the client, without which the handshake would be
// refused.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { client.SetDefaultCaFile(server.caFile()); }
    void TearDown() override { engine::Engine::Reset(); }

    // Polls as the frame loop does until the request ends (bounded, so a
    // fault fails the test instead of hanging it).
    HttpResult Wait(const std::shared_ptr<HttpRequest>& request) {
        // At least 1 ms passes per round, so an unfinished request is given up after some 20
        // seconds. No sleep follows the poll that ends the request.
        for (int i = 0; i < 20000 && !request->isDone(); ++i) {
            client.Poll();
            if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A request that had already ended on entry, such as one with refused headers, skips the
        // loop. This poll still gives its callbacks a chance to run, since they wait for a poll.
        client.Poll();
        EXPECT_TRUE(request->isDone());
        return request->result();
    }

    // Picks out the headers a test set itself, leaving aside those the client adds on its own.
    // Names are compared with their exact case, and order and repeats are kept as received, so
    // comparing the outcome with the sent list also checks spelling and order.
    static HttpHeaderList Only(const HttpHeaderList& all, const std::vector<std::string>& names) {
        HttpHeaderList out;
        for (const auto& h : all)
            for (const auto& n : names)
                if (h.first == n) out.push_back(h);
        return out;
    }

    ::testing::FramePump pump; // first: a fresh engine before anything else
    HttpClient& client = HttpClient::Instance();
    FakeHttpServer server{FakeHttpServer::Scheme::Https};
};

TEST_F(HttpClientTest, PostOverVerifiedTlsSendsBodyAndHeadersInOrder) {
    server.Route("POST", "/fishing/succ",
                 FakeResponse::Text(200, R"({"code":1000})",
                                    {{"Content-Type", "application/json"}, {"rct", "new-token"}, {"ntf-ms", "7"},
                                     {"X-Dup", "first"}, {"X-Dup", "second"}}));
    const HttpHeaderList headers = {
        {"Content-Type", "application/json"}, {"rct", "old-token"}, {"Zeta", "1"}, {"alpha", "2"}, {"Empty", ""}};
    // Large enough that a client would otherwise wait for "100 Continue".
    std::string body = R"({"fish_deal":5,"pad":")" + std::string(5000, 'x') + "\"}";
    // The closing zero byte shows that the body is sent by its length; treated as a C string it
    // would arrive one byte short.
    body.push_back('\0');

    auto request = client.Post(server.url("/fishing/succ"), headers, body);
    std::thread::id callbackThread;
    int calls = 0;
    // Registered before the first poll, so no answer can have been delivered yet. The counter
    // proves a single call, and the thread id that it comes on the thread that polls.
    request->OnDone([&](HttpRequest& r) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(&r, request.get());
    });
    EXPECT_EQ(calls, 0) << "callbacks only run inside Poll";
    const HttpResult result = Wait(request);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(result.outcome, HttpOutcome::Finished);
    EXPECT_TRUE(result.responded);
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, R"({"code":1000})");
    // Lookups ignore case, a repeated header gives its first value, and a missing one gives
    // nullopt rather than an empty text.
    EXPECT_EQ(result.headers.Get("RCT"), "new-token");
    EXPECT_EQ(result.headers.Get("Ntf-Ms"), "7");
    EXPECT_EQ(result.headers.Get("x-dup"), "first");
    EXPECT_EQ(result.headers.Get("missing"), std::nullopt);

    const auto recorded = server.requests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].method, "POST");
    EXPECT_EQ(recorded[0].path, "/fishing/succ");
    EXPECT_EQ(recorded[0].body, body);
    // The whole list is compared, so a dropped empty value, a changed case or a sorted order would
    // fail here.
    EXPECT_EQ(Only(recorded[0].headers, {"Content-Type", "rct", "Zeta", "alpha", "Empty"}), headers);
    EXPECT_EQ(recorded[0].header("Expect"), std::nullopt);
}

TEST_F(HttpClientTest, PostWithoutContentTypeSendsNoneOfItsOwn) {
    server.Route("POST", "/raw", FakeResponse::Text(200, "ok"));
    // The body looks like a form, which is where a client would be tempted to add a form content
    // type by itself.
    const HttpResult result = Wait(client.Post(server.url("/raw"), {}, "a=b"));
    EXPECT_EQ(result.status, 200);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].header("Content-Type"), std::nullopt);
    EXPECT_EQ(server.requests()[0].body, "a=b");
}

// What the result must say for one behaviour of the server. responded tells whether a status
// arrived, outcome how the request ended. The two are separate: a body cut short has status 200
// and responded set, yet ends Failed.
struct FailureCase {
    const char* name;
    FakeResponse response;
    bool responded;
    HttpOutcome outcome;
    long status;
};

// No response at all (the pipeline resends silently) must be told apart from
// an answer with an error status (the pipeline shows the invalid-answer popup).
TEST_F(HttpClientTest, NoResponseIsToldApartFromAnErrorStatus) {
    FakeResponse cut = FakeResponse::Text(200, std::string(4000, 'b'));
    cut.action = FakeResponse::Action::CutBody;
    FakeResponse late = FakeResponse::Text(200, "too late");
    late.delay = std::chrono::seconds(30); // the server's stop cuts the wait short
    // An error status is still Finished, whatever its body says. Status stays 0 where no answer
    // came.
    const FailureCase cases[] = {
        {"error status", FakeResponse::Text(500, R"({"code":1000})"), true, HttpOutcome::Finished, 500},
        {"not found", FakeResponse::Text(404, ""), true, HttpOutcome::Finished, 404},
        {"dropped", FakeResponse::Dropped(), false, HttpOutcome::Failed, 0},
        {"never answered", FakeResponse::Silent(), false, HttpOutcome::TimedOut, 0},
        {"answered after the time-out", late, false, HttpOutcome::TimedOut, 0},
        {"body cut short", cut, true, HttpOutcome::Failed, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is routed anew in each pass, so the next request gets this case's answer.
        server.Route("POST", "/call", c.response);
        HttpRequestOptions options;
        options.method = HttpMethod::Post;
        options.url = server.url("/call");
        options.body = "{}";
        // Well below the 30 seconds of the late answer, so both it and the silent server run into
        // this limit, while the other cases end before it.
        options.totalTimeout = std::chrono::milliseconds(300);
        const HttpResult result = Wait(client.Send(options));
        EXPECT_EQ(result.responded, c.responded);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.status, c.status);
        // The error text is empty exactly when the request finished, so a 404 or 500 carries none.
        EXPECT_EQ(result.error.empty(), c.outcome == HttpOutcome::Finished) << result.error;
    }
    server.ReleaseSilent();
}

// The read time-out is the longest silence, not an average rate: a body that
// keeps coming, however slowly, is whole; one whose next byte is later than
// the time-out ends TimedOut before that byte (an average rate, measured over
// a second, would still take it in).
TEST_F(HttpClientTest, TheReadTimeOutIsTheTimeSinceTheLastByte) {
    struct TrickleCase {
        const char* name;
        std::chrono::milliseconds interval;
        HttpOutcome outcome;
    };
    const std::string body = "trickle";
    // Seven bytes at 100 ms apart take longer in total than the 300 ms time-out, yet no single gap
    // reaches it, so the body is whole. At 600 ms one gap alone is twice the limit.
    const TrickleCase cases[] = {
        {"a byte well within the time-out", std::chrono::milliseconds(100), HttpOutcome::Finished},
        {"a byte later than the time-out", std::chrono::milliseconds(600), HttpOutcome::TimedOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route("GET", "/slow", FakeResponse::Trickled(body, c.interval));
        HttpRequestOptions options;
        options.url = server.url("/slow");
        options.readTimeout = std::chrono::milliseconds(300);
        const HttpResult result = Wait(client.Send(options));
        EXPECT_EQ(result.outcome, c.outcome) << result.error;
        EXPECT_TRUE(result.responded);
        EXPECT_EQ(result.status, 200);
        // A timed-out request keeps its status 200 but gives no partial body.
        EXPECT_EQ(result.body, c.outcome == HttpOutcome::Finished ? body : "");
    }
}

TEST_F(HttpClientTest, ARouteSequenceAnswersRequestByRequest) {
    server.RouteSequence("POST", "/lobby", {FakeResponse::Dropped(), FakeResponse::Text(200, "second"),
                                            FakeResponse::Text(503, "rest")});
    // Waiting inside the helper makes the calls strictly successive, so the answers are used up in
    // order. The list has three answers for four calls: the last one is repeated, and the dropped
    // call counts as a request too.
    const auto send = [&] { return Wait(client.Post(server.url("/lobby"), {}, "{}")); };
    EXPECT_FALSE(send().responded);
    EXPECT_EQ(send().body, "second");
    EXPECT_EQ(send().status, 503);
    EXPECT_EQ(send().status, 503);
    EXPECT_EQ(server.requestCount(), 4u);
}

// One handshake per server: the calls after the first travel on the
// connection it opened (the client keeps it in its connection cache), until
// an answer ends it; another server gets a connection of its own.
TEST_F(HttpClientTest, CallsToTheSameServerTravelOnTheConnectionTheFirstOpened) {
    server.Route("POST", "/lobby", FakeResponse::Text(200, "lobby"));
    auto cut = FakeResponse::Text(200, "cut short");
    cut.action = FakeResponse::Action::CutBody;
    server.Route("POST", "/cut", cut);
    // Takes the server as a parameter, so the same path can be posted to either one and the
    // connection counts compared.
    const auto post = [&](const FakeHttpServer& to, const std::string& path) {
        return Wait(client.Post(to.url(path), {}, "{}"));
    };
    EXPECT_EQ(post(server, "/lobby").body, "lobby");
    EXPECT_EQ(post(server, "/lobby").body, "lobby");
    // An unrouted path is answered with 404. Neither the other method nor the error status may
    // cost the connection: three requests, one connection.
    EXPECT_EQ(Wait(client.Get(server.url("/status"))).status, 404);
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(server.connectionCount(), 1u);

    FakeHttpServer other{FakeHttpServer::Scheme::Https};
    other.Route("POST", "/lobby", FakeResponse::Text(200, "other"));
    EXPECT_EQ(post(other, "/lobby").body, "other");
    // Going back to the first server after talking to the other must find its connection still
    // open, so both counts stay at 1.
    EXPECT_EQ(post(server, "/lobby").body, "lobby");
    EXPECT_EQ(other.connectionCount(), 1u);
    EXPECT_EQ(server.connectionCount(), 1u);

    // An answer that ends its connection: the next call opens a new one.
    EXPECT_EQ(post(server, "/cut").outcome, HttpOutcome::Failed);
    EXPECT_EQ(post(server, "/lobby").body, "lobby");
    EXPECT_EQ(post(server, "/lobby").body, "lobby");
    // The cut answer closed the first connection; the call after it opened the second and the last
    // one reused that. Requests add up to 3 before the other server, 1 after it, the cut one and 2
    // more, which is 7.
    EXPECT_EQ(server.connectionCount(), 2u);
    EXPECT_EQ(server.requestCount(), 7u);
}

TEST_F(HttpClientTest, RefusedConnectionHasNoResponse) {
    std::string url;
    {
        // The inner scope ends the server but not the address, leaving a port on which nobody
        // listens any more.
        FakeHttpServer gone;
        url = gone.url("/status");
    }
    const HttpResult result = Wait(client.Post(url, {}, "{}"));
    EXPECT_FALSE(result.responded);
    EXPECT_EQ(result.outcome, HttpOutcome::Failed);
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused) {
    server.Route("GET", "/status", FakeResponse::Text(200, "ok"));
    client.SetDefaultCaFile({}); // the system's CAs do not know the test certificate
    const HttpResult refused = Wait(client.Get(server.url("/status")));
    EXPECT_FALSE(refused.responded);
    EXPECT_EQ(refused.outcome, HttpOutcome::Failed);
    EXPECT_EQ(server.requestCount(), 0u) << "nothing may be sent to an unverified peer";

    HttpRequestOptions trusting;
    trusting.url = server.url("/status");
    trusting.caFile = server.caFile(); // a request's own CA file wins over the default
    // The default is still empty at this point, so the request's own file is what makes the
    // certificate acceptable.
    EXPECT_EQ(Wait(client.Send(trusting)).status, 200);
}

TEST_F(HttpClientTest, PlainHttpGetWithQuery) {
    FakeHttpServer plain(FakeHttpServer::Scheme::Http);
    // The route is matched by the path without its query, while the handler echoes the full
    // target. The body therefore shows that the query reached the server unchanged.
    plain.Route("GET", "/notice", [](const testing::RecordedRequest& r) { return FakeResponse::Text(200, r.target); });
    const HttpResult result = Wait(client.Get(plain.url("/notice?os=aos&id=7")));
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "/notice?os=aos&id=7");
    ASSERT_EQ(plain.requestCount(), 1u);
    EXPECT_EQ(plain.requests()[0].method, "GET");
}

TEST_F(HttpClientTest, ReadsFileAddresses) {
    const auto file = std::filesystem::temp_directory_path() / ("rc-http-" + std::to_string(::getpid()) + ".txt");
    // The length is given because the text holds a zero byte, at which a plain literal would end;
    // 22 counts the three letters after it.
    const std::string content("line 1\tcell\nline 2\0end", 22);
    // The unnamed stream is closed at the end of this statement, so the content is on disk before
    // it is read back. Binary mode keeps the line breaks as they are.
    std::ofstream(file, std::ios::binary) << content;
    const HttpResult read = Wait(client.Get("file://" + file.string()));
    EXPECT_TRUE(read.finished());
    EXPECT_TRUE(read.responded);
    EXPECT_EQ(read.body, content);
    std::filesystem::remove(file);

    // The same address once the file is gone: a read fault looks like a connection that failed,
    // with no response.
    const HttpResult missing = Wait(client.Get("file://" + file.string()));
    EXPECT_FALSE(missing.responded);
    EXPECT_EQ(missing.outcome, HttpOutcome::Failed);
}

TEST_F(HttpClientTest, AbortEndsTheRequestWithoutAResponse) {
    server.Route("POST", "/slow", FakeResponse::Silent());
    auto request = client.Post(server.url("/slow"), {}, "{}");
    HttpOutcome seen = HttpOutcome::InFlight;
    request->OnDone([&](HttpRequest& r) { seen = r.result().outcome; });
    // Polls until the server has recorded the request, so that the abort hits one that is really
    // under way and not one still waiting to be sent.
    for (int i = 0; i < 2000 && server.requestCount() == 0; ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(request->isDone());
    // The request counts as done at once, but its callback is held until the next poll. Code that
    // aborts is therefore not called back in the middle of its own work.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(seen, HttpOutcome::InFlight) << "the callback waits for the poll";
    client.Poll();
    EXPECT_EQ(seen, HttpOutcome::Aborted);
    EXPECT_FALSE(request->result().responded);
    EXPECT_EQ(client.inFlight(), 0u);
    server.ReleaseSilent();
}

TEST_F(HttpClientTest, RefusesHeadersThatWouldSplitTheRequest) {
    server.Route("POST", "/x", FakeResponse::Text(200, "ok"));
    // A line break in a value, a line break in a name and an empty name. All three end as Failed
    // without a response, and the count below shows that nothing reached the server.
    for (const auto& bad : std::vector<HttpHeaderList>{{{"rct", "a\r\nX-Injected: 1"}}, {{"Bad\nName", "v"}}, {{"", "v"}}}) {
        const HttpResult result = Wait(client.Post(server.url("/x"), bad, "{}"));
        EXPECT_EQ(result.outcome, HttpOutcome::Failed);
        EXPECT_FALSE(result.responded);
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, ACallbackAddedAfterTheEndStillRunsOnTheNextPoll) {
    server.Route("GET", "/a", FakeResponse::Text(200, "a"));
    auto request = client.Get(server.url("/a"));
    Wait(request);
    bool ran = false;
    // Wait has polled past the end already, so this callback missed the first delivery. It must
    // neither run inside OnDone nor be forgotten.
    request->OnDone([&](HttpRequest&) { ran = true; });
    EXPECT_FALSE(ran);
    client.Poll();
    EXPECT_TRUE(ran);
}

TEST_F(HttpClientTest, AThrowingCallbackHoldsBackNoOtherAnswer) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    server.Route("GET", "/a", FakeResponse::Text(200, "a"));
    auto first = client.Get(server.url("/a"));
    auto second = client.Get(server.url("/a"));
    // Both requests end before any callback is attached, so the single poll below has all three to
    // run, the throwing one among them.
    Wait(first);
    Wait(second);
    int answers = 0;
    first->OnDone([](HttpRequest&) { throw 42; }); // not even a standard exception
    first->OnDone([&](HttpRequest&) { ++answers; });
    second->OnDone([&](HttpRequest&) { ++answers; });
    client.Poll();
    // One answer is the second callback of the request whose first one threw, the other belongs to
    // the second request. The single log entry names the address, so the culprit can be found.
    EXPECT_EQ(answers, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/a threw"), std::string::npos) << errors[0];
}

// The frame loop polls the client: frames go on while the server holds the
// request, and the answer arrives without any explicit poll.
TEST_F(HttpClientTest, FramesRunWhileARequestIsOnTheWire) {
    server.Route("POST", "/slow", FakeResponse::Silent());
    auto request = client.Post(server.url("/slow"), {}, "{}");
    const int startFrame = engine::Engine::Instance().frameCount();
    for (int i = 0; i < 5000 && server.requestCount() == 0; ++i) {
        pump.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.requestCount(), 1u);
    pump.Frames(20);
    EXPECT_FALSE(request->isDone());
    // At least one frame was needed to bring the request to the server, and 20 more followed while
    // it was held.
    EXPECT_GE(engine::Engine::Instance().frameCount() - startFrame, 21);

    // Releasing a silent route ends the request without an answer. The frames below must notice
    // that by themselves, as nothing here calls Poll.
    server.ReleaseSilent();
    for (int i = 0; i < 5000 && !request->isDone(); ++i) {
        pump.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->result().responded);
}

// Runs a request from a routine and keeps what it saw. ended is set last, so once it is true the
// status and body are filled in.
class Caller : public engine::Component {
public:
    // The address is taken by value so that the routine owns it; the temporary passed by the test
    // is gone once the starting statement ends.
    engine::Routine Call(std::string url) {
        auto request = engine::HttpClient::Instance().Post(std::move(url), {{"Content-Type", "application/json"}}, "{}");
        co_await request;
        status = request->result().status;
        body = request->result().body;
        ended = true;
    }
    long status = 0;
    std::string body;
    bool ended = false;
};

TEST_F(HttpClientTest, ARoutineAwaitsARequest) {
    server.Route("POST", "/status", FakeResponse::Text(200, R"({"code":1000})"));
    auto* caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
    caller->StartCoroutine(caller->Call(server.url("/status")));
    // Frames drive both sides here: they poll the client and resume the routine once its request
    // is done.
    for (int i = 0; i < 5000 && !caller->ended; ++i) {
        pump.Frame();
        if (!caller->ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(caller->ended);
    EXPECT_EQ(caller->status, 200);
    EXPECT_EQ(caller->body, R"({"code":1000})");
}

} // namespace

TEST(EscapeUrlTest, KeepsUnreservedBytesAndEscapesEveryOther) {
    // Letters, digits and the marks - _ . ~ pass unchanged. A space becomes %20, not a plus sign,
    // and the hex digits are upper case.
    const std::pair<const char*, const char*> cases[] = {
        {"com.velmora.rivercast", "com.velmora.rivercast"},
        {"A-z_0~9", "A-z_0~9"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
        {"../x/y z", "..%2Fx%2Fy%20z"},
        {"\xed\x95\x9c", "%ED%95%9C"}, // UTF-8 bytes one by one
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::EscapeURL(in), out) << in;
}
