#pragma once
// A developer's check of tap recognition: each tap on its object writes a
// line to the engine log.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/motion/TouchGesture.h"

class QuickTapTest : public engine::Component {
public:
    engine::Ref<engine::TouchGesture> recognizer;
    void Awake() override;
};
