/*
 * Keeps both containers, the cached view models and the installer in one static record, which the
 * getters fill lazily and InstallViewModel empties before registering again.
 */
#include "framework/screens/GameIoc.h"

#include "engine/Log.h"
#include "engine/Statics.h"

namespace Rivercast {

GameIoc::Fields& GameIoc::State() {
    static Fields fields;
    // The record is reset in place, so references to it stay valid, but the installer goes too and
    // must be set again.
    static const bool registered = (engine::Statics::Register([] {
                                        fields._fightingIoc.Reset();
                                        fields._viewModelIoc.Reset();
                                        fields = Fields{};
                                    }),
                                    true);
    (void)registered;
    return fields;
}

engine::InstanceContainer& GameIoc::ViewModel() { return State()._viewModelIoc; }

engine::InstanceContainer& GameIoc::Fighting() { return State()._fightingIoc; }

void GameIoc::InstallViewModel() {
    Fields& f = State();
    f._viewModelIoc.Reset();
    // The cached pointers must go with the container: a getter returns a filled slot without
    // asking the container, so one left behind would keep serving the old view model.
    f._playerViewModel.reset();
    f._inventoryViewModel.reset();
    f._partnerViewModel.reset();
    f._attendanceViewModel.reset();
    f._rankingViewModel.reset();
    f._masterCupViewModel.reset();
    f._optionViewModel.reset();
    f._supplyBoxViewModel.reset();
    if (!f.installer) {
        engine::Log::Error("GameIoc: no view models are installed (the application installs their list)");
        return;
    }
    // A copy: the registrations may install another list.
    const Installer installer = f.installer;
    installer(f._viewModelIoc);
}

void GameIoc::InstallFighting() { State()._fightingIoc.Reset(); }

void GameIoc::SetViewModelInstaller(Installer installer) { State().installer = std::move(installer); }

} // namespace Rivercast
