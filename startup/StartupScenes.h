#pragma once
// The contents of the start-up scenes and the lobby scene, registered with
// the engine's scene manager under their build indexes (Entry 0, Gdpr 1,
// Title 2, Lobby 3, Bootstrap 6, which makes the navigation root), and the
// view templates their screens use. Scene
// registrations belong to the world: whoever renews the engine registers
// them again (the executable at start, tests in their fixtures).
namespace Rivercast {

class StartupScenes {
public:
    static void Register();
};

} // namespace Rivercast
