/*
 * Shows one contest of the page's list and reports a tap on it to the page. The page clones the
 * unit, sets its page reference and calls SetInfo, which writes the texts and icon and hooks up
 * the select button. A selection shows this unit's mark first, then lets the page clear the mark
 * of the former unit and fill its detail by the stored index.
 */
#include "events/screens/MasterCupUnitViewController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "events/screens/MasterCupViewController.h"
#include "framework/NetFormat.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/Shown.h"

using Skerry::SetShown;

namespace {

std::string CupText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::MasterCup);
}

} // namespace

void MasterCupUnitViewController::Awake() { Wire(); }

// Only looks up widgets and adds no listener, so it can run again without harm, from Awake or from
// SetInfo.
void MasterCupUnitViewController::Wire() {
    engine::GameObject& root = gameObject();
    cupIcon = engine::FindWidget<engine::RawImage>(root, "cupIcon");
    textStatus = engine::FindWidget<engine::Text>(root, "textStatus");
    textCupName = engine::FindWidget<engine::Text>(root, "textCupName");
    textTime = engine::FindWidget<engine::Text>(root, "textTime");
    textJoinLevel = engine::FindWidget<engine::Text>(root, "textJoinLevel");
    selectMark = engine::FindChild(root, "selectMark");
    btnSelect = engine::FindWidget<engine::Button>(root, "btnSelect");
    onAirEffect = engine::FindChild(root, "onAirEffect");
    readyEndEffect = engine::FindChild(root, "readyEndEffect");
}

std::string MasterCupUnitViewController::TimeText(const std::string& beginDate, const std::string& endDate) {
    const sys::DateTime begin = QX_Util::GetDateTimeCheck(beginDate);
    const sys::DateTime end = QX_Util::GetDateTimeCheck(endDate);
    // The dates themselves are dropped: a contest from 23:30 to half past midnight reads "23:30 ~
    // 00:30".
    return sys::Format("{0:00}:{1:00} ~ {2:00}:{3:00}", begin.Hour(), begin.Minute(), end.Hour(), end.Minute());
}

void MasterCupUnitViewController::SetInfo(int listIndex, Skerry::QX_Enum::eMasterCupType cupType,
                                          MasterCupStatus status, const std::string& beginDate,
                                          const std::string& endDate, const std::string& minLevel,
                                          const std::string& maxLevel) {
    // Covers a unit that is filled before its Awake has run; the select button serves as the sign
    // that the widgets are bound.
    if (!btnSelect) Wire();
    if (auto* button = btnSelect.get()) {
        // SetInfo may be called again on the same unit, and without this each call would add one
        // more selection per tap. It also drops listeners added from elsewhere.
        button->onClick.RemoveAllListeners();
        const engine::Ref<MasterCupUnitViewController> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ButtonSelectObj();
        });
    }
    index = listIndex;
    // The number of the cup type picks both the title text and the trophy icon, so a new type
    // needs both under its number.
    const std::string type = std::to_string(static_cast<int>(cupType));
    if (auto* name = textCupName.get()) name->text = CupText("MasterCup_Title_" + type);
    if (auto* icon = cupIcon.get()) icon->texture = engine::Resources::Load<engine::Texture2D>("Icon/trophy/icon_trophy_" + type);

    const char* statusKey = nullptr;
    bool onAir = false;
    switch (status) {
    case MasterCupStatus::PREPARING: statusKey = "MasterCup_Preparation"; break;
    case MasterCupStatus::IN_PROGRESS: statusKey = "MasterCup_Ongoing"; onAir = true; break;
    case MasterCupStatus::WAITING_RESULT:
    case MasterCupStatus::IN_SETTLEMENT: statusKey = "MasterCup_Calculating"; break;
    case MasterCupStatus::END: statusKey = "MasterCup_End"; break;
    }
    if (statusKey) {
        if (auto* text = textStatus.get()) text->text = CupText(statusKey);
        // One effect replaces the other. Contests being calculated count as not on air and show
        // the same effect as those preparing or ended.
        SetShown(onAirEffect, onAir);
        SetShown(readyEndEffect, !onAir);
    }
    if (auto* time = textTime.get()) time->text = TimeText(beginDate, endDate);
    if (auto* level = textJoinLevel.get()) level->text = "Lv " + minLevel + " ~ Lv " + maxLevel;
}

void MasterCupUnitViewController::ButtonSelectObj() {
    // The mark comes before the page test, so a unit without a page still shows it.
    SetShown(selectMark, true);
    auto* owner = page.get();
    if (!owner) return;
    // Selecting the unit that is already selected changes nothing in this call, but the detail
    // below is filled again.
    owner->RegisteredCallbackNonSelected(*this);
    owner->SetMasterCupDetailInfo(index);
}

void MasterCupUnitViewController::CallbackNonSelect() { SetShown(selectMark, false); }
