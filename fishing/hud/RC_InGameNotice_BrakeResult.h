#pragma once
// The brake result banner of the runaway (COOL, NICE or OOPS), with the
// partner's comment on it as the page's speech notice; hidden after 1 s.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "fishing/eFightingEvent.h"

namespace engine {
class Text;
}

namespace Rivercast {

class RC_InGame_Ui;

class RC_InGameNotice_BrakeResult : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kCommentSeconds = 1.5f;

    RC_InGameNotice_BrakeResult();
    RC_InGameNotice_BrakeResult(const RC_InGameNotice_BrakeResult& other);

    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::Text> textResult;

    // Binds the page (once) and hides.
    void Init(RC_InGame_Ui& page);
    // Shown with the result's label and the partner's comment, or hidden.
    void SetActive(bool isActive, eBrakeResult result);
    void InvokeHide();

    // The partner's comment key and emotion for a result, the partner's index appended.
    static std::string CommentKey(eBrakeResult result, int partnerIndex);
    static int CommentEmotion(eBrakeResult result);
};

} // namespace Rivercast
