#pragma once
// The bite timer: a row of marks, one more shown each second (on physics
// steps) while the lure waits for a bite; after the last mark its sound
// keeps coming once a second. Its bar fills with the marks shown.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGameBiteTime : public engine::Component {
public:
    engine::Ref<RC_InGame_Ui> inGame;
    std::vector<engine::Ref<engine::GameObject>> checkCount; // the marks
    engine::Ref<engine::Image> fill;                         // the marks shown, as a share of all
    float flowTime = 0.0f;
    int cnt = 0;

    void Init(RC_InGame_Ui& page);
    void SetActive(bool isActive);
    // Restarts and shows the timer with every mark hidden.
    void StartTime();
    void FixedUpdate() override;
};

} // namespace Rivercast
