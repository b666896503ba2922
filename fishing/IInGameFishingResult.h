#pragma once
// The fishing page's result panel as the page sees it. The panel itself
// (RC_InGame_FishingResult) lives in the fight results library above the
// fishing page; it is a child of the page made from the view template at
// kTemplatePath when the page is set up (no panel when nothing registered it).
#include <string_view>

namespace Rivercast {

class RC_InGame_Ui;

class IInGameFishingResult {
public:
    static constexpr std::string_view kTemplatePath = "Blueprints/0_Pool/Ui/InGame/InGame_FishingResult";

    virtual ~IInGameFishingResult() = default;
    // The first call binds the panel to the page; later calls only hide it.
    virtual void Init(RC_InGame_Ui& inGame) = 0;
    // The fight ended: landed (Landing) or lost (Fail).
    virtual void SetResult(bool isSuccess) = 0;
    // Hides the panel and starts the next cast.
    virtual void GoRestart() = 0;
    // Toggles the view that shows only the fish.
    virtual void OnBtnEnjoy() = 0;
    virtual bool IsEnjoy() const = 0;
};

} // namespace Rivercast
