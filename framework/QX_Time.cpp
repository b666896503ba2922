#include "framework/QX_Time.h"

#include "engine/Statics.h"
#include "engine/services/SteadyDateTimeClock.h"
#include "framework/CultureInfo.h"
#include "framework/QX_PlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

const bool g_registered = (engine::Statics::Register([] {
                               QX_Time::nowDateTime.Forget();
                               QX_Time::mSaveTime = "";
                           }),
                           true);

} // namespace

const sys::DateTime& QX_Time::FirstUseDateTime::Get() const {
    if (!_taken) {
        _value = sys::DateTime::Now();
        _taken = true;
    }
    return _value;
}

QX_Time::FirstUseDateTime& QX_Time::FirstUseDateTime::operator=(const sys::DateTime& value) {
    _value = value;
    _taken = true;
    return *this;
}

sys::DateTime QX_Time::GetNowDateTime() {
    nowDateTime = sys::DateTime::FromTimePoint(engine::SteadyDateTimeClock::Now()).ToLocalTime();
    return nowDateTime;
}

void QX_Time::SaveSaveTime() {
    const auto text = GetNowDateTime().TryToString("G", sys::CultureInfo::Invariant());
    QX_PlayerPrefs::SetString(mSaveTimeName, text.value_or(std::string()));
}

std::string QX_Time::LoadSaveTime() {
    nowDateTime.Get();
    mSaveTime = QX_PlayerPrefs::GetString(mSaveTimeName, "");
    return mSaveTime;
}

int QX_Time::DoElapsedTime(int x) {
    const auto saved = sys::DateTime::TryParse(LoadSaveTime());
    // Without a stamp that parses nothing has elapsed. Any two date-times lie
    // within 64-bit seconds of each other; a stamp far from now (damage, or a
    // device clock that was far off) gives more than an int holds, so the
    // results saturate.
    const std::int64_t e = saved ? static_cast<std::int64_t>((GetNowDateTime() - *saved).TotalSeconds()) : 0;
    const auto saturated = [](std::int64_t v) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<std::int64_t>(v, Limits::min(), Limits::max()));
    };
    if (x == 0) return saturated(e);
    if (x < e) return 0;
    return saturated(x - e);
}
