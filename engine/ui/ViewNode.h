#pragma once
// A declarative description of a tree of named scene objects with widgets,
// from which view templates are built:
//
//   ViewNode("Popup").Canvas().Group().Stretch().Add<BasePopup>().Children({
//       ButtonNode("btnBlindOk").Stretch(),
//       ViewNode("Panel").Size(600, 400).Children({
//           TextNode("textInfo", "..."),
//           ButtonNode("btnOk", "OK"),
//       }),
//   }).Then([](GameObject& root) { /* wire fields by child name */ });
//
// Every node gets a screen rectangle (100 x 100, centred, unless set); one
// not given a place by At, Anchors, Stretch, Size or Over stays unplaced
// (RectTransform.h). The
// helper nodes give their widget and, for buttons and toggles with a label,
// a child text named "Text" (a toggle also a check mark "Checkmark").
// Then-hooks run after the whole tree is built (parents before children, each
// node's in the order added), so they can find any child by name; the new
// objects of a template wake (Awake, OnEnable) only after every hook has run.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class ViewNode {
public:
    using Step = std::function<void(GameObject&)>;

    explicit ViewNode(std::string name);

    // A component of type T, set up by `init` when given.
    template <class T>
    ViewNode& Add(std::function<void(T&)> init = nullptr) {
        steps_.push_back([init](GameObject& go) {
            T* c = go.GetOrAddComponent<T>();
            if (init) init(*c);
        });
        return *this;
    }
    // Any step on the node's object while the tree is built.
    ViewNode& Do(Step step);
    // A step on the node's object after the whole tree is built.
    ViewNode& Then(Step step);

    ViewNode& Size(float width, float height);
    ViewNode& At(float x, float y);
    // Takes the rectangle of the sibling named `sibling` and lies over it (a
    // cover drawn after the widget it covers).
    ViewNode& Over(std::string sibling);
    ViewNode& Anchors(Vector2 min, Vector2 max);
    ViewNode& Stretch();
    ViewNode& Inactive();
    ViewNode& Canvas(int sortingOrder = 0);
    ViewNode& Scaler(float referenceWidth, float referenceHeight, float matchWidthOrHeight = 0.5f);
    ViewNode& Group(float alpha = 1.0f);

    ViewNode& Child(ViewNode child);
    ViewNode& Children(std::initializer_list<ViewNode> children);

    const std::string& name() const { return name_; }
    // Builds the node into `go` (named after the node) and its children below it.
    void BuildInto(GameObject& go) const;
    // As BuildInto, for a template builder's root: the root keeps its name.
    void BuildRoot(GameObject& root) const;

private:
    void Build(GameObject& go, std::vector<std::pair<Ref<GameObject>, Step>>& later) const;

    std::string name_;
    std::vector<Step> steps_;
    std::vector<Step> then_;
    std::vector<ViewNode> children_;
    bool active_ = true;
};

// Widget nodes.
ViewNode TextNode(std::string name, std::string text = {});
ViewNode ImageNode(std::string name, std::string sprite = {});
ViewNode RawImageNode(std::string name);
// A button with an image; with a label, a child text "Text" showing it.
ViewNode ButtonNode(std::string name, std::string label = {});
ViewNode ToggleNode(std::string name, std::string label = {}, bool isOn = false);
ViewNode SliderNode(std::string name, float value = 0.0f, float minValue = 0.0f, float maxValue = 1.0f);
// An input field with a child text "Text" that shows its text.
ViewNode InputNode(std::string name, std::string text = {}, int characterLimit = 0);
// A drop-down with a caption text "Label".
ViewNode DropdownNode(std::string name, std::vector<std::string> options = {});
// A scroll view with a child "Viewport" holding the content "Content" (anchored at the top left).
ViewNode ScrollNode(std::string name, bool horizontal, bool vertical);

// The first object named `name` in the tree under `root` (root included,
// depth first in sibling order, inactive ones too); null when none.
GameObject* FindChild(GameObject& root, std::string_view name);
template <class T>
T* FindWidget(GameObject& root, std::string_view name) {
    GameObject* go = FindChild(root, name);
    return go ? go->GetComponent<T>() : nullptr;
}

} // namespace engine
