#pragma once
// The cast result banner (Perfect or Good with its buff line), hidden again
// after its animation clip "cast".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "fishing/hud/RC_InGameCast.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace Rivercast {

class RC_InGameNotice_CastResult : public engine::Component {
public:
    RC_InGameNotice_CastResult();
    RC_InGameNotice_CastResult(const RC_InGameNotice_CastResult& other);

    engine::Ref<engine::Animator> ani; // fetched on first show
    engine::Ref<engine::Text> textResult;
    engine::Ref<engine::Text> textBuffInfo;

    void Init();
    void SetActive(bool isActive, eCastResult castResult);
    void InvokeHide();
};

} // namespace Rivercast
