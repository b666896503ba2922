#pragma once
// Tabbed views: TabViewController switches between the sheets of a page, one
// toggle per sheet; TabSheetView is a sheet (a canvas group on its object);
// EasyTabButton shows one highlighted button among normal ones. ImageButton
// and TextButton are plain pairs that views declare in their templates.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/ViewController.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine
class AtlasImage;

class TabSheetView : public engine::Component {
public:
    // Run to its end, sheet after sheet, before the tabbed view shows.
    virtual engine::Routine OnPrepareSheet();
    virtual void OnFinishSheet() {}
    virtual void OnActiveSheet() {}
};

class TabViewController : public Skerry::ViewController {
public:
    struct TabViewDesc : std::enable_shared_from_this<TabViewDesc> {
        engine::Ref<engine::Toggle> tab;
        engine::Ref<TabSheetView> sheetView;
        std::function<void(engine::Toggle*)> onRebuildRenderOrder;

        // Follows the toggle: the tab sound, the render order, the sheet
        // fading in (0.05 s) or out (0.1 s), then its input, its
        // OnActiveSheet when on, and `complete`. The description is held by
        // a shared pointer (the controller's list); the handler does nothing
        // once it is gone.
        void Binding(std::function<void()> complete);
        // The toggle on, the sheet shown and taking input at once.
        void Active();
        // The toggle off, the sheet hidden and not taking input at once.
        void Deactive();
    };
    using TabViewDescPtr = std::shared_ptr<TabViewDesc>;

    TabViewController() = default;
    // A copy has descriptions of its own.
    TabViewController(const TabViewController& other);

    // Every tab off and bound.
    void Awake() override;
    engine::Routine OnPrepareShow() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;

    std::vector<TabViewDescPtr>& TabViews() { return _tabViews; }
    std::vector<TabViewDescPtr> GetTabViewDescs() const { return _tabViews; }
    // Nothing for the active index; the index must be within the list.
    void SetActiveView(int index);
    // The selected tab drawn above the others, which keep their order.
    void RebuildRenderOrder(engine::Toggle* selectedTab);

    std::vector<TabViewDescPtr> _tabViews;
    int _activePageIndex = -1;

private:
    bool _bound = false;
};

namespace Skerry {

class EasyTabButton : public engine::Component {
public:
    // The highlighted button at `index`, normal ones elsewhere; an index
    // outside the arrays shows every normal button.
    void SetActive(int index);

    std::vector<engine::Ref<engine::Button>> _normalButtonArray;
    std::vector<engine::Ref<engine::Button>> _highlightButtonArray;
};

} // namespace Skerry

namespace Rivercast {

struct ImageButton {
    engine::Ref<AtlasImage> Image;
    engine::Ref<engine::Button> Button;
};

struct TextButton {
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Button> Button;
};

} // namespace Rivercast
