#include "common/Popup_CommonItemInfo.h"

#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenTemplates.h"

void Popup_CommonItemInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_CommonItemInfo",
                                        [](engine::GameObject& root) {
                                            engine::ViewNode("Popup_CommonItemInfo")
                                                .Stretch()
                                                .Group()
                                                .Add<Popup_CommonItemInfo>()
                                                .Children({
                                                    engine::ButtonNode("_closeButton").Stretch(),
                                                    engine::ViewNode("iconItem").Add<AtlasImage>(),
                                                    engine::TextNode("_name"),
                                                    engine::TextNode("_explain"),
                                                    engine::TextNode("_count"),
                                                    engine::ButtonNode("_okButton", "OK"),
                                                })
                                                .BuildRoot(root);
                                        });
}

void Popup_CommonItemInfo::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!_icon) _icon = engine::FindWidget<AtlasImage>(go, "iconItem");
    if (!_name) _name = engine::FindWidget<engine::Text>(go, "_name");
    if (!_explain) _explain = engine::FindWidget<engine::Text>(go, "_explain");
    if (!_count) _count = engine::FindWidget<engine::Text>(go, "_count");
    if (!_okButton) _okButton = engine::FindWidget<engine::Button>(go, "_okButton");
    if (!_closeButton) _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    const engine::Ref<Popup_CommonItemInfo> self(this);
    for (auto* button : {_okButton.get(), _closeButton.get()})
        if (button) button->onClick.AddListener([self] {
            if (self) self->OnBtnClose();
        });
}

void Popup_CommonItemInfo::OpenGainItem(int itemIndex, int count, eButtonType type, std::function<void()> didOk) {
    const TableData& tables = TableData::Instance();
    tbItem = tables.GetItem(itemIndex);
    tbPartnerItem = tbItem ? nullptr : tables.GetPartnerItem(itemIndex);
    isPartnerItem = !tbItem && tbPartnerItem;
    gainItemCount = count;
    buttonType = type;
    m_didOk = std::move(didOk);
    if (!tbItem && !tbPartnerItem) engine::Log::Warning(sys::Format("Item {0} has no Item or PartnerItem row", itemIndex));
    if (auto* icon = _icon.get()) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(isPartnerItem ? AtlasManager::AtlasType::PartnerItem
                                                                        : AtlasManager::AtlasType::Item));
        icon->SetSpriteName(isPartnerItem ? ResourceHelper::PartnerItemSpriteName(itemIndex)
                                          : ResourceHelper::ItemSpriteName(itemIndex));
    }
    if (auto* name = _name.get())
        name->text = tbItem ? TableExtension::GetName(*tbItem) : tbPartnerItem ? TableExtension::GetName(*tbPartnerItem) : "";
    if (auto* explain = _explain.get())
        explain->text = tbItem ? TableExtension::GetExplain(*tbItem) : tbPartnerItem ? TableExtension::GetDesc(*tbPartnerItem) : "";
    if (auto* shown = _count.get()) shown->text = gainItemCount > 0 ? sys::Format("x{0}", gainItemCount) : "";
}

void Popup_CommonItemInfo::OnBtnClose() {
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    Rivercast::FlowNavigationHelper::Pop(this);
    if (action) action();
}
