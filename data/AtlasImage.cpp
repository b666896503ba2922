/*
 * Setting a name or enabling the widget refreshes the sprite, but only once an atlas is there.
 */
#include "data/AtlasImage.h"

void AtlasImage::SetSpriteName(std::string name) {
    m_SpriteName = std::move(name);
    if (m_Atlas) ShowSprite();
}

void AtlasImage::OnEnable() {
    engine::Image::OnEnable();
    if (m_Atlas) ShowSprite();
}

void AtlasImage::ShowSprite() { sprite = m_Atlas->HasSprite(m_SpriteName) ? m_SpriteName : std::string(); }
