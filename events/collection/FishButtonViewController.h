#pragma once
// A fish of the collection book: its picture (in colour when the player has
// caught it, a dark silhouette otherwise), its rarity stars and its boss and
// predator marks. A tap opens the fish information popup for it.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ViewNode.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine
class AtlasImage;
class RatingViewController;
struct tb_Fish;

class FishButtonViewController : public engine::Component {
public:
    // Finds its widgets and wires the button (the cell's own when the layout
    // has no "_closeButton").
    void Awake() override;

    void Initialize(const std::shared_ptr<tb_Fish>& fish, bool caught, int rating);
    const std::shared_ptr<tb_Fish>& Fish() const { return _fish; }
    // Pushes "Popup_FishInfo" with "fish" = the cell's fish row.
    void OnClickFish();

    // The fish cell's layout node, named `name`.
    static engine::ViewNode Node(std::string name);

    engine::Ref<AtlasImage> _thumbnailImage;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<RatingViewController> _ratingVc;
    engine::Ref<engine::GameObject> bossMark;
    engine::Ref<engine::GameObject> predatorMark;

private:
    std::shared_ptr<tb_Fish> _fish;
};
