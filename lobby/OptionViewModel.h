#pragma once
// The logic of the option screens: what each service button does, the four
// on/off settings with their stored values, the distance unit and the
// support site. A plain object: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor. It keeps no state of its own
// beyond the option view that last forwarded a button; every value is read
// from the settings' owners (sound, platform, vibration, data manager).
#include <string>

#include "engine/Ref.h"
#include "framework/QX_Enum.h"

class OptionViewController;

class OptionViewModel {
public:
    OptionViewModel() = default;

    engine::Ref<OptionViewController> optionViewController;

    // The action of a service button, chosen by its object name.
    void ButtonEvent(OptionViewController& controller, const std::string& name, const std::string& text);

    // The stored value of a switch group as 0 or 1 (loading applies it);
    // 0 for a name that is no switch group.
    int TapButtonDefault(const std::string& name);
    // A switch group's button chosen: 0 off, anything else on.
    void TapButtonEvent(const std::string& name, int value);

    void SetMusicEnable(int value);
    void SetSoundEnable(int value);
    // Skips the notice and the push service when the value is the stored one;
    // stores it in any case.
    void SetPushEnable(int value);
    void SetVivrationEnable(int value);
    void SetDistanceUnit(Skerry::QX_Enum::eUnitType type);

    // The publisher's support site: the Korean one for a Korean player.
    void ZantrelCsUrl();
    // Account linking through the game sign-in service.
    void OnClickGoogle();
    void OnClickGameCenter();
    // The option texts built in code again (after a language change).
    void RefreshLanguage();
};
