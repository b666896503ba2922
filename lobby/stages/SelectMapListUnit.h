#pragma once
// One stage cell of the stage selection strip: the stage's small map and
// name, its select mark, the stars earned, the mark of a stage listed but not
// yet playable, and the tier lock overlay, whose unlock command gates the
// cell's select button (a tier-locked stage cannot be chosen and shows no
// stars). Every tier-up refreshes the overlay and the stars.
#include <memory>
#include <vector>

#include "data/tables/tb_Stage.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class ListUnitTierLocked;
class SelectMap_Ui;

class SelectMapListUnit : public engine::Component {
public:
    static constexpr int kStarCount = 3;

    std::shared_ptr<tb_Stage> tbStage;
    int count = 0;
    int _numberOfStar = 0;
    engine::Ref<SelectMap_Ui> ui;

    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Image> _mapImage;
    engine::Ref<engine::Text> _mapName;
    engine::Ref<engine::GameObject> _flag;
    engine::Ref<engine::GameObject> _selectMark;
    engine::Ref<engine::GameObject> _updateLock;
    engine::Ref<engine::GameObject> _starGroup;
    // Per star position: its background and the star itself.
    std::vector<engine::Ref<engine::GameObject>> _starBackgrounds;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    engine::Ref<ListUnitTierLocked> _tierLock;

    // Stars of a stage: one for any fish of it caught (`caught` > 0), one for
    // every one of its `fishCount` fish caught, one for its boss caught.
    static int CountStars(int caught, int fishCount, bool bossCaught) {
        return (caught > 0 ? 1 : 0) + (caught == fishCount ? 1 : 0) + (bossCaught ? 1 : 0);
    }
    // The stars the player has earned on a stage, from the stored records.
    static int StarsOf(const tb_Stage& stage);

    SelectMapListUnit() = default;
    // A copy (a cell made from the template) finds its parts among its own
    // children and has its own subscriptions.
    SelectMapListUnit(const SelectMapListUnit& other) : engine::Component(other) {}

    void Awake() override;
    void OnDestroy() override;

    void Init(std::shared_ptr<tb_Stage> stage, int listIndex);
    // The stars again, as the select button allows: none while locked.
    void RefreshStarMark();
    void OnBtnSelect();
    void SetSelectMark(bool shown);
    bool IsSelectable() const;

private:
    void BindUnlockCommand();

    engine::Disposable tierUps_;
    engine::Disposable selectable_;
    engine::Disposable executed_;
};
