#pragma once
// The ad reward offers: the player watches a rewarded video for coral, for a
// bundle of goods ("CP") or for one of two daily rewards, each of these once
// a day. The video is shown through the ad front (JX_AdsManager); only when
// it granted its reward does the popup claim the reward from the server,
// apply the player record the answer brings and show what came.
//
// The popup keeps no reward state: the daily rewards' last claim times live
// in the player view model (the login sets them, a claim here replaces them)
// and every show enables a daily button only when a whole day has passed.
// The coral and CP buttons are always on: the server decides.
//
// A claim is not tied to the popup: its answer is applied, and the CP bundle
// listed, also when the popup has been closed meanwhile; what belongs to the
// popup (its daily buttons) is redrawn only while it is there.
#include <memory>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Skerry {
class Parameters;
}

class ShopADViewController : public Rivercast::PopupViewController {
public:
    // Free bag slots a CP bundle needs: with fewer the ad grants nothing.
    static constexpr int CP_FREE_SLOTS = 4;
    // The server's code for a full bag, whose text the CP check shows.
    static constexpr int BAG_FULL_RESULT = 1215;

    engine::Ref<engine::Text> RemainText;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Button> CoralBtn;
    engine::Ref<engine::Button> CPBtn;
    engine::Ref<engine::Button> Daily1ADBtn;
    engine::Ref<engine::Button> Daily2ADBtn;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override { ButtonClose(); }

    void RefeshBtn();
    void OnCoralBtn();
    void OnCpBtn();
    void OnDaily1Btn();
    void OnDaily2Btn();

    // The ads' reward actions: each claims its reward from the server.
    void CoralReward();
    void CPReward();
    void Daily1Reward() { DailyADAction(1); }
    void Daily2Reward() { DailyADAction(2); }
    void DailyADAction(int type);

    // The reward popup with what a coral or daily claim gave.
    static void AdRewardPopUp(std::shared_ptr<Skerry::Parameters> parameters);
    static void ResultShowFail();
    void ButtonClose();

private:
    // Shows a video when one is loaded, with `reward` as its reward action;
    // without one says so and nothing else happens.
    void StartAd(void (ShopADViewController::*reward)());
    bool _wired = false;
};
