#pragma once
// What the application object and the data manager do through the layers
// above the framework, installed at start by the executable (and by tests):
// the start-up loading sequence, the global table, the language and the
// localization, the player's hooks and the status bar, the restart, guest
// and store-update popups, the attribution events, the player picture, and
// the data objects the data manager makes.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/QX_App.h"
#include "framework/screens/ILoadingStepper.h"

#include <string>
#include <vector>

namespace Rivercast {

class AppServices {
public:
    static void Install();

    // The start-up loading sequence (QX_App::LoadDataAsync): services in a
    // fixed order, the display's progress 0.1, 0.2 to 0.8 (the pool
    // preload), 0.82, 0.84, 0.88, 0.92, 0.96, 1.0, then the display's
    // FinishLoading and the status bar bound to the player's values.
    static engine::Routine StartupLoading(Skerry::QX_App& app, engine::Ref<Skerry::ILoadingStepper> display);
    // Copies table values into the constants (the inventory slots of row 1,
    // the hook charge time of the defined value 18).
    static void SetDefine();
    // The platform services and store billing for the product ids of the
    // product list that are neither empty nor "0", in table order.
    static void InitializePlatform();
    static std::vector<std::string> BillingProductIds();
    // Resource templates of the scene objects the loading makes when missing.
    static void RegisterSceneTemplates();
};

} // namespace Rivercast
