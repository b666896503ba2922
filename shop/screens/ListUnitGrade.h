#pragma once
// The grade overlay of a shop cell: the sold-out mark, or the lock with the
// name of the grade level that unlocks the entry.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ViewNode.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ListUnitGrade : public engine::Component {
public:
    engine::Ref<engine::GameObject> _soldOutObject;
    engine::Ref<engine::GameObject> _lockedObject;
    engine::Ref<engine::Text> _gradeNameLabel;

    ListUnitGrade() = default;
    // A copy finds its own parts when it wakes.
    ListUnitGrade(const ListUnitGrade& other) : engine::Component(other) {}

    // The overlay named `name`: "_soldOutObject", "_lockedObject" with its
    // "_gradeNameLabel"; hidden until a cell shows it.
    static engine::ViewNode Node(std::string name = "_grade");

    void Awake() override;
    void SetSoldout();
    // A grade level without its one UserGradeLevel row shows the lock with
    // an empty name (and says so in the log).
    void SetLocked(int gradeLevel);

private:
    void Wire();
    bool _wired = false;
};
