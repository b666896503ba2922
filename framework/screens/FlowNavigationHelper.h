#pragma once
// The game's front of the navigator: opens scenes, pages and popups by
// enumeration value, closes them, asks the history, and takes and returns
// parameter bags. On first use it installs the navigator's hooks: views are
// made from the "Ui" pool and returned to it, and the top bar follows the
// page on screen (its layout for the page, dimmed under a popup).
//
// Three screens need server data before they can be drawn
// ("Popup_PartnerFishing", "Popup_GradeShop", "Collection_Ui"): the plain
// pushes fetch it first (PrepareRequest) and open the screen only when the
// fetch succeeded. The fetch of each is installed with SetDataRequest by the
// layer that owns the server calls; until then those screens open at once.
//
// A bag given to a push is the navigator's from then on: it goes back to the
// pool after the view's Show (or the controller's Initialize), or is dropped
// when the pre-request fails.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/EnumText.h"
#include "engine/reactive/Promise.h"
#include "framework/Parameters.h"
#include "framework/screens/FlowNavigation.h"
#include "framework/screens/ScreenNames.h"

namespace Rivercast {

class FlowNavigationHelper {
public:
    using UiLayer = Skerry::FlowNavigation::UiLayer;
    using ParametersPtr = std::shared_ptr<Skerry::Parameters>;
    // A screen's data fetch: a promise that resolves once the answer is
    // stored, or rejects when the call ended without an answer; none when
    // there is nothing to wait for. A failing result code leaves it pending.
    using DataRequest = std::function<std::optional<engine::Promise<>>()>;

    // The navigator with the hooks installed. Never null.
    static Skerry::FlowNavigation* Navigator();

    static void ChangeScene(eScene scene, ParametersPtr parameters = nullptr);
    static void PushPage(ePageUi pageUi, ParametersPtr parameters = nullptr,
                         Skerry::ViewController::HideCompleteDelegate hideCallback = nullptr);
    static void PushCustomPage(ePageUi pageUi, ParametersPtr parameters = nullptr);
    static void PushPopup(ePopupUi popupUi, ParametersPtr parameters = nullptr);

    // At once, without a pre-request; the view shown, or null (with an error
    // in the log) when it could not be made.
    template <class T>
    static T* PushPage(ePageUi pageUi, ParametersPtr parameters = nullptr,
                       Skerry::ViewController::HideCompleteDelegate hideCallback = nullptr) {
        return Navigator()->PushUi<T>(Request(engine::EnumName(pageUi), UiLayer::Page, std::move(parameters),
                                              std::move(hideCallback)));
    }
    template <class T>
    static T* PushPopup(ePopupUi popupUi, ParametersPtr parameters = nullptr) {
        return Navigator()->PushUi<T>(Request(engine::EnumName(popupUi), UiLayer::Popup, std::move(parameters)));
    }
    template <class T>
    static T* PushSystem(const std::string& name, ParametersPtr parameters = nullptr) {
        return Navigator()->PushUi<T>(Request(name, UiLayer::System, std::move(parameters)));
    }

    static void Pop(const Skerry::ViewController* viewController);
    static void Pop(UiLayer layer);
    // Acts as if the back key was pressed.
    static void BackKey();
    static int GetHistoryCount();
    static bool HasPage(ePageUi pageUi);
    static bool HasPopup(ePopupUi popupUi);
    template <class T>
    static T* GetPageViewController(ePageUi pageUi) {
        return Navigator()->GetHistoryUiEntity<T>(engine::EnumName(pageUi));
    }
    template <class T>
    static T* GetPopupViewController(ePopupUi popupUi) {
        return Navigator()->GetHistoryUiEntity<T>(engine::EnumName(popupUi));
    }

    static ParametersPtr SpawnParam() { return Skerry::ParametersPool::Get(); }
    static void DespawnParam(const ParametersPtr& parameters) { Skerry::ParametersPool::Release(parameters); }

    // Resolved at once for a screen without a pre-request; else it follows
    // the screen's fetch (a failed fetch rejects it with a time-out error).
    static engine::Promise<> PrepareRequest(const std::string& name);
    // Installs the fetch of one of the three screens with a pre-request (an
    // empty one removes it); any other name is std::invalid_argument. Reset
    // with the statics.
    static void SetDataRequest(const std::string& screenName, DataRequest fetch);

    // Whether the name is the member name of an ePageUi value (exactly).
    static bool IsPageName(const std::string& name);

private:
    static Skerry::FlowNavigationConfiguration Request(const std::string& name, UiLayer layer, ParametersPtr parameters,
                                                       Skerry::ViewController::HideCompleteDelegate hideCallback = nullptr);
    static void PushWhenReady(const std::string& name, UiLayer layer, ParametersPtr parameters,
                              Skerry::ViewController::HideCompleteDelegate hideCallback);
};

} // namespace Rivercast
