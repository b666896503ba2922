/*
 * Covers a shop cell with one of two marks, sold out or locked by grade; each setter finds the
 * parts on first use and switches both marks, so nothing remains from the cell's earlier entry.
 */
#include "shop/screens/ListUnitGrade.h"

#include <stdexcept>
#include <string>

#include "data/TableExtension.h"
#include "data/tables/tb_UserGradeLevel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/screens/Shown.h"

// The child names here are the ones Wire searches for, so a rename has to be made in both places.
engine::ViewNode ListUnitGrade::Node(std::string name) {
    // It covers the cell: a locked or sold-out entry takes no tap.
    return engine::ImageNode(std::move(name))
        .Stretch()
        .Inactive()
        .Add<ListUnitGrade>()
        .Children({
            engine::ImageNode("_soldOutObject", "sold_out").Inactive(),
            engine::ViewNode("_lockedObject").Inactive().Children({engine::TextNode("_gradeNameLabel")}),
        });
}

void ListUnitGrade::Awake() { Wire(); }

void ListUnitGrade::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _soldOutObject = engine::FindChild(root, "_soldOutObject");
    _lockedObject = engine::FindChild(root, "_lockedObject");
    _gradeNameLabel = engine::FindWidget<engine::Text>(root, "_gradeNameLabel");
}

void ListUnitGrade::SetSoldout() {
    Wire();
    Skerry::SetShown(_soldOutObject, true);
    Skerry::SetShown(_lockedObject, false);
}

void ListUnitGrade::SetLocked(int gradeLevel) {
    Wire();
    Skerry::SetShown(_soldOutObject, false);
    Skerry::SetShown(_lockedObject, true);
    std::string name;
    // A failed lookup is caught so that the lock itself stays up; only the name is lost.
    try {
        if (const auto row = tb_UserGradeLevel::Manager.GetItemByGradeLevel(gradeLevel))
            name = TableExtension::GetUserGradeName(*row);
    } catch (const std::out_of_range& e) {
        engine::Log::Error("grade level " + std::to_string(gradeLevel) + ": " + e.what());
    }
    // Written even when the name is empty, so a recycled cell does not keep the grade name of its
    // previous entry.
    if (auto* label = _gradeNameLabel.get()) label->text = name;
}
