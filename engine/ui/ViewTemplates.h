#pragma once
// View templates by name: pages, popups, list cells and scene pieces. Game
// code registers each template once (usually at start-up) and makes views from
// them by name; the root object of a view is named after its template, and
// its children carry the names the view's code looks up.
//
// Making a view from a name that has no template throws std::out_of_range
// with the name in the message. Registering a name again replaces the
// template. The registry belongs to the program, not to a world: it survives
// Engine::Reset, so templates registered at start-up stay available.
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/ui/ViewNode.h"

namespace engine {

class ViewTemplates {
public:
    static void Register(const std::string& name, ViewNode root);
    static void Register(const std::string& name, ObjectTemplate::Builder builder);
    static bool Has(const std::string& name);
    // Null when there is none.
    static std::shared_ptr<const ObjectTemplate> Find(const std::string& name);
    // std::out_of_range when there is none.
    static std::shared_ptr<const ObjectTemplate> Require(const std::string& name);
    // A new view (awake) named after the template, under `parent` or at the
    // root of the active scene.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static std::vector<std::string> Names();
    static void Unregister(const std::string& name);
};

} // namespace engine
