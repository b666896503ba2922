#pragma once
// The fish information popup ("Popup_FishInfo"): a fish's name, rarity and
// marks, the world record with its holder's flag and nickname, the player's
// own best, the stages where it lives, and a shortcut to the first such
// stage in the stage list (usable from that stage's tier on).
//
// A fish the server lists no record entry for reads as never caught and
// without a world record; a fish no stage after the first lists has no
// shortcut (the button is not usable), so nothing of the fish shown before
// carries over.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "protocol/records/FishWRPInfo.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
} // namespace engine
class AtlasImage;
class CollectionViewModel;
class RatingViewController;
struct tb_Fish;
struct tb_Stage;

class FishInfomationViewController : public Rivercast::PopupViewController {
public:
    // The popup's template (the popup folder's "Popup_FishInfo").
    static void RegisterTemplate();

    void Awake() override;
    // Reads "fish" (a tb_Fish row).
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBackKey() override;

    void SetFish(const std::shared_ptr<tb_Fish>& fish);
    void CheckShortCut();
    void OnClickClose();
    void OnClickShortCut();

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _fishNameText;
    engine::Ref<engine::Text> _worldRecordText;
    engine::Ref<engine::Text> _worldRankerNickNameText;
    engine::Ref<engine::Text> _myRecordText;
    engine::Ref<engine::Text> _habitatText;
    engine::Ref<RatingViewController> _ratingVc;
    engine::Ref<AtlasImage> _fishImage;
    engine::Ref<engine::GameObject> _bossFlag;
    engine::Ref<engine::GameObject> _predatorFlag;
    engine::Ref<engine::RawImage> _worldRankerCountryImage;
    engine::Ref<engine::Button> _blindCloseButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _shortCutButton;

    std::shared_ptr<CollectionViewModel> _collectionViewModel;
    std::shared_ptr<Rivercast::Service::Param::FishWRPInfo> fishWRData;
    std::shared_ptr<tb_Fish> fish;
    std::shared_ptr<tb_Stage> tbStage;
    int tempShortCutSelectMapListIndex = 0;
};
