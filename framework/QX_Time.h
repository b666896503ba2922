#pragma once
// The clock that does not follow changes of the device time (background
// times, hook recharge, the offline server clock), and a saved time stamp.
#include "framework/DateTime.h"

#include <string>

class QX_Time {
public:
    // A date-time that holds the device's local time of the moment it, or
    // the clock, is first used; a write replaces it. The statics reset makes
    // the next use take a new reading.
    class FirstUseDateTime {
    public:
        FirstUseDateTime() : _taken(false) {}
        operator sys::DateTime() const { return Get(); }
        const sys::DateTime& Get() const;
        FirstUseDateTime& operator=(const sys::DateTime& value);
        void Forget() { _taken = false; }

    private:
        mutable sys::DateTime _value;
        mutable bool _taken;
    };

    // The local time of the clock that ignores device-time changes; also kept
    // in nowDateTime.
    static sys::DateTime GetNowDateTime();
    // Stores GetNowDateTime() under "QX_SaveTime" (encrypted) in the
    // invariant culture's form, so that it reads back under any culture.
    static void SaveSaveTime();
    // The stored time stamp text ("" when none); also kept in mSaveTime.
    static std::string LoadSaveTime();
    // e = whole seconds from the saved stamp to now (0 when no stamp parses);
    // x = 0 gives e; x < e gives 0; otherwise x - e. Results beyond an int
    // saturate.
    static int DoElapsedTime(int x);

    // The last reading of GetNowDateTime; before the first, the device's
    // local time when the class was first used.
    inline static FirstUseDateTime nowDateTime;
    inline static const std::string mSaveTimeName = "QX_SaveTime";
    inline static std::string mSaveTime = "";
};
