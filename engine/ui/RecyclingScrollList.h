#pragma once
// A scroll list that recycles its cells: of `totalCount` entries only those in
// the visible window have a cell; a cell that scrolls out goes back to the
// list's pool and is bound again to an entry that scrolls in. Binding a cell
// to entry i runs onInitializeCell(cell, i) and then ScrollCellIndex(i) of the
// cell's components that implement IScrollCell. A bound cell keeps whatever
// its previous entry left that the binding does not set.
//
// The list sits on an object with a ScrollRect (its content and viewport).
// Cells are laid out from the start of the content (top for a vertical list,
// left for a horizontal one), one every cellSize + spacing; they are made from
// the view template named by templateForIndex(i) or cellTemplate, else copied
// from cellPrototype (which is hidden when the list wakes).
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class ScrollRect;

class IScrollCell {
public:
    virtual ~IScrollCell() = default;
    virtual void ScrollCellIndex(int index) = 0;
};

class RecyclingScrollList : public Component {
public:
    int totalCount = 0;
    std::string cellTemplate;
    Ref<GameObject> cellPrototype;
    std::function<std::string(int)> templateForIndex;
    std::function<void(GameObject& cell, int index)> onInitializeCell;
    float cellSize = 100.0f;
    float spacing = 0.0f;
    bool vertical = true;

    // Scrolls so that entry `offset` comes first (as far as the list allows)
    // and binds every visible cell again.
    void RefillCells(int offset = 0);
    // Binds the visible cells again, where they are.
    void RefreshCells();
    // Takes every cell back; nothing is shown until the next refill.
    void ClearCells();
    // Scrolls so that entry `index` comes first, binding only the cells that come in.
    void ScrollToCell(int index);

    // The scroll distance from the start, in canvas units.
    float scrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    // Shown cells by entry, in entry order.
    std::vector<std::pair<int, GameObject*>> VisibleCells() const;
    GameObject* CellAt(int index) const;
    // Cells made so far (reused ones count once).
    int createdCellCount() const { return created_; }

    void Awake() override;
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    float Step() const { return cellSize + spacing; }
    float ViewLength() const;
    float MaxOffset() const;
    void Layout(bool rebindAll);
    void Bind(GameObject& cell, int index);
    GameObject* Take(int index);
    void Release(int index);
    void ApplyContent();

    struct Shown {
        Ref<GameObject> cell;
        std::string kind;
    };
    std::map<int, Shown> shown_;
    std::map<std::string, std::vector<Ref<GameObject>>> pool_;
    float offset_ = 0.0f;
    bool filled_ = false;
    int created_ = 0;
};

} // namespace engine
