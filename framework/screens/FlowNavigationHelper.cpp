/*
 * Turns enumeration values and screen names into navigator requests and connects the navigator to
 * the "Ui" pool and the top bar. A push first waits on PrepareRequest, then builds its
 * configuration and hands it to the navigator from the promise's continuation, so a rejected fetch
 * opens nothing. Navigator() is the one way in to the navigator here, which ensures the hooks are
 * in place before a view is made or taken back. The installed fetches are shared static state,
 * emptied with the other statics.
 */
#include "framework/screens/FlowNavigationHelper.h"

#include <map>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/QX_UiManager.h"

namespace Rivercast {

namespace {

using Skerry::FlowNavigation;
using Skerry::ViewController;

const char* const kPreRequestScreens[] = {"Popup_PartnerFishing", "Popup_GradeShop", "Collection_Ui"};

// The comma expression runs the registration once, when the function is first called. The reset
// clears the map in place, so the same map serves again after it.
std::map<std::string, FlowNavigationHelper::DataRequest>& DataRequests() {
    static std::map<std::string, FlowNavigationHelper::DataRequest> requests;
    static const bool registered = (engine::Statics::Register([] { requests.clear(); }), true);
    (void)registered;
    return requests;
}

using Skerry::QX_PoolManager;

// A copy of the screen from the "Ui" pool at the origin (the pool loads the
// template on first use from the folder the pool table names); null, with
// the pool's error in the log, when there is none.
engine::Transform* SpawnFromUiPool(const std::string& name) {
    return QX_PoolManager::Instance()->SpawnUi(QX_PoolManager::ePoolMgrCategory::Ui, name, true);
}

void DespawnToUiPool(engine::Transform* view) {
    QX_PoolManager::Instance()->DeSpawn(QX_PoolManager::ePoolMgrCategory::Ui, view, 0);
}

// The top bar follows the screen that opens or comes back on top: a page
// sets its layout and clears the dimming, anything else dims it.
void FollowWithTopBar(const std::string& name) {
    Skerry::QX_UiManager* overlay = Skerry::QX_UiManager::Instance();
    // Both tests must hold for the page branch: the name has to parse and also equal a member name
    // exactly. The top bar itself may be absent, in which case a page still posts its layout
    // change.
    if (std::optional<ePageUi> page = engine::ParseEnum<ePageUi>(name);
        page && FlowNavigationHelper::IsPageName(name)) {
        overlay->PostChangeUI(*page, nullptr);
        if (RC_TopInfo* top = overlay->topInfo.get()) top->SetVisibleBackText(false);
    } else {
        if (RC_TopInfo* top = overlay->topInfo.get()) top->SetVisibleBackText(true);
    }
}

// The top bar follows only once the copy is known to carry a view, so a failed spawn leaves the
// bar as it was. It changes before the navigator has the view in hand.
ViewController* SpawnView(const std::string& name) {
    engine::Transform* copy = SpawnFromUiPool(name);
    if (!copy) return nullptr;
    auto* view = copy->gameObject().GetComponent<ViewController>();
    if (!view) {
        // The copy goes back to the pool before the throw, since no caller will hold a pointer to
        // return it with.
        DespawnToUiPool(copy);
        throw std::out_of_range("the template of the screen " + name + " has no view");
    }
    FollowWithTopBar(name);
    return view;
}

void InstallHooks(FlowNavigation& navigator) {
    navigator.OnUiSpawn = SpawnView;
    navigator.OnUiDespawn = DespawnToUiPool;
    navigator.OnForegroundUi = FollowWithTopBar;
}

} // namespace

bool FlowNavigationHelper::IsPageName(const std::string& name) {
    for (const auto& [value, member] : engine::EnumText<ePageUi>::entries)
        if (member == name) return true;
    return false;
}

FlowNavigation* FlowNavigationHelper::Navigator() {
    FlowNavigation* navigator = FlowNavigation::Instance();
    // The spawn hook stands for all three: a navigator that already has one keeps its hooks, and a
    // fresh navigator gets them on the first call that reaches it.
    if (!navigator->OnUiSpawn) InstallHooks(*navigator);
    return navigator;
}

// A null bag may be passed, because the builder supplies an empty one. Single mode is never asked
// for here.
Skerry::FlowNavigationConfiguration FlowNavigationHelper::Request(const std::string& name, UiLayer layer,
                                                                  ParametersPtr parameters,
                                                                  ViewController::HideCompleteDelegate hideCallback) {
    Skerry::FlowNavigationConfiguration::Builder builder;
    builder.SetName(name).SetLayer(layer).SetParameters(std::move(parameters)).SetHideCallback(std::move(hideCallback));
    return builder.Build();
}

void FlowNavigationHelper::ChangeScene(eScene scene, ParametersPtr parameters) {
    const std::string name = engine::EnumName(scene);
    // The continuation may run after this call has returned, so it owns copies of the name and the
    // bag, and looks the navigator up only when it runs.
    PrepareRequest(name).Then([name, parameters] {
        Navigator()->ChangeScene(Request(name, UiLayer::Page, parameters));
    });
}

void FlowNavigationHelper::PushWhenReady(const std::string& name, UiLayer layer, ParametersPtr parameters,
                                         ViewController::HideCompleteDelegate hideCallback) {
    PrepareRequest(name).Then([name, layer, parameters, hideCallback] {
        Navigator()->PushUiAsync(Request(name, layer, parameters, hideCallback));
    });
}

void FlowNavigationHelper::PushPage(ePageUi pageUi, ParametersPtr parameters,
                                    ViewController::HideCompleteDelegate hideCallback) {
    PushWhenReady(engine::EnumName(pageUi), UiLayer::Page, std::move(parameters), std::move(hideCallback));
}

void FlowNavigationHelper::PushCustomPage(ePageUi pageUi, ParametersPtr parameters) {
    PushWhenReady(engine::EnumName(pageUi), UiLayer::Custom, std::move(parameters), nullptr);
}

void FlowNavigationHelper::PushPopup(ePopupUi popupUi, ParametersPtr parameters) {
    PushWhenReady(engine::EnumName(popupUi), UiLayer::Popup, std::move(parameters), nullptr);
}

void FlowNavigationHelper::Pop(const ViewController* viewController) { Navigator()->Pop(viewController); }
void FlowNavigationHelper::Pop(UiLayer layer) { Navigator()->Pop(layer); }
void FlowNavigationHelper::BackKey() { Navigator()->ProcessBackKey(); }
int FlowNavigationHelper::GetHistoryCount() { return Navigator()->GetHistoryCount(); }
bool FlowNavigationHelper::HasPage(ePageUi pageUi) { return Navigator()->HasHistory(engine::EnumName(pageUi)); }
bool FlowNavigationHelper::HasPopup(ePopupUi popupUi) { return Navigator()->HasHistory(engine::EnumName(popupUi)); }

engine::Promise<> FlowNavigationHelper::PrepareRequest(const std::string& name) {
    engine::Promise<> promise;
    bool hasFetch = false;
    // Only an exact match with a listed name counts; every other name gets an already resolved
    // promise.
    for (const char* screen : kPreRequestScreens) hasFetch = hasFetch || name == screen;
    if (!hasFetch) {
        promise.Resolve();
        return promise;
    }
    std::optional<engine::Promise<>> handle;
    // An entry can exist with an empty function in it, since SetDataRequest stores an empty fetch
    // instead of erasing the entry; calling that would throw. For "Popup_GradeShop" with a fetch
    // installed, the fetch starts here and its promise, if it gives one, becomes the handle.
    if (auto found = DataRequests().find(name); found != DataRequests().end() && found->second)
        handle = found->second();
    // Reached without a handle when no fetch is installed or when the fetch reports nothing to
    // wait for; the screen then opens without delay.
    if (!handle) {
        promise.Resolve();
        return promise;
    }
    // The lambdas hold copies of the promise that refer to the same outcome as the returned one,
    // and are mutable because settling it changes the copy. Whatever error the fetch gave is
    // replaced by the time-out text with the screen's name.
    handle->Then([promise]() mutable { promise.Resolve(); },
                 [promise, name](std::exception_ptr) mutable {
                     promise.Reject(std::runtime_error("the data of " + name + " did not arrive (time-out)"));
                 });
    return promise;
}

void FlowNavigationHelper::SetDataRequest(const std::string& screenName, DataRequest fetch) {
    bool known = false;
    for (const char* screen : kPreRequestScreens) known = known || screenName == screen;
    // Refusing unknown names makes a misspelt one fail at installation; PrepareRequest would
    // otherwise pass over its fetch silently.
    if (!known) throw std::invalid_argument("the screen " + screenName + " has no data pre-request");
    DataRequests()[screenName] = std::move(fetch);
}

} // namespace Rivercast
