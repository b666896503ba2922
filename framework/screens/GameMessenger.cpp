/*
 * Hands out one message bus for the screens, replaceable through a static slot that the statics
 * reset empties.
 */
#include "framework/screens/GameMessenger.h"

#include "engine/Statics.h"

namespace Rivercast {

namespace {
std::shared_ptr<engine::Messenger>& MessengerInstance() {
    static std::shared_ptr<engine::Messenger> instance;
    static const bool registered = (engine::Statics::Register([] { instance.reset(); }), true);
    (void)registered;
    return instance;
}
} // namespace

engine::Messenger& GameMessenger::Instance() {
    // The slot is read at each call, so a replaced bus takes effect at the next lookup.
    const auto& set = MessengerInstance();
    return set ? *set : engine::Messenger::Default();
}

void GameMessenger::SetInstance(std::shared_ptr<engine::Messenger> messenger) { MessengerInstance() = std::move(messenger); }

} // namespace Rivercast
