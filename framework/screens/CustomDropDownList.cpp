/*
 * Fills a drop-down with template copies and switches the viewport between two sizes. Awake
 * records the closed size and builds closeEvent, which AddListItem hands to the new items, so
 * Awake must run before the list is opened.
 */
#include "framework/screens/CustomDropDownList.h"

#include "engine/Transform.h"

void CustomDropDownList::Awake() {
    isOpen = false;
    objectList.clear();
    // The size set in the layout counts as the closed one.
    if (transformView) closeSize = transformView->sizeDelta;
    closeEvent = [self = engine::Ref<CustomDropDownList>(this)] {
        if (self) self->CloseList();
    };
    listMaxCount = 0;
    if (openButton)
        openButton->onClick.AddListener([self = engine::Ref<CustomDropDownList>(this)] {
            if (!self) return;
            if (self->isOpen) self->CloseList();
            else self->OpenList();
        });
}

void CustomDropDownList::OpenList() {
    isOpen = true;
    // Items outlive closing, so a later opening finds the list filled and makes none; a count of 3
    // gives three items at the first opening.
    if (objectList.empty() && tableData)
        for (int i = 0; i < listMaxCount; ++i) AddListItem();
    if (transformView) transformView->sizeDelta = openSize;
}

void CustomDropDownList::AddListItem() {
    if (!originObject) return;
    engine::GameObject* item = engine::Instantiate(*originObject, gridObject.get());
    item->transform().SetLocalPosition(engine::Vector3::zero());
    item->transform().SetLocalRotation(engine::Quaternion::identity());
    item->SetActive(true);
    // An item may carry several receivers; each gets the close operation.
    for (engine::Component* c : item->GetComponents<engine::Component>())
        if (auto* receiver = dynamic_cast<IDropDownListItem*>(c)) receiver->SetItemInfo(closeEvent);
    objectList.emplace_back(item);
}

void CustomDropDownList::CloseList() {
    isOpen = false;
    if (transformView) transformView->sizeDelta = closeSize;
}

void CustomDropDownList::OnDestroy() {
    for (const auto& item : objectList)
        if (item) engine::Destroy(item.get());
    objectList.clear();
    closeEvent = nullptr;
}
