/*
 * Switches between sheets by two paths. Active and Deactive set a tab and its sheet at once, and
 * are used by SetActiveView, Show and Awake; the listener added by Binding answers a toggle change
 * with a short fade. Awake must run before toggles have any effect here, and _activePageIndex
 * remembers the page that Show activates again. EasyTabButton is independent of all this.
 */
#include "framework/screens/TabViewController.h"

#include "data/AtlasImage.h"
#include "engine/GameObject.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/QX_Sound.h"

namespace {

engine::CanvasGroup* GroupOf(const engine::Ref<TabSheetView>& sheet) {
    return sheet ? sheet->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Both flags go together: a transparent sheet that still blocked raycasts would catch touches
// meant for what lies under it.
void TakeInput(engine::CanvasGroup& group, bool on) {
    group.interactable = on;
    group.blocksRaycasts = on;
}

} // namespace

engine::Routine TabSheetView::OnPrepareSheet() { co_return; }

void TabViewController::TabViewDesc::Binding(std::function<void()> complete) {
    if (!tab) return;
    // A strong pointer here would keep the description alive for as long as the toggle keeps its
    // listener.
    std::weak_ptr<TabViewDesc> weak = weak_from_this();
    tab->onValueChanged.AddListener([weak, complete](bool value) {
        const std::shared_ptr<TabViewDesc> self = weak.lock();
        if (!self) return;
        Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_BT_Tab);
        if (self->onRebuildRenderOrder) self->onRebuildRenderOrder(self->tab.get());
        engine::CanvasGroup* group = GroupOf(self->sheetView);
        if (!group) {
            if (complete) complete();
            return;
        }
        // Drops a fade still running on this group, so quick on and off changes do not pull its
        // alpha both ways.
        engine::Tweens::Kill(group);
        engine::Ref<engine::CanvasGroup> target(group);
        engine::Ref<TabSheetView> sheet = self->sheetView;
        // Input changes when the fade ends, in either direction. The Refs are tested then because
        // the sheet may have been destroyed meanwhile.
        engine::DOFade(*group, value ? 1.0f : 0.0f, value ? 0.05f : 0.1f)->OnComplete([target, sheet, value, complete] {
            if (target) TakeInput(*target, value);
            if (value && sheet) sheet->OnActiveSheet();
            if (complete) complete();
        });
    });
}

void TabViewController::TabViewDesc::Active() {
    if (tab) tab->SetIsOn(true);
    if (engine::CanvasGroup* group = GroupOf(sheetView)) {
        group->alpha = 1.0f;
        TakeInput(*group, true);
    }
    if (onRebuildRenderOrder) onRebuildRenderOrder(tab.get());
    if (sheetView) sheetView->OnActiveSheet();
}

// Does not call OnFinishSheet; that hook is called from the controller's Hide.
void TabViewController::TabViewDesc::Deactive() {
    if (tab) tab->SetIsOn(false);
    if (engine::CanvasGroup* group = GroupOf(sheetView)) {
        group->alpha = 0.0f;
        TakeInput(*group, false);
    }
}

TabViewController::TabViewController(const TabViewController& other)
    : Skerry::ViewController(other), _activePageIndex(other._activePageIndex) {
    for (const TabViewDescPtr& desc : other._tabViews)
    {
        // onRebuildRenderOrder is left empty because it points to the other controller. _bound
        // also starts false here, so the copy's own Awake binds its tabs.
        auto copy = std::make_shared<TabViewDesc>();
        copy->tab = desc->tab;
        copy->sheetView = desc->sheetView;
        _tabViews.push_back(std::move(copy));
    }
}

void TabViewController::Awake() {
    // A second run would add a second listener to each toggle.
    if (_bound) return;
    _bound = true;
    engine::Ref<TabViewController> self(this);
    for (const TabViewDescPtr& desc : _tabViews) {
        // Turned off before it is bound, so this change does not reach the new listener and plays
        // no tab sound.
        desc->Deactive();
        desc->Binding(nullptr);
        desc->onRebuildRenderOrder = [self](engine::Toggle* selected) {
            if (self) self->RebuildRenderOrder(selected);
        };
    }
}

engine::Routine TabViewController::OnPrepareShow() {
    // The list may not change while the sheets prepare.
    const std::vector<TabViewDescPtr> tabs = _tabViews;
    for (const TabViewDescPtr& desc : tabs)
        if (desc->sheetView) co_await desc->sheetView->OnPrepareSheet();
}

void TabViewController::Show(const Skerry::ParametersReader& parameters) {
    ViewController::Show(parameters);
    // Nothing is activated while the index is still -1. SetActiveView would return early for the
    // remembered index, so Active is called directly.
    if (_activePageIndex >= 0 && _activePageIndex < static_cast<int>(_tabViews.size()))
        _tabViews[_activePageIndex]->Active();
}

void TabViewController::Hide() {
    ViewController::Hide();
    // Reaches every sheet, including those never activated, and does not wait for the hide effect
    // to end.
    for (const TabViewDescPtr& desc : _tabViews)
        if (desc->sheetView) desc->sheetView->OnFinishSheet();
}

void TabViewController::SetActiveView(int index) {
    if (index == _activePageIndex) return;
    // Looked up before anything changes: a bad index throws std::out_of_range with the old tab
    // still active. -1 becomes a huge value in the cast and throws as well.
    TabViewDescPtr next = _tabViews.at(static_cast<std::size_t>(index));
    if (_activePageIndex >= 0 && _activePageIndex < static_cast<int>(_tabViews.size()))
        _tabViews[_activePageIndex]->Deactive();
    next->Active();
    _activePageIndex = index;
}

void TabViewController::RebuildRenderOrder(engine::Toggle* selectedTab) {
    // Moving each tab to the end in list order restores that order. For tabs A, B, C with B
    // selected, the loop leaves B, A, C and the last move gives A, C, B.
    for (const TabViewDescPtr& desc : _tabViews)
        if (desc->tab && desc->tab.get() != selectedTab) desc->tab->transform().SetAsLastSibling();
    if (selectedTab) selectedTab->transform().SetAsLastSibling();
}

namespace Skerry {

// With three pairs and index 1, normal buttons 0 and 2 and highlight 1 are shown. Highlights
// beyond the length of the normal array are not touched.
void EasyTabButton::SetActive(int index) {
    for (std::size_t i = 0; i < _normalButtonArray.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (_normalButtonArray[i]) _normalButtonArray[i]->gameObject().SetActive(!selected);
        if (i < _highlightButtonArray.size() && _highlightButtonArray[i])
            _highlightButtonArray[i]->gameObject().SetActive(selected);
    }
}

} // namespace Skerry
