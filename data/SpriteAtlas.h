#pragma once
// A sprite atlas as the headless client has it: a named set of sprites, each
// found by its exact name.
#include <set>
#include <string>
#include <utility>

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = {}, std::set<std::string> sprites = {})
        : m_name(std::move(name)), m_sprites(std::move(sprites)) {}
    const std::string& name() const { return m_name; }
    bool HasSprite(const std::string& spriteName) const { return m_sprites.count(spriteName) != 0; }
    void AddSprite(std::string spriteName) { m_sprites.insert(std::move(spriteName)); }

private:
    std::string m_name;
    std::set<std::string> m_sprites;
};
