/*
 * Puts the title and the player's picture into the top bar, passing over a widget that is not set.
 */
#include "lobby/RC_TopInfo.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/screens/GameIoc.h"
#include "lobby/MyProfileViewModel.h"
#include "lobby/StatusBarViewController.h"

namespace Rivercast {

void RC_TopInfo::SetTopMenuTitle(const std::string& title) {
    nowTopMenuTitle = title;
    if (_titleLabel) _titleLabel->text = title;
}

void RC_TopInfo::SetPlayerImage() {
    if (!_playerImage) return;
    const auto picture = GameIoc::ViewModel().GetInstance<MyProfileViewModel>()->texturePlayerImage;
    _playerImage->texture = picture;
    // White leaves the picture's own colours unchanged; alpha 0 makes the image invisible while
    // there is no picture.
    _playerImage->color = picture ? engine::Color::white() : engine::Color(1, 1, 1, 0);
}

} // namespace Rivercast
