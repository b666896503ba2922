#include "framework/screens/RC_TopInfo.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Rivercast {

void RC_TopInfo::SetTopMenuTitle(const std::string& title) {
    nowTopMenuTitle = title;
    if (_titleLabel) _titleLabel->text = title;
}

void RC_TopInfo::SetPlayerImage(std::shared_ptr<const engine::Texture2D> picture) {
    if (!_playerImage) return;
    _playerImage->color = picture ? engine::Color::white() : engine::Color(1, 1, 1, 0);
    _playerImage->texture = std::move(picture);
}

} // namespace Rivercast
