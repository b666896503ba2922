/*
 * Maps names to shared, immutable object templates and makes views from them. Both Register
 * overloads end in the same map, a ViewNode tree being wrapped in a builder first.
 */
#include "engine/ui/ViewTemplates.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const ObjectTemplate>>& Registry() {
    // Built on first use, so templates can be registered even during static initialization.
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>> registry;
    return registry;
}

} // namespace

void ViewTemplates::Register(const std::string& name, ViewNode root) {
    // The builder owns the tree, and BuildRoot is const, so one registration can be built
    // repeatedly.
    Register(name, [root = std::move(root)](GameObject& go) { root.BuildRoot(go); });
}

void ViewTemplates::Register(const std::string& name, ObjectTemplate::Builder builder) {
    // Replacing an entry leaves the old template alive for holders of its shared pointer.
    Registry()[name] = std::make_shared<const ObjectTemplate>(name, std::move(builder));
}

bool ViewTemplates::Has(const std::string& name) { return Registry().count(name) > 0; }

std::shared_ptr<const ObjectTemplate> ViewTemplates::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::shared_ptr<const ObjectTemplate> ViewTemplates::Require(const std::string& name) {
    auto found = Find(name);
    if (!found) throw std::out_of_range("no view template named \"" + name + "\"");
    return found;
}

GameObject* ViewTemplates::Instantiate(const std::string& name, Transform* parent) {
    // This shared pointer keeps the template alive if its name is unregistered or replaced during
    // the build.
    auto t = Require(name);
    GameObject* go = engine::Instantiate(*t, parent);
    go->SetName(name);
    return go;
}

std::vector<std::string> ViewTemplates::Names() {
    std::vector<std::string> names;
    // Names come out sorted, following the map's order.
    for (const auto& [n, t] : Registry()) names.push_back(n);
    return names;
}

void ViewTemplates::Unregister(const std::string& name) { Registry().erase(name); }

} // namespace engine
