#pragma once
// The preview of the rewards of the day's all-complete daily mission, before
// it can be claimed: one unit per reward position with an amount above 0
// (its item's sprite and "x<amount>"). OK runs the done action, when there
// is one, and closes; the back key closes without it.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

class AtlasImage;
namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

struct DailyCompleteRewardListUnit {
    engine::Ref<engine::GameObject> root;
    engine::Ref<AtlasImage> iconItem;
    engine::Ref<engine::Text> textRewradInfo;
};

class Popup_DailyCompleteReward : public Rivercast::PopupViewController {
public:
    static constexpr int kUnitCount = 3; // reward positions of the layout

    std::vector<DailyCompleteRewardListUnit> rewardList;
    engine::Ref<engine::Button> _okButton;
    std::function<void()> m_didOk;

    static void RegisterTemplate();

    void Awake() override;
    // Fills the units from the daily mission's row (nothing shown for an
    // index the table lacks, logged).
    void Open(int missionIndex, std::function<void()> done);
    void OnBtnOk();

private:
    bool _wired = false;
};
