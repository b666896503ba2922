/*
 * Shows a rating as a set of star images over a set of background images by switching their game
 * objects on and off. Node builds a layout whose children carry indexed names, and Awake finds the
 * images again by the same names, so the two must agree on them.
 */
#include "events/collection/RatingViewController.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewNode.h"

void RatingViewController::Awake() {
    // The layout's own stars win over references copied from another rating.
    engine::GameObject& go = gameObject();
    std::vector<engine::Ref<engine::Image>> stars, backgrounds;
    // The number of stars is not known beforehand, so the search ends at the first missing index:
    // with Star_0, Star_1 and Star_3 in the layout, two stars are collected.
    for (int i = 0;; ++i) {
        auto* star = engine::FindWidget<engine::Image>(go, "Star_" + std::to_string(i));
        if (!star) break;
        stars.emplace_back(star);
        if (auto* bg = engine::FindWidget<engine::Image>(go, "StarBg_" + std::to_string(i))) backgrounds.emplace_back(bg);
    }
    if (!stars.empty()) {
        _checkImages = std::move(stars);
        _backgroundImages = std::move(backgrounds);
    }
    SetBackground(_visibleBackground);
}

void RatingViewController::SetCheck(int max) {
    for (std::size_t i = 0; i < _checkImages.size(); ++i)
        if (auto* star = _checkImages[i].get()) star->gameObject().SetActive(static_cast<int>(i) < max);
}

void RatingViewController::SetBackground(bool visible) {
    for (const auto& bg : _backgroundImages)
        if (auto* image = bg.get()) image->gameObject().SetActive(visible);
}

engine::ViewNode RatingViewController::Node(std::string name, int stars) {
    engine::ViewNode node(std::move(name));
    for (int i = 0; i < stars; ++i) node.Child(engine::ImageNode("StarBg_" + std::to_string(i)));
    for (int i = 0; i < stars; ++i) node.Child(engine::ImageNode("Star_" + std::to_string(i), "star"));
    node.Add<RatingViewController>();
    return node;
}
