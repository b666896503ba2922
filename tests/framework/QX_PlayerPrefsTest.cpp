// The encrypted preferences in their stored format. The expected texts were
// computed with the openssl command-line tool, independently of this code:
// tests/framework/make_prefs_vectors.sh prints every vector below.
#include "framework/EncryptedPlayerPrefs.h"
#include "framework/QX_PlayerPrefs.h"

#include "engine/Crypto.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "framework/CultureInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

using Skerry::EncryptedPlayerPrefs;

namespace {

// Vectors of the default settings (salt 5e91c07a2db4f836, 1000 iterations).
constexpr const char* kSaltText = "exSCTHskeosjHbndFFGqOg==";
// Hex of the 32-byte AES key; the IV below is 16 bytes, one AES block.
constexpr const char* kKeyHex = "46cb54e64fdc5b077153090eaaf15330f3df6422766e200be627318a69e559b6";
constexpr const char* kIvHex = "abae008642ec35359ddbc597cd133df0";
// A stored key is the hash of the key name followed by kSaltText, so a change of salt moves every
// entry to another name.
constexpr const char* kStoredKeyUid = "2e2215a6a2ec6792e0e644e0a98957a3";
constexpr const char* kStoredKeyLanguage = "a96cc9b0d1d2177ae3605673c558eceb";
// "UID" under the key prefix "10042" (the stores use the user id as prefix).
constexpr const char* kStoredKeyUidOfUser = "7fb9e0387c4c6b0956c91a11bc5e8297";
// A sealed value is the text plus the 32 hex digits of its MD5, encrypted with AES-CBC and written
// as Base64. For "guest-1234" that is 10 + 32 = 42 bytes, padded to 48, which gives 64 Base64
// characters.
constexpr const char* kSealedGuest = "QnuK+OB6+QS7xSMKaW/MJr0kH7IY1CZcvvQHmS1tPOCJukYmvdxXqQ/uz9Bi95PK";
constexpr const char* kSealedSeven = "q4cW6g0waYDcO0IQxARE/lhoZEIGs9GI5pDafCohJMcRC8hnwaT64Z9Oou/Z/jlw";
constexpr const char* kSealedKorean = "5SzdnzWVRdai+i0a0Ws3E4soAl6rXmJoez0quZvu39V939TWEN1AsXzURsiEsrby";
// "guest-1234" followed by the MD5 of "other": decrypts, fails the check.
constexpr const char* kTamperedGuest = "8fH2o+inG4i7IlWI82HpSSlkFujfg9A5X/dENI1/uJEkhYFRjMmQ71bnrmcx63pH";

// Gives each test an empty preferences database and default static state. Tests can therefore look
// at raw entries through engine::PlayerPrefs without meeting data from another test.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        file_ = std::filesystem::temp_directory_path() /
                ("rc-prefs-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        // A run that was killed may have left a file of the same name, and its entries would make
        // the missing-entry tests fail.
        std::filesystem::remove(file_);
        engine::PlayerPrefs::Open(file_);
    }
    void TearDown() override {
        // The database is closed before its file is deleted, and the statics are reset last so
        // that changed settings do not reach the next test.
        engine::PlayerPrefs::Close();
        std::filesystem::remove(file_);
        engine::Statics::ResetAll();
    }
    std::filesystem::path file_;
};

std::string HexOfBytes(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // The loop variable is unsigned because a negative char would index before the digit table.
    // Byte 0xAB gives 10 and 11, hence "ab".
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST_F(PrefsTest, DerivedMaterialMatchesIndependentVectors) {
    const auto& m = encrypted_prefs::Derive();
    EXPECT_EQ(m.saltForKey, kSaltText);
    // 24 characters are the Base64 form of 16 bytes, padding included.
    EXPECT_EQ(m.saltForKey.size(), 24u);
    EXPECT_EQ(HexOfBytes(m.keys), kKeyHex);
    EXPECT_EQ(HexOfBytes(m.iv), kIvHex);
    EXPECT_EQ(QX_PlayerPrefs::MakeHash(std::string("UID") + kSaltText), kStoredKeyUid);
}

TEST_F(PrefsTest, CipherOperationsMatchTheVectors) {
    // The layout that SetString seals: the value first, then its hash. The low-level calls do not
    // add the hash themselves, so the test appends it.
    const std::string plain = "guest-1234" + QX_PlayerPrefs::MakeHash("guest-1234");
    EXPECT_EQ(QX_PlayerPrefs::Encrypt(plain), kSealedGuest);
    EXPECT_EQ(EncryptedPlayerPrefs::Decrypt(kSealedGuest), plain);
    const std::string cipher = QX_PlayerPrefs::EncryptBytes(plain);
    EXPECT_EQ(engine::crypto::Base64Encode(cipher), kSealedGuest);
    EXPECT_EQ(QX_PlayerPrefs::DecryptBytes(cipher), plain);
    // Texts that are no cipher text of this store decrypt to nothing.
    EXPECT_EQ(QX_PlayerPrefs::Decrypt("%%%"), "");
    // 20 bytes are one AES block and 4 bytes more, so this cannot be whole cipher text; the result
    // is an empty string and not an exception.
    EXPECT_EQ(QX_PlayerPrefs::DecryptBytes(cipher.substr(0, 20)), "");
}

// One row of the vector test: the readable name, the entry name expected in the database, the
// value and its sealed text.
struct VectorCase {
    const char* keyName;
    const char* storedKey; // nullptr: not checked
    const char* value;
    const char* sealed;
    const char* prefix = ""; // the key prefix of both stores
};

class PrefsVectors : public PrefsTest, public ::testing::WithParamInterface<VectorCase> {
protected:
    void TearDown() override {
        // The prefixes are static members shared by the whole process, so the fixture clears what
        // the test body set.
        QX_PlayerPrefs::mUserID.clear();
        EncryptedPlayerPrefs::UniqueId.clear();
        PrefsTest::TearDown();
    }
};

// Checks both directions separately: a write must produce exactly the known text, and the known
// text must read back as the value. A round trip alone would also pass if both sides changed the
// format in the same way.
TEST_P(PrefsVectors, WrittenEntryIsTheVectorAndTheVectorReadsBack) {
    const VectorCase& c = GetParam();
    // Both classes need the same prefix, since the last two checks read one entry through each of
    // them.
    QX_PlayerPrefs::mUserID = c.prefix;
    EncryptedPlayerPrefs::UniqueId = c.prefix;
    const std::string stored = encrypted_prefs::StoredKey(c.prefix, c.keyName);
    if (c.storedKey) {
        EXPECT_EQ(stored, c.storedKey);
    }
    QX_PlayerPrefs::SetString(c.keyName, c.value);
    EXPECT_EQ(engine::PlayerPrefs::GetString(stored), c.sealed);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(c.keyName)); // the readable name is nowhere
    // Wiping the store makes sure the reads below see the planted vector and not the entry just
    // written.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString(stored, c.sealed);
    EXPECT_EQ(QX_PlayerPrefs::GetString(c.keyName), c.value);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString(c.keyName), c.value);
}

// The third row covers a value outside ASCII. The fourth repeats the first with a prefix: the
// entry name changes while the sealed text stays the same, so the prefix takes no part in the
// encryption.
INSTANTIATE_TEST_SUITE_P(Openssl, PrefsVectors,
                         ::testing::Values(VectorCase{"UID", kStoredKeyUid, "guest-1234", kSealedGuest},
                                           VectorCase{"KEY_SETTING_LANGUAGE", kStoredKeyLanguage, "7", kSealedSeven},
                                           VectorCase{"UID", kStoredKeyUid, "한국어", kSealedKorean},
                                           VectorCase{"UID", kStoredKeyUidOfUser, "guest-1234", kSealedGuest, "10042"}));

TEST_F(PrefsTest, DamagedEntriesReadAsTheDefault) {
    const std::string stored = encrypted_prefs::StoredKey("", "UID");
    const std::string good = kSealedGuest;
    struct Case {
        const char* what;
        std::string text;
    };
    // The rows fail at different stages of reading: Base64, block length, decryption or the hash
    // check. The last row uses the right key, but "abc" is shorter than the 32 digits of the hash,
    // so there is no hash to split off.
    const Case cases[] = {
        {"check replaced", kTamperedGuest},
        {"last block changed", good.substr(0, good.size() - 4) + "AAAA"},
        {"not Base64", "%%%not base64%%%"},
        {"not whole blocks", engine::crypto::Base64Encode("short")},
        {"other key", engine::crypto::Base64Encode(
                          *engine::crypto::AesCbcEncrypt(std::string(32, 'k'), std::string(16, 'i'),
                                                         "guest-1234" + engine::crypto::Md5Hex("guest-1234")))},
        {"shorter than the check", engine::crypto::Base64Encode(*engine::crypto::AesCbcEncrypt(
                                       encrypted_prefs::Derive().keys, encrypted_prefs::Derive().iv, "abc"))},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetString(stored, c.text);
        // GetSecurityValue reports damage as an empty text, and the typed getters turn that into
        // the caller's default.
        EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("UID"), "") << c.what;
        EXPECT_EQ(QX_PlayerPrefs::GetString("UID", "none"), "none") << c.what;
        EXPECT_EQ(QX_PlayerPrefs::GetInt("UID", 9), 9) << c.what;
        // The damaged entry stays as it was.
        EXPECT_EQ(engine::PlayerPrefs::GetString(stored), c.text) << c.what;
    }
}

TEST_F(PrefsTest, BothStoresShareOneKeySpace) {
    // With equal prefixes both classes build the same entry name and the same sealed text, so
    // either one can read or delete what the other wrote.
    EncryptedPlayerPrefs::SetString("UID", "abc");
    EncryptedPlayerPrefs::SetBool("GUEST_LOGIN", true);
    EXPECT_EQ(QX_PlayerPrefs::GetString("UID"), "abc");
    EXPECT_TRUE(QX_PlayerPrefs::GetBool("GUEST_LOGIN"));
    QX_PlayerPrefs::SetInt("KEY_SETTING_LANGUAGE", 3);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("KEY_SETTING_LANGUAGE"), 3);
    QX_PlayerPrefs::DeleteKey("UID");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("UID"), "");
}

TEST_F(PrefsTest, MissingEntriesGiveTheTypeDefaults) {
    EXPECT_FALSE(QX_PlayerPrefs::GetBool("nothing"));
    EXPECT_TRUE(QX_PlayerPrefs::GetBool("nothing", true));
    EXPECT_EQ(QX_PlayerPrefs::GetInt("nothing"), 0);
    // A default outside the valid values, such as -1, lets a caller tell a missing entry from a
    // stored 0.
    EXPECT_EQ(QX_PlayerPrefs::GetInt("KEY_SETTING_LANGUAGE", -1), -1);
    EXPECT_EQ(QX_PlayerPrefs::GetFloat("nothing"), 0.0f);
    EXPECT_EQ(QX_PlayerPrefs::GetString("nothing"), "");
    EXPECT_EQ(QX_PlayerPrefs::GetColour("nothing"), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(QX_PlayerPrefs::GetQuaternion("nothing"), engine::Quaternion::identity());
    EXPECT_TRUE(QX_PlayerPrefs::GetIntArray("nothing").empty());
    // An empty text cannot be told from a missing one.
    QX_PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(QX_PlayerPrefs::GetString("empty", "dflt"), "dflt");
}

TEST_F(PrefsTest, TypedValuesAreStoredAsTheirTexts) {
    QX_PlayerPrefs::SetInt("i", -42);
    QX_PlayerPrefs::SetFloat("f", 0.1f);
    QX_PlayerPrefs::SetBool("b", false);
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("i"), "-42");
    // The text is the short form that reads back as the same float, not a longer expansion of
    // 0.1f.
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("f"), "0.1");
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("b"), "False");
    EXPECT_EQ(QX_PlayerPrefs::GetInt("i"), -42);
    EXPECT_EQ(QX_PlayerPrefs::GetFloat("f"), 0.1f);
    // The default is true here, so a false result can only come from the stored text.
    EXPECT_FALSE(QX_PlayerPrefs::GetBool("b", true));
    // Texts that do not parse as the asked type give the default.
    QX_PlayerPrefs::SetString("s", "twelve");
    EXPECT_EQ(QX_PlayerPrefs::GetInt("s", 5), 5);
    EXPECT_EQ(QX_PlayerPrefs::GetFloat("s", 2.5f), 2.5f);
    EXPECT_TRUE(QX_PlayerPrefs::GetBool("s", true));
    QX_PlayerPrefs::SetString("t", "tRuE");
    EXPECT_TRUE(QX_PlayerPrefs::GetBool("t"));
    // Floats written under the Korean culture read back under it.
    ASSERT_TRUE(sys::CultureInfo::SetCurrent("ko-KR"));
    QX_PlayerPrefs::SetFloat("k", 1234.5f);
    EXPECT_EQ(QX_PlayerPrefs::GetFloat("k"), 1234.5f);
}

TEST_F(PrefsTest, CompoundValuesUseOneEntryPerComponent) {
    QX_PlayerPrefs::SetColour("c", {0.25f, 0.5f, 0.75f, 1.0f});
    // Each component is an entry of its own, named by the key plus a suffix such as "-g".
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("c-g"), "0.5");
    EXPECT_EQ(QX_PlayerPrefs::GetColour("c"), engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    // A missing component falls back to the default's component only.
    QX_PlayerPrefs::DeleteKey("c-b");
    // Only blue was deleted, so it takes the 9 of the default while the other three keep their
    // stored values.
    EXPECT_EQ(QX_PlayerPrefs::GetColour("c", {9, 9, 9, 9}), engine::Color(0.25f, 0.5f, 9, 1.0f));

    QX_PlayerPrefs::SetColour32("c32", {1, 2, 3, 255});
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("c32-a"), "255");
    EXPECT_EQ(QX_PlayerPrefs::GetColour32("c32"), engine::Color32(1, 2, 3, 255));
    QX_PlayerPrefs::SetInt("c32-r", 257); // only the low 8 bits count
    // 257 is 0x101 and its low byte is 1; the value wraps and is not clamped to 255.
    EXPECT_EQ(QX_PlayerPrefs::GetColour32("c32").r, 1);

    QX_PlayerPrefs::SetVector2("v2", {1, 2});
    QX_PlayerPrefs::SetVector3("v3", {1, 2, 3});
    QX_PlayerPrefs::SetVector4("v4", {1, 2, 3, 4});
    EXPECT_EQ(QX_PlayerPrefs::GetVector2("v2"), engine::Vector2(1, 2));
    EXPECT_EQ(QX_PlayerPrefs::GetVector3("v3"), engine::Vector3(1, 2, 3));
    EXPECT_EQ(QX_PlayerPrefs::GetVector4("v4"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("v4-w"), "4");

    QX_PlayerPrefs::SetRect("r", {1, 2, 30, 40});
    // Rectangles add "Rect:" before the key and reuse the vector suffixes, so the third number,
    // 30, is under "-z". Changing either part would orphan saved entries.
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("Rect:r-z"), "30");
    EXPECT_EQ(QX_PlayerPrefs::GetRect("r"), (engine::Rect{1, 2, 30, 40}));

    const engine::Quaternion q = engine::Quaternion::Euler(10, 20, 30);
    QX_PlayerPrefs::SetQuaternion("q", q);
    EXPECT_NE(QX_PlayerPrefs::GetSecurityValue("Quaternion:q-x"), "");
    // Compared by angle with a tolerance, because rounding in the stored texts may shift the
    // components slightly.
    EXPECT_LT(engine::Quaternion::Angle(QX_PlayerPrefs::GetQuaternion("q"), q), 0.01f);
}

TEST_F(PrefsTest, ArraysStoreLengthAndElementsUnderTheirOwnNames) {
    QX_PlayerPrefs::SetIntArray("k", {5, 6});
    // The length has its own entry, marked "L:", and each element's name ends in its index: {5, 6}
    // gives "2", then "5" under k0 and "6" under k1.
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("PlayerPrefsArray:Int:L:k"), "2");
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("PlayerPrefsArray:Int:k0"), "5");
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("PlayerPrefsArray:Int:k1"), "6");
    QX_PlayerPrefs::DeleteKey("k");
    // DeleteKey removes just the entry named "k", which is not part of the array, so the array is
    // still complete.
    EXPECT_EQ(QX_PlayerPrefs::GetIntArray("k"), (std::vector<int>{5, 6}));

    QX_PlayerPrefs::SetQuaternionArray("q", {engine::Quaternion::identity()});
    // The element name is passed through the quaternion setter, which puts its own "Quaternion:"
    // in front; hence the type appears twice.
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("Quaternion:PlayerPrefsArray:Quaternion:q0-x"), "0");
    QX_PlayerPrefs::SetRectArray("r", {{}, {}, {1, 2, 3, 4}});
    EXPECT_EQ(QX_PlayerPrefs::GetSecurityValue("Rect:PlayerPrefsArray:Rect:r2-w"), "4");
    EXPECT_EQ(QX_PlayerPrefs::GetRectArray("r")[2], (engine::Rect{1, 2, 3, 4}));

    QX_PlayerPrefs::SetStringArray("s", {"a", "", "c"});
    // The empty element survives because the count comes from the length entry, and an element
    // without text reads as "".
    EXPECT_EQ(QX_PlayerPrefs::GetStringArray("s"), (std::vector<std::string>{"a", "", "c"}));
    QX_PlayerPrefs::SetBoolArray("b", {true, false});
    EXPECT_EQ(QX_PlayerPrefs::GetBoolArray("b"), (std::vector<bool>{true, false}));
    QX_PlayerPrefs::SetColour32Array("c", {{1, 2, 3, 4}});
    EXPECT_EQ(QX_PlayerPrefs::GetColour32Array("c")[0], engine::Color32(1, 2, 3, 4));

    // A missing element reads as the type's default; a negative length as empty.
    QX_PlayerPrefs::DeleteKey("PlayerPrefsArray:Int:k1");
    // The length entry still says 2, so the deleted element becomes 0 and the array does not
    // shrink.
    EXPECT_EQ(QX_PlayerPrefs::GetIntArray("k"), (std::vector<int>{5, 0}));
    // Writes the length entry directly, since the array setters cannot produce a negative length.
    QX_PlayerPrefs::SetInt("PlayerPrefsArray:Float:L:neg", -3);
    EXPECT_TRUE(QX_PlayerPrefs::GetFloatArray("neg").empty());
}

TEST_F(PrefsTest, EveryWriteReachesTheDisk) {
    QX_PlayerPrefs::SetString("UID", "persist");
    engine::PlayerPrefs::Close(); // a kill after the set would keep it as well
    // Reopening the same file means the value has to come from the database.
    engine::PlayerPrefs::Open(file_);
    EXPECT_EQ(QX_PlayerPrefs::GetString("UID"), "persist");
}

TEST_F(PrefsTest, OtherSettingsGiveOtherEntries) {
    QX_PlayerPrefs::SetString("UID", "x");
    EncryptedPrefsSettings::Values v;
    // Only the cipher password differs, so the entry is found under its old name but its text no
    // longer passes decryption and check.
    v.cipherPassword = "another password";
    EncryptedPrefsSettings::Set(v);
    EXPECT_EQ(encrypted_prefs::StoredKey("", "UID"), kStoredKeyUid);
    EXPECT_EQ(QX_PlayerPrefs::GetString("UID"), ""); // same key name, another cipher key
    // Starting again from the defaults leaves the key-name password as the only difference; now
    // the lookup goes to another name and finds nothing.
    v = {};
    v.keyNamePassword = "another key-name password";
    EncryptedPrefsSettings::Set(v);
    EXPECT_NE(encrypted_prefs::StoredKey("", "UID"), kStoredKeyUid);
    EXPECT_EQ(QX_PlayerPrefs::GetString("UID"), "");
    // "12" is a single byte in hex, and a salt of that length is refused with an exception.
    EXPECT_THROW(EncryptedPrefsSettings::Set({.saltHex = "12"}), std::invalid_argument);
    engine::Statics::ResetAll();
    // The reset brings back the default settings, and the entry names must follow them.
    EXPECT_EQ(encrypted_prefs::StoredKey("", "UID"), kStoredKeyUid);
}

} // namespace
