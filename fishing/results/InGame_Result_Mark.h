#pragma once
// One mark of the result page ("new", "new r.", "boss", "predt"), spawned
// from the UI pool as "InGame_Result_Mark".
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace Rivercast {

class InGame_Result_Mark : public engine::Component {
public:
    engine::Ref<engine::Text> info;

    void Awake() override;
    // Stretched over the screen, showing the text as it is.
    void Init(const std::string& text);
};

} // namespace Rivercast
