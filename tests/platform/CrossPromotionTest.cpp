// Cross promotion against a loopback HTTPS notice service: the selection
// with the local cache, the refused ids and addresses, the escaping.
#include "PlatformFixture.h"

#include "engine/HttpClient.h"
#include "framework/PngCodec.h"
#include "framework/QX_Define.h"
#include "framework/QX_Save.h"
#include "framework/QX_Util.h"
#include "platform/QX_CrossPromotion.h"
#include "testing/FakeHttpServer.h"

#include <chrono>
#include <thread>

using Skerry::QX_CrossPromotion;
using Skerry::QX_Define;
using Skerry::ZantrelPromotionInfo;
using testing::FakeResponse;

namespace {

// Makes an opaque grey picture of two pixels. The shade serves as its mark: PNG keeps pixel values
// exactly, so the first byte of a loaded texture tells which picture it came from.
engine::Texture2D Picture(std::uint8_t shade) {
    return engine::Texture2D{"", 2, 1, {shade, shade, shade, 255, shade, shade, shade, 255}};
}

// Each test sets the notice service's answer, starts the promotion with Init and lets Settle run
// frames until the requests are done. It then looks at three things: the chosen id and texture,
// the files in the cache, and the requests the loopback server recorded.
class CrossPromotionTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The loopback server has its own certificate, so the shared HTTP client must be given the
        // matching CA file or its HTTPS requests would fail. TearDown clears it again, since the
        // client outlives the test.
        engine::HttpClient::Instance().SetDefaultCaFile(server.caFile());
        QX_Define::ZANTREL_CROSS_PROMOTION_HOST_URL = server.url("/ZantExtNotify/ExtNotify.aspx?");
        // The {0} is where the network country code goes, so "kr" arrives as country=kr.
        QX_Define::ZANTREL_CROSS_PROMOTION_AOS_URL = "os=aos&id=com.velmora.rivercast&country={0}&screen=col";
        engine::Device::SetNetworkCountryCode("kr");
        // The pictures are served with a .png ending, while the list entries name them without it:
        // an entry with /pic/lake leads to a request for /pic/lake.png.
        server.Route("GET", "/pic/lake.png", FakeResponse::Text(200, PngCodec::Encode(Picture(200))));
        server.Route("GET", "/pic/sea.png", FakeResponse::Text(200, PngCodec::Encode(Picture(90))));
    }
    void TearDown() override {
        engine::HttpClient::Instance().SetDefaultCaFile({});
        PlatformTest::TearDown();
    }
    void Answer(const std::string& body) {
        server.Route("GET", "/ZantExtNotify/ExtNotify.aspx", FakeResponse::Text(200, body));
    }
    std::string Entry(const std::string& id, const std::string& picture) const {
        return R"({"id":")" + id + R"(","url":")" + server.url("/pic/" + picture) + R"("})";
    }
    QX_CrossPromotion& Promotion() { return *QX_CrossPromotion::Instance(); }
    // Frames until every request to the loopback server has been answered.
    void Settle() {
        // The check on i lets at least seven frames pass, so that a request started a few frames
        // after Init is not missed. The short sleep gives the server real time to answer, and the
        // limit of 3000 rounds keeps a stuck request from hanging the test; reaching it raises no
        // failure here.
        for (int i = 0; i < 3000; ++i) {
            pump.Frame();
            if (engine::HttpClient::Instance().inFlight() == 0 && i > 5) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string Cached(const std::string& name) const { return QX_Util::GetPathForPersistent(name); }
    std::size_t Requests(const std::string& path) const {
        std::size_t n = 0;
        // The comparison adds 1 for each match. The path excludes the query, so calls to the
        // notice service count whatever country they carry.
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }

    testing::FakeHttpServer server;
};

// With nothing cached, the first listed entry wins: lake is chosen although sea is listed too.
TEST_F(CrossPromotionTest, ANewEntryIsFetchedShownAndCached) {
    Answer(R"({"notilistcnt":2,"notilist":[)" + Entry("com.velmora.lake", "lake") + "," + Entry("com.velmora.sea", "sea") +
           "]}");
    Promotion().Init(QX_CrossPromotion::eCrossPromotionType::Zantrel);
    Settle();
    const auto notice = server.requests().at(0);
    EXPECT_EQ(notice.target, "/ZantExtNotify/ExtNotify.aspx?os=aos&id=com.velmora.rivercast&country=kr&screen=col");
    ASSERT_NE(Promotion().GetTexture(), nullptr);
    EXPECT_EQ(Promotion().GetTexture()->rgba[0], 200);
    EXPECT_EQ(Promotion()._selectId, "com.velmora.lake");
    const auto list = QX_Save::LoadBinaryLocalData<std::vector<ZantrelPromotionInfo>>(Cached("ZantrelCrossPromotion.dat"));
    // Only the entry that was shown goes into the cached list, so its size is 1 although the
    // server sent two.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].id, "com.velmora.lake");
    EXPECT_TRUE(std::filesystem::exists(Cached("com.velmora.lake.png")));

    Promotion().FreeDownLoad();
    EXPECT_EQ(engine::Device::openedUrls().back(), "https://play.google.com/store/apps/details?id=com.velmora.lake");
}

// An entry found both in the cache and in the server's answer goes before a new one. The old entry
// is cached but no longer listed, lake is listed but not cached, and sea is both, so sea is shown
// although it comes second in both lists.
TEST_F(CrossPromotionTest, ACachedEntryTheServerStillListsIsShownFromDisk) {
    const std::vector<ZantrelPromotionInfo> cached{{"com.velmora.old", server.url("/pic/gone")},
                                                   {"com.velmora.sea", server.url("/pic/sea")}};
    QX_Save::SaveBinaryLocalData(Cached("ZantrelCrossPromotion.dat"), cached);
    // The picture on disk has shade 33 and the server's copy has 90, so the texture's first byte
    // shows where it was read from.
    QX_Save::SaveLocalImg(Cached("com.velmora.sea.png"), Picture(33));
    Answer(R"({"notilistcnt":2,"notilist":[)" + Entry("com.velmora.lake", "lake") + "," + Entry("com.velmora.sea", "sea") +
           "]}");
    Promotion().Init(QX_CrossPromotion::eCrossPromotionType::Zantrel);
    Settle();
    ASSERT_NE(Promotion().GetTexture(), nullptr);
    EXPECT_EQ(Promotion().GetTexture()->rgba[0], 33); // the cached picture, not the server's
    EXPECT_EQ(Promotion()._selectId, "com.velmora.sea");
    EXPECT_EQ(Requests("/pic/sea.png") + Requests("/pic/lake.png"), 0u);
    // The stored list keeps both entries, even the one the server has stopped listing.
    EXPECT_EQ(QX_Save::LoadBinaryLocalData<std::vector<ZantrelPromotionInfo>>(Cached("ZantrelCrossPromotion.dat"))->size(),
              2u);
}

// An empty list, a body that cannot be parsed and a JSON null must all end the same way: the
// texture and the chosen id stay as the first, successful Init left them.
TEST_F(CrossPromotionTest, NothingToPromoteKeepsThePictureAlreadyLoaded) {
    Answer(R"({"notilistcnt":1,"notilist":[)" + Entry("com.velmora.lake", "lake") + "]}");
    Promotion().Init(QX_CrossPromotion::eCrossPromotionType::Zantrel);
    Settle();
    const auto shown = Promotion().GetTexture();
    ASSERT_NE(shown, nullptr);
    for (const std::string body : {R"({"notilistcnt":0,"notilist":[]})", "not json", "null"}) {
        Answer(body);
        Promotion().Init(QX_CrossPromotion::eCrossPromotionType::Zantrel);
        Settle();
        EXPECT_EQ(Promotion().GetTexture(), shown) << body;
        EXPECT_EQ(Promotion()._selectId, "com.velmora.lake");
    }
}

// The first three entries must each be passed over without ending the search: one id climbs out of
// its folder, one contains a slash, and one has a usable id but a file address. Sea, the fourth,
// is then chosen. Ids matter because they become file names in the cache, as in
// com.velmora.sea.png.
TEST_F(CrossPromotionTest, HostileIdsAndAddressesAreSkipped) {
    const std::string outside = (folder / "evil.png").string();
    Answer(R"({"notilistcnt":4,"notilist":[{"id":"../../evil","url":")" + server.url("/pic/lake") + R"("},)" +
           R"({"id":"a/b","url":")" + server.url("/pic/lake") + R"("},)" +
           R"({"id":"com.velmora.local","url":"file:///etc/hostname"},)" + Entry("com.velmora.sea", "sea") + "]}");
    Promotion().Init(QX_CrossPromotion::eCrossPromotionType::Zantrel);
    Settle();
    EXPECT_EQ(Promotion()._selectId, "com.velmora.sea");
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(Requests("/pic/lake.png"), 0u);
    // An id may hold letters, digits, dots, dashes and underscores. Single dots are fine, but two
    // in a row are refused even inside a name, as are the empty id, both kinds of slash, spaces,
    // percent signs and letters outside ASCII.
    for (const char* id : {"com.velmora.sea", "A-b_9.z"}) EXPECT_TRUE(QX_CrossPromotion::IsSafeId(id)) << id;
    for (const char* id : {"", "..", "a..b", "a/b", "a\\b", "a b", "%2e%2e", "ä"})
        EXPECT_FALSE(QX_CrossPromotion::IsSafeId(id)) << id;
}

TEST_F(CrossPromotionTest, TheNoticeServiceIsReachedOverHttpsOnlyAndTheCountryIsEscaped) {
    Answer(R"({"notilistcnt":1,"notilist":[)" + Entry("com.velmora.lake", "lake") + "]}");
    // Unescaped, the & in this code would end the country value and add a query parameter x of its
    // own. Escaped, the whole code stays one value: the space becomes %20, & becomes %26 and =
    // becomes %3D.
    engine::Device::SetNetworkCountryCode("k r&x=1");
    Promotion().Init(QX_CrossPromotion::eCrossPromotionType::Zantrel);
    Settle();
    ASSERT_EQ(Requests("/ZantExtNotify/ExtNotify.aspx"), 1u);
    EXPECT_EQ(server.requests().at(0).target,
              "/ZantExtNotify/ExtNotify.aspx?os=aos&id=com.velmora.rivercast&country=k%20r%26x%3D1&screen=col");

    // This server is running and has an answer ready for the same path, so a request count of zero
    // means that the client never asked, not that the connection failed.
    testing::FakeHttpServer plain(testing::FakeHttpServer::Scheme::Http);
    plain.Route("GET", "/ZantExtNotify/ExtNotify.aspx", FakeResponse::Text(200, "{}"));
    QX_Define::ZANTREL_CROSS_PROMOTION_HOST_URL = plain.url("/ZantExtNotify/ExtNotify.aspx?");
    Promotion().Init(QX_CrossPromotion::eCrossPromotionType::Zantrel);
    Settle();
    EXPECT_EQ(plain.requestCount(), 0u);
    EXPECT_FALSE(warnings.empty());
}

TEST_F(CrossPromotionTest, TheStorePageEscapesTheId) {
    // The id is set directly because the store page needs nothing else. Its & and = must arrive as
    // part of the id, not as a second parameter.
    Promotion()._selectId = "com.x&y=1";
    Promotion().FreeDownLoad();
    EXPECT_EQ(engine::Device::openedUrls().back(), "https://play.google.com/store/apps/details?id=com.x%26y%3D1");
}

} // namespace
