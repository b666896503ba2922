#include "fishing/results/Popup_PartnerLevelUp.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

void Popup_PartnerLevelUp::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerLevelUp", [](engine::GameObject& root) {
            ViewNode("Popup_PartnerLevelUp")
                .Stretch()
                .Group()
                .Add<Popup_PartnerLevelUp>()
                .Children({TextNode("textLevel"), ButtonNode("btnOk", "OK")})
                .Then([](engine::GameObject& go) {
                    const engine::Ref<Popup_PartnerLevelUp> self(go.GetComponent<Popup_PartnerLevelUp>());
                    if (auto* ok = engine::FindWidget<engine::Button>(go, "btnOk")) ok->onClick.AddListener([self] {
                        if (self) self->OnBtnOk();
                    });
                })
                .BuildRoot(root);
        });
}

void Popup_PartnerLevelUp::Awake() {
    PopupViewController::Awake();
    if (!textLevel) textLevel = engine::FindWidget<engine::Text>(gameObject(), "textLevel");
}

void Popup_PartnerLevelUp::Show(const Skerry::ParametersReader& parameters) {
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::Jingle_Levelup_Partner);
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    if (auto* text = textLevel.get())
        text->text = sys::Format(Skerry::QX_Localization::Instance().GetText("OnlyEn_Lv_X", Skerry::eTextCategory::OnlyEn),
                                 selected ? selected->Level : 0);
    PopupViewController::Show(parameters);
}

void Popup_PartnerLevelUp::OnBtnOk() { FlowNavigationHelper::Pop(this); }

void Popup_PartnerLevelUp::Hide() {
    auto didOk = std::move(m_didOk);
    m_didOk = nullptr;
    if (didOk) didOk();
    PopupViewController::Hide();
}

} // namespace Rivercast
