#pragma once
// What the layers below the screens leave open for them: the standard
// network error popup of QX_Util, the application object's store-update
// notice, restart flow and share screens (brand image, subject), and the table store's wait for the screen manager. Install puts the screen layer's forms in place; the overlay does
// it when it is made, and the executable at start. The statics reset puts
// the defaults back.
namespace Skerry {

class ScreenHooks {
public:
    static void Install();
};

} // namespace Skerry
