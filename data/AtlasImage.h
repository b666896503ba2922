#pragma once
// An image that shows a named sprite of a sprite atlas. Setting the atlas
// only stores it; setting the name, or enabling the widget, shows the
// atlas's sprite of the stored name (none when the atlas lacks it).
#include <memory>
#include <string>

#include "data/SpriteAtlas.h"
#include "engine/ui/Image.h"

class AtlasImage : public engine::Image {
public:
    const std::shared_ptr<const SpriteAtlas>& atlas() const { return m_Atlas; }
    void SetAtlas(std::shared_ptr<const SpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    const std::string& spriteName() const { return m_SpriteName; }
    void SetSpriteName(std::string name);

    void OnEnable() override;

private:
    void ShowSprite();

    std::shared_ptr<const SpriteAtlas> m_Atlas;
    std::string m_SpriteName;
};
