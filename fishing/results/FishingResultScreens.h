#pragma once
// The view templates of the fishing results' screens, registered where the
// pool table's "Ui" rows look for them. Resource registrations belong to the
// world: whoever renews the engine registers them again (the executable at
// start, tests in their fixtures).
namespace Rivercast {

class FishingResultScreens {
public:
    static void Register();
};

} // namespace Rivercast
