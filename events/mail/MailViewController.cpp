/*
 * Builds the mail page's node tree and fills it with the mailbox's gifts. The registered template
 * builds two tabs, two sheets and the toast area, then pairs each tab with its sheet in _tabViews.
 * Awake goes through those pairs to hand the sheets their shared widgets, so the pairs have to be
 * in place before it runs. Show opens the first tab and calls SetData, which splits the data
 * manager's mails between the sheets. The position in _tabViews links all these steps: 0 is items,
 * 1 is hooks.
 */
#include "events/mail/MailViewController.h"

#include <memory>
#include <vector>

#include "data/AtlasImage.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewNode.h"
#include "events/MailData.h"
#include "events/mail/MailItemScrollItemViewController.h"
#include "events/mail/MailItemSheetViewController.h"
#include "events/mail/MailReceiveMessageSystem.h"
#include "events/mail/MailReceiveMessageViewController.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"

// ---------------------------------------------------------------- template

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ToggleNode;
using engine::ViewNode;

ViewNode RowNode() {
    return ViewNode("MailItem")
        .Add<MailItemScrollItemViewController>()
        .Children({
            ImageNode("bg_0", "mail_bg_0"),
            ImageNode("bg_1", "mail_bg_1"),
            RawImageNode("imgSender"),
            TextNode("textSenderName"),
            TextNode("textSendDate"),
            TextNode("textMessage"),
            RawImageNode("imgItemBg"),
            ViewNode("imgItemIcon").Add<AtlasImage>(),
            TextNode("textItemName"),
            TextNode("textItemCount"),
            TextNode("textExpireTime"),
            ButtonNode("btnReceive", "Receive"),
        });
}

// Both tabs use this same layout, but each call makes its own row and its own rowPool, so the
// sheets share no row objects. The pool, the empty text and the notice start inactive.
ViewNode SheetNode(const std::string& name) {
    return ViewNode(name).Stretch().Group().Add<MailItemSheetViewController>().Children({
        ViewNode("listScroll").Children({ViewNode("listContent")}),
        RowNode(),
        ViewNode("rowPool").Inactive(),
        TextNode("noItem", "No mail.").Inactive(),
        ImageNode("imgNotice", "mail_notice").Inactive(),
    });
}

ViewNode ToastNode(const std::string& name, bool all) {
    ViewNode node(name);
    // The receive-all toast is twice as high because it shows several lines of text where the
    // single one shows one.
    node.Size(600.0f, all ? 240.0f : 120.0f);
    if (all)
        node.Add<MailReceiveAllMessageViewController>();
    else
        node.Add<MailReceiveMessageViewController>();
    // Only the single-gift controller has an itemIcon to show; the summary toast is text alone.
    if (!all) node.Child(ViewNode("imgItemIcon").Add<AtlasImage>());
    node.Child(TextNode("textMessage"));
    return node;
}

// Joins a tab to the ToggleGroup on its direct parent. The tab must already hang under the "tabs"
// node when this runs, because the parent is used without a null check; a missing toggle or group
// just leaves the tab ungrouped.
void Toggle(engine::GameObject& go) {
    auto* group = go.transform().parent()->gameObject().GetComponent<engine::ToggleGroup>();
    if (auto* toggle = go.GetComponent<engine::Toggle>(); toggle && group) toggle->SetGroup(group);
}

void BuildPage(engine::GameObject& root) {
    ViewNode("Mail_Ui")
        .Stretch()
        .Group()
        .Add<MailViewController>()
        .Children({
            ViewNode("tabs").Add<engine::ToggleGroup>().Children({
                ToggleNode("tabItem", "Items").Then(&Toggle),
                ToggleNode("tabHook", "Hooks").Then(&Toggle),
            }),
            SheetNode("ItemSheet"),
            SheetNode("HookSheet"),
            TextNode("textGuide"),
            ButtonNode("btnReceiveAll", "Receive all"),
            ViewNode("messageRoot").Add<MailReceiveMessageSystem>().Children({
                ToastNode("MailReceiveMessage", false),
                ToastNode("MailReceiveAllMessage", true),
                ViewNode("toastPool").Inactive(),
            }),
        })
        .Then([](engine::GameObject& go) {
            auto* page = go.GetComponent<MailViewController>();
            // The two name lists are parallel, and their order fixes the indexes that Sheet,
            // SetData and IsItemsTabOn rely on. Reordering the tabs here means changing those as
            // well.
            const char* tabs[] = {"tabItem", "tabHook"};
            const char* sheets[] = {"ItemSheet", "HookSheet"};
            for (int i = 0; i < 2; ++i) {
                auto desc = std::make_shared<TabViewController::TabViewDesc>();
                desc->tab = engine::FindWidget<engine::Toggle>(go, tabs[i]);
                desc->sheetView = engine::FindWidget<MailItemSheetViewController>(go, sheets[i]);
                page->_tabViews.push_back(desc);
            }
        })
        .BuildRoot(root);
}

} // namespace

void MailViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Mail_Ui", &BuildPage);
}

// ---------------------------------------------------------------- show and hide

void MailViewController::Awake() {
    // The lookups and the handing out are done once; a repeated Awake goes straight to the base
    // class.
    if (!_wired) {
        _wired = true;
        engine::GameObject& root = gameObject();
        guideText = engine::FindWidget<engine::Text>(root, "textGuide");
        receiveAllButton = engine::FindWidget<engine::Button>(root, "btnReceiveAll");
        messageSystem = engine::FindWidget<MailReceiveMessageSystem>(root, "messageRoot");
        // Parallel to _tabViews: the items sheet gets the first name, the hooks sheet the second.
        // The i < 2 test below keeps a further tab from reading past this array.
        const char* names[] = {"btnReceiveItem", "btnReceiveHook"};
        for (std::size_t i = 0; i < _tabViews.size(); ++i) {
            // sheetView is held under a more general type, so a tab whose view is not a mail sheet
            // gives null here and is left unwired.
            auto* sheet = dynamic_cast<MailItemSheetViewController*>(_tabViews[i]->sheetView.get());
            if (!sheet) continue;
            sheet->page = this;
            sheet->receiveAllButton = receiveAllButton;
            sheet->messageSystem = messageSystem;
            sheet->tab = _tabViews[i]->tab;
            if (i < 2) sheet->receiveButtonName = names[i];
        }
    }
    // Runs after the wiring, so the sheets already hold their page, button, toast system and tab
    // when the base class sets up.
    TabViewController::Awake();
}

void MailViewController::Show(const Skerry::ParametersReader& parameters) {
    TabViewController::Show(parameters);
    didOk = parameters.GetValue<std::function<void()>>("did_ok", true);
    SetUiTitle();
    if (auto* guide = guideText.get())
        guide->text = Skerry::QX_Localization::Instance().GetText("MailBox_ViewGuide", Skerry::eTextCategory::MailBox);
    // The page opens on the items tab every time, whichever tab was on before. SetData then fills
    // both sheets, so the hidden one is ready when its tab is chosen.
    SetActiveView(0);
    SetData();
}

void MailViewController::Hide() {
    // The title is cleared before the callback runs, so a title the callback sets is not wiped by
    // this line.
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetTopMenuTitle("");
    if (didOk) didOk();
    TabViewController::Hide();
}

void MailViewController::OnForeground(const std::string& closedName) {
    TabViewController::OnForeground(closedName);
    // The title bar is shared between screens, so the page puts its own title back when it returns
    // to the front.
    SetUiTitle();
}

void MailViewController::SetUiTitle() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(Skerry::QX_Localization::Instance().GetText("Common_Mail", Skerry::eTextCategory::Common));
}

bool MailViewController::IsItemsTabOn() const {
    return !_tabViews.empty() && _tabViews[0]->tab && _tabViews[0]->tab->isOn();
}

MailItemSheetViewController* MailViewController::Sheet(int index) const {
    // Null also covers an existing tab whose view is not a mail sheet, so callers have to test the
    // result.
    if (index < 0 || index >= static_cast<int>(_tabViews.size())) return nullptr;
    return dynamic_cast<MailItemSheetViewController*>(_tabViews[static_cast<std::size_t>(index)]->sheetView.get());
}

void MailViewController::SetData() {
    // Entries keep the order of mailDataInfoList within each sheet; nothing is sorted here. Item
    // indexes 5, 6001, 7 give items 5, 7 and hooks 6001.
    std::vector<std::shared_ptr<MailDataInfo>> items, hooks;
    if (const auto mail = Skerry::QX_DataManager::Instance().mailData)
        for (const auto& entry : mail->mailDataInfoList) {
            if (!entry) continue;
            (entry->itemIndex == kHookItemIndex ? hooks : items).push_back(entry);
        }
    // Both sheets are initialised even with no mail data or an empty list, so a refresh after the
    // last gift still reaches them.
    if (auto* sheet = Sheet(0)) sheet->Initialize(items);
    if (auto* sheet = Sheet(1)) sheet->Initialize(hooks);
}
