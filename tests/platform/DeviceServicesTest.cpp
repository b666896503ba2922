// Vibration, device identity and the advertising identifier over the
// scripted device stand-in.
#include "PlatformFixture.h"

#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "platform/DeviceUniqueIdentifier.h"
#include "platform/QX_DeviceLocale.h"
#include "platform/QX_SystemInformation.h"
#include "platform/QX_Vibration.h"
#include "platform/Vibrator.h"

#include <functional>
#include <regex>

using Skerry::QX_Vibration;
using Kind = engine::HeadlessDeviceServices::Vibration::Kind;

namespace {

class DeviceServicesTest : public PlatformTest {
protected:
    // "buzz 30", "cancel", "pattern 450,30 from 0", "handheld".
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& v : device->vibrations()) {
            switch (v.kind) {
            case Kind::OneShot: out.push_back("buzz " + std::to_string(v.milliseconds)); break;
            case Kind::Cancel: out.push_back("cancel"); break;
            case Kind::Handheld: out.push_back("handheld"); break;
            case Kind::Pattern: {
                std::string p;
                // The comma goes before every number but the first, so {450, 30} becomes "450,30".
                for (auto ms : v.pattern) p += (p.empty() ? "" : ",") + std::to_string(ms);
                out.push_back("pattern " + p + " from " + std::to_string(v.repeat));
            }
            }
        }
        return out;
    }
};

TEST_F(DeviceServicesTest, FishingEventsBuzzAsTheyShould) {
    using V = std::vector<std::string>;
    // Each row pairs an entry point with the exact calls it must cause. A leading "cancel" stops
    // what is still playing; DamageTensionLine is the one row without it, and RunAway_Brake(false)
    // does nothing but cancel.
    const std::pair<std::function<void()>, V> cases[] = {
        {QX_Vibration::DamageTensionLine, V{"buzz 30"}},
        {QX_Vibration::Biting, V{"cancel", "buzz 1000"}},
        {QX_Vibration::BitePredator, V{"cancel", "buzz 1000"}},
        {QX_Vibration::Struggle, V{"cancel", "buzz 500"}},
        {QX_Vibration::Success, V{"cancel", "buzz 1000"}},
        {QX_Vibration::Fail, V{"cancel", "buzz 500"}},
        {QX_Vibration::Casting, V{"cancel", "buzz 300"}},
        {QX_Vibration::LureDown, V{"cancel", "buzz 30"}},
        {QX_Vibration::RunAway_PinStop, V{"cancel", "buzz 30"}},
        {[] { QX_Vibration::RunAway_Brake(true); }, V{"cancel", "buzz 1000"}},
        {[] { QX_Vibration::RunAway_Brake(false); }, V{"cancel"}},
        {QX_Vibration::Drag, V{"cancel", "buzz 30", "pattern 450,30 from 0"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        InstallStandins();
        cases[i].first();
        EXPECT_EQ(Calls(), cases[i].second) << "case " << i;
        // With the setting off, none of them buzzes.
        QX_Vibration::isActiveVibration = false;
        // A second fresh device, since the first still holds the calls of the run with the setting
        // on. With it off even the "cancel" is absent: Drag goes from three entries to none.
        InstallStandins();
        cases[i].first();
        EXPECT_TRUE(Calls().empty()) << "case " << i;
        QX_Vibration::isActiveVibration = true;
    }
}

TEST_F(DeviceServicesTest, TheSettingIsStoredAndSwitchingItBuzzesOrCancels) {
    EXPECT_TRUE(QX_Vibration::LoadOnOff()); // on by default
    // Off gives "cancel" and on gives "buzz 1000", so the two calls together yield the list
    // expected below.
    QX_Vibration::SaveOnOff(false);
    QX_Vibration::SaveOnOff(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cancel", "buzz 1000"}));
    QX_Vibration::SaveOnOff(false);
    // The flag is set by hand against the stored value, so the false below has to come from the
    // preferences.
    QX_Vibration::isActiveVibration = true;
    EXPECT_FALSE(QX_Vibration::LoadOnOff());
    // The default passed is true, so a missing key would fail here; false proves that the value
    // was written.
    EXPECT_FALSE(QX_PlayerPrefs::GetBool(Skerry::QX_Define::KEY_SETTING_VIBRATION, true));
    // The plain buzz does not look at the setting; the pattern does.
    QX_Vibration::Vibrate();
    // Had the pattern played, the last entry would be "pattern 100,200 from -1". It is still the
    // plain buzz from the line above.
    QX_Vibration::Vibrate({100, 200}, -1);
    EXPECT_EQ(Calls().back(), "buzz 1000");
}

TEST_F(DeviceServicesTest, TheOlderTwinFallsBackToTheHandheldBuzz) {
    // One record spans all the calls below and reads in call order: buzz and pattern with a
    // vibrator, "handheld" without one, and after SetIsActive(false) no further buzz from Success.
    Skerry::Vibrator::Bite();
    device->SetHasVibrator(false);
    Skerry::Vibrator::Struggle();
    Skerry::Vibrator::SetIsActive(false);
    Skerry::Vibrator::Success();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cancel", "buzz 100", "pattern 500,100 from 0", "cancel", "handheld",
                                                 "cancel"}));
}

TEST_F(DeviceServicesTest, IdentityOfTheDevice) {
    // USER_ID() is the last twelve characters in upper case: the 32 characters here end in
    // "456789abcdef". A shorter identifier, such as "abc" below, is taken whole.
    engine::Device::SetDeviceUniqueIdentifier("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Skerry::QX_SystemInformation::USER_ID(), "456789ABCDEF");
    engine::Device::SetDeviceUniqueIdentifier("abc");
    EXPECT_EQ(Skerry::QX_SystemInformation::USER_ID(), "ABC");
    engine::Device::SetDeviceModel("Galaxy S 10");
    EXPECT_EQ(Skerry::QX_SystemInformation::DeviceModel(), "Galaxy_S_10");

    const std::string uuid = Skerry::QX_SystemInformation::GetUUID();
    EXPECT_TRUE(std::regex_match(uuid, std::regex("[0-9a-f]{32}"))) << uuid;
    // The first call made and stored the value; the second has to return the stored one.
    EXPECT_EQ(Skerry::QX_SystemInformation::GetUUID(), uuid);
    ReopenPrefs();
    EXPECT_EQ(engine::PlayerPrefs::GetString("UUID"), uuid); // plain and on disk
    // Without the key a different value is made, so the UUID is neither cached in memory nor
    // derived from the device identifier.
    engine::PlayerPrefs::DeleteKey("UUID");
    EXPECT_NE(Skerry::QX_SystemInformation::GetUUID(), uuid);
}

TEST_F(DeviceServicesTest, CountryCodeAndReachability) {
    engine::Device::SetNetworkCountryCode("kr");
    EXPECT_EQ(Skerry::QX_DeviceLocale::GetCountry(), "kr");
    EXPECT_EQ(QX_Vibration::CountryCode(), "kr");
    // Offline, the answer is the four-letter text "null", although the device still has "kr" set.
    // Callers cannot test for an empty string.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(QX_Vibration::CountryCode(), "null");
}

TEST_F(DeviceServicesTest, TheAdvertisingIdOrTheDeviceIdInItsPlace) {
    engine::Device::SetDeviceUniqueIdentifier("device-1");
    std::vector<std::string> ids;
    auto keep = [&](const std::string& id) { ids.push_back(id); };
    // The scripted id changes between requests before a frame runs, yet the first answer is still
    // "ad-7": the id is taken at the request and only the callback waits. An empty id is replaced
    // by the device id.
    device->SetAdvertisingId(std::string("ad-7"));
    Skerry::DeviceUniqueIdentifier::GetUniqueIdentifier(keep);
    device->SetAdvertisingId(std::string(""));
    Skerry::DeviceUniqueIdentifier::GetUniqueIdentifier(keep);
    EXPECT_TRUE(ids.empty()); // answered later
    device->SetAdvertisingId(std::nullopt);
    Skerry::DeviceUniqueIdentifier::GetUniqueIdentifier(keep); // cannot ask: at once
    EXPECT_EQ(ids, (std::vector<std::string>{"device-1"}));
    pump.Frame();
    EXPECT_EQ(ids, (std::vector<std::string>{"device-1", "ad-7", "device-1"}));
    // The digest comes as 32 lower-case hex digits; this is the known MD5 of the three bytes
    // "abc".
    EXPECT_EQ(Skerry::DeviceUniqueIdentifier::ToMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
