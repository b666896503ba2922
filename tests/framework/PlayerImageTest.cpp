// The player picture from a web address: a PNG or JPEG answer is shown, an
// empty address clears the picture, and an address that is not a web
// address, an error answer or a body that is no picture show nothing.
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Statics.h"
#include "framework/JpegCodec.h"
#include "framework/PngCodec.h"
#include "framework/QX_App.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Skerry::QX_App;
using testing::FakeResponse;

engine::Texture2D Picture(std::uint8_t shade) {
    return engine::Texture2D{"", 2, 2, std::vector<std::uint8_t>(16, shade)};
}

class PlayerImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        engine::HttpClient::Instance().SetDefaultCaFile(server.caFile());
        QX_App::Services services;
        services.showPlayerImage = [this](QX_App::Texture picture) {
            ++shows;
            shown = picture;
        };
        QX_App::SetServices(std::move(services));
        server.Route("GET", "/me.png", FakeResponse::Text(200, PngCodec::Encode(Picture(200))));
        server.Route("GET", "/me.jpg", FakeResponse::Text(200, JpegCodec::Encode(Picture(90))));
        server.Route("GET", "/gone.png", FakeResponse::Text(404, "missing"));
        server.Route("GET", "/text.png", FakeResponse::Text(200, "not a picture"));
    }
    void TearDown() override {
        engine::HttpClient::Instance().SetDefaultCaFile({});
        engine::Statics::ResetAll();
    }
    // Asks for the picture and lets the answer (if one is asked) arrive.
    void Show(const std::string& address) {
        const std::size_t asked = server.requests().size();
        QX_App::Instance()->SetPlayerImage(address);
        if (address.rfind("https://", 0) == 0)
            pump.UntilAnswered([&] {
                return server.requests().size() > asked && engine::HttpClient::Instance().inFlight() == 0;
            });
        pump.Frames(3);
    }

    testing::FakeHttpServer server;
    testing::FramePump pump;
    int shows = 0;
    QX_App::Texture shown;
};

TEST_F(PlayerImageTest, APictureAnswerIsShownInEitherFormat) {
    Show(server.url("/me.png"));
    ASSERT_EQ(shows, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 2);
    EXPECT_EQ(shown->rgba[0], 200);

    Show(server.url("/me.jpg"));
    ASSERT_EQ(shows, 2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->height, 2);
}

TEST_F(PlayerImageTest, AnEmptyAddressClearsThePicture) {
    Show(server.url("/me.png"));
    Show("");
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(shown, nullptr);
}

TEST_F(PlayerImageTest, NoPictureNoShow) {
    for (const std::string& address : {std::string("file:///etc/passwd"), std::string("ftp://example/me.png"),
                                      server.url("/gone.png"), server.url("/text.png")}) {
        Show(address);
        EXPECT_EQ(shows, 0) << address;
    }
    EXPECT_EQ(server.requests().size(), 2u); // only the two web addresses were asked
}

} // namespace
