#pragma once
// A front over the on-screen virtual joysticks of the loaded screens. Each
// joystick is an OnScreenJoystick widget whose axes and use flag the screen's
// touch handling sets; QX_Input collects them when it is created.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

#include <string>
#include <vector>

namespace Skerry {

class OnScreenJoystick : public engine::Component {
public:
    float axisX = 0; // -1 (left) to 1 (right)
    float axisY = 0; // -1 (down) to 1 (up)
    bool isActivated = false; // being used
};

class QX_Input : public QX_Singleton_SceneBehaviour<QX_Input> {
public:
    // The singleton registration, then every joystick of the loaded scenes.
    void Awake() override;

    int GetJoyStickCount() const { return static_cast<int>(easyJoyStick.size()); }
    // The joystick's object name ("" when there is none at that index).
    std::string GetJoyStickName(int index = 0) const;
    bool isJoyStick(int index = 0) const;
    bool isJoyStick(const std::string& name) const;
    // The vertical axis when above 0 (up) or below 0 (down), else 0; the same
    // for the horizontal axis (right, left).
    float GetAxisUp(int index = 0) const;
    float GetAxisDown(int index = 0) const;
    float GetAxisRight(int index = 0) const;
    float GetAxisLeft(int index = 0) const;
    float GetAxisUp(const std::string& name) const;
    float GetAxisDown(const std::string& name) const;
    float GetAxisRight(const std::string& name) const;
    float GetAxisLeft(const std::string& name) const;

    std::vector<engine::Ref<OnScreenJoystick>> easyJoyStick;
    bool isTouch = false;

private:
    const OnScreenJoystick* At(int index) const;
    const OnScreenJoystick* Named(const std::string& name) const;
};

} // namespace Skerry
