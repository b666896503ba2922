#pragma once
// Passes an animation's events to code: the animation calls OnAnimationEvent
// with a key text (an animation event "OnAnimationEvent" with a text
// parameter), and the handler registered for that key runs.
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/motion/Animator.h"

namespace Skerry {

class AnimationEventObserver : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::map<std::string, std::function<void()>> _eventHandlerDic;

    // A key that has a handler keeps its first one.
    void Register(const std::string& key, std::function<void()> handler);
    void Unregister(const std::string& key) { _eventHandlerDic.erase(key); }
    // Nothing for a key without a handler.
    void OnAnimationEvent(const std::string& key);

    void ReceiveAnimationEvent(const engine::AnimationEvent& e) override;
};

} // namespace Skerry
