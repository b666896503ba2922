#pragma once
// The partner's nickname: 2 to 12 text units, no lone Hangul letter and none
// of the refused characters (the player name's rules). The first naming of a
// partner is free; a rename costs coral (Definedvalue 1), and OK is shut while
// the player has less.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

namespace Rivercast {

class Popup_InputPartnerName : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> BtnOk, BtnClose;
    engine::Ref<engine::Text> textCost, textOk, guideText;
    int cost = 0;
    std::function<void(const std::string&)> didOk;

    void Awake() override;
    // The callback receives an accepted name; closing runs nothing.
    void Open(std::function<void(const std::string&)> did);
    void OnBtnOk();
    void OnBtnClose();
    bool IsApplyInputNickName();
    // The coral a rename costs; 0 (logged) without its row.
    static int RenameCost();

private:
    bool _wired = false;
};

} // namespace Rivercast
