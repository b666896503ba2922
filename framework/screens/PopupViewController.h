#pragma once
// IBaseUi: a view with name-indexed lookups of its child widgets (the first
// widget of a name wins; inactive ones count). PopupViewController: a popup,
// which plays the popup sounds when shown and hidden.
#include <map>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "framework/QX_Enum.h"
#include "framework/screens/ViewController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace Skerry {

class IBaseUi : public ViewController {
public:
    template <class W>
    using Index = std::map<std::string, engine::Ref<W>>;

    // Each builds its index once; nothing when it exists.
    void InitInternalLabel();
    void InitInternalButton();
    void InitInternalSprite();
    void InitInternalTexture();
    void InitInternalRectTransforms();
    // Destroys the widget's object and forgets the key, when indexed.
    void RemoveLabel(const std::string& key);
    void RemoveButton(const std::string& key);
    void RemoveSprite(const std::string& key);
    void RemoveTexture(const std::string& key);
    void RemoveRectTransforms(const std::string& key);

    // The destruction notice: the indexes are dropped.
    void OnDestroy() override;
    virtual void BaseUi_Refresh() {}

    // Parents go under parent (none: the scene root) keeping its local values.
    static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* go);
    static engine::GameObject* CreateChild(engine::GameObject* parent, const engine::GameObject& blueprint);
    // Null when the path holds no object template.
    static engine::GameObject* CreateChildFromResources(engine::GameObject* parent, const std::string& assetPath);

    QX_Enum::eGameUi m_eUi = QX_Enum::eGameUi::Null;
    QX_Enum::eGameBaseUi m_ePopupUi = QX_Enum::eGameBaseUi::Null;
    std::unique_ptr<Index<engine::Button>> Buttons;
    std::unique_ptr<Index<engine::Text>> Labels;
    std::unique_ptr<Index<engine::Image>> Sprites;
    std::unique_ptr<Index<engine::RectTransform>> RectTransforms;
    std::unique_ptr<Index<engine::RawImage>> Textures;
    bool IsDestroyed = false;

    IBaseUi() = default;
    IBaseUi(const IBaseUi& other) : ViewController(other), m_eUi(other.m_eUi), m_ePopupUi(other.m_ePopupUi) {}
};

} // namespace Skerry

namespace Rivercast {

class PopupViewController : public Skerry::IBaseUi {
public:
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
};

} // namespace Rivercast
