#pragma once
// The fish collection book ("Collection_Ui"): every fish of the game in three
// sheets under tabs, by rarity, by region, and in reward sets whose completion
// the server rewards. The book shows what the collection model fetched
// before the page opened (the navigation's pre-request); a set's claim asks
// the server and the reward goes to the mailbox.
//
// Each sheet is a recycling list of cells; each cell keeps a small pool of
// fish cells (FishButtonViewController) that it refills at every binding.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/RecyclingScrollList.h"
#include "framework/screens/SimpleBlueprintPool.h"
#include "framework/screens/TabViewController.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine
class AtlasImage;
class CollectionViewModel;
class RatingViewController;
struct tb_Collection;

// ---------------------------------------------------------------- cells

// What the three kinds of cell share: the fish area filled from the cell's
// own pool, the caught count and the preferred height.
class CollectionScrollItemBase : public engine::Component {
public:
    CollectionScrollItemBase() = default;
    // A copy makes a pool of its own when it wakes.
    CollectionScrollItemBase(const CollectionScrollItemBase& other) : engine::Component(other) {}

    void Awake() override;

    // The fish of the row: every fish cell back to the pool, then one per
    // entry, named "Item (<Code>)", caught when the model has it, rated by
    // the fish's rarity (activated again when `activate`). Returns the
    // number caught.
    int SetFishes(const tb_Collection& row, bool activate);
    // rows x 100 + (rows - 1) x 4.4 + `bottom`, rows = fish / 3 rounded up.
    static float Height(std::size_t fishCount, float bottom);
    void SetPreferredHeight(float height);
    float PreferredHeight() const;

    engine::Ref<engine::RectTransform> _layoutElement;
    engine::Ref<engine::GameObject> _fishItemBlueprint;
    engine::Ref<engine::Transform> _fishContents;
    std::shared_ptr<SimpleBlueprintPool> _pool;
    std::shared_ptr<CollectionViewModel> _collectionViewModel;

protected:
    float _preferredHeight = 0.0f;
};

class CollectionRarityScrollItemViewController : public CollectionScrollItemBase {
public:
    void Awake() override;
    // Row `position` of the rarity rows stands for rarity position + 1.
    void SetData(const tb_Collection& row, int position);

    engine::Ref<engine::Text> _captureAmountText;
    engine::Ref<RatingViewController> _ratingVc;
};

class CollectionRegionScrollItemViewController : public CollectionScrollItemBase {
public:
    void Awake() override;
    void SetData(const tb_Collection& row);

    engine::Ref<engine::Text> _captureAmountText;
    engine::Ref<engine::Text> _regionNameText;
};

class CollectionRewardScrollItemViewController : public CollectionScrollItemBase {
public:
    void Awake() override;
    void SetData(const std::shared_ptr<tb_Collection>& row);
    // Claims the set; on success the sheet re-sorts and the mailbox notice opens.
    void OnClickReceive();

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _catureCountText;
    engine::Ref<engine::Text> _rewardDateText;
    engine::Ref<AtlasImage> _itemThumbnail;
    engine::Ref<engine::Text> _itemNameText;
    engine::Ref<engine::Text> _itemCountText;
    engine::Ref<engine::Button> _receiveButton;
    engine::Ref<engine::Button> _rewardedButton;
    std::shared_ptr<tb_Collection> _record;
};

// ---------------------------------------------------------------- sheets

class CollectionSheetBase : public TabSheetView {
public:
    void Awake() override;
    void OnFinishSheet() override;
    // The cells bound now, by entry.
    std::vector<std::pair<int, engine::GameObject*>> VisibleCells() const;

    engine::Ref<engine::RecyclingScrollList> _scrollRect;
    std::shared_ptr<CollectionViewModel> _collectionViewModel;

protected:
    // The rows of the sheet's type, in file order.
    static std::vector<std::shared_ptr<tb_Collection>> RowsOf(int type);
    void Fill(std::size_t count);
    virtual void Bind(engine::GameObject& cell, int index) = 0;
};

class CollectionRarityViewController : public CollectionSheetBase {
public:
    void OnActiveSheet() override;

protected:
    void Bind(engine::GameObject& cell, int index) override;
    std::vector<std::shared_ptr<tb_Collection>> _rows;
};

class CollectionRegionViewController : public CollectionSheetBase {
public:
    void OnActiveSheet() override;

protected:
    void Bind(engine::GameObject& cell, int index) override;
    std::vector<std::shared_ptr<tb_Collection>> _rows;
};

class CollectionRewardViewController : public CollectionSheetBase {
public:
    // Sent on the game's bus: the reward sheet re-sorts and redraws.
    struct RefreshMessage {};

    // Registers for RefreshMessage for the sheet's lifetime.
    void Awake() override;
    void OnActiveSheet() override;
    void OnRefresh();

    // Receivable sets first, then those not rewarded, then rewarded ones;
    // each group by ascending index.
    static void Sort(std::vector<std::shared_ptr<tb_Collection>>& rows, const CollectionViewModel& model);
    const std::vector<std::shared_ptr<tb_Collection>>& Rows() const { return _rows; }

protected:
    void Bind(engine::GameObject& cell, int index) override;
    void SortRows();
    std::vector<std::shared_ptr<tb_Collection>> _rows;
};

// ---------------------------------------------------------------- page

class CollectionViewController : public TabViewController {
public:
    // The page's template ("Blueprints/0_Pool/Ui/Page/Collection_Ui").
    static void RegisterTemplate();

    void Awake() override;
    // The loading indicator on while the sheets prepare.
    engine::Routine OnPrepareShow() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using TabViewController::Show;
    void Hide() override;
    void OnForeground(const std::string& closedName) override;
    void OnBackKey() override;

    void SetUiTitle();

    engine::Ref<engine::GameObject> notiRewardMark;
    engine::Disposable notiRewardDispose;
    std::function<void()> m_didOk;
};
