/*
 * Shows a long list through a few reused cells. Layout finds the entries that the scroll offset
 * exposes, releases the cells that leave into a pool for their kind, then takes and binds cells
 * for the entries that come in. offset_ is the list's own record of the scroll: ApplyContent
 * pushes it to the ScrollRect, and LateUpdate reads it back when something else moved the content.
 * No cell is laid out until RefillCells has set filled_.
 */
#include "engine/ui/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ViewTemplates.h"

namespace engine {

void RecyclingScrollList::Awake() {
    if (GameObject* proto = cellPrototype.get(); proto && proto->activeSelf()) proto->SetActive(false);
}

ScrollRect* RecyclingScrollList::Scroll() const { return GetComponent<ScrollRect>(); }

float RecyclingScrollList::ViewLength() const {
    ScrollRect* s = Scroll();
    const RectTransform* view = s && s->viewport ? s->viewport.get() : GetComponent<RectTransform>();
    if (!view) return 0.0f;
    Rect r = view->rect();
    return vertical ? r.height : r.width;
}

float RecyclingScrollList::MaxOffset() const {
    // The last cell has no spacing after it: 10 entries of size 100 with spacing 10 take 10 * 110
    // - 10 = 1090.
    const float content = totalCount > 0 ? static_cast<float>(totalCount) * Step() - spacing : 0.0f;
    return std::max(0.0f, content - ViewLength());
}

void RecyclingScrollList::ApplyContent() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.get() : nullptr;
    if (!content) return;
    const float length = totalCount > 0 ? static_cast<float>(totalCount) * Step() - spacing : 0.0f;
    if (vertical) {
        // The length goes in before the position, because SetContentPosition reports a normalized
        // position computed from the content's size.
        content->sizeDelta.y = length;
        s->SetContentPosition({content->anchoredPosition.x, offset_});
    } else {
        content->sizeDelta.x = length;
        // Scrolling on moves the content left, hence the minus; LateUpdate undoes the same sign.
        s->SetContentPosition({-offset_, content->anchoredPosition.y});
    }
}

void RecyclingScrollList::SetScrollOffset(float offset) {
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
    ApplyContent();
    if (filled_) Layout(false);
}

void RecyclingScrollList::RefillCells(int offset) {
    filled_ = true;
    offset_ = std::clamp(static_cast<float>(std::max(0, offset)) * Step(), 0.0f, MaxOffset());
    ApplyContent();
    Layout(true);
}

void RecyclingScrollList::RefreshCells() {
    if (!filled_) return;
    Layout(true);
}

void RecyclingScrollList::ClearCells() {
    filled_ = false;
    // Release erases from shown_, so the indexes are copied out first; erasing during the loop
    // would invalidate its iterator.
    std::vector<int> indexes;
    for (const auto& [i, s] : shown_) indexes.push_back(i);
    for (int i : indexes) Release(i);
}

void RecyclingScrollList::ScrollToCell(int index) {
    if (!filled_) {
        RefillCells(index);
        return;
    }
    SetScrollOffset(static_cast<float>(std::max(0, index)) * Step());
}

std::vector<std::pair<int, GameObject*>> RecyclingScrollList::VisibleCells() const {
    std::vector<std::pair<int, GameObject*>> cells;
    for (const auto& [i, s] : shown_)
        if (GameObject* go = s.cell.get()) cells.emplace_back(i, go);
    return cells;
}

GameObject* RecyclingScrollList::CellAt(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.cell.get();
}

void RecyclingScrollList::Release(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    // A cell whose reference has gone null is not pooled, but its entry is still erased below.
    if (GameObject* go = it->second.cell.get()) {
        go->SetActive(false);
        pool_[it->second.kind].emplace_back(go);
    }
    shown_.erase(it);
}

GameObject* RecyclingScrollList::Take(int index) {
    // When templateForIndex is set its answer is final: an empty name leads to the prototype, not
    // to cellTemplate.
    const std::string kind = templateForIndex ? templateForIndex(index) : cellTemplate;
    auto& free = pool_[kind];
    // Pooled references may have gone null since their release; those are dropped until a live one
    // turns up.
    while (!free.empty()) {
        Ref<GameObject> ref = free.back();
        free.pop_back();
        if (GameObject* go = ref.get()) {
            go->SetActive(true);
            shown_[index] = {ref, kind};
            return go;
        }
    }
    ScrollRect* s = Scroll();
    Transform* parent = s && s->content ? &s->content->transform() : &transform();
    GameObject* go = nullptr;
    if (!kind.empty()) {
        go = ViewTemplates::Instantiate(kind, parent);
    } else if (GameObject* proto = cellPrototype.get()) {
        go = Instantiate(*proto, parent);
        go->SetActive(true);
    } else {
        return nullptr;
    }
    ++created_;
    shown_[index] = {go, kind};
    return go;
}

void RecyclingScrollList::Bind(GameObject& cell, int index) {
    if (auto* r = cell.GetComponent<RectTransform>()) {
        // Anchoring and pivoting at the top left makes the position a plain multiple of the step:
        // with step 110, entry 3 sits at y = -330 in a vertical list.
        r->anchorMin = r->anchorMax = {0, 1};
        r->pivot = {0, 1};
        r->placed = true;
        r->anchoredPosition = vertical ? Vector2{0, -static_cast<float>(index) * Step()}
                                       : Vector2{static_cast<float>(index) * Step(), 0};
    }
    // The callback may destroy the cell, so the reference is tested again before the components
    // are read.
    Ref<GameObject> ref = &cell;
    if (onInitializeCell) onInitializeCell(cell, index);
    if (!ref) return;
    for (Component* c : cell.GetComponents<Component>())
        if (auto* sc = dynamic_cast<IScrollCell*>(c)) sc->ScrollCellIndex(index);
}

void RecyclingScrollList::Layout(bool rebindAll) {
    // This empty range stays when there are no entries or no step; every shown cell then counts as
    // outside and is released.
    int first = 0, last = -1;
    if (totalCount > 0 && Step() > 0) {
        first = std::clamp(static_cast<int>(std::floor(offset_ / Step())), 0, totalCount - 1);
        const float end = offset_ + ViewLength();
        // With step 100, offset 250 and a view of 300, first is 2 and the end is 550, so last is
        // ceil(5.5) - 1 = 5. An end of exactly 500 gives 4: an entry that only touches the edge
        // gets no cell.
        last = std::clamp(static_cast<int>(std::ceil(end / Step())) - 1, first, totalCount - 1);
    }
    std::vector<int> leaving;
    // A full rebind releases even the cells that stay in view, so an entry may get a different
    // cell back.
    for (const auto& [i, s] : shown_)
        if (i < first || i > last || rebindAll || !s.cell) leaving.push_back(i);
    // Releasing comes before taking, so the cells that leave can serve the incoming entries in the
    // same pass.
    for (int i : leaving) Release(i);
    for (int i = first; i <= last; ++i) {
        if (shown_.count(i)) continue;
        if (GameObject* cell = Take(i)) Bind(*cell, i);
    }
}

void RecyclingScrollList::LateUpdate() {
    // A drag moved the content: follow it.
    ScrollRect* s = Scroll();
    if (!filled_ || !s || !s->content) return;
    const Vector2 p = s->content->anchoredPosition;
    const float now = vertical ? p.y : -p.x;
    // After ApplyContent both values agree, so only a move made elsewhere causes a new layout.
    if (std::fabs(now - offset_) > 0.01f) {
        offset_ = std::clamp(now, 0.0f, MaxOffset());
        Layout(false);
    }
}

} // namespace engine
