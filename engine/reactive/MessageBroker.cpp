/*
 * Hands out the shared broker and ties its clearing to the statics reset.
 */
#include "engine/reactive/MessageBroker.h"

#include "engine/Statics.h"

namespace engine {

MessageBroker& MessageBroker::Default() {
    static MessageBroker broker;
    static const bool reset = [] {
        Statics::Register([] { broker.Clear(); });
        return true;
    }();
    (void)reset;
    return broker;
}

void MessageBroker::Clear() {
    // Detached first, so nothing Drop sets off can alter the map being walked.
    auto channels = std::move(channels_);
    channels_.clear();
    for (auto& [type, list] : channels) list->Drop();
}

} // namespace engine
