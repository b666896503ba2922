/*
 * Builds, wires and fills the small tappable cell that stands for one fish. Node lays the cell
 * out, Awake finds the parts by the names given there, and Initialize writes a fish into them and
 * keeps its row. That kept row is the only state a tap needs: OnClickFish hands it to the
 * information popup.
 */
#include "events/collection/FishButtonViewController.h"

#include "data/AtlasImage.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "events/collection/RatingViewController.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenNames.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"

engine::ViewNode FishButtonViewController::Node(std::string name) {
    return engine::ButtonNode(std::move(name))
        .Add<FishButtonViewController>()
        .Children({
            engine::ViewNode("_thumbnailImage").Add<AtlasImage>(),
            RatingViewController::Node("_ratingVc", 5),
            engine::ImageNode("bossMark", "mark_boss").Inactive(),
            engine::ImageNode("predatorMark", "mark_predator").Inactive(),
        });
}

void FishButtonViewController::Awake() {
    // Looked up on every object: a copied cell holds its original's references.
    engine::GameObject& go = gameObject();
    _thumbnailImage = engine::FindWidget<AtlasImage>(go, "_thumbnailImage");
    _ratingVc = engine::FindWidget<RatingViewController>(go, "_ratingVc");
    bossMark = engine::FindChild(go, "bossMark");
    predatorMark = engine::FindChild(go, "predatorMark");
    _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    // Cells laid out by Node have no such child, so their tap is taken by the button on the cell
    // itself.
    if (!_closeButton) _closeButton = go.GetComponent<engine::Button>();
    Skerry::OnClick(_closeButton.get(), this, &FishButtonViewController::OnClickFish);
}

// May run many times on one cell. Picture, tint, marks and stars are each set for both outcomes,
// so a refilled cell keeps nothing of its previous fish. A null fish gives an empty picture name
// and hides both marks.
void FishButtonViewController::Initialize(const std::shared_ptr<tb_Fish>& fish, bool caught, int rating) {
    _fish = fish;
    if (auto* picture = _thumbnailImage.get()) {
        picture->SetSpriteName(fish ? fish->Code : std::string());
        // The fish pictures have no atlas of their own: the name is the picture.
        if (!picture->atlas()) picture->sprite = picture->spriteName();
        picture->color = caught ? engine::Color::white() : engine::Color::black();
    }
    Skerry::SetShown(bossMark, fish && TableExtension::IsBoss(*fish));
    Skerry::SetShown(predatorMark, fish && TableExtension::IsPredator(*fish));
    if (auto* stars = _ratingVc.get()) stars->SetCheck(rating);
}

void FishButtonViewController::OnClickFish() {
    // Covers a tap before the first Initialize or after one with a null fish.
    if (!_fish) return;
    auto parameters = Rivercast::FlowNavigationHelper::SpawnParam();
    parameters->Set("fish", _fish);
    Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_FishInfo, parameters);
}
