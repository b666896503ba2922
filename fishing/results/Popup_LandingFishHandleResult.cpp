/*
 * Shows the outcome of a landed fish: a text for each handling type, the coins for a sale, and two
 * animated progress bars for a gift. Open stores the values from before the gift, and SetPartner
 * and SetFishbowl compare them with the view model's present values to find each bar's start and
 * the amount still to be shown. Delayed calls by name then set a flag per bar, and Update advances
 * the flagged bars while the popup is visible. BtnOk asks for the popup to be popped; the caller's
 * callback runs from Hide.
 */
#include "fishing/results/Popup_LandingFishHandleResult.h"

#include <algorithm>

#include "data/tables/tb_PartnerStatus.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

namespace {

// Passed to Invoke, so both bars rest at their old values for this long before the gain is shown.
constexpr float kAnimationDelay = 0.5f;
// The local y at which a label's rise ends, not a distance added to its start; see RiseLabel.
constexpr float kLabelRise = 20.0f;
constexpr float kLabelRiseTime = 0.5f;

std::string LevelText(int level) {
    return sys::Format(Skerry::QX_Localization::Instance().GetText("OnlyEn_Lv_X", Skerry::eTextCategory::OnlyEn), level);
}

// Gives an empty Ref when the lookup returns null, so every use of these fields tests the pointer
// first.
template <class W>
engine::Ref<W> Find(engine::GameObject& root, const char* name) {
    return engine::Ref<W>(engine::FindWidget<W>(root, name));
}

} // namespace

void Popup_LandingFishHandleResult::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    // The node names below are the strings Awake searches for; renaming one on one side only
    // leaves that widget unset, and its part of the popup is silently skipped.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_LandingFishHandleResult", [](engine::GameObject& root) {
            ViewNode("Popup_LandingFishHandleResult")
                .Stretch()
                .Group()
                .Add<Popup_LandingFishHandleResult>()
                .Children({
                    TextNode("textInfo"), TextNode("textInfoGift").Inactive(), ImageNode("icon", "Item_6101").Inactive(),
                    TextNode("price").Inactive(),
                    ViewNode("partnerInfoObj").Inactive().Children({
                        TextNode("textPartnerLevel"), TextNode("textPartnerExp"), ImageNode("partnerExpBar"),
                        ViewNode("addPartnerExpTrans").Children({TextNode("textAddPartnerExp")}),
                        TextNode("textFishbowlRewardCount"), TextNode("textFishbowlExp"), ImageNode("fishbowlExpBar"),
                        ViewNode("addPartnerFishbowlExpTrans").Children({TextNode("textAddPartnerFishbowlExp")}),
                    }),
                    ButtonNode("btnOk", "OK"),
                })
                .Then([](engine::GameObject& go) {
                    auto* popup = go.GetComponent<Popup_LandingFishHandleResult>();
                    auto* ok = engine::FindWidget<engine::Button>(go, "btnOk");
                    if (!popup || !ok) return;
                    // The listener holds a Ref instead of the raw pointer so that it can test
                    // whether the popup still exists when the button is clicked.
                    const engine::Ref<Popup_LandingFishHandleResult> self(popup);
                    ok->onClick.AddListener([self] {
                        if (self) self->BtnOk();
                    });
                })
                .BuildRoot(root);
        });
}

void Popup_LandingFishHandleResult::Awake() {
    ViewController::Awake();
    engine::GameObject& go = gameObject();
    // Here and below, a widget that is already set is kept; only empty fields are looked up by
    // name.
    if (!textInfo) textInfo = Find<engine::Text>(go, "textInfo");
    if (!textInfoGift) textInfoGift = Find<engine::Text>(go, "textInfoGift");
    if (!price) price = Find<engine::Text>(go, "price");
    if (!icon) icon = Find<engine::Image>(go, "icon");
    if (!partnerInfoObj) partnerInfoObj = engine::FindChild(go, "partnerInfoObj");
    if (!textPartnerLevel) textPartnerLevel = Find<engine::Text>(go, "textPartnerLevel");
    if (!textPartnerExp) textPartnerExp = Find<engine::Text>(go, "textPartnerExp");
    if (!textAddPartnerExp) textAddPartnerExp = Find<engine::Text>(go, "textAddPartnerExp");
    if (!partnerExpBar) partnerExpBar = Find<engine::Image>(go, "partnerExpBar");
    if (!addPartnerExpTrans)
        if (auto* t = engine::FindChild(go, "addPartnerExpTrans")) addPartnerExpTrans = &t->transform();
    if (!textFishbowlRewardCount) textFishbowlRewardCount = Find<engine::Text>(go, "textFishbowlRewardCount");
    if (!textFishbowlExp) textFishbowlExp = Find<engine::Text>(go, "textFishbowlExp");
    if (!textAddPartnerFishbowlExp) textAddPartnerFishbowlExp = Find<engine::Text>(go, "textAddPartnerFishbowlExp");
    if (!fishbowlExpBar) fishbowlExpBar = Find<engine::Image>(go, "fishbowlExpBar");
    if (!addPartnerFishbowlExpTrans)
        if (auto* t = engine::FindChild(go, "addPartnerFishbowlExpTrans")) addPartnerFishbowlExpTrans = &t->transform();
    // Invoke finds methods by these strings, so they must match the names used in Open, SetPartner
    // and SetFishbowl letter for letter, including the spelling "Parnter".
    RegisterMethod("BtnOk", &Popup_LandingFishHandleResult::BtnOk);
    RegisterMethod("SetIsParnterExpAniStart", &Popup_LandingFishHandleResult::SetIsParnterExpAniStart);
    RegisterMethod("SetIsParnterFishbowlExpAniStart", &Popup_LandingFishHandleResult::SetIsParnterFishbowlExpAniStart);
}

// Takes a ratio, not a percentage, and keeps one decimal: 0.256 becomes "25.6%".
std::string Popup_LandingFishHandleResult::BarText(float ratio) { return sys::Format("{0:F1}%", ratio * 100.0f); }

// The old level, reward count and point count must be the values from before the gift, while the
// partner view model must already hold the result, because the gains are worked out from the
// difference.
void Popup_LandingFishHandleResult::Open(const std::string& info, const std::string& title,
                                         eLandingFishHandleType fishHandleType, int coins, int _oldPartnerLevel,
                                         int _partnerGiftExp, int fishBowlRewardCount, int fishBowlPoint,
                                         std::function<void()> didOk) {
    (void)title; // the popup shows no title
    oldPartnerLevel = _oldPartnerLevel;
    partnerGiftExp = _partnerGiftExp;
    oldFishBowlRewardCount = fishBowlRewardCount;
    oldFishBowlPoint = fishBowlPoint;
    m_didOk = std::move(didOk);
    // Drops delayed calls and label movements left from an earlier opening, which would otherwise
    // start or move things in this one. It has to come before the Invoke calls further down.
    CancelInvoke();
    StopAllCoroutines();
    // The rest positions are read on the first opening only. RiseLabel moves the labels
    // afterwards, so a later reading could take a raised position for the resting one.
    if (!restKnown_) {
        restKnown_ = true;
        if (auto* t = addPartnerExpTrans.get()) partnerLabelRest_ = t->localPosition();
        if (auto* t = addPartnerFishbowlExpTrans.get()) fishbowlLabelRest_ = t->localPosition();
    }
    // Everything specific to one handling type is hidden first, since the same popup can be opened
    // again with another type; the switch below shows only what is needed.
    if (auto* w = icon.get()) w->gameObject().SetActive(false);
    if (auto* w = price.get()) w->gameObject().SetActive(false);
    if (auto* w = partnerInfoObj.get()) w->SetActive(false);
    const bool gift = fishHandleType == eLandingFishHandleType::Gift;
    if (auto* w = textInfo.get()) {
        w->gameObject().SetActive(!gift);
        w->text = info;
    }
    if (auto* w = textInfoGift.get()) {
        w->gameObject().SetActive(gift);
        w->text = info;
    }
    // With the flags cleared, the step methods do nothing until the delayed start calls set them
    // again.
    isParnterExpAni = false;
    isParnterFishbowlExpAni = false;
    partnerAniExpValue = 0;
    partnerAniFishbowlExpValue = 0;
    switch (fishHandleType) {
    case eLandingFishHandleType::Sell:
        if (auto* w = icon.get()) w->gameObject().SetActive(true);
        if (auto* w = price.get()) {
            w->gameObject().SetActive(true);
            w->text = QX_Util::GetThousandCommaText(coins);
        }
        break;
    case eLandingFishHandleType::Gift:
        if (auto* w = partnerInfoObj.get()) w->SetActive(true);
        SetPartner();
        SetFishbowl();
        break;
    case eLandingFishHandleType::Contain: break;
    }
    // During auto play the popup confirms itself through the same method as the button.
    if (Skerry::QX_DataManager::Instance().isAutoPlay) Invoke("BtnOk", 1.0f);
    Show();
}

void Popup_LandingFishHandleResult::SetPartnerBar(float ratio) {
    if (auto* t = textPartnerExp.get()) t->text = BarText(ratio);
    if (auto* bar = partnerExpBar.get()) bar->SetFillAmount(ratio);
}

void Popup_LandingFishHandleResult::SetFishbowlBar(float ratio) {
    if (auto* t = textFishbowlExp.get()) t->text = BarText(ratio);
    if (auto* bar = fishbowlExpBar.get()) bar->SetFillAmount(ratio);
}

void Popup_LandingFishHandleResult::SetPartnerMax() {
    if (auto* t = textPartnerExp.get()) t->text = "MAX";
    if (auto* bar = partnerExpBar.get()) bar->SetFillAmount(1.0f);
}

// Works out the bar before the gift. Example: present experience 1130, the old level's TotalExp
// 1000 and a gift of 50 give 1130 - 1000 - 50 = 80; with Exp 100 for that level the bar starts at
// 80%.
void Popup_LandingFishHandleResult::SetPartner() {
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    const int partnerIndex = selected ? selected->PartnerIndex : 0;
    const auto& table = tb_PartnerStatus::Manager;
    const auto& rows = table.Objects();
    // The maximum level is asked for only when the table has rows for this partner. Otherwise the
    // old level serves as the maximum, which leads to the "MAX" display below.
    const bool hasRows = std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r->PartnerIdx == partnerIndex; });
    maxPartnerLevel = hasRows ? table.GetMaxLevel(partnerIndex) : oldPartnerLevel;
    tbPartnerStatusEx = table.GetItem(partnerIndex, selected ? selected->Level : 0);
    tbOldPartnerStatusEx = table.GetItem(partnerIndex, oldPartnerLevel);
    if (auto* t = textPartnerLevel.get()) t->text = LevelText(oldPartnerLevel);
    maxPartnerExp = tbOldPartnerStatusEx ? tbOldPartnerStatusEx->Exp : 0;
    // Returning here schedules no start call, so the bar stays full and is not animated. It also
    // keeps a zero maximum out of the divisions that follow.
    if (oldPartnerLevel >= maxPartnerLevel || maxPartnerExp <= 0) {
        SetPartnerMax();
        return;
    }
    if (auto* t = addPartnerExpTrans.get()) t->SetLocalPosition(partnerLabelRest_);
    if (auto* t = textAddPartnerExp.get()) t->text.clear();
    const int total = selected ? selected->Exp : 0;
    beforePartnerExp = total - (tbOldPartnerStatusEx ? tbOldPartnerStatusEx->TotalExp : 0) - partnerGiftExp;
    SetPartnerBar(static_cast<float>(beforePartnerExp) / static_cast<float>(maxPartnerExp));
    updateExpValuePerFrame = partnerGiftExp / updateRate;
    Invoke("SetIsParnterExpAniStart", kAnimationDelay);
}

void Popup_LandingFishHandleResult::SetFishbowl() {
    const auto partners = GameIoc::PartnerViewModel();
    std::shared_ptr<PartnerFishBowlDesc> bowl;
    // The first selected bowl counts. With none, the maximum stays 0 and the bar is shown empty
    // without animation.
    if (partners)
        for (const auto& b : partners->GetFishBowls())
            if (b && b->Selected.Value()) {
                bowl = b;
                break;
            }
    maxPartnerFishbowlExp = bowl ? bowl->MaxPoint : 0;
    if (auto* t = textFishbowlRewardCount.get()) t->text = sys::Format("x{0}", oldFishBowlRewardCount);
    if (auto* t = addPartnerFishbowlExpTrans.get()) t->SetLocalPosition(fishbowlLabelRest_);
    if (auto* t = textAddPartnerFishbowlExp.get()) t->text.clear();
    // Uses the full old point count, so it must be computed before SetIsParnterFishbowlExpAniStart
    // reduces that count to a remainder.
    addPartnerFishbowlExp = (bowl ? bowl->Point : 0) - oldFishBowlPoint;
    if (maxPartnerFishbowlExp <= 0) {
        SetFishbowlBar(0.0f);
        return;
    }
    // Only the part since the last full bowl is shown: 230 old points with a maximum of 100 give
    // 30, a bar at 30%.
    SetFishbowlBar(static_cast<float>(oldFishBowlPoint % maxPartnerFishbowlExp) / static_cast<float>(maxPartnerFishbowlExp));
    updateFishbowlExpValuePerFrame = addPartnerFishbowlExp / updateRate;
    Invoke("SetIsParnterFishbowlExpAniStart", kAnimationDelay);
}

void Popup_LandingFishHandleResult::SetIsParnterExpAniStart() {
    isParnterExpAni = true;
    if (auto* t = textAddPartnerExp.get()) t->text = sys::Format("+{0}", partnerGiftExp);
    StartCoroutine(RiseLabel(addPartnerExpTrans, textAddPartnerExp));
}

void Popup_LandingFishHandleResult::SetIsParnterFishbowlExpAniStart() {
    isParnterFishbowlExpAni = true;
    // From here on the old points are the progress within one bowl, as StepFishbowlExp needs when
    // it compares them with the maximum.
    if (maxPartnerFishbowlExp > 0) oldFishBowlPoint %= maxPartnerFishbowlExp;
    if (auto* t = textAddPartnerFishbowlExp.get()) t->text = sys::Format("+{0}", addPartnerFishbowlExp);
    StartCoroutine(RiseLabel(addPartnerFishbowlExpTrans, textAddPartnerFishbowlExp));
}

// The Refs are taken by value so that they stay in the coroutine across its waits, and each is
// tested again after waiting because the widget may be gone by then.
engine::Routine Popup_LandingFishHandleResult::RiseLabel(engine::Ref<engine::Transform> label,
                                                        engine::Ref<engine::Text> text) {
    if (!label) co_return;
    const engine::Vector3 from = label->localPosition();
    float elapsed = 0.0f;
    while (elapsed < kLabelRiseTime) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // Capped at 1 so that a long last frame cannot carry the label past its end height. From y
        // = -10, t = 0.5 gives -10 + 30 * 0.5 = 5, and t = 1 gives 20.
        const float t = std::min(1.0f, elapsed / kLabelRiseTime);
        if (auto* l = label.get()) l->SetLocalPosition(engine::Vector3(from.x, from.y + (kLabelRise - from.y) * t, from.z));
    }
    if (auto* t = text.get()) t->text.clear();
}

// Adds one step of the gift per call and carries what exceeds the level into the next one. With 80
// before, a gift of 50 and a maximum of 100, the level rises once 20 is reached, and 50 + 80 - 100
// = 30 remains to be shown from an empty bar.
void Popup_LandingFishHandleResult::StepPartnerExp() {
    if (!isParnterExpAni || partnerAniExpValue >= partnerGiftExp || maxPartnerExp <= 0) return;
    partnerAniExpValue = std::min(partnerGiftExp, partnerAniExpValue + updateExpValuePerFrame);
    if (beforePartnerExp + partnerAniExpValue >= maxPartnerExp) {
        if (oldPartnerLevel + 1 >= maxPartnerLevel) {
            SetPartnerMax();
            isParnterExpAni = false;
            return;
        }
        ++oldPartnerLevel;
        if (auto* t = textPartnerLevel.get()) t->text = LevelText(oldPartnerLevel);
        // Must run before beforePartnerExp is reset, as the remainder depends on it.
        partnerGiftExp = partnerGiftExp + beforePartnerExp - maxPartnerExp;
        beforePartnerExp = 0;
        partnerAniExpValue = 0;
        maxPartnerExp = tbPartnerStatusEx ? tbPartnerStatusEx->Exp : 0;
        // Without a usable maximum for the new level the animation ends here, before the division
        // below.
        if (maxPartnerExp <= 0) {
            isParnterExpAni = false;
            return;
        }
    }
    SetPartnerBar(static_cast<float>(beforePartnerExp + partnerAniExpValue) / static_cast<float>(maxPartnerExp));
}

// Same carry as for the partner, without a level limit: 30 old points and a gain of 90 with a
// maximum of 100 leave 90 + 30 - 100 = 20 for the emptied bar.
void Popup_LandingFishHandleResult::StepFishbowlExp() {
    if (!isParnterFishbowlExpAni || partnerAniFishbowlExpValue >= addPartnerFishbowlExp || maxPartnerFishbowlExp <= 0)
        return;
    partnerAniFishbowlExpValue = std::min(addPartnerFishbowlExp, partnerAniFishbowlExpValue + updateFishbowlExpValuePerFrame);
    if (oldFishBowlPoint + partnerAniFishbowlExpValue >= maxPartnerFishbowlExp) {
        if (auto* t = textFishbowlRewardCount.get()) t->text = sys::Format("x{0}", oldFishBowlRewardCount + 1);
        addPartnerFishbowlExp = addPartnerFishbowlExp + oldFishBowlPoint - maxPartnerFishbowlExp;
        oldFishBowlPoint = 0;
        partnerAniFishbowlExpValue = 0;
    }
    SetFishbowlBar(static_cast<float>(oldFishBowlPoint + partnerAniFishbowlExpValue) /
                   static_cast<float>(maxPartnerFishbowlExp));
}

void Popup_LandingFishHandleResult::Update() {
    if (!IsVisible) return;
    StepPartnerExp();
    StepFishbowlExp();
}

void Popup_LandingFishHandleResult::BtnOk() {
    // Cancels the pending auto play confirmation, so a manual click is not followed by a second
    // pop.
    CancelInvoke("BtnOk");
    FlowNavigationHelper::Pop(this);
}

void Popup_LandingFishHandleResult::Hide() {
    // The callback is taken out and the member emptied before the call, so it runs at most once
    // per Open, even if it leads back into Hide. The explicit nullptr is needed because a
    // moved-from std::function is not guaranteed to be empty.
    auto didOk = std::move(m_didOk);
    m_didOk = nullptr;
    CancelInvoke();
    if (didOk) didOk();
    ViewController::Hide();
}

} // namespace Rivercast
