/*
 * Routes animation events to handlers by key: ReceiveAnimationEvent passes on only events whose
 * function name is OnAnimationEvent, with their text parameter as the key.
 */
#include "framework/screens/AnimationEventObserver.h"

namespace Skerry {

void AnimationEventObserver::Register(const std::string& key, std::function<void()> handler) {
    // To replace a handler, call Unregister for its key first.
    _eventHandlerDic.try_emplace(key, std::move(handler));
}

void AnimationEventObserver::OnAnimationEvent(const std::string& key) {
    const auto found = _eventHandlerDic.find(key);
    if (found == _eventHandlerDic.end() || !found->second) return;
    // A copy: the handler may unregister itself.
    const auto handler = found->second;
    handler();
}

void AnimationEventObserver::ReceiveAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == "OnAnimationEvent") OnAnimationEvent(e.stringParameter);
}

} // namespace Skerry
