#pragma once
// The stage selection page: every stage of the Stage table as a horizontal
// strip of cells, the selected stage's card (flag, name, hook cost,
// description, map point, stars), its fish, its star reward and the start
// button; the tutorial stage shows its chapters instead. The page is rebuilt
// from the stored state at every show.
//
// The rules that choose and place the selection are plain functions here, so
// the page and other screens that preselect a stage share them.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Stage.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class SelectMapFishInfo;
class SelectMapListUnit;
class SelectMapRewardInfo;
class SelectMapTutorialInfo;

class SelectMap_Ui : public Skerry::IBaseUi {
public:
    static constexpr float kDefaultContentGapX = 135.0f;
    // Cells before this one never scroll the strip.
    static constexpr int kFirstScrolledIndex = 3;
    // The strip is placed this long after a fill, once the cells are laid out.
    static constexpr float kArrangementDelay = 0.01f;

    std::vector<std::shared_ptr<tb_Stage>> listItem;
    std::vector<engine::Ref<SelectMapListUnit>> listSelectMapListUnit;
    int nowSelectStageListIndex = 0;
    float contentPosY = 0.0f;
    float contentGapX = kDefaultContentGapX;
    bool isActiveHelp = false;

    // The layout's parts.
    engine::Ref<engine::GameObject> _slotTemplate; // the cell template under the strip content
    engine::Ref<engine::RectTransform> _content;   // the strip content
    engine::Ref<engine::RawImage> _iconFlag;
    engine::Ref<engine::Text> _textMapName;
    engine::Ref<engine::Text> _textConsumeHook;
    engine::Ref<engine::Text> _textMapInfo;
    engine::Ref<engine::Transform> _mapPoint;
    engine::Ref<engine::GameObject> _achieveHelpButton;
    engine::Ref<engine::GameObject> _helpPanel;
    std::vector<engine::Ref<engine::GameObject>> _achieveStars;
    std::vector<engine::Ref<engine::GameObject>> _helpStars;
    engine::Ref<SelectMapFishInfo> _fishInfo;
    engine::Ref<SelectMapRewardInfo> _rewardInfo;
    engine::Ref<SelectMapTutorialInfo> _tutorialInfo;

    struct ListChoice {
        int index = 0;
        bool resave = false; // the stored index no longer names a stage
    };

    // The list index to select: the stored one, replaced once by a shortcut
    // above 0 (which is consumed: set to 0), and 0 when the row there needs a
    // tier above the player's. An index outside the list (the table may have
    // shrunk since it was stored) selects 0 and asks for it to be stored again.
    static ListChoice ChooseListIndex(int stored, int& shortcut, int playerTier,
                                      const std::vector<std::shared_ptr<tb_Stage>>& rows);

    // The strip content's x so that from the fourth cell on the selected one
    // sits in the third visible place.
    static float ContentX(int index, float gapX);

    // Takes every child of `parent` but `keep` out of the list at once
    // (inactive and unparented); the objects go at the end of the frame.
    static void ClearChildren(engine::Transform& parent, const engine::GameObject* keep);

    // The page's view template ("Blueprints/0_Pool/Ui/Page/SelectMap_Ui").
    static void RegisterTemplate();

    SelectMap_Ui();
    void Awake() override;

    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::IBaseUi::Show;
    void Hide() override;
    void OnForeground(const std::string& closedName) override;

    void SetUiTitle();
    void Init();
    void SetData();
    void SetMapInfo(const std::shared_ptr<tb_Stage>& stage);
    void SetAchieveStar(const std::vector<engine::Ref<engine::GameObject>>& icons);
    void SetHelpStar(const std::vector<engine::Ref<engine::GameObject>>& icons);
    void SetListObj(const std::shared_ptr<tb_Stage>& stage, int slotIndex);
    void ClearListChildFishTank();
    void ContentListArrangement();
    void OnBtnStageInfoFromSlot(int slotIndex);
    void OnBtnHelp();
    void SetActiveHelp(bool active);

    // The row at the current index (null for an empty list).
    std::shared_ptr<tb_Stage> SelectedStage() const;

private:
};
