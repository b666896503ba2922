#pragma once
// N of M stars: the first N stars shown over M star backgrounds (M is the
// number of stars the layout holds). Shared by the collection book's cells,
// the fish information popup and the partner fishing result.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ViewNode.h"

namespace engine {
class Image;
}

class RatingViewController : public engine::Component {
public:
    // Star i (from 0) is shown exactly when i is below `max`.
    void SetCheck(int max);
    // Shows or hides every star background.
    void SetBackground(bool visible);

    // The layout's stars and backgrounds ("Star_<i>", "StarBg_<i>") when it
    // has them, else those set; the backgrounds follow _visibleBackground.
    void Awake() override;

    // A layout node of a rating with `stars` stars and their backgrounds.
    static engine::ViewNode Node(std::string name, int stars);

    std::vector<engine::Ref<engine::Image>> _backgroundImages;
    std::vector<engine::Ref<engine::Image>> _checkImages;
    bool _visibleBackground = true;
};
