/*
 * Forwards each test button to the shared advert front or, for some networks, only writes a log
 * line. Combined adverts go through Show with a flag that turns them on or off, while the Admob
 * buttons go through AdmobShow. The band and middle buttons also schedule a second call by method
 * name, which depends on the names registered in the constructor. Awake has to run before the
 * buttons are used, as it initialises the advert front.
 */
#include "platform/CombineAds_Sample.h"

#include "engine/Log.h"
#include "platform/QX_CombineAds.h"

namespace Skerry {

namespace {
using Type = QX_Enum::eAdsShowType;
// Fetches the instance on each call and dereferences it without a check, so the advert front must
// exist before any button is pressed.
QX_CombineAds& Ads() { return *QX_CombineAds::Instance(); }
} // namespace

CombineAds_Sample::CombineAds_Sample() {
    // Invoke finds its target by text, so each name here must match the string passed to Invoke
    // below. Renaming a hide method means changing both places.
    RegisterMethod("HideCombineBand", &CombineAds_Sample::HideCombineBand);
    RegisterMethod("HideCombineMiddle", &CombineAds_Sample::HideCombineMiddle);
    RegisterMethod("HideAdmobBand", &CombineAds_Sample::HideAdmobBand);
    RegisterMethod("HideAdmobMiddle", &CombineAds_Sample::HideAdmobMiddle);
}

void CombineAds_Sample::Awake() { Ads().Init(&gameObject()); }

// Video and full-screen adverts get no timed hide, unlike the band and middle kinds.
void CombineAds_Sample::Combine_Video_Show() { Ads().Show(Type::Video, true); }
void CombineAds_Sample::Combine_Full_Show() { Ads().Show(Type::Full, true); }

void CombineAds_Sample::Combine_Band_Show() {
    Ads().Show(Type::Band, true);
    Invoke("HideCombineBand", 1.0f);
}
void CombineAds_Sample::Combine_Middle_Show() {
    Ads().Show(Type::Middle, true);
    Invoke("HideCombineMiddle", 1.0f);
}
void CombineAds_Sample::HideCombineBand() { Ads().Show(Type::Band, false); }
void CombineAds_Sample::HideCombineMiddle() { Ads().Show(Type::Middle, false); }

void CombineAds_Sample::Admob_Band_Show() {
    engine::Log::Info("Admob_Band_Show");
    Ads().AdmobShow(Type::Band, false);
    Invoke("HideAdmobBand", 1.0f);
}
void CombineAds_Sample::Admob_Midle_Show() {
    engine::Log::Info("Admob_Midle_Show");
    Ads().AdmobShow(Type::Middle, false);
    Invoke("HideAdmobMiddle", 1.0f);
}
void CombineAds_Sample::HideAdmobBand() { Ads().AdmobShow(Type::Band, false); }
void CombineAds_Sample::HideAdmobMiddle() { Ads().AdmobShow(Type::Middle, false); }

void CombineAds_Sample::Admob_inti_show() {
    engine::Log::Info("Admob_inti_show");
    Ads().AdmobShow(Type::Full, false);
}

// The buttons from here to FaceBook_inti_Show only log their name; no advert call is made.
void CombineAds_Sample::PlaykitAds_Show() { engine::Log::Info("PlaykitAds_Show"); }
void CombineAds_Sample::Vungle_Show() { engine::Log::Info("Vungle_Show"); }
void CombineAds_Sample::AdColony_Show() { engine::Log::Info("AdColony_Show"); }
void CombineAds_Sample::Facebook_Band_Show() { engine::Log::Info("Facebook_Band_Show"); }
void CombineAds_Sample::Facebook_Middle_Show() { engine::Log::Info("Facebook_Middle_Show"); }
void CombineAds_Sample::FaceBook_inti_Show() { engine::Log::Info("FaceBook_inti_Show"); }

// Stands alone: it suspends for one second and then ends, and none of the buttons starts it.
engine::Routine CombineAds_Sample::wait() { co_await engine::WaitForSeconds(1.0f); }

} // namespace Skerry
