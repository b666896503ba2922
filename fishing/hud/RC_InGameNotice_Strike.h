#pragma once
// The two banners that hold the fight for a moment at a tenth of its speed:
// the strike (the hooked fish, its name "???" until it is a retried fish)
// and the predator's appearance. Each ends after a wait of real time that
// its appearance animation sets (`showDuration`, the layout's).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class tb_Fish;

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGameNotice_FishBanner : public engine::Component {
public:
    RC_InGameNotice_FishBanner();
    RC_InGameNotice_FishBanner(const RC_InGameNotice_FishBanner& other);

    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::Text> fishName;
    std::vector<engine::Ref<engine::GameObject>> mark; // entry 0: the boss mark
    std::vector<engine::Ref<engine::GameObject>> rarityIcon, hpIcon, strIcon, dexIcon;
    float showDuration = 1.5f; // seconds of real time

    void Init(RC_InGame_Ui& page);
    void SetActive(bool isActive);
    // Lights the marks and icons of a fish row; the name and the rarity only
    // when asked (otherwise "???" and no rarity icon).
    void Fill(const tb_Fish* row, bool showNameAndRarity);
    engine::Routine StepTask(float duration);
    virtual void InvokeHide();

protected:
    // The row shown and whether its name and rarity are.
    virtual const tb_Fish* Row(bool& showNameAndRarity) const = 0;
};

class RC_InGameNotice_Strike : public RC_InGameNotice_FishBanner {
public:
    // The fight begins.
    void InvokeHide() override;

protected:
    const tb_Fish* Row(bool& showNameAndRarity) const override;
};

class RC_InGameNotice_Predator : public RC_InGameNotice_FishBanner {
public:
    // The white fade, the fight camera at once, the predator becomes the
    // fought fish and the fight begins again.
    void InvokeHide() override;

protected:
    const tb_Fish* Row(bool& showNameAndRarity) const override;
};

} // namespace Rivercast
