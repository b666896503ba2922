/*
 * Gives a view lookups of its child widgets by object name, helpers that create children, and the
 * sounds of a popup. Each InitInternal method fills one index through Build, and the matching
 * Remove method works on that index through RemoveFrom, so removing before the index is built does
 * nothing. An index is a snapshot: widgets added or renamed later are not followed. OnDestroy
 * drops the indexes and sets IsDestroyed.
 */
#include "framework/screens/PopupViewController.h"

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/QX_Sound.h"

namespace Skerry {

namespace {

// The search includes inactive widgets, and try_emplace keeps an earlier entry: of two labels
// named "Title" the first found is indexed and the second cannot be reached by name.
template <class W>
void Build(const engine::Component& view, std::unique_ptr<IBaseUi::Index<W>>& index) {
    if (index) return;
    index = std::make_unique<IBaseUi::Index<W>>();
    for (W* widget : view.GetComponentsInChildren<W>(true)) index->try_emplace(widget->gameObject().name(), widget);
}

// The entry goes even when its widget has been destroyed elsewhere and the reference reads null. A
// second widget of the same name is not promoted, so the key then finds nothing although that
// widget still exists.
template <class W>
void RemoveFrom(std::unique_ptr<IBaseUi::Index<W>>& index, const std::string& key) {
    if (!index) return;
    const auto found = index->find(key);
    if (found == index->end()) return;
    if (W* widget = found->second.get()) engine::Destroy(&widget->gameObject());
    index->erase(found);
}

} // namespace

void IBaseUi::InitInternalLabel() { Build(*this, Labels); }
void IBaseUi::InitInternalButton() { Build(*this, Buttons); }
void IBaseUi::InitInternalSprite() { Build(*this, Sprites); }
void IBaseUi::InitInternalTexture() { Build(*this, Textures); }
void IBaseUi::InitInternalRectTransforms() { Build(*this, RectTransforms); }
void IBaseUi::RemoveLabel(const std::string& key) { RemoveFrom(Labels, key); }
void IBaseUi::RemoveButton(const std::string& key) { RemoveFrom(Buttons, key); }
void IBaseUi::RemoveSprite(const std::string& key) { RemoveFrom(Sprites, key); }
void IBaseUi::RemoveTexture(const std::string& key) { RemoveFrom(Textures, key); }
void IBaseUi::RemoveRectTransforms(const std::string& key) { RemoveFrom(RectTransforms, key); }

void IBaseUi::OnDestroy() {
    Buttons.reset();
    Labels.reset();
    Sprites.reset();
    RectTransforms.reset();
    Textures.reset();
    IsDestroyed = true;
}

// Returns the child it was given so that creation and parenting can be chained; a null child gives
// null and leaves the parent alone.
engine::GameObject* IBaseUi::AddChild(engine::GameObject* parent, engine::GameObject* go) {
    if (!go) return nullptr;
    go->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    return go;
}

engine::GameObject* IBaseUi::CreateChild(engine::GameObject* parent, const engine::GameObject& blueprint) {
    return AddChild(parent, engine::Instantiate(blueprint));
}

// The loaded template is held in a local until the copy has been made from it.
engine::GameObject* IBaseUi::CreateChildFromResources(engine::GameObject* parent, const std::string& assetPath) {
    auto source = engine::Resources::Load<engine::ObjectTemplate>(assetPath);
    if (!source) return nullptr;
    return AddChild(parent, engine::Instantiate(*source));
}

} // namespace Skerry

namespace Rivercast {

// The sounds play on every call, also when the view was visible already.
void PopupViewController::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_UI_Pop_Open);
}

void PopupViewController::Hide() {
    IBaseUi::Hide();
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_UI_Pop_Close);
}

} // namespace Rivercast
