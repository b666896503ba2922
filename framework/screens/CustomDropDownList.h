#pragma once
// A drop-down list of copies of an item template: a click on the open button
// toggles it; opening makes the items once (from a count when `tableData`)
// and sizes the viewport to `openSize`; closing sizes it back and keeps the
// items. Each item is told the list's close operation (SetItemInfo), so a
// chosen item can close the list.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// Implemented by the components of a list item that want the close operation.
class IDropDownListItem {
public:
    virtual ~IDropDownListItem() = default;
    virtual void SetItemInfo(std::function<void()> close) = 0;
};

class CustomDropDownList : public engine::Component {
public:
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::RectTransform> transformView;
    engine::Ref<engine::Transform> gridObject;
    engine::Ref<engine::GameObject> originObject;
    bool tableData = false;
    engine::Vector2 openSize;
    std::vector<engine::Ref<engine::GameObject>> objectList;
    engine::Vector2 closeSize;
    // Closes this list; safe to call after the list is gone (it does nothing then).
    std::function<void()> closeEvent;
    int listMaxCount = 0;
    bool isOpen = false;

    void Awake() override;
    void OnDestroy() override;

    void OpenList();
    void CloseList();
    void AddListItem();
    // Takes effect only while the list holds no item.
    void SetListCount(int _count) { listMaxCount = _count; }
};

// The least item: it does nothing with the close operation.
class ExampleDropDownItem : public engine::Component, public IDropDownListItem {
public:
    void SetItemInfo(std::function<void()> _close) override { (void)_close; }
};
