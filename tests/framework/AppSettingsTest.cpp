/*
 * Checks that QX_AppSettings::Parse turns a JSON text into typed settings, or refuses it with an
 * error that names the entry at fault. Each test passes in a text and an error string; a good text
 * gives a result that tests true, a bad one gives an empty result and a filled string. Load is
 * tried only with a path that does not exist. The tests share nothing but one constant text, so
 * they can run in any order.
 */
#include "framework/QX_AppSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Skerry::QX_AppSettings;

// A complete text with the cipher on. The Live address is empty and still accepted, because only
// the address of the chosen serverKind, here QA, has to be usable.
const char* kGood = R"({
  "serverKind": "QA",
  "serverUrls": {"Develop": "https://dev.example:8443", "QA": "https://qa.example", "Live": ""},
  "networkMode": "All_Connect",
  "isEncrypt": true,
  "cryptoKey": "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",
  "cryptoIV": "8ODQwLCgkIBwYFBAMCAQAA==",
  "caFile": "/etc/rivercast/ca.pem"
})";

TEST(AppSettings, ReadsEveryEntry) {
    std::string error;
    const auto s = QX_AppSettings::Parse(kGood, error);
    ASSERT_TRUE(s) << error;
    // The kind is kept as a number that is also the position of its address in serverUrls: "QA"
    // becomes 1, and serverUrls[1] holds the QA address.
    EXPECT_EQ(s->serverKind, 1);
    EXPECT_EQ(s->serverUrls[0], "https://dev.example:8443");
    EXPECT_EQ(s->serverUrls[1], "https://qa.example");
    EXPECT_EQ(s->networkMode, Skerry::QX_Enum::eNetworkMode::All_Connect);
    EXPECT_TRUE(s->isEncrypt);
    EXPECT_EQ(s->caFile, "/etc/rivercast/ca.pem");
}

// Each bad or missing entry is named; the secrets never appear in the error.
TEST(AppSettings, ABadOrMissingEntryIsNamedWithoutItsSecretValue) {
    // Each row pairs a text with a fragment that its error must contain, so the rest of the
    // wording can change without breaking the test. An address may be left out for a kind that is
    // not chosen, but one that is present must be a text: QA set to 5 is refused although Live is
    // chosen. The key and the IV are demanded in the rows with isEncrypt true. Names inside
    // "developer" are checked against a known set, so an unknown switch is an error and is not
    // passed over.
    struct Case {
        std::string text;
        std::string named;
    } cases[] = {
        {"[1]", "JSON object"},
        {"{", "not valid JSON"},
        {R"({"serverUrls":{},"networkMode":"All_Connect","isEncrypt":false})", "\"serverKind\" is missing"},
        {R"({"serverKind":"Prod","serverUrls":{},"networkMode":"All_Connect","isEncrypt":false})", "\"serverKind\" must"},
        {R"({"serverKind":"Live","serverUrls":{"Develop":"https://d"},"networkMode":"All_Connect","isEncrypt":false})",
         "\"serverUrls.Live\" is missing"},
        {R"({"serverKind":"Live","serverUrls":{"Live":""},"networkMode":"All_Connect","isEncrypt":false})",
         "\"serverUrls.Live\" is empty"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"ftp://x"},"networkMode":"All_Connect","isEncrypt":false})",
         "\"serverUrls.Live\" must begin"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x","QA":5},"networkMode":"All_Connect","isEncrypt":false})",
         "\"serverUrls.QA\" must be a text"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"3","isEncrypt":false})",
         "\"networkMode\" must"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect"})", "\"isEncrypt\""},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":true,"cryptoIV":"8ODQwLCgkIBwYFBAMCAQAA=="})",
         "\"cryptoKey\" is missing"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":true,"cryptoKey":"c2VjcmV0LXNlY3JldA==","cryptoIV":"8ODQwLCgkIBwYFBAMCAQAA=="})",
         "\"cryptoKey\" must be Base64 of 16, 24 or 32 bytes"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":true,"cryptoKey":"AAECAwQFBgcICQoLDA0ODw==","cryptoIV":"c2VjcmV0LXNlY3JldA=="})",
         "\"cryptoIV\" must be Base64 of 16 bytes"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"fileAccessMode":4})", "\"fileAccessMode\" must be an integer from 0 to 3"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"fileAccessMode":"1"})", "\"fileAccessMode\""},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"storeUrl":"market://x"})", "\"storeUrl\" must begin"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"maxAnswerBytes":0})", "\"maxAnswerBytes\" must be a whole number"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"maxAnswerBytes":"1e9"})", "\"maxAnswerBytes\""},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"contentServerUrl":7})", "\"contentServerUrl\" must be a text"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"developer":[]})", "\"developer\" must be an object"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"developer":{"isObt":1}})", "\"developer.isObt\" must be true or false"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"developer":{"isCheat":true}})", "\"developer.isCheat\" is not a known switch"},
        {R"({"serverKind":"Live","serverUrls":{"Live":"https://x"},"networkMode":"All_Connect","isEncrypt":false,"developer":{"StartMissionStoryMissionIndex":true}})", "\"developer.StartMissionStoryMissionIndex\" must be an integer"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The row's text is printed on failure, since the loop gives no other sign of which row it
        // was.
        EXPECT_FALSE(QX_AppSettings::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // This is the beginning of the wrong key and of the wrong IV in the table. The check runs
        // for each row but can only catch something in those two, where the parser has the bad
        // value at hand while it writes the error.
        EXPECT_EQ(error.find("c2VjcmV0"), std::string::npos) << error;
    }
}

// The counterpart of the table row in which isEncrypt is true and the missing key is an error. The
// same gap is accepted here and leaves cryptoKey empty.
TEST(AppSettings, WithTheCipherOffKeyAndIvMayBeAbsent) {
    std::string error;
    const auto s = QX_AppSettings::Parse(
        R"({"serverKind":"Develop","serverUrls":{"Develop":"http://127.0.0.1:1"},"networkMode":"Only_Server","isEncrypt":false})",
        error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->isEncrypt);
    EXPECT_TRUE(s->cryptoKey.empty());
}

TEST(AppSettings, OptionalEntriesHaveDefaultsAndAreRead) {
    std::string error;
    // The smallest text that these tests see accepted: the kind, its address, the network mode and
    // the cipher switch. Whatever else the result holds is a default.
    const auto defaults = QX_AppSettings::Parse(
        R"({"serverKind":"Develop","serverUrls":{"Develop":"http://127.0.0.1:1"},"networkMode":"Only_Server","isEncrypt":false})",
        error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->fileAccessMode, 1);
    EXPECT_FALSE(defaults->isObt);
    EXPECT_EQ(defaults->storeUrl, "");
    EXPECT_EQ(defaults->purchaseCautionUrl, "");
    // 8 shifted left by 20 bits is 8 * 1,048,576 = 8,388,608 bytes, or 8 MiB.
    EXPECT_EQ(defaults->maxAnswerBytes, 8u << 20);
    // The values differ from the defaults checked above, so an entry that was passed over would
    // show. The fileAccessMode of 3 is also the highest that is allowed, as the table refuses 4.
    const auto set = QX_AppSettings::Parse(
        R"({"serverKind":"Develop","serverUrls":{"Develop":"http://127.0.0.1:1"},"networkMode":"Only_Server","isEncrypt":false,
            "fileAccessMode":3,"maxAnswerBytes":65536,"contentServerUrl":"https://cdn.example","storeUrl":"https://store.example/app",
            "termsUrl":"https://example/terms","privacyUrl":"https://example/privacy","fanPageUrl":"https://fans.example",
            "supportUrlKr":"https://help.example/kr","supportUrlGl":"http://help.example/gl",
            "purchaseCautionUrl":"https://shop.example/caution","developer":{"isObt":true,"isServiceVersionDisplay":true,"StartMissionStoryMissionIndex":12}})",
        error);
    ASSERT_TRUE(set) << error;
    EXPECT_EQ(set->fileAccessMode, 3);
    EXPECT_EQ(set->maxAnswerBytes, 65536u);
    EXPECT_EQ(set->contentServerUrl, "https://cdn.example");
    EXPECT_EQ(set->storeUrl, "https://store.example/app");
    EXPECT_EQ(set->termsUrl, "https://example/terms");
    EXPECT_EQ(set->privacyUrl, "https://example/privacy");
    EXPECT_EQ(set->fanPageUrl, "https://fans.example");
    EXPECT_EQ(set->supportUrlKr, "https://help.example/kr");
    EXPECT_EQ(set->supportUrlGl, "http://help.example/gl");
    EXPECT_EQ(set->purchaseCautionUrl, "https://shop.example/caution");
    // An optional address is checked too once it is given: "http" was accepted for supportUrlGl
    // above, "ftp" is refused and the entry is named.
    const auto refused = QX_AppSettings::Parse(
        R"({"serverKind":"Develop","serverUrls":{"Develop":"http://127.0.0.1:1"},"networkMode":"Only_Server","isEncrypt":false,
            "supportUrlGl":"ftp://help.example"})",
        error);
    EXPECT_FALSE(refused);
    EXPECT_NE(error.find("supportUrlGl"), std::string::npos) << error;
    EXPECT_TRUE(set->isObt);
    EXPECT_TRUE(set->isServiceVersionDisplay);
    // This switch is left out of the "developer" object above, so giving some of the switches must
    // not turn on the others.
    EXPECT_FALSE(set->isTutorialTest);
    EXPECT_EQ(set->startMissionStoryMissionIndex, 12);
}

TEST(AppSettings, AMissingFileIsNamed) {
    std::string error;
    // The path has to appear in the error, so that whoever starts the program can see which file
    // was looked for.
    EXPECT_FALSE(QX_AppSettings::Load("/nonexistent/settings.json", error));
    EXPECT_NE(error.find("/nonexistent/settings.json"), std::string::npos);
}

} // namespace
