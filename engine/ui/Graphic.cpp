/*
 * Scales the colour's alpha by the group alpha; a disabled canvas gives 0.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

float Graphic::EffectiveAlpha() const {
    return color.a * EventSystem::GroupAlpha(gameObject());
}

} // namespace engine
