#pragma once
// The pictures an item is drawn on: the background, frame and grade of its
// rarity, each a texture of the rarity's icon set. A cell, a slot or a popup
// fills the ones it has by name; a picture it lacks is skipped.
#include <string>

namespace engine {
class GameObject;
}

namespace Rivercast::ItemRarityPictures {

// "background", "frame" and "grade" name the children under `root` that
// get the rarity's textures; an empty name skips that picture.
void Fill(engine::GameObject& root, int rarity, const std::string& background, const std::string& frame,
          const std::string& grade);

} // namespace Rivercast::ItemRarityPictures
