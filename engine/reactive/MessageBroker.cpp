#include "engine/reactive/MessageBroker.h"

namespace engine {

MessageBroker& MessageBroker::Default() {
    static MessageBroker broker;
    return broker;
}

void MessageBroker::Clear() {
    auto channels = std::move(channels_);
    channels_.clear();
    for (auto& [type, list] : channels) list->Drop();
}

} // namespace engine
