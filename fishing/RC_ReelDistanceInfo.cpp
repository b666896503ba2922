/*
 * Fills and shows the distance readout on the reel. Init looks up the widgets and records whether
 * this reel has a readout at all; SetActive and SetDistance both obey that flag, so they show
 * nothing until Init has run with true.
 */
#include "fishing/RC_ReelDistanceInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"

namespace Rivercast {

void RC_ReelDistanceInfo::Init(bool hasReadout) {
    if (!distanceInfoObj) distanceInfoObj = engine::FindChild(gameObject(), "distanceInfoObj");
    if (!txtTitle) txtTitle = engine::FindWidget<engine::Text>(gameObject(), "txtTitle");
    if (!txtDistance) txtDistance = engine::FindWidget<engine::Text>(gameObject(), "txtDistance");
    if (!txtDistanceUnit) txtDistanceUnit = engine::FindWidget<engine::Text>(gameObject(), "txtDistanceUnit");
    // The flag is set first because the two calls below read it; set later, they would act on the
    // previous reel's answer.
    isActive = hasReadout;
    SetActive(hasReadout);
    if (hasReadout) SetDistance(0.0f);
}

void RC_ReelDistanceInfo::SetActive(bool shown) {
    // Without a separate readout object, the component's own object is switched instead.
    engine::GameObject* readout = distanceInfoObj ? distanceInfoObj.get() : &gameObject();
    readout->SetActive(shown && isActive);
}

void RC_ReelDistanceInfo::SetDistance(float nowDistanceValue) {
    if (!isActive) return;
    distance = nowDistanceValue;
    // Metres with one decimal, or whole yards with ".0"; any other setting
    // shows the number as it is with the last unit.
    const int unitSetting = static_cast<int>(Skerry::QX_DataManager::Instance().distanceUnitType);
    // Formatting comes before the unit text is written, because strUnit is handed to the formatter
    // and then shown as the unit.
    const std::string text = RC_InGame_FishInfo::FormatDistance(distance, unitSetting, strUnit);
    if (txtDistance) txtDistance->text = text;
    if (txtDistanceUnit) txtDistanceUnit->text = sys::Format("{0}", strUnit);
}

void RC_ReelDistanceInfo::Refresh() { SetDistance(distance); }

} // namespace Rivercast
