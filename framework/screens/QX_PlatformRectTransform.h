#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Skerry {

// The widget's size per platform; at creation the Android size applies.
class QX_PlatformRectTransform : public engine::Component {
public:
    struct PlatformInfo {
        engine::Vector2 Size;
    };

    PlatformInfo _android;
    PlatformInfo _iPhone;
    PlatformInfo _gameRoom;

    void Awake() override { SetAndroid(); }
    void SetAndroid() { Apply(_android); }
    void SetIPhone() { Apply(_iPhone); }
    void SetGameroom() { Apply(_gameRoom); }

private:
    void Apply(const PlatformInfo& record);
};

} // namespace Skerry
