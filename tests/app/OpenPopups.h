#pragma once
// What the app scenario tests ask of the open screens.
#include <string>

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/ViewController.h"

namespace app_test {

// The open message popup whose text (or centred text) holds `part`.
inline Skerry::MessagePopupBase* OpenMessagePopup(const std::string& part) {
    for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>()) {
        if (!popup->gameObject().activeInHierarchy()) continue;
        const std::string a = popup->textInfo ? popup->textInfo->text : "";
        const std::string b = popup->textInfoCenter ? popup->textInfoCenter->text : "";
        if (a.find(part) != std::string::npos || b.find(part) != std::string::npos) return popup;
    }
    return nullptr;
}

// The shown object of that name under `root`, else a hidden one of that
// name: a list's pooled cells keep the names of the positions they showed
// last, so a hidden copy may share a shown cell's name.
inline engine::GameObject* FindShownFirst(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    engine::GameObject* any = nullptr;
    std::function<engine::GameObject*(engine::GameObject&)> walk = [&](engine::GameObject& go) -> engine::GameObject* {
        if (go.name() == name) {
            if (go.activeInHierarchy()) return &go;
            if (!any) any = &go;
        }
        for (engine::Transform* child : go.transform().children())
            if (auto* found = walk(child->gameObject())) return found;
        return nullptr;
    };
    if (auto* shown = walk(*root)) return shown;
    return any;
}

// The open screen of that name, or null.
inline Skerry::ViewController* OpenScreen(const std::string& name) {
    for (const auto& entry : engine::ScreenStack::OpenScreens())
        if (entry.name == name && entry.root) return entry.root->GetComponent<Skerry::ViewController>();
    return nullptr;
}

// A widget of an open screen by its name, or by a path of names joined by
// "/" (each found below the one before); null when either is missing.
inline engine::GameObject* FindOnScreen(const std::string& screen, const std::string& path) {
    auto* view = OpenScreen(screen);
    engine::GameObject* at = view ? &view->gameObject() : nullptr;
    std::size_t from = 0;
    while (at && from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        at = engine::FindChild(*at, path.substr(from, slash - from));
        from = slash + 1;
    }
    return at;
}

// What a widget of an open screen shows: its text ("<none>" without one),
// whether the text is red, whether it is shown, whether its button can be used.
inline std::string TextOnScreen(const std::string& screen, const std::string& path) {
    auto* go = FindOnScreen(screen, path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}
inline bool RedOnScreen(const std::string& screen, const std::string& path) {
    auto* go = FindOnScreen(screen, path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text && text->color == engine::Color::red();
}
inline bool ShownOnScreen(const std::string& screen, const std::string& path) {
    auto* go = FindOnScreen(screen, path);
    return go && go->activeInHierarchy();
}
inline bool EnabledOnScreen(const std::string& screen, const std::string& path) {
    auto* go = FindOnScreen(screen, path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->IsInteractable();
}

// The bag page's cell showing that name (an item's or a material's), or "".
inline std::string BagCellOf(const std::string& itemName) {
    auto* content = FindOnScreen("Inventory_Ui", "content");
    if (!content) return {};
    for (int i = 0; i < content->transform().childCount(); ++i) {
        auto& cell = content->transform().GetChild(i).gameObject();
        if (!cell.activeSelf()) continue;
        for (const char* field : {"textName", "textNameMaterial"}) {
            auto* name = engine::FindWidget<engine::Text>(cell, field);
            if (name && name->gameObject().activeInHierarchy() && name->text == itemName) return cell.name();
        }
    }
    return {};
}

} // namespace app_test
