#pragma once
// A button whose colour tint reaches every graphic under it, not only its
// target graphic. Only the colour-tint transition is supported.
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class QX_MultiImageButton : public engine::Button {
public:
    QX_MultiImageButton() = default;
    // A copy collects its own graphics.
    QX_MultiImageButton(const QX_MultiImageButton& other) : engine::Button(other) {}

    // The graphics of the button and all its descendants, collected on first use.
    std::vector<engine::Ref<engine::Graphic>> m_graphics;

protected:
    // Another transition mode throws std::logic_error (not supported).
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    const std::vector<engine::Ref<engine::Graphic>>& Graphics();
    bool collected_ = false;
};
