// The download cache: checks against the expected size and checksum, the
// limits, the disk copies keyed by address and the folder's size bound.
#include "engine/DownloadCache.h"

#include "engine/Crypto.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace {

using engine::Download;
using engine::DownloadCache;
using engine::DownloadRequest;
using testing::FakeHttpServer;
using testing::FakeResponse;

// Each test gets an emptied cache folder and its own server. Members are built in declaration
// order, so the pump is there before the server, and SetUp runs after all three, which is why it
// can already ask the server for its CA file. TearDown runs while they still exist.
class DownloadCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder; the removal clears what an earlier process with the same id may have
        // left behind.
        folder = std::filesystem::temp_directory_path() / ("rc_downloads_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        DownloadCache::SetFolder(folder);
        engine::HttpClient::Instance().SetDefaultCaFile(server.caFile());
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(folder);
    }

    // Polls as the frame loop does until the fetch ends (bounded); the
    // fetch is kept by the result.
    std::shared_ptr<const Download> Wait(std::shared_ptr<Download> download) {
        auto& client = engine::HttpClient::Instance();
        // The bound is 20000 rounds of at least 1 ms, so a stuck fetch gives up after some 20
        // seconds. The second check skips the sleep once a poll has finished the download.
        for (int i = 0; i < 20000 && !download->isDone(); ++i) {
            client.Poll();
            if (!download->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An ASSERT cannot be used here, as it returns without a value; a fetch that ran out of
        // rounds is reported and handed back unfinished.
        EXPECT_TRUE(download->isDone());
        return download;
    }

    // Size and checksum come from the body the test wants, not from what the server will send, so
    // a mismatch is made by routing a different body.
    DownloadRequest Expecting(const std::string& path, const std::string& body) {
        DownloadRequest r;
        r.url = server.url(path);
        r.expectedChecksum = engine::crypto::Crc32(body);
        r.expectedSize = body.size();
        return r;
    }

    testing::FramePump pump;
    FakeHttpServer server;
    std::filesystem::path folder;
};

TEST_F(DownloadCacheTest, AFileThatFitsIsCachedAndServedFromTheCopyAfterwards) {
    server.Route("GET", "/pack.android", FakeResponse::Text(200, "pack bytes"));
    const auto first = Wait(DownloadCache::Fetch(Expecting("/pack.android", "pack bytes")));
    ASSERT_TRUE(first->ok()) << first->error();
    EXPECT_EQ(first->bytes(), "pack bytes");
    EXPECT_FALSE(first->fromCache());

    // No Wait here: a hit must be complete when Fetch returns, and the request count staying at 1
    // shows the server was not asked.
    const auto second = DownloadCache::Fetch(Expecting("/pack.android", "pack bytes"));
    EXPECT_TRUE(second->isDone()); // no transfer at all
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(second->bytes(), "pack bytes");
    EXPECT_EQ(server.requestCount(), 1u);

    // Without expectations any copy serves; without reuse the file comes anew.
    DownloadRequest plain;
    plain.url = server.url("/pack.android");
    EXPECT_TRUE(DownloadCache::Fetch(plain)->fromCache());
    plain.reuse = false;
    EXPECT_FALSE(Wait(DownloadCache::Fetch(plain))->fromCache());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(DownloadCacheTest, ACopyThatNoLongerFitsIsDownloadedAgainAndReplaced) {
    server.RouteSequence("GET", "/t.android",
                         {FakeResponse::Text(200, "old"), FakeResponse::Text(200, "new!")});
    // The first fetch leaves "old" on disk. The second expects 4 bytes with another checksum, so
    // the 3-byte copy no longer qualifies and the server's next answer is taken and stored in its
    // place.
    ASSERT_TRUE(Wait(DownloadCache::Fetch(Expecting("/t.android", "old")))->ok());
    const auto renewed = Wait(DownloadCache::Fetch(Expecting("/t.android", "new!")));
    ASSERT_TRUE(renewed->ok()) << renewed->error();
    EXPECT_FALSE(renewed->fromCache());
    EXPECT_EQ(DownloadCache::Cached(server.url("/t.android")), "new!");
}

TEST_F(DownloadCacheTest, FaultsFailTheFetchWithTheReasonAndCacheNothing) {
    struct Case {
        const char* name;
        FakeResponse response;
        std::string expectedBody; // what the request expects
        std::size_t maxBytes;
        // An empty reason is found in any text, so for those cases the presence of some error is
        // checked, not its wording.
        const char* reason;
    };
    const std::string body = "0123456789";
    // The body is 10 bytes. The checksum case also sends 10 and differs in the last digit, so the
    // size cannot give it away; the size case sends 11, the short one 5.
    const std::vector<Case> cases = {
        {"status", FakeResponse::Text(404, body), body, 1000, "404"},
        {"checksum", FakeResponse::Text(200, "0123456780"), body, 1000, "checksum"},
        {"size", FakeResponse::Text(200, body + "x"), body, 1000, "larger"},
        {"short", FakeResponse::Text(200, "01234"), body, 1000, "size 5"},
        // An expected size of 0 is a limit of no bytes, not no limit.
        {"empty", FakeResponse::Text(200, body), "", 1000, "larger than 0 bytes"},
        {"dropped", FakeResponse::Dropped(), body, 1000, ""},
        {"cut", [&] { auto r = FakeResponse::Text(200, body); r.action = FakeResponse::Action::CutBody; return r; }(),
         body, 1000, ""},
    };
    for (const auto& c : cases) {
        // A path of its own per case keeps a copy from one case from answering another.
        const std::string path = std::string("/") + c.name;
        server.Route("GET", path, c.response);
        auto request = Expecting(path, c.expectedBody);
        request.maxBytes = c.maxBytes;
        const auto d = Wait(DownloadCache::Fetch(request));
        EXPECT_FALSE(d->ok()) << c.name;
        EXPECT_FALSE(d->error().empty()) << c.name;
        EXPECT_NE(d->error().find(c.reason), std::string::npos) << c.name << ": " << d->error();
        EXPECT_TRUE(d->bytes().empty()) << c.name;
        EXPECT_FALSE(DownloadCache::Cached(request.url)) << c.name;
    }
}

TEST_F(DownloadCacheTest, SizeAndTimeAreBounded) {
    // Without an expected size the limit is the request's own.
    server.Route("GET", "/big", FakeResponse::Text(200, std::string(5000, 'b')));
    DownloadRequest big;
    big.url = server.url("/big");
    big.maxBytes = 4096;
    const auto refused = Wait(DownloadCache::Fetch(big));
    EXPECT_FALSE(refused->ok());
    EXPECT_NE(refused->error().find("larger than 4096"), std::string::npos) << refused->error();

    // The copy keeps the 4096 limit; an announced 5000 already exceeds it, so no polling is needed
    // to know the outcome.
    DownloadRequest over = big;
    over.expectedSize = 5000;
    const auto early = DownloadCache::Fetch(over);
    EXPECT_TRUE(early->isDone()); // refused before any transfer
    EXPECT_FALSE(early->ok());

    // A server that never answers ends the fetch at its read time-out.
    server.Route("GET", "/silent", FakeResponse::Silent());
    DownloadRequest silent;
    silent.url = server.url("/silent");
    silent.readTimeout = std::chrono::milliseconds(200);
    const auto timedOut = Wait(DownloadCache::Fetch(silent));
    EXPECT_FALSE(timedOut->ok());
    EXPECT_FALSE(timedOut->error().empty());
    server.ReleaseSilent();
}

TEST_F(DownloadCacheTest, TheFolderKeepsToItsLimitByDroppingTheOldestCopies) {
    DownloadCache::SetMaxCacheBytes(250);
    for (const char* name : {"/a", "/b", "/c"}) {
        // The body is the path's letter 100 times. After the third file 300 bytes would exceed
        // 250; dropping one copy leaves 200, so /a goes and the other two stay.
        server.Route("GET", name, FakeResponse::Text(200, std::string(100, name[1])));
        ASSERT_TRUE(Wait(DownloadCache::Fetch(Expecting(name, std::string(100, name[1]))))->ok());
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // distinct write times
    }
    EXPECT_FALSE(DownloadCache::Cached(server.url("/a")));
    EXPECT_TRUE(DownloadCache::Cached(server.url("/b")));
    EXPECT_TRUE(DownloadCache::Cached(server.url("/c")));
}

TEST_F(DownloadCacheTest, ADroppedOrAbortedFetchStopsItsTransfer) {
    server.Route("GET", "/silent", FakeResponse::Silent());
    DownloadRequest r;
    r.url = server.url("/silent");
    auto download = DownloadCache::Fetch(r);
    EXPECT_EQ(engine::HttpClient::Instance().inFlight(), 1u);
    download->Abort();
    EXPECT_TRUE(download->isDone());
    EXPECT_EQ(download->error(), "aborted");
    // Dropping the test's only reference must end the transfer as Abort does; after one poll
    // neither request counts as in flight.
    auto other = DownloadCache::Fetch(r);
    other.reset();
    engine::HttpClient::Instance().Poll();
    EXPECT_EQ(engine::HttpClient::Instance().inFlight(), 0u);
    server.ReleaseSilent();
}

} // namespace
