#pragma once
// The typed message bus of the screens: a view registers for the messages of
// the class that receives them (nested records named ...Message) when it is
// made or shown, and unregisters itself when it is hidden.
#include <memory>

#include "engine/reactive/Messenger.h"

namespace Rivercast {

class GameMessenger {
public:
    // The bus that was set, else the process-wide bus (engine::Messenger::Default()).
    static engine::Messenger& Instance();
    // Null goes back to the process-wide bus. Reset with the statics.
    static void SetInstance(std::shared_ptr<engine::Messenger> messenger);
};

} // namespace Rivercast
