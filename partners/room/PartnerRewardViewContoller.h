#pragma once
// The one-reward popup ("Popup_PartnerlReward"): the first of what the bag
// brings, in this order: a partner item ("PartnerItems", with its count), an
// item ("Items"), a gift ("Gifts"), a currency ("Currencies": coin, pearl,
// coral, hook, the first above 0). An empty bag shows no reward: no icon and
// empty texts, never the last showing's.
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class AtlasImage;

namespace Rivercast {

class PartnerRewardViewContoller : public PopupViewController {
public:
    static void RegisterTemplate();

    engine::Ref<AtlasImage> iconItem;
    engine::Ref<engine::Text> textRewradInfo, textName;
    engine::Ref<engine::Button> btnOk;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBtnOk();

private:
    void SetReward(int itemType, const std::string& sprite, const std::string& count, const std::string& name);
    bool _wired = false;
};

} // namespace Rivercast
