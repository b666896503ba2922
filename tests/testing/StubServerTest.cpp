// The stub server's options, its prefix routes and the content folder it
// serves.
#include "testing/StubServer.h"

#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>
#include "testing/GameScenario.h"
#include <sstream>
#include <ctime>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using testing::FakeHttpServer;
using testing::FakeResponse;
using testing::RecordedRequest;

// Builds a small content tree whose name holds the process id, so test processes running side by
// side do not share it. Within one process every call uses the same path and first deletes what is
// there, so each test removes the folder at its end. secret.txt lies beside "android": it is
// outside only for a handler rooted at that subfolder.
std::filesystem::path MakeFolder() {
    auto dir = std::filesystem::temp_directory_path() / ("rc_stub_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "android/1.0.0_c1_develop/1_tabledata/new_table");
    std::ofstream(dir / "android/1.0.0_c1_develop/update.txt") << "list";
    std::ofstream(dir / "android/1.0.0_c1_develop/1_tabledata/new_table/fish.android") << "fish";
    std::ofstream(dir / "secret.txt") << "outside";
    return dir;
}

// A GET request for calling a handler directly; the path arrives exactly as written, with no
// client or server to change it.
RecordedRequest Get(std::string path) {
    RecordedRequest r;
    r.method = "GET";
    r.path = r.target = std::move(path);
    return r;
}

TEST(StubServerOptions, ParseIntoTheConfiguration) {
    std::string error;
    // --http takes no value, unlike the options before it, and may stand last.
    const auto config = testing::ParseStubServerArguments(
        {"--port", "8443", "--content", "out/content", "--content-prefix", "/cdn/", "--ca-out", "ca.pem", "--http"},
        error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->port, 8443);
    EXPECT_EQ(config->contentFolder, "out/content");
    EXPECT_EQ(config->contentPrefix, "/cdn/");
    EXPECT_EQ(config->caOut, "ca.pem");
    EXPECT_EQ(config->scheme, FakeHttpServer::Scheme::Http);

    const auto defaults = testing::ParseStubServerArguments({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->scheme, FakeHttpServer::Scheme::Https);
    // Port 0 is the socket convention for letting the system pick a free port.
    EXPECT_EQ(defaults->port, 0);
    EXPECT_TRUE(defaults->contentFolder.empty());
}

TEST(StubServerOptions, BadArgumentsAreNamed) {
    // Each case pairs the arguments with the text the error must contain: the option when it is
    // unknown or lacks its value, otherwise the bad value. 70000 is above the highest port, 65535;
    // "12x" starts with digits but must not pass as 12; "cdn" lacks the leading slash.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--port"}, "--port"},
        {{"--port", "70000"}, "70000"},
        {{"--port", "12x"}, "12x"},
        {{"--content-prefix", "cdn"}, "cdn"},
    };
    for (const auto& [arguments, named] : cases) {
        // A fresh text for each case, so a message from an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(testing::ParseStubServerArguments(arguments, error)) << named;
        EXPECT_NE(error.find(named), std::string::npos) << error;
    }
    // Walks the option table itself, so an option added there without a place in the usage text
    // fails here.
    for (const auto& option : testing::StubServerOptions())
        EXPECT_NE(testing::StubServerUsage().find(option.name), std::string::npos) << option.name;
}

TEST(StubServerFolder, ServesFilesBelowThePrefixInLowerCase) {
    const auto dir = MakeFolder();
    const auto handler = testing::FolderHandler(dir, "/");
    // The request says "Develop" while the folder on disk is "develop": the path is lowered before
    // the lookup, so content has to be stored under lower-case names to be found.
    const auto list = handler(Get("/android/1.0.0_c1_Develop/update.txt"));
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(list.body, "list");
    EXPECT_EQ(handler(Get("/ANDROID/1.0.0_c1_develop/1_tabledata/new_table/Fish.android")).body, "fish");
    EXPECT_EQ(handler(Get("/android/1.0.0_c1_develop/missing.android")).status, 404);
    EXPECT_EQ(handler(Get("/android/1.0.0_c1_develop/")).status, 404); // a folder is not served
    std::filesystem::remove_all(dir);
}

TEST(StubServerFolder, NothingOutsideTheFolderIsServed) {
    const auto dir = MakeFolder();
    // The link's own name lies inside the served folder and only its target lies outside, so a
    // check of the path's text alone would let it through.
    std::filesystem::create_symlink(dir / "secret.txt", dir / "android/link.txt");
    // The prefix is replaced by the folder: "/cdn/1.0.0_c1_develop/update.txt" stands for
    // "android/1.0.0_c1_develop/update.txt" in the test tree.
    const auto handler = testing::FolderHandler(dir / "android", "/cdn/");
    // Covers parent steps at the start and in the middle, a "." part, an empty part, the link, a
    // backslash and a path without the prefix. All get the same 404 as a missing file.
    for (const char* path : {"/cdn/../secret.txt", "/cdn/1.0.0_c1_develop/../../secret.txt", "/cdn/./update.txt",
                             "/cdn//update.txt", "/cdn/link.txt", "/cdn/1.0.0_c1_develop\\update.txt",
                             "/secret.txt"})
        EXPECT_EQ(handler(Get(path)).status, 404) << path;
    // An ordinary path through the same handler succeeds, so the refusals above are not just the
    // result of a wrong prefix or root.
    EXPECT_EQ(handler(Get("/cdn/1.0.0_c1_develop/update.txt")).status, 200);
    std::filesystem::remove_all(dir);
}

// Over the wire: the longest prefix wins, an exact route beats any prefix,
// and a content folder installed from the options is served.
TEST(StubServerRoutes, ExactThenLongestPrefixOverTheWire) {
    testing::FramePump pump;
    const auto dir = MakeFolder();
    testing::StubServerConfig config;
    // contentPrefix keeps its default, and the fetches below find the files directly under "/".
    config.contentFolder = dir;
    FakeHttpServer server;
    testing::InstallStubRoutes(server, config);
    server.RoutePrefix("GET", "/android/1.0.0_c1_develop/1_tabledata/",
                       [](const RecordedRequest&) { return FakeResponse::Text(200, "deeper"); });
    // Three answers compete for this path: the file on disk ("fish"), the longer prefix ("deeper")
    // and this route ("exact"). The body tells which one was chosen.
    server.Route("GET", "/android/1.0.0_c1_develop/1_tabledata/new_table/fish.android",
                 FakeResponse::Text(200, "exact"));

    auto& client = engine::HttpClient::Instance();
    client.SetDefaultCaFile(server.caFile());
    // Sends one request and polls until it is done or the turns run out, so the fetches run
    // strictly one after another.
    const auto fetch = [&](const std::string& path) {
        const auto request = client.Get(server.url(path));
        for (int i = 0; i < 20000 && !request->isDone(); ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request->result().body;
    };
    EXPECT_EQ(fetch("/android/1.0.0_c1_develop/update.txt"), "list");
    // No such file exists in the folder, so this body can only come from the longer prefix.
    EXPECT_EQ(fetch("/android/1.0.0_c1_develop/1_tabledata/other.android"), "deeper");
    EXPECT_EQ(fetch("/android/1.0.0_c1_develop/1_tabledata/new_table/fish.android"), "exact");
    // The client is a shared instance that outlives the test; the reset comes while the pump and
    // the server still exist.
    engine::Engine::Reset();
    std::filesystem::remove_all(dir);
}

// The stub's log names every request with its answer's code, and a path the
// scenario has no answer for as such (answered 404).
TEST(StubServerRoutes, TheLogNamesEachRequestItsCodeAndAMissingRoute) {
    testing::FramePump pump;
    std::string error;
    // "/login" gives no status and is answered with 200; "/busy" sets its own.
    auto scenario = testing::GameScenario::Parse(
        R"({"routes":{"/login":{"answer":{"code":1000}},"/busy":{"status":503,"answer":{}}}})", error);
    ASSERT_TRUE(scenario) << error;
    testing::StubServerConfig config;
    // The configuration holds the scenario through a shared pointer to const; the parsed one is
    // moved from here and not used again.
    config.scenario = std::make_shared<const testing::GameScenario>(std::move(*scenario));
    FakeHttpServer server;
    testing::InstallStubRoutes(server, config);
    std::ostringstream log;
    testing::LogStubRequests(server, log);

    auto& client = engine::HttpClient::Instance();
    client.SetDefaultCaFile(server.caFile());
    // Returns the HTTP status and not the body, since the status is what the log lines carry.
    const auto post = [&](const std::string& path) {
        engine::HttpRequestOptions options;
        options.method = engine::HttpMethod::Post;
        options.url = server.url(path);
        options.body = "{}";
        const auto request = client.Send(options);
        for (int i = 0; i < 20000 && !request->isDone(); ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request->result().status;
    };
    EXPECT_EQ(post("/login"), 200);
    EXPECT_EQ(post("/busy"), 503);
    EXPECT_EQ(post("/mission/list"), 404);
    // Each post waits for its answer before the next one is sent, which fixes the order of the
    // lines.
    EXPECT_EQ(log.str(), "POST /login 200\nPOST /busy 503\n"
                         "POST /mission/list 404 (no route: the scenario has no answer for it)\n");
    engine::Engine::Reset();
}

// A route may pick its answer by a field of the request: the value's own
// answer, "*" for any other, 404 without one; a bad form is named.
TEST(StubServerRoutes, ARouteAnswersByAFieldOfTheRequest) {
    testing::FramePump pump;
    std::string error;
    // "by" names a field of the request body and "answers" maps its values to answers.
    // "/shop/v2/buy" has a "*" entry and "/pick" has none, so both outcomes for an unlisted value
    // can be tested.
    auto scenario = testing::GameScenario::Parse(
        R"({"routes":{"/shop/v2/buy":{"by":"shop_product_idx","answers":{
               "15404":{"answer":{"code":1000,"payment_flag":0}},"*":{"answer":{"code":1000,"payment_flag":1}}}},
             "/pick":{"by":"name","answers":{"a":{"answer":{"code":1}}}}}})",
        error);
    ASSERT_TRUE(scenario) << error;
    FakeHttpServer server;
    testing::InstallGameScenario(server, *scenario);
    auto& client = engine::HttpClient::Instance();
    client.SetDefaultCaFile(server.caFile());
    const auto post = [&](const std::string& path, const std::string& body) {
        engine::HttpRequestOptions options;
        options.method = engine::HttpMethod::Post;
        options.url = server.url(path);
        options.body = body;
        const auto request = client.Send(options);
        for (int i = 0; i < 20000 && !request->isDone(); ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Joins status and body into one text, such as "200 {"code":1}", so that a single
        // comparison covers both.
        return std::to_string(request->result().status) + " " + request->result().body;
    };
    // The request carries a JSON number while the scenario's keys are strings: 15404 has to match
    // "15404".
    EXPECT_EQ(post("/shop/v2/buy", R"({"shop_product_idx":15404})"), R"(200 {"code":1000,"payment_flag":0})");
    EXPECT_EQ(post("/shop/v2/buy", R"({"shop_product_idx":15168})"), R"(200 {"code":1000,"payment_flag":1})");
    // A body that cannot be parsed has no field to look up and falls to "*", like any unlisted
    // value.
    EXPECT_EQ(post("/shop/v2/buy", "not json"), R"(200 {"code":1000,"payment_flag":1})");
    EXPECT_EQ(post("/pick", R"({"name":"a"})"), R"(200 {"code":1})");
    // Only the start is compared: the status matters here, not the text that follows it.
    EXPECT_EQ(post("/pick", R"({"name":"b"})").rfind("404 ", 0), 0u);
    engine::Engine::Reset();

    // The three bad forms are an empty field name, a "by" without "answers", and a listed value
    // whose entry has no "answer". The error has to name the route.
    for (const char* bad : {R"({"routes":{"/x":{"by":"","answers":{}}}})", R"({"routes":{"/x":{"by":"f"}}})",
                            R"({"routes":{"/x":{"by":"f","answers":{"1":{"status":200}}}}})"}) {
        // Emptied first, because the message of the previous form also contains "/x".
        error.clear();
        EXPECT_FALSE(testing::GameScenario::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("/x"), std::string::npos) << error;
    }
}

// The folder is checked when the routes are installed, so a mistyped path stops the start instead
// of turning every later request into a 404.
TEST(StubServerRoutes, AContentFolderThatIsNoFolderIsRefused) {
    testing::StubServerConfig config;
    config.contentFolder = "/nonexistent/rc_stub_folder";
    FakeHttpServer server;
    EXPECT_THROW(testing::InstallStubRoutes(server, config), std::runtime_error);
}

} // namespace

// A scenario's "$NOW+<seconds>" is filled in as each answer goes out, so an
// end time stays the same distance ahead of every answer; a sequence's last
// answer repeats.
TEST(StubServerRoutes, TimesRelativeToTheAnswerAreFilledInWhenItGoesOut) {
    testing::FramePump pump;
    std::string error;
    // The route holds a list, so each request takes the next answer: the first has "end" and
    // "was", the second only "now".
    const auto scenario = testing::GameScenario::Parse(
        R"({"routes": {"/cast": [{"answer": {"end": "$NOW+90", "was": "$NOW-30"}}, {"answer": {"now": "$NOW"}}]}})", error);
    ASSERT_TRUE(scenario) << error;
    FakeHttpServer server;
    testing::InstallGameScenario(server, *scenario);

    auto& client = engine::HttpClient::Instance();
    client.SetDefaultCaFile(server.caFile());
    const auto post = [&] {
        const auto request = client.Post(server.url("/cast"), {}, "{}");
        for (int i = 0; i < 20000 && !request->isDone(); ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nlohmann::json::parse(request->result().body);
    };
    // Seconds from now of a local date-time text.
    const auto fromNow = [](const nlohmann::json& text) {
        // Starts from zeros because strptime sets just the fields named in the format.
        std::tm local{};
        const std::string value = text.get<std::string>();
        EXPECT_NE(strptime(value.c_str(), "%Y-%m-%d %H:%M:%S", &local), nullptr) << value;
        // -1 lets mktime work out whether daylight saving time applies to that date; 0 would claim
        // that it does not and shift the result wherever it does.
        local.tm_isdst = -1;
        return static_cast<long long>(std::difftime(std::mktime(&local), std::time(nullptr)));
    };
    const auto first = post();
    // The text has whole seconds and some time passes between the answer and this check, so 3
    // seconds either way are allowed.
    EXPECT_NEAR(fromNow(first["end"]), 90, 3);
    EXPECT_NEAR(fromNow(first["was"]), -30, 3);
    EXPECT_NEAR(fromNow(post()["now"]), 0, 3);
    // The third request to a list of two answers: it gets the second one again.
    EXPECT_TRUE(post().contains("now")) << "the last answer repeats";
    engine::Engine::Reset();
}
