#pragma once
// One contest of the master cup page's list: its cup's icon and name, its
// status with the on-air or ready-and-end effect, its hours and its level
// range, and the mark of the selected contest. Its select button selects it
// on the page.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "events/mastercup/MasterCupScheduleDesc.h"
#include "framework/QX_Enum.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
} // namespace engine

class MasterCupViewController;

class MasterCupUnitViewController : public engine::Component {
public:
    engine::Ref<engine::RawImage> cupIcon;
    engine::Ref<engine::Text> textStatus;
    engine::Ref<engine::Text> textCupName;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textJoinLevel;
    engine::Ref<engine::GameObject> selectMark;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::GameObject> onAirEffect;
    engine::Ref<engine::GameObject> readyEndEffect;
    engine::Ref<MasterCupViewController> page;
    int index = 0; // in the page's schedule list

    void Awake() override;

    // Fills the unit; a status outside the known ones leaves the status
    // text and the effects as they were.
    void SetInfo(int listIndex, Skerry::QX_Enum::eMasterCupType cupType, MasterCupStatus status,
                 const std::string& beginDate, const std::string& endDate, const std::string& minLevel,
                 const std::string& maxLevel);
    // Shows the mark, takes the selection over from the unit that had it and
    // fills the page's detail.
    void ButtonSelectObj();
    // Hides the mark (another unit took the selection).
    void CallbackNonSelect();

    // "09:00 ~ 09:30" of two date texts.
    static std::string TimeText(const std::string& beginDate, const std::string& endDate);

private:
    void Wire();
};
