#pragma once
// The overlay's loading indicator (QX_UiManager) as the requests see it.
//
// The indicator is a full-screen layer of the overlay drawn above the pages
// and the popups and below the system popups (where the request pipeline's
// own notices must stay answerable): while it shows it takes every touch
// that would reach a page or a popup, and the navigator drops the back key
// unless a system popup lies on top. It shows while its switch is on
// (QX_UiManager::SetLoading, the scene loading) or while any hold taken here
// lives: each server call keeps one from its send to its answer, so two
// overlapping calls never uncover each other's screen, and the switch does
// not undo them.
#include <memory>

namespace Skerry {

class LoadingIndicator {
public:
    // The drawing order of the indicator's layer: above the pages (10), the
    // top bar (20) and the popups (30), below the system popups (40).
    static constexpr int kSortingOrder = 35;

    // Keeps the indicator shown until the last copy of the hold is dropped.
    static std::shared_ptr<void> Hold();
    // The holds that live.
    static int Holds();
    // Shown, by its switch or by a hold.
    static bool IsShown();
};

} // namespace Skerry
