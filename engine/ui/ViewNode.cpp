/*
 * Records a view as a tree of nodes holding steps, then replays it onto scene objects. The fluent
 * methods only store steps, hooks and children; nothing touches an object until BuildRoot or
 * BuildInto runs. Build walks the tree, running steps at once and queueing the Then-hooks, which
 * BuildRoot runs when the tree is complete. The widget helpers rely on this split: components are
 * added in steps, while links to child objects are made in hooks.
 */
#include "engine/ui/ViewNode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

ViewNode::ViewNode(std::string name) : name_(std::move(name)) {}

ViewNode& ViewNode::Do(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ViewNode& ViewNode::Then(Step step) {
    then_.push_back(std::move(step));
    return *this;
}

namespace {

// The helpers' own sizes: a widget of a helper is still unplaced.
ViewNode& DefaultSize(ViewNode& n, float w, float h) {
    return n.Add<RectTransform>([w, h](RectTransform& r) { r.sizeDelta = {w, h}; });
}

} // namespace

ViewNode& ViewNode::Size(float w, float h) {
    return Add<RectTransform>([w, h](RectTransform& r) {
        r.sizeDelta = {w, h};
        r.placed = true;
    });
}

ViewNode& ViewNode::At(float x, float y) {
    return Add<RectTransform>([x, y](RectTransform& r) {
        r.anchoredPosition = {x, y};
        r.placed = true;
    });
}

ViewNode& ViewNode::Over(std::string sibling) {
    // Only the name is stored, so the sibling need not exist when this step runs.
    return Add<RectTransform>([sibling](RectTransform& r) { r.laidOver = sibling; });
}

ViewNode& ViewNode::Anchors(Vector2 min, Vector2 max) {
    return Add<RectTransform>([min, max](RectTransform& r) {
        r.placed = true;
        r.anchorMin = min;
        r.anchorMax = max;
    });
}

ViewNode& ViewNode::Stretch() {
    return Add<RectTransform>([](RectTransform& r) { r.Stretch(); });
}

ViewNode& ViewNode::Inactive() {
    active_ = false;
    return *this;
}

ViewNode& ViewNode::Canvas(int sortingOrder) {
    // The engine:: prefix is needed because plain Canvas names the member function inside this
    // class.
    return Add<engine::Canvas>([sortingOrder](engine::Canvas& c) { c.sortingOrder = sortingOrder; });
}

ViewNode& ViewNode::Scaler(float w, float h, float match) {
    return Add<CanvasScaler>([w, h, match](CanvasScaler& s) {
        s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        s.referenceResolution = {w, h};
        s.matchWidthOrHeight = match;
    });
}

ViewNode& ViewNode::Group(float alpha) {
    return Add<CanvasGroup>([alpha](CanvasGroup& g) { g.alpha = alpha; });
}

ViewNode& ViewNode::Child(ViewNode child) {
    children_.push_back(std::move(child));
    return *this;
}

ViewNode& ViewNode::Children(std::initializer_list<ViewNode> children) {
    // Elements of an initializer list are const, so each subtree is copied here, whereas Child
    // moves its argument.
    for (const auto& c : children) children_.push_back(c);
    return *this;
}

void ViewNode::Build(GameObject& go, std::vector<std::pair<Ref<GameObject>, Step>>& later) const {
    // Comes before the steps, so a step may fetch the RectTransform without a null check, as the
    // one for "Content" in ScrollNode does.
    go.GetOrAddComponent<RectTransform>();
    // Steps run in the order added and later ones win: ButtonNode("btnOk").Size(200, 80) first
    // gets 160 x 60 from its helper, then 200 x 80.
    for (const auto& step : steps_) step(go);
    // Queued before the children are visited, which puts a parent's hooks ahead of those of its
    // descendants.
    for (const auto& step : then_) later.emplace_back(&go, step);
    for (const auto& child : children_) {
        GameObject* c = GameObject::Create(child.name_);
        // Attached before its own steps run, so they can already reach the parent.
        c->transform().SetParent(&go.transform(), false);
        child.Build(*c, later);
    }
    // Done last, after the steps and the whole subtree. The queued hooks of an inactive node still
    // run.
    if (!active_) go.SetActive(false);
}

void ViewNode::BuildRoot(GameObject& root) const {
    std::vector<std::pair<Ref<GameObject>, Step>> later;
    Build(root, later);
    // An earlier hook may destroy an object whose hook is still waiting; its reference then yields
    // null and the hook is skipped.
    for (auto& [go, step] : later)
        if (GameObject* g = go.get()) step(*g);
}

void ViewNode::BuildInto(GameObject& go) const {
    go.SetName(name_);
    BuildRoot(go);
}

ViewNode TextNode(std::string name, std::string text) {
    ViewNode n(std::move(name));
    // The label opts out of raycasts, so text lying over a button or input field is not a touch
    // target itself.
    DefaultSize(n, 160, 30).Add<Text>([text](Text& t) {
        t.text = text;
        t.raycastTarget = false;
    });
    return n;
}

ViewNode ImageNode(std::string name, std::string sprite) {
    ViewNode n(std::move(name));
    n.Add<Image>([sprite](Image& i) { i.sprite = sprite; });
    return n;
}

ViewNode RawImageNode(std::string name) {
    ViewNode n(std::move(name));
    n.Add<RawImage>();
    return n;
}

ViewNode ButtonNode(std::string name, std::string label) {
    ViewNode n(std::move(name));
    DefaultSize(n, 160, 60).Add<Image>().Add<Button>();
    if (!label.empty()) n.Child(TextNode("Text", label).Stretch());
    return n;
}

ViewNode ToggleNode(std::string name, std::string label, bool isOn) {
    ViewNode n(std::move(name));
    DefaultSize(n, 160, 40).Add<Image>().Add<Toggle>();
    n.Child(ImageNode("Checkmark").Size(30, 30));
    if (!label.empty()) n.Child(TextNode("Text", label));
    // The check mark does not exist yet while the toggle's own steps run, hence a hook. The
    // graphic is linked first so that setting the value can show it. With isOn false, Set returns
    // early because the value is already false, and the mark is hidden when OnEnable calls
    // ShowCheckMark.
    n.Then([isOn](GameObject& go) {
        auto* t = go.GetComponent<Toggle>();
        t->graphic = FindWidget<Image>(go, "Checkmark");
        t->SetIsOnWithoutNotify(isOn);
    });
    return n;
}

ViewNode SliderNode(std::string name, float value, float minValue, float maxValue) {
    ViewNode n(std::move(name));
    // The range is set before the value, since Set clamps to the current range: for value 5 in
    // 0..10, setting 5 first would cut it to the default maximum of 1.
    DefaultSize(n, 200, 20).Add<Image>().Add<Slider>([value, minValue, maxValue](Slider& s) {
        s.SetMinValue(minValue);
        s.SetMaxValue(maxValue);
        s.SetValueWithoutNotify(value);
    });
    return n;
}

ViewNode InputNode(std::string name, std::string text, int limit) {
    ViewNode n(std::move(name));
    DefaultSize(n, 240, 40).Add<Image>().Add<InputField>();
    n.Child(TextNode("Text").Stretch());
    // The text component is linked first, then the limit set, so both are in place when the
    // initial text goes in.
    n.Then([text, limit](GameObject& go) {
        auto* f = go.GetComponent<InputField>();
        f->textComponent = FindWidget<Text>(go, "Text");
        f->SetCharacterLimit(limit);
        f->SetTextWithoutNotify(text);
    });
    return n;
}

ViewNode DropdownNode(std::string name, std::vector<std::string> options) {
    ViewNode n(std::move(name));
    DefaultSize(n, 240, 40).Add<Image>().Add<Dropdown>();
    n.Child(TextNode("Label").Stretch());
    n.Then([options](GameObject& go) {
        auto* d = go.GetComponent<Dropdown>();
        d->captionText = FindWidget<Text>(go, "Label");
        d->AddOptions(options);
    });
    return n;
}

ViewNode ScrollNode(std::string name, bool horizontal, bool vertical) {
    ViewNode n(std::move(name));
    DefaultSize(n, 400, 400).Add<Image>().Add<ScrollRect>([horizontal, vertical](ScrollRect& s) {
        s.horizontal = horizontal;
        s.vertical = vertical;
    });
    // Both anchors and the pivot sit on the same corner, so the content hangs from the viewport's
    // top left and starts with zero size.
    n.Child(ViewNode("Viewport").Stretch().Child(ViewNode("Content").Do([](GameObject& go) {
        auto* r = go.GetComponent<RectTransform>();
        r->anchorMin = r->anchorMax = {0, 1};
        r->pivot = {0, 1};
        r->sizeDelta = {0, 0};
        r->placed = true;
    })));
    // "Content" is a grandchild of this node; FindWidget reaches it because FindChild searches the
    // whole subtree.
    n.Then([](GameObject& go) {
        auto* s = go.GetComponent<ScrollRect>();
        s->viewport = FindWidget<RectTransform>(go, "Viewport");
        s->content = FindWidget<RectTransform>(go, "Content");
    });
    return n;
}

// The root is tested before its children, so a helper node should not share its name with the
// child its hook looks up: InputNode("Text") would find itself, and textComponent would be null.
GameObject* FindChild(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.transform().children())
        if (GameObject* found = FindChild(child->gameObject(), name)) return found;
    return nullptr;
}

} // namespace engine
