/*
 * Connects the top bar's buttons to the navigation and fills in its title and player picture. The
 * widgets are optional: the setters skip an absent one, though the title is still remembered in
 * nowTopMenuTitle.
 */
#include "framework/screens/RC_TopInfo.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"

namespace Rivercast {

void RC_TopInfo::BindButtons() {
    // With neither button set, the flag stays false and a later call can still bind. Once one is
    // bound, further calls do nothing, so set both first.
    if (_buttonsBound || (!_backButton && !_btnPlayerInfo)) return;
    _buttonsBound = true;
    const engine::Ref<RC_TopInfo> self(this);
    if (_backButton) _backButton->onClick.AddListener([self] {
        if (self) self->OnBtnBack();
    });
    if (_btnPlayerInfo) _btnPlayerInfo->onClick.AddListener([self] {
        if (self) self->OnBtnPlayerInfo();
    });
}

void RC_TopInfo::OnBtnBack() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::BackKey();
}

void RC_TopInfo::OnBtnPlayerInfo() { FlowNavigationHelper::PushPopup(ePopupUi::Popup_MyProfile); }

void RC_TopInfo::SetTopMenuTitle(const std::string& title) {
    nowTopMenuTitle = title;
    if (_titleLabel) _titleLabel->text = title;
}

void RC_TopInfo::SetPlayerImage(std::shared_ptr<const engine::Texture2D> picture) {
    if (!_playerImage) return;
    // The colour is chosen before the move below, which leaves picture empty.
    _playerImage->color = picture ? engine::Color::white() : engine::Color(1, 1, 1, 0);
    _playerImage->texture = std::move(picture);
}

} // namespace Rivercast
