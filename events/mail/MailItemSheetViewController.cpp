/*
 * Runs one mailbox sheet: it builds rows from a list of mails, sends the receive requests and
 * applies their answers. Initialize hands the old rows back to the pool and adds a row for each
 * mail in sorted order, with a callback that leads a tap to OnClickReceive. An answer goes into
 * the view models first, then refills the mail data, and after that the page is told to set its
 * data again. The rows also tell OnClickReceiveAll whether there is anything to ask for.
 */
#include "events/mail/MailItemSheetViewController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewNode.h"
#include "events/mail/MailItemScrollItemViewController.h"
#include "events/mail/MailReceiveMessageSystem.h"
#include "events/mail/MailViewController.h"
#include "framework/screens/RequestGuard.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/Shown.h"
#include "items/InventoryViewModel.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerViewModel.h"
#include "shop/SupplyBoxViewModel.h"
#include "protocol/HoldUntilAnswered.h"

using Skerry::SetShown;
using Rivercast::GameIoc;

namespace {

// OnClickReceiveAll tells hook gifts from all other gifts by this item index.
constexpr int kHookItemIndex = 6001;

bool IsConnected() {
    auto* app = Skerry::QX_App::Instance();
    return app && app->IsConnectServer();
}

template <class T>
const std::vector<std::shared_ptr<T>>& Or(const std::optional<std::vector<std::shared_ptr<T>>>& list) {
    // One empty list per element type lives until the program ends, so a reference can be returned
    // for an absent list too. For a present list the reference points into the argument, which
    // must outlive its use.
    static const std::vector<std::shared_ptr<T>> none;
    return list ? *list : none;
}

// The answer's player, items, partner items and (when given) supply boxes,
// in that order; a view model not set up is skipped.
template <class Answer>
void ApplyReceived(const Answer& answer, const std::vector<std::shared_ptr<Rivercast::Service::Param::SupplyBox>>* boxes) {
    auto& ioc = GameIoc::ViewModel();
    if (answer.player && ioc.IsRegistered<::PlayerViewModel>()) GameIoc::PlayerViewModel()->UpdatePlayer(answer.player);
    if (ioc.IsRegistered<::InventoryViewModel>()) GameIoc::InventoryViewModel()->UpdateItems(Or(answer.recv_items), 1);
    if (ioc.IsRegistered<::PartnerViewModel>())
        for (const auto& item : Or(answer.recv_partner_invens))
            if (item) GameIoc::PartnerViewModel()->AddItem(*item, true);
    if (boxes && ioc.IsRegistered<::SupplyBoxViewModel>())
        for (const auto& box : *boxes)
            if (box) GameIoc::SupplyBoxViewModel()->AddSupplyBox(*box, true);
}

} // namespace

void MailItemSheetViewController::Awake() { Wire(); }

void MailItemSheetViewController::Wire() {
    // Awake and Initialize both call this, and the flag keeps the listeners from being added
    // twice. receiveAllButton and tab are not looked up here, so they have to be set before the
    // first call; a later call returns at once and would not hook them up.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    if (auto* content = engine::FindChild(root, "listContent")) listContent = &content->transform();
    rowTemplate = engine::FindChild(root, "MailItem");
    noItemObject = engine::FindChild(root, "noItem");
    noticeImage = engine::FindChild(root, "imgNotice");
    // The template serves the pool as its model and must not show up as a row itself.
    if (auto* go = rowTemplate.get()) go->SetActive(false);
    if (auto* spare = engine::FindChild(root, "rowPool"))
        _pool = std::make_unique<SimpleBlueprintPool>(&spare->transform(), rowTemplate.get(), 0);
    // The one receive-all button of the page, heard from the sheet's creation.
    if (auto* button = receiveAllButton.get()) {
        const engine::Ref<MailItemSheetViewController> self(this);
        button->onClick.AddListener([self] {
            if (auto* sheet = self.get()) sheet->OnClickReceiveAll();
        });
    }
    // The button follows the sheet that comes on top.
    if (auto* toggle = tab.get()) {
        const engine::Ref<MailItemSheetViewController> self(this);
        // Only the switch to on matters. SetNoItem is called again with the current rows because
        // its earlier call left the shared button alone if this tab was off at the time.
        toggle->onValueChanged.AddListener([self](bool on) {
            if (auto* sheet = self.get(); sheet && on) sheet->SetNoItem(sheet->rows.empty());
        });
    }
}

bool MailItemSheetViewController::IsActiveSheet() const { return tab && tab->isOn(); }

void MailItemSheetViewController::Initialize(const std::vector<std::shared_ptr<MailDataInfo>>& mails) {
    Wire();
    // The rows go back to the pool before the list is cleared, since the list holds the references
    // needed to return them.
    for (const auto& row : rows)
        if (row && _pool) _pool->Despawn(&row->gameObject());
    rows.clear();
    if (mails.empty()) {
        SetNoItem(true);
        return;
    }
    SetNoItem(false);
    // The given list is const, so the sort works on a copy of its pointers. Null entries are
    // dropped here because the comparison and the AddItem call dereference each one.
    std::vector<std::shared_ptr<MailDataInfo>> sorted;
    for (const auto& mail : mails)
        if (mail) sorted.push_back(mail);
    // Later send times come first, and the stable sort keeps mails with equal send times in the
    // order they were given.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->sendTime > b->sendTime; });
    for (const auto& mail : sorted) AddItem(*mail);
}

void MailItemSheetViewController::AddItem(const MailDataInfo& mail) {
    if (!_pool || !listContent) return;
    engine::GameObject* go = _pool->Spawn(listContent.get());
    if (!go) return;
    go->transform().SetLocalPosition(engine::Vector3{});
    // Counted after the spawn, so the newest row gets the count minus one: with three children it
    // is row 2. The same number names the row and its button and picks the alternating background.
    const int n = listContent->childCount() - 1;
    go->SetName(sys::Format("Item ({0})", n));
    auto* row = go->GetComponent<MailItemScrollItemViewController>();
    if (!row) return;
    rows.emplace_back(row);
    // Once renamed, the button no longer answers to its plain name, so on a reused row the
    // reference kept by the row is used instead. The row looks its button up by that plain name as
    // well, so its own lookup has to happen before this renaming.
    if (auto* button = engine::FindChild(*go, "btnReceive"))
        button->SetName(receiveButtonName + "_" + std::to_string(n));
    else if (row->receiveButton)
        row->receiveButton->gameObject().SetName(receiveButtonName + "_" + std::to_string(n));
    const engine::Ref<MailItemSheetViewController> self(this);
    row->SetMailDataInfo(n, mail, [self](MailItemScrollItemViewController& r, const MailDataInfo& m) {
        if (auto* sheet = self.get()) sheet->OnClickReceive(r, m);
    });
}

void MailItemSheetViewController::SetNoItem(bool empty) {
    SetShown(noItemObject, empty);
    SetShown(noticeImage, !empty);
    // One button serves both sheets: the sheet on top decides.
    if (!IsActiveSheet()) return;
    if (auto* button = receiveAllButton.get()) button->SetInteractable(!empty);
}

void MailItemSheetViewController::OnClickReceive(MailItemScrollItemViewController& row, const MailDataInfo& mail) {
    if (!IsConnected()) return;
    const auto mailData = Skerry::QX_DataManager::Instance().mailData;
    if (!mailData) return;
    // The answer can arrive after the sheet has gone or the row shows another mail. The callback
    // therefore checks its reference to the sheet and captures the mail by value, as the parameter
    // refers to the row's own copy, which changes on reuse.
    const engine::Ref<MailItemSheetViewController> self(this);
    Rivercast::HoldUntilAnswered(mailData->RequestReceiveGift(mail.idx), Skerry::RequestGuard::Take(row.receiveButton.get()))
        ->OnSuccess(
        [self, mail, mailData](const Rivercast::Service::GiftReceiveService::ResponseContext& answer) {
            // What was received is applied whether or not the sheet still exists; only the toast
            // and the page refresh depend on it.
            ApplyReceived(answer, &Or(answer.recv_supply_box));
            auto* sheet = self.get();
            if (sheet && sheet->messageSystem) sheet->messageSystem->PushMessage(mail);
            // The refill comes before SetData so that the page is set from the new gift list and
            // not from the one that still holds the received mail.
            mailData->Refill(answer.gifts);
            if (sheet && sheet->page) sheet->page->SetData();
        });
}

void MailItemSheetViewController::OnClickReceiveAll() {
    if (!IsActiveSheet()) return;
    const bool items = page && page->IsItemsTabOn();
    // Looks for at least one row of the kind that the current tab asks for. On the items tab a row
    // with item 6001 compares true with true and does not count, while another item compares false
    // with true and does; on the other tab it is the reverse.
    const bool any = std::any_of(rows.begin(), rows.end(), [items](const auto& row) {
        return row && (row->Mail().itemIndex == kHookItemIndex) != items;
    });
    if (!any || !IsConnected()) return;
    const auto mailData = Skerry::QX_DataManager::Instance().mailData;
    if (!mailData) return;
    const engine::Ref<MailItemSheetViewController> self(this);
    if (items) {
        Rivercast::HoldUntilAnswered(mailData->RequestReceiveAllItems(), Skerry::RequestGuard::Take(receiveAllButton.get()))
            ->OnSuccess(
            [self](const Rivercast::Service::GiftReceiveAllItemsService::ResponseContext& answer) {
                if (auto* sheet = self.get()) sheet->CallBackServerGiftReceiveAllInfo(answer, true);
            });
    } else {
        Rivercast::HoldUntilAnswered(mailData->RequestReceiveAllHooks(), Skerry::RequestGuard::Take(receiveAllButton.get()))
            ->OnSuccess(
            [self](const Rivercast::Service::GiftReceiveAllHooksService::ResponseContext& answer) {
                if (auto* sheet = self.get()) sheet->CallBackServerGiftReceiveAllInfo(answer, false);
            });
    }
}

template <class Answer>
void MailItemSheetViewController::CallBackServerGiftReceiveAllInfo(const Answer& answer, bool withSupplyBoxes) {
    const std::vector<std::shared_ptr<Rivercast::Service::Param::SupplyBox>>* boxes = nullptr;
    // Both receive-all answers share this method. The requires test lets it compile for an answer
    // type that has no recv_supply_box, in which case boxes stays null and supply boxes are
    // neither applied nor listed.
    if constexpr (requires { answer.recv_supply_box; }) {
        // Points into the answer without copying, which is enough because the view models and the
        // toast text are both dealt with before this method returns.
        if (withSupplyBoxes && answer.recv_supply_box) boxes = &*answer.recv_supply_box;
    }
    ApplyReceived(answer, boxes);
    if (const auto mailData = Skerry::QX_DataManager::Instance().mailData) mailData->Refill(answer.gifts);
    if (page) page->SetData();
    if (messageSystem)
        messageSystem->PushAllMessage(answer.recv_currencies, answer.recv_items ? &*answer.recv_items : nullptr,
                                      answer.recv_partner_invens ? &*answer.recv_partner_invens : nullptr,
                                      answer.recv_exp, boxes);
}
