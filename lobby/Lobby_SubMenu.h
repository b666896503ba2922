#pragma once
// The lobby's sub menu panel: shown with its opening animation, hidden by
// any animation event. The layout binds its buttons and its animation
// event; no code of the page calls them.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

class Lobby_SubMenu : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    // false hides the panel; true shows it and plays "btn_sub_on" (the
    // second argument is not used).
    void Show(bool active, bool animate);
    void OnAnimationEvent(const std::string& key);
    // The common button sound, the collection page, the panel hidden.
    void OnBtnFishBook();
    void OnBtnMail() {}
    void OnBtnSetting() {}
};
