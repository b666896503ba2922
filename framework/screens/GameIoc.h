#pragma once
// The view-model container of the game and the fight's container. Each
// feature keeps its state in one view model, made on its first lookup and
// the same until the next InstallViewModel, which the title screen runs at
// every entry, so a restart starts from fresh view models.
//
// The container belongs to the framework, the view models to the features
// above it: the list of the fourteen view models is installed as a hook by
// the layer that sees them all (the application, app/GameViewModels.h).
// The cached getters are templates whose type defaults to the feature's
// class, so they are made where the caller has the feature's header, and
// this header only declares the names.
#include <functional>
#include <memory>

#include "engine/reactive/InstanceContainer.h"

class PlayerViewModel;
class InventoryViewModel;
class PartnerViewModel;
class AttendanceViewModel;
class RankingViewModel;
class MasterCupViewModel;
class OptionViewModel;
class SupplyBoxViewModel;

namespace Rivercast {

class GameIoc {
public:
    using Installer = std::function<void(engine::InstanceContainer&)>;

    static engine::InstanceContainer& ViewModel();
    // Only ever reset; nothing is registered in it.
    static engine::InstanceContainer& Fighting();

    // Resets the view-model container, drops the cached view models and runs
    // the installed registrations. No instance is made here. Without an
    // installer the container stays empty (an error line in the engine log).
    static void InstallViewModel();
    static void InstallFighting();
    // The registrations of the game's view models, in their order. Reset with
    // the statics.
    static void SetViewModelInstaller(Installer installer);

    // The cached view model, else the container's (then cached).
    template <class T = ::PlayerViewModel>
    static std::shared_ptr<T> PlayerViewModel() { return Cached<T>(State()._playerViewModel); }
    template <class T = ::InventoryViewModel>
    static std::shared_ptr<T> InventoryViewModel() { return Cached<T>(State()._inventoryViewModel); }
    template <class T = ::PartnerViewModel>
    static std::shared_ptr<T> PartnerViewModel() { return Cached<T>(State()._partnerViewModel); }
    template <class T = ::AttendanceViewModel>
    static std::shared_ptr<T> AttendanceViewModel() { return Cached<T>(State()._attendanceViewModel); }
    template <class T = ::RankingViewModel>
    static std::shared_ptr<T> RankingViewModel() { return Cached<T>(State()._rankingViewModel); }
    template <class T = ::MasterCupViewModel>
    static std::shared_ptr<T> MasterCupViewModel() { return Cached<T>(State()._masterCupViewModel); }
    template <class T = ::OptionViewModel>
    static std::shared_ptr<T> OptionViewModel() { return Cached<T>(State()._optionViewModel); }
    template <class T = ::SupplyBoxViewModel>
    static std::shared_ptr<T> SupplyBoxViewModel() { return Cached<T>(State()._supplyBoxViewModel); }

private:
    struct Fields {
        engine::InstanceContainer _fightingIoc;
        engine::InstanceContainer _viewModelIoc;
        std::shared_ptr<::PlayerViewModel> _playerViewModel;
        std::shared_ptr<::InventoryViewModel> _inventoryViewModel;
        std::shared_ptr<::PartnerViewModel> _partnerViewModel;
        std::shared_ptr<::AttendanceViewModel> _attendanceViewModel;
        std::shared_ptr<::RankingViewModel> _rankingViewModel;
        std::shared_ptr<::MasterCupViewModel> _masterCupViewModel;
        std::shared_ptr<::OptionViewModel> _optionViewModel;
        std::shared_ptr<::SupplyBoxViewModel> _supplyBoxViewModel;
        Installer installer;
    };
    static Fields& State();

    template <class T, class Slot>
    static std::shared_ptr<T> Cached(std::shared_ptr<Slot>& slot) {
        if (!slot) slot = State()._viewModelIoc.GetInstance<T>();
        return slot;
    }
};

} // namespace Rivercast
