/*
 * Gathers the on-screen joysticks into one list when the object wakes, then answers questions
 * about them by list position or by object name. A lookup that finds no joystick gives 0, false or
 * an empty text, so callers need no test of their own. Axis values are read from the widget at the
 * moment of the call; only the list itself is kept.
 */
#include "framework/QX_Input.h"

#include "engine/GameObject.h"

namespace Skerry {

namespace {

float Positive(float v) { return v > 0 ? v : 0; }
float Negative(float v) { return v < 0 ? v : 0; }

} // namespace

void QX_Input::Awake() {
    QX_Singleton_SceneBehaviour<QX_Input>::Awake();
    // Emptied first, so that a second Awake does not list the same joysticks twice.
    easyJoyStick.clear();
    for (OnScreenJoystick* j : engine::FindObjectsOfType<OnScreenJoystick>()) easyJoyStick.emplace_back(j);
}

const OnScreenJoystick* QX_Input::At(int index) const {
    if (index < 0 || index >= GetJoyStickCount()) return nullptr;
    return easyJoyStick[index].get();
}

const OnScreenJoystick* QX_Input::Named(const std::string& name) const {
    // The first match in list order wins when two objects share a name; empty slots are passed
    // over.
    for (const auto& j : easyJoyStick)
        if (j && j->gameObject().name() == name) return j.get();
    return nullptr;
}

std::string QX_Input::GetJoyStickName(int index) const {
    const OnScreenJoystick* j = At(index);
    return j ? j->gameObject().name() : std::string();
}

bool QX_Input::isJoyStick(int index) const {
    const OnScreenJoystick* j = At(index);
    return j && j->isActivated;
}

bool QX_Input::isJoyStick(const std::string& name) const {
    const OnScreenJoystick* j = Named(name);
    return j && j->isActivated;
}

float QX_Input::GetAxisUp(int index) const { return At(index) ? Positive(At(index)->axisY) : 0; }
// Down and left keep their sign: an axisY of -0.4 gives -0.4 here and 0 from GetAxisUp.
float QX_Input::GetAxisDown(int index) const { return At(index) ? Negative(At(index)->axisY) : 0; }
float QX_Input::GetAxisRight(int index) const { return At(index) ? Positive(At(index)->axisX) : 0; }
float QX_Input::GetAxisLeft(int index) const { return At(index) ? Negative(At(index)->axisX) : 0; }
float QX_Input::GetAxisUp(const std::string& name) const { return Named(name) ? Positive(Named(name)->axisY) : 0; }
float QX_Input::GetAxisDown(const std::string& name) const { return Named(name) ? Negative(Named(name)->axisY) : 0; }
float QX_Input::GetAxisRight(const std::string& name) const { return Named(name) ? Positive(Named(name)->axisX) : 0; }
float QX_Input::GetAxisLeft(const std::string& name) const { return Named(name) ? Negative(Named(name)->axisX) : 0; }

} // namespace Skerry
