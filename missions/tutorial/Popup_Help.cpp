/*
 * Shows the game's help as a list of topics and, for one topic, a row of page tabs with the text
 * of the chosen page. Both popups clone a hidden pattern object per entry, and each clone keeps a
 * reference to its popup and reports taps to it. Choosing a topic replaces the list with the
 * detail popup, passing the topic as "type" and the page as "detail_type"; going back pushes the
 * list again. A help button on another screen sends the same two values and so skips the list.
 */
#include "missions/tutorial/Popup_Help.h"

#include <string>

#include "data/TableExtension.h"
#include "data/tables/tb_Help.h"
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/ViewParts.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"

using Rivercast::FlowNavigationHelper;
using Skerry::QX_Sound;

namespace {

using Skerry::ClearChildren;
using Skerry::OnClick;

constexpr const char* kCategory = "Help";

// Used for both the list rows and the detail title, so a topic reads the same in both places.
std::string TopicName(int topic) { return TableExtension::Text("tb_Help_name_", topic, kCategory); }
// Joins topic and page into a text key: "Help_Info_" with topic 3 and page 2 gives
// "Help_Info_3_2".
std::string PageKey(const char* prefix, int topic, int page) {
    return prefix + std::to_string(topic) + "_" + std::to_string(page);
}

} // namespace

// ---- the topic list ----

void HelpListUnit::Init(const std::shared_ptr<tb_Help>& row) {
    // A null row gives an empty label, and tapping it has no effect beyond the sound, since
    // OnSelectFromSlot drops null rows.
    tbHelp = row;
    if (!textName) textName = engine::FindWidget<engine::Text>(gameObject(), "textName");
    if (auto* text = textName.get()) text->text = row ? TopicName(row->Index) : std::string();
    auto* button = gameObject().GetComponent<engine::Button>();
    OnClick(button, this, &HelpListUnit::OnBtnSelect);
}

void HelpListUnit::OnBtnSelect() {
    QX_Sound::Instance().PlayUiButtonSound();
    if (auto* popup = popupHelp.get()) popup->OnSelectFromSlot(tbHelp);
}

// The inactive "slot" is the pattern that SetData clones, so its HelpListUnit and textName child
// are what each row gets. Its name and that of "content" must match the lookups in Awake.
void Popup_Help::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_Help", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_Help");
            node.Stretch().Group().Add<Popup_Help>();
            node.Child(engine::TextNode("_titleLbl", "Help"));
            node.Child(engine::ViewNode("content").Children({
                engine::ButtonNode("slot").Inactive().Add<HelpListUnit>().Children({engine::TextNode("textName")}),
            }));
            node.Child(engine::ButtonNode("_closeButton", "Close"));
            node.BuildRoot(root);
        });
}

void Popup_Help::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!content) content = engine::FindChild(go, "content");
    // Searched below content, so content has to be resolved first.
    if (!m_slotPrefeb && content) m_slotPrefeb = engine::FindChild(*content, "slot");
    if (!_closeButton) _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    OnClick(_closeButton.get(), this, &Popup_Help::OnBtnCancel);
}

void Popup_Help::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    Skerry::SetShown(m_slotPrefeb, false);
    helpListUnitList.clear();
    SetData();
}

// Rebuilds the rows from the help table. Without the container or the pattern there is nothing to
// build from, and the list stays empty.
void Popup_Help::SetData() {
    auto* parent = content.get();
    auto* slot = m_slotPrefeb.get();
    if (!parent || !slot) return;
    // The pattern is a child of the same container and is spared here, because the clones below
    // are made from it.
    ClearChildren(*parent, slot);
    helpListUnitList.clear();
    helpList = TableData::Instance().GetHelpList();
    for (std::size_t i = 0; i < helpList.size(); ++i) {
        engine::GameObject* cell = engine::Instantiate(*slot, &parent->transform());
        // The pattern is hidden, so each clone has to be switched on itself.
        cell->SetActive(true);
        cell->SetName("slot_" + std::to_string(i));
        auto* unit = cell->GetComponent<HelpListUnit>();
        if (!unit) continue;
        unit->popupHelp = this;
        unit->Init(helpList[i]);
        helpListUnitList.emplace_back(unit);
    }
}

// Closes the list before opening the topic, so the two popups do not stack. Pages count from 1, so
// detail_type 1 is the topic's first page.
void Popup_Help::OnSelectFromSlot(const std::shared_ptr<tb_Help>& row) {
    if (!row) return;
    FlowNavigationHelper::Pop(this);
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("type", row->Index);
    parameters->Set("detail_type", 1);
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_HelpDetail, parameters);
}

void Popup_Help::OnBtnOk() {
    // Moved out and cleared before the call, so the callback runs at most once even if it leads
    // back here.
    if (auto done = std::move(m_didOk)) {
        m_didOk = nullptr;
        done();
    }
    FlowNavigationHelper::Pop(this);
}

// Closes without running did_ok, unlike OnBtnOk.
void Popup_Help::OnBtnCancel() { FlowNavigationHelper::Pop(this); }

// ---- one topic's pages ----

void HelpDetailTabListUnit::Init(const std::shared_ptr<tb_Help>& row, int page, int position) {
    tbHelp = row;
    helpDetailType = page;
    count = position;
    engine::GameObject& go = gameObject();
    // Looked up on the first Init only, because the renaming further down means "button_0" and
    // "button_1" could not be found again. Index 0 is the unselected look and 1 the selected one;
    // a missing button still takes its place as a null entry, so the indices hold.
    if (buttons.empty())
        for (int look = 0; look < 2; ++look) {
            auto* button = engine::FindWidget<engine::Button>(go, "button_" + std::to_string(look));
            buttons.emplace_back(button);
            // Searched under its own button, since the label has the same name in both looks.
            txtName.emplace_back(button ? engine::FindWidget<engine::Text>(button->gameObject(), "Text") : nullptr);
            OnClick(button, this, &HelpDetailTabListUnit::OnBtnSelect);
        }
    const std::string name = row ? TableExtension::GetText(PageKey("Help_Detail_name_", row->Index, page), kCategory) : "";
    for (auto& text : txtName)
        if (auto* t = text.get()) t->text = name;
    // Each page's tab answers to its own name (both its looks, one shown at
    // a time), so that it can be reached by name and not only by position.
    for (auto& button : buttons)
        if (auto* b = button.get()) b->gameObject().SetName("tab_" + std::to_string(page));
    Refresh();
}

// Shows one of the two looks by comparing this tab's page with the popup's current one. The popup
// must therefore set nowHelpDetailType before calling this. A tab without a popup shows as
// unselected.
void HelpDetailTabListUnit::Refresh() {
    const auto* popup = popupHelpDetail.get();
    const bool selected = popup && popup->nowHelpDetailType == helpDetailType;
    if (buttons.size() > 0) Skerry::SetShown(buttons[0], !selected);
    if (buttons.size() > 1) Skerry::SetShown(buttons[1], selected);
}

void HelpDetailTabListUnit::OnBtnSelect() {
    QX_Sound::Instance().PlayUiButtonSound();
    if (auto* popup = popupHelpDetail.get()) popup->OnSelectFromTabSlot(helpDetailType);
}

// The tab pattern holds both looks as separate buttons. The title and info labels get their text
// when the popup is shown.
void Popup_HelpDetail::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_HelpDetail", [](engine::GameObject& root) {
            engine::ViewNode node("Popup_HelpDetail");
            node.Stretch().Group().Add<Popup_HelpDetail>();
            node.Child(engine::TextNode("_titleLbl"));
            node.Child(engine::ViewNode("content").Children({
                engine::ViewNode("tab").Inactive().Add<HelpDetailTabListUnit>().Children({
                    engine::ButtonNode("button_0", "Tab"),
                    engine::ButtonNode("button_1", "Tab"),
                }),
            }));
            node.Child(engine::ViewNode("contentHelpInfo").Children({engine::TextNode("_helpInfoLbl")}));
            node.Child(engine::ButtonNode("_backButton", "Back"));
            node.Child(engine::ButtonNode("_closeButton", "Close"));
            node.BuildRoot(root);
        });
}

void Popup_HelpDetail::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!content) content = engine::FindChild(go, "content");
    if (!contentRectTransform && content) contentRectTransform = content->GetComponent<engine::RectTransform>();
    if (!m_slotPrefeb && content) m_slotPrefeb = engine::FindChild(*content, "tab");
    if (!_titleLbl) _titleLbl = engine::FindWidget<engine::Text>(go, "_titleLbl");
    if (!_helpInfoLbl) _helpInfoLbl = engine::FindWidget<engine::Text>(go, "_helpInfoLbl");
    if (!_backButton) _backButton = engine::FindWidget<engine::Button>(go, "_backButton");
    if (!_closeButton) _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    OnClick(_backButton.get(), this, &Popup_HelpDetail::OnBtnBack);
    OnClick(_closeButton.get(), this, &Popup_HelpDetail::OnBtnClose);
}

void Popup_HelpDetail::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // Replaced just when a callback is passed; otherwise the one from an earlier Show stays.
    // Popup_Help, by contrast, overwrites its own each time.
    if (auto done = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {})) m_didOk = std::move(done);
    const int topic = parameters.GetValueOrDefault<int>("type", 0);
    // Must be set before SetData, since each tab compares itself with it while being built. The
    // default 0 matches no tab, because pages start at 1.
    nowHelpDetailType = parameters.GetValueOrDefault<int>("detail_type", 0);
    Skerry::SetShown(m_slotPrefeb, false);
    helpDetailTabListUnitList.clear();
    tbHelp = tb_Help::Manager.GetItemByIndex(topic);
    helpDetailTypeList.clear();
    if (auto* title = _titleLbl.get()) title->text = TopicName(topic);
    // A count of 3 gives pages 1, 2 and 3; an unknown topic or a count of 0 gives no tabs.
    if (tbHelp)
        for (int page = 1; page <= tbHelp->HelpDetailCount; ++page) helpDetailTypeList.push_back(page);
    SetHelpInfo();
    SetData();
    // Opens the tab row near the requested page. Pages up to 3 leave it at the origin; page 5 puts
    // x at kTabRowStart minus five times kTabShift. The origin is written too, because the row
    // would otherwise keep the offset of an earlier showing. Choosing a tab later does not move
    // it.
    if (auto* rect = contentRectTransform.get())
        rect->anchoredPosition = nowHelpDetailType >= 4
                                     ? engine::Vector2(kTabRowStart - kTabShift * static_cast<float>(nowHelpDetailType), 0)
                                     : engine::Vector2(0, 0);
}

// Without a topic row the key is built with topic 0.
void Popup_HelpDetail::SetHelpInfo() {
    const int topic = tbHelp ? tbHelp->Index : 0;
    if (auto* text = _helpInfoLbl.get())
        text->text = TableExtension::GetText(PageKey("Help_Info_", topic, nowHelpDetailType), kCategory);
}

void Popup_HelpDetail::SetData() {
    auto* parent = content.get();
    auto* slot = m_slotPrefeb.get();
    if (!parent || !slot) return;
    ClearChildren(*parent, slot);
    helpDetailTabListUnitList.clear();
    for (std::size_t i = 0; i < helpDetailTypeList.size(); ++i) {
        engine::GameObject* cell = engine::Instantiate(*slot, &parent->transform());
        cell->SetActive(true);
        cell->SetName("slot_" + std::to_string(i));
        auto* unit = cell->GetComponent<HelpDetailTabListUnit>();
        if (!unit) continue;
        // Set before Init, which ends in Refresh and needs the popup to know whether this tab is
        // the selected one.
        unit->popupHelpDetail = this;
        unit->Init(tbHelp, helpDetailTypeList[i], static_cast<int>(i));
        helpDetailTabListUnitList.emplace_back(unit);
    }
}

void Popup_HelpDetail::OnSelectFromTabSlot(int page) {
    // Tapping the open page again changes nothing and plays no tab sound.
    if (page == nowHelpDetailType) return;
    QX_Sound::Instance().PlayEffect(Skerry::QX_Sound::eSound::FX_BT_Tab);
    // Changed before the loop, as each tab reads it to choose its look.
    nowHelpDetailType = page;
    for (auto& unit : helpDetailTabListUnitList)
        if (auto* u = unit.get()) u->Refresh();
    SetHelpInfo();
}

// The button goes through the back key's handler, so both ways lead to the topic list.
void Popup_HelpDetail::OnBtnBack() { OnBackKey(); }

void Popup_HelpDetail::OnBackKey() {
    // The base handling runs first, and the list is pushed after it.
    PopupViewController::OnBackKey();
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_Help);
}

void Popup_HelpDetail::OnBtnClose() { FlowNavigationHelper::Pop(this); }

void Popup_HelpDetail::Hide() {
    QX_Sound::Instance().PlayUiButtonSound();
    // Called through a copy, so the callback stays stored and runs again at the next Hide. It runs
    // before the base class hides the popup.
    if (auto done = m_didOk) done();
    PopupViewController::Hide();
}

// ---- a help entry on a screen ----

void Button_Help::Awake() {
    if (_wired) return;
    _wired = true;
    OnClick(gameObject().GetComponent<engine::Button>(), this, &Button_Help::OnBtnOk);
}

// helpType is sent under the same key as a table row's Index, so the enum's values have to agree
// with the topic indices in the help table.
void Button_Help::OnBtnOk() {
    QX_Sound::Instance().PlayEffect(Skerry::QX_Sound::eSound::FX_BT_Tok);
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("type", static_cast<int>(helpType));
    parameters->Set("detail_type", helpDetailType);
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_HelpDetail, parameters);
}
