#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/Input.h"
#include "engine/Statics.h"
#include "engine/motion/TouchGesture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

struct PointerState {
    PointerEventData data;
    Ref<GameObject> press; // the object that took the press (down or click handler)
    Ref<GameObject> click; // the click handler's object at the press
    Ref<GameObject> drag;  // the drag handler's object at the press
    bool dragging = false;
};

struct State {
    int dragThreshold = 10;
    std::map<int, PointerState> pointers;
};

State& S() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] { state = State{}; });
    }
    return state;
}

// Canvas groups and canvases from the object up: visit(group) for each
// enabled group until one ignores its parents; false when a canvas is disabled.
template <class F>
bool WalkGroups(const GameObject& go, F&& visit) {
    bool groupsDone = false;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        for (Canvas* c : o.GetComponents<Canvas>())
            if (!c->enabled()) return false;
        if (groupsDone) continue;
        for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return false;
            if (g->ignoreParentGroups) groupsDone = true;
        }
    }
    return true;
}

bool BlocksRaycasts(const GameObject& go) {
    return go.activeInHierarchy() && WalkGroups(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

GameObject* GestureObject(Component* handler) { return handler ? &handler->gameObject() : nullptr; }

template <class I>
GameObject* HandlerObject(GameObject* go) {
    return GestureObject(dynamic_cast<Component*>(EventSystem::FindHandler<I>(go)));
}

// A press or a release goes to every handler of its kind on the object that
// took it (a button and an event trigger on one widget both hear it).
template <class I, class F>
void EachHandlerOn(GameObject* go, F&& call) {
    if (!go || !EventSystem::AcceptsInput(*go)) return;
    std::vector<Ref<Component>> handlers;
    for (Component* c : go->GetComponents<Component>())
        if (c->enabled() && dynamic_cast<I*>(c)) handlers.emplace_back(c);
    // A handler may remove or disable another one: each is asked while it lives.
    for (const Ref<Component>& c : handlers)
        if (Component* live = c.get(); live && live->enabled()) call(*dynamic_cast<I*>(live));
}

// Raycast filters from the widget up to its canvas must all let the point in.
bool FiltersAccept(const GameObject& go, Vector2 point) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        for (Component* c : o.GetComponents<Component>())
            if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c); f && c->isActiveAndEnabled())
                if (!f->IsRaycastLocationValid(point, nullptr)) return false;
        if (o.GetComponent<Canvas>()) break;
    }
    return true;
}

// A nested canvas that overrides the sorting is drawn as a layer of its own.
bool IsOwnLayer(const GameObject& go) {
    for (Canvas* c : go.GetComponents<Canvas>())
        if (c->enabled() && c->overrideSorting && !c->isRootCanvas()) return true;
    return false;
}

// Graphics of a canvas in drawing order: parents before children, siblings
// in order; a nested canvas of its own layer is left to that layer.
void CollectGraphics(const GameObject& go, std::vector<Graphic*>& out, bool top = true) {
    if (!go.activeInHierarchy()) return;
    if (!top && IsOwnLayer(go)) return;
    for (Graphic* g : go.GetComponents<Graphic>()) out.push_back(g);
    for (const Transform* child : go.transform().children()) CollectGraphics(child->gameObject(), out, false);
}

// The root canvases and the nested ones that override the sorting, in
// drawing order.
std::vector<Canvas*> LayersInDrawOrder() {
    std::vector<Canvas*> layers;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && (c->isRootCanvas() || (c->overrideSorting && c->gameObject().activeInHierarchy())))
            layers.push_back(c);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return layers;
}

} // namespace

int EventSystem::pixelDragThreshold() { return S().dragThreshold; }
void EventSystem::SetPixelDragThreshold(int pixels) { S().dragThreshold = std::max(0, pixels); }

bool EventSystem::AcceptsInput(const GameObject& go) {
    return go.activeInHierarchy() &&
           WalkGroups(go, [](const CanvasGroup& g) { return g.blocksRaycasts && g.interactable; });
}

float EventSystem::GroupAlpha(const GameObject& go) {
    float alpha = 1.0f;
    bool canvasOn = WalkGroups(go, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return canvasOn ? alpha : 0.0f;
}

bool EventSystem::IsVisible(const GameObject& go) { return go.activeInHierarchy() && GroupAlpha(go) > 0.0f; }

std::vector<Canvas*> EventSystem::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isRootCanvas() && c->enabled()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

namespace {

// The widget without a place of its own nearest the graphic's object (itself
// or above it, a cover standing for the widget it lies over); null when its
// place on the screen is known all the way up.
const GameObject* UnplacedBox(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) break; // spans the screen
        auto* r = t->gameObject().GetComponent<RectTransform>();
        if (!r) continue;
        if (RectTransform* over = r->LaidOverRect()) {
            if (!over->HasPlace()) return &over->gameObject();
            continue;
        }
        if (!r->HasPlace()) return &t->gameObject();
    }
    return nullptr;
}

bool Within(const GameObject& go, const GameObject& root) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// The open screen whose object tree holds the object; empty when none.
std::string ScreenOf(const GameObject& go) {
    std::string name;
    for (const ScreenEntry& e : ScreenStack::OpenScreens())
        if (const GameObject* root = e.root.get(); root && Within(go, *root)) name = e.name;
    return name;
}

} // namespace

GameObject* EventSystem::Raycast(Vector2 point, const GameObject* aim) {
    auto roots = LayersInDrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        std::vector<Graphic*> graphics;
        CollectGraphics((*it)->gameObject(), graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->enabled() || !graphic->raycastTarget) continue;
            auto* rect = graphic->GetComponent<RectTransform>();
            if (!rect || !rect->ScreenRect().Contains(point)) continue;
            if (!BlocksRaycasts(graphic->gameObject())) continue;
            if (!FiltersAccept(graphic->gameObject(), point)) continue;
            if (aim && !Within(*aim, graphic->gameObject()))
                if (const GameObject* box = UnplacedBox(graphic->gameObject()); box && !Within(*aim, *box)) continue;
            return &graphic->gameObject();
        }
    }
    return nullptr;
}

EventSystem::TapResult EventSystem::TryTap(GameObject& go) {
    using Kind = TapResult::Kind;
    if (!AcceptsInput(go)) return {Kind::NotNow, {}};
    auto* click = FindHandler<IPointerClickHandler>(&go);
    if (!click) return {Kind::NoTap, {}};
    if (auto* selectable = dynamic_cast<Selectable*>(click); selectable && !selectable->IsInteractable())
        return {Kind::NotNow, {}};
    GameObject* clickObject = GestureObject(dynamic_cast<Component*>(click));
    RectTransform* rect = nullptr;
    for (Transform* t = &go.transform(); t && !rect; t = t->parent()) rect = t->gameObject().GetComponent<RectTransform>();
    // The centre first; when something else is on top there, the points of
    // a grid over the object's rectangle, where a finger would tap a widget
    // that shows only in part (a blind around a panel).
    const Rect area = rect ? rect->ScreenRect() : Rect{};
    auto at = [&area](float fx, float fy) { return Vector2{area.x + area.width * fx, area.y + area.height * fy}; };
    Vector2 point = at(0.5f, 0.5f);
    GameObject* hit = Raycast(point, &go);
    GameObject* const centreHit = hit;
    constexpr float kGrid[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (float fy : kGrid) {
        for (float fx : kGrid) {
            if (hit && HandlerObject<IPointerClickHandler>(hit) == clickObject) break;
            point = at(fx, fy);
            hit = Raycast(point, &go);
        }
        if (hit && HandlerObject<IPointerClickHandler>(hit) == clickObject) break;
    }
    if (!hit || HandlerObject<IPointerClickHandler>(hit) != clickObject) {
        hit = centreHit;
        TapResult covered{Kind::Covered, {}};
        if (!hit) {
            covered.coveredBy = "nothing (no widget takes touches there)";
            return covered;
        }
        const std::string screen = ScreenOf(*hit);
        if (!screen.empty() && screen != ScreenOf(go)) covered.coveredBy = screen;
        else if (GameObject* handler = HandlerObject<IPointerClickHandler>(hit)) covered.coveredBy = handler->name();
        else covered.coveredBy = hit->name();
        return covered;
    }
    PointerEventData e;
    e.position = e.pressPosition = point;
    e.pointerPress = clickObject;
    Ref<GameObject> target = hit;
    EachHandlerOn<IPointerDownHandler>(HandlerObject<IPointerDownHandler>(hit), [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (!target) return {Kind::Tapped, {}};
    EachHandlerOn<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(hit), [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (!target) return {Kind::Tapped, {}};
    if (auto* again = FindHandler<IPointerClickHandler>(hit)) again->OnPointerClick(e);
    return {Kind::Tapped, {}};
}

void EventSystem::ProcessPointers() {
    State& s = S();
    struct Edge {
        int id;
        Vector2 position;
        TouchPhase phase;
    };
    std::vector<Edge> edges;
    for (const Touch& t : Input::touches()) edges.push_back({t.fingerId, t.position, t.phase});
    const Vector2 mouse = static_cast<Vector2>(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) edges.push_back({-1, mouse, TouchPhase::Began});
    else if (Input::GetMouseButtonUp(0)) edges.push_back({-1, mouse, TouchPhase::Ended});
    else if (Input::GetMouseButton(0)) edges.push_back({-1, mouse, TouchPhase::Moved});

    for (const Edge& edge : edges) {
        if (edge.phase == TouchPhase::Began) {
            PointerState p;
            p.data.pointerId = edge.id;
            p.data.position = p.data.pressPosition = edge.position;
            GameObject* hit = Raycast(edge.position);
            if (hit) {
                GameObject* down = HandlerObject<IPointerDownHandler>(hit);
                GameObject* click = HandlerObject<IPointerClickHandler>(hit);
                p.press = down ? down : click;
                p.click = click;
                p.drag = HandlerObject<IDragHandler>(hit);
                p.data.pointerPress = p.press;
                s.pointers[edge.id] = p;
                if (down)
                    EachHandlerOn<IPointerDownHandler>(down, [&s, &edge](IPointerDownHandler& h) {
                        h.OnPointerDown(s.pointers[edge.id].data);
                    });
                // A widget that handles no pointer events itself may carry touch gestures.
                if (!down && !click && !p.drag)
                    if (auto* g = hit->GetComponentInParent<TouchGesture>(); g && AcceptsInput(g->gameObject()))
                        TouchGesture::PointerDown(edge.id, edge.position, g);
            } else {
                s.pointers[edge.id] = p;
                TouchGesture::PointerDown(edge.id, edge.position, nullptr);
            }
            continue;
        }
        auto found = s.pointers.find(edge.id);
        if (found == s.pointers.end()) continue;
        PointerState& p = found->second;
        p.data.delta = edge.position - p.data.position;
        p.data.position = edge.position;
        if (edge.phase == TouchPhase::Moved || edge.phase == TouchPhase::Stationary) {
            TouchGesture::PointerMove(edge.id, edge.position);
            if (GameObject* drag = p.drag.get(); drag && p.data.delta.sqrMagnitude() > 0) {
                if (!p.dragging &&
                    Vector2::Distance(edge.position, p.data.pressPosition) >= static_cast<float>(s.dragThreshold)) {
                    p.dragging = p.data.dragging = true;
                    if (auto* begin = FindHandler<IBeginDragHandler>(drag)) begin->OnBeginDrag(p.data);
                }
                if (p.dragging)
                    if (auto* d = FindHandler<IDragHandler>(p.drag.get())) d->OnDrag(p.data);
            }
            continue;
        }
        // Ended or cancelled.
        PointerState ended = p;
        s.pointers.erase(found);
        TouchGesture::PointerUp(edge.id, edge.position);
        if (GameObject* press = ended.press.get())
            EachHandlerOn<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(press),
                                             [&ended](IPointerUpHandler& h) { h.OnPointerUp(ended.data); });
        const bool dragElsewhere = ended.dragging && ended.drag.get() != ended.click.get();
        if (edge.phase == TouchPhase::Ended && !dragElsewhere && ended.click) {
            GameObject* hit = Raycast(edge.position);
            if (hit && HandlerObject<IPointerClickHandler>(hit) == ended.click.get())
                if (auto* c = FindHandler<IPointerClickHandler>(ended.click.get())) c->OnPointerClick(ended.data);
        }
        if (ended.dragging)
            if (GameObject* drag = ended.drag.get())
                if (auto* end = FindHandler<IEndDragHandler>(drag)) end->OnEndDrag(ended.data);
    }
}

void EventSystem::Reset() { S() = State{}; }

} // namespace engine
