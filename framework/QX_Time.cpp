#include "framework/QX_Time.h"

#include "engine/Statics.h"
#include "engine/services/SteadyDateTimeClock.h"
#include "framework/CultureInfo.h"
#include "framework/QX_PlayerPrefs.h"

namespace {

const bool g_registered = (engine::Statics::Register([] {
                               QX_Time::nowDateTime = sys::DateTime();
                               QX_Time::mSaveTime = "";
                           }),
                           true);

} // namespace

sys::DateTime QX_Time::GetNowDateTime() {
    nowDateTime = sys::DateTime::FromTimePoint(engine::SteadyDateTimeClock::Now()).ToLocalTime();
    return nowDateTime;
}

void QX_Time::SaveSaveTime() {
    const auto text = GetNowDateTime().TryToString("G", sys::CultureInfo::Invariant());
    QX_PlayerPrefs::SetString(mSaveTimeName, text.value_or(std::string()));
}

std::string QX_Time::LoadSaveTime() {
    mSaveTime = QX_PlayerPrefs::GetString(mSaveTimeName, "");
    return mSaveTime;
}

int QX_Time::DoElapsedTime(int x) {
    const auto saved = sys::DateTime::TryParse(LoadSaveTime());
    // Without a stamp that parses nothing has elapsed.
    const int e = saved ? static_cast<int>((GetNowDateTime() - *saved).TotalSeconds()) : 0;
    if (x == 0) return e;
    if (x < e) return 0;
    return x - e;
}
