#include "fishing/hud/RC_InGameNotice_Strike.h"

#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_Util.h"

namespace Rivercast {

namespace {
void LightFirst(std::vector<engine::Ref<engine::GameObject>>& icons, int count) {
    // With a count of 3 and five icons, entries 0 to 2 light up and the other two go dark; a count
    // of 0 darkens the whole row.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->SetActive(static_cast<int>(i) < count);
}
} // namespace

RC_InGameNotice_FishBanner::RC_InGameNotice_FishBanner() = default;

RC_InGameNotice_FishBanner::RC_InGameNotice_FishBanner(const RC_InGameNotice_FishBanner& other)
    : engine::Component(other), showDuration(other.showDuration) {}

void RC_InGameNotice_FishBanner::Init(RC_InGame_Ui& page) {
    if (!inGame) inGame = &page;
    gameObject().SetActive(false);
}

void RC_InGameNotice_FishBanner::SetActive(bool isActive) {
    gameObject().SetActive(isActive);
    if (!isActive) return;
    // Cleared here because Fill returns early without a row and would leave the last fish's boss
    // mark showing.
    for (auto& m : mark)
        if (m) m->SetActive(false);
    bool showNameAndRarity = false;
    Fill(Row(showNameAndRarity), showNameAndRarity);
    StartCoroutine(StepTask(showDuration));
}

void RC_InGameNotice_FishBanner::Fill(const tb_Fish* row, bool showNameAndRarity) {
    if (fishName) fishName->text = showNameAndRarity && row ? TableExtension::GetName(*row) : "???";
    if (!row) return;
    if (!mark.empty() && mark[0]) mark[0]->SetActive(TableExtension::IsBoss(*row));
    LightFirst(rarityIcon, showNameAndRarity ? row->Rarity : 0);
    LightFirst(hpIcon, row->Viewhp);
    LightFirst(strIcon, row->Viewstr);
    LightFirst(dexIcon, row->Viewdex);
}

engine::Routine RC_InGameNotice_FishBanner::StepTask(float duration) {
    co_await QX_Util::WaitForRealSeconds(duration);
    // A virtual call, so the strike or predator version runs and moves the page on before the
    // banner is hidden.
    InvokeHide();
}

void RC_InGameNotice_FishBanner::InvokeHide() { gameObject().SetActive(false); }

void RC_InGameNotice_Strike::InvokeHide() {
    if (inGame) inGame->SetFightingStatus();
    RC_InGameNotice_FishBanner::InvokeHide();
}

const tb_Fish* RC_InGameNotice_Strike::Row(bool& showNameAndRarity) const {
    showNameAndRarity = inGame && inGame->retryCount > 0;
    return inGame ? inGame->BannerFishRow(false) : nullptr;
}

void RC_InGameNotice_Predator::InvokeHide() {
    if (inGame) inGame->OnPredatorNoticeEnd();
    RC_InGameNotice_FishBanner::InvokeHide();
}

const tb_Fish* RC_InGameNotice_Predator::Row(bool& showNameAndRarity) const {
    showNameAndRarity = true;
    return inGame ? inGame->BannerFishRow(true) : nullptr;
}

} // namespace Rivercast
