#pragma once
// The grade view of the profile: the grade's name, points and bar, the big
// picture of the worn title and one item per grade title (UserGradeModelMatch
// rows in table order). A title the grade reaches can be chosen to wear; the
// choice is stored at once and needs no server call.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

struct tb_UserGradeModelMatch;
class MyProfileUserGradeViewController;

class MyProfileUserGradeScrollItemViewController : public engine::Component {
public:
    MyProfileUserGradeScrollItemViewController() = default;
    // A copy of the list's template finds its own widgets when it wakes.
    MyProfileUserGradeScrollItemViewController(const MyProfileUserGradeScrollItemViewController& other)
        : engine::Component(other) {}

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::RawImage> picture;
    engine::Ref<engine::GameObject> lockObject, selectMark;
    engine::Ref<engine::Button> button;
    engine::Ref<MyProfileUserGradeViewController> view;
    int Index = 0;

    void Awake() override;
    void Set(const tb_UserGradeModelMatch& row);
    void OnBtnSelect();

private:
    bool _wired = false;
};

class MyProfileUserGradeViewController : public engine::Component {
public:
    engine::Ref<engine::Text> gradeName, gradeExp;
    engine::Ref<engine::Image> gradeBar;
    engine::Ref<engine::RawImage> bigPicture;
    engine::Ref<engine::Button> gradeShopButton;
    engine::Ref<engine::GameObject> grid, itemTemplate;
    std::vector<engine::Ref<MyProfileUserGradeScrollItemViewController>> items;

    void Awake() override;
    void SetGrade();
    void OnSelectWatchFromSlot(int index);

private:
    bool _wired = false;
};
