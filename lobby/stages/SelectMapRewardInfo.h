#pragma once
// The star reward of the selected stage: the reward's icon and count, the
// stars earned, and its button: with three stars it claims the reward
// ("/stage/clear/reward"), with fewer it shows what the reward is, once
// taken it is disabled.
#include <memory>
#include <vector>

#include "data/tables/tb_Stage.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class AtlasImage;

class SelectMapRewardInfo : public engine::Component {
public:
    static constexpr int kFullStars = 3;

    int stageIndex = 0;
    std::shared_ptr<tb_Stage> tbStage;
    int achieveStarCount = 0;
    bool isRewardComplete = false;

    engine::Ref<AtlasImage> _icon;
    engine::Ref<engine::Text> _count;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _glow;
    engine::Ref<engine::GameObject> _received;
    engine::Ref<engine::GameObject> _blind;

    void Awake() override;

    void SetData(int stage);
    void RefreshRewardStatus();
    void OnBtnSelect();

private:
    void RequestReward();
};
