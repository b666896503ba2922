#pragma once
// The reference resolution and screen-match mode of the canvas scaler beside
// it, per platform; at creation the Android record applies.
#include "engine/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace Skerry {

class PlatformCanvasScaler : public engine::Component {
public:
    struct PlatformScaler {
        int Width = 0;
        int Height = 0;
        engine::CanvasScaler::ScreenMatchMode MatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    };

    PlatformScaler _androidScaler;
    PlatformScaler _iPhoneScaler;
    PlatformScaler _gameRoomScaler;

    void Awake() override { SetAndroidScaler(); }
    void SetAndroidScaler() { Apply(_androidScaler); }
    void SetIPhoneScaler() { Apply(_iPhoneScaler); }
    void SetGameroomScaler() { Apply(_gameRoomScaler); }

private:
    void Apply(const PlatformScaler& record);
};

} // namespace Skerry
