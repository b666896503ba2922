/*
 * Holds the installed factories and runs them once on the manager. SetDataFactory and
 * AddDataFactory must come before Init, since a factory installed after bInit is set does not run.
 * The factories live in function-local statics that engine::Statics empties on a reset.
 */
#include "framework/QX_DataManager.h"

#include <vector>

#include "engine/Statics.h"
#include "framework/QX_PlayerPrefs.h"

namespace Skerry {

namespace {

// Made on the first call, so it can be used even during another file's static initialisation.
QX_DataManager::DataFactory& Factory() {
    static QX_DataManager::DataFactory factory;
    static const bool registered = (engine::Statics::Register([] { factory = nullptr; }), true);
    (void)registered;
    return factory;
}

constexpr const char* kHookChangeTime = "KEY_CHANGE_HOOK_TIME";

std::vector<QX_DataManager::DataFactory>& AddedFactories() {
    static std::vector<QX_DataManager::DataFactory> factories;
    static const bool registered = (engine::Statics::Register([] { factories.clear(); }), true);
    (void)registered;
    return factories;
}

} // namespace

void QX_DataManager::SetDataFactory(DataFactory factory) { Factory() = std::move(factory); }

void QX_DataManager::AddDataFactory(DataFactory factory) { AddedFactories().push_back(std::move(factory)); }

void QX_DataManager::Init() {
    if (bInit) return;
    if (const auto& make = Factory()) make(*this);
    // These run second, so they find the installed factory's work already done.
    for (const auto& make : AddedFactories())
        if (make) make(*this);
    bInit = true;
}

void QX_DataManager::SaveHookChangeTime() { QX_PlayerPrefs::SetBool(kHookChangeTime, true); }

bool QX_DataManager::LoadHookChangeTime() { return QX_PlayerPrefs::GetBool(kHookChangeTime, false); }

void QX_DataManager::ClearHookChangeTime() { QX_PlayerPrefs::DeleteKey(kHookChangeTime); }

} // namespace Skerry
