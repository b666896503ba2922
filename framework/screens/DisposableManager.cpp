/*
 * Maps an owner's address to its subscriptions so that they can be ended together. The map is a
 * function-local static, made at first use and emptied by the callback registered with Statics.
 */
#include "framework/screens/DisposableManager.h"

#include "engine/Statics.h"

namespace Skerry {

namespace {
std::map<const void*, std::vector<engine::Disposable>>& DisposableDict() {
    static std::map<const void*, std::vector<engine::Disposable>> dict;
    // The comma expression makes Register run once, when the flag is initialised.
    static const bool registered = (engine::Statics::Register([] { dict.clear(); }), true);
    (void)registered;
    return dict;
}
} // namespace

void DisposableManager::Add(const void* obj, engine::Disposable disposable) {
    DisposableDict()[obj].push_back(std::move(disposable));
}

void DisposableManager::Dispose(const void* obj) {
    auto& dict = DisposableDict();
    const auto found = dict.find(obj);
    if (found == dict.end()) return;
    // Taken out first: a subscription's end may add or dispose others.
    const std::vector<engine::Disposable> list = std::move(found->second);
    dict.erase(found);
    for (const auto& disposable : list) disposable.Dispose();
}

int DisposableManager::Count(const void* obj) {
    const auto& dict = DisposableDict();
    // Looking up with find adds no empty entry for an unknown owner.
    const auto found = dict.find(obj);
    return found == dict.end() ? 0 : static_cast<int>(found->second.size());
}

} // namespace Skerry
