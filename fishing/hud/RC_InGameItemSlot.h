#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;

// The fold-out item slot.
class RC_InGameItemSlot : public engine::Component {
public:
    bool isOpen = true;
    engine::Ref<engine::Animator> openAni;

    void OnBtnOpenClose();
};

} // namespace Rivercast
