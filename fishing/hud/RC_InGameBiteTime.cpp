/*
 * Counts the wait for a bite in steps of about one second, adding up frame time in flowTime and
 * showing the mark at index cnt when a step is full. StartTime must run before a new wait, since
 * it clears the marks, the bar and both counters.
 */
#include "fishing/hud/RC_InGameBiteTime.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

void RC_InGameBiteTime::Init(RC_InGame_Ui& page) { inGame = &page; }

void RC_InGameBiteTime::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void RC_InGameBiteTime::StartTime() {
    flowTime = 0.0f;
    cnt = 0;
    for (auto& mark : checkCount)
        if (mark) mark->SetActive(false);
    if (fill) fill->SetFillAmount(0.0f);
    SetActive(true);
}

void RC_InGameBiteTime::FixedUpdate() {
    flowTime += engine::Time::deltaTime();
    if (flowTime < 1.0f) return;
    flowTime = 0.0f;
    if (cnt < static_cast<int>(checkCount.size()) && checkCount[static_cast<std::size_t>(cnt)])
        checkCount[static_cast<std::size_t>(cnt)]->SetActive(true);
    if (fill && !checkCount.empty()) {
        int shown = 0;
        for (auto& mark : checkCount)
            if (mark && mark->activeSelf()) ++shown;
        // Hidden or missing marks do not count: 2 marks shown of 5 fill 0.4 of the bar.
        fill->SetFillAmount(static_cast<float>(shown) / static_cast<float>(checkCount.size()));
    }
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_UI_Bite_Count);
    // Stops at the last index.
    if (cnt + 1 < static_cast<int>(checkCount.size())) ++cnt;
}

} // namespace Rivercast
