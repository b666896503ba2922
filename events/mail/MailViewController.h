#pragma once
// The mail page (Mail_Ui): the mailbox's gifts on two sheets, the items
// (every gift but hooks) and the hooks (item 6001), each newest first, with
// receive one, receive all of the sheet on top, and the receive toasts.
//
// The page keeps no list of its own: it shows the data manager's MailData,
// which the lobby fills before the page opens and every receive answer
// refills; SetData rebuilds both sheets from it.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "framework/screens/TabViewController.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class MailItemSheetViewController;
class MailReceiveMessageSystem;

class MailViewController : public TabViewController {
public:
    static constexpr int kHookItemIndex = 6001;

    engine::Ref<engine::Text> guideText;
    engine::Ref<engine::Button> receiveAllButton;
    engine::Ref<MailReceiveMessageSystem> messageSystem;
    std::function<void()> didOk;

    // The page's view template ("Blueprints/0_Pool/Ui/Page/Mail_Ui").
    static void RegisterTemplate();

    void Awake() override;
    // "did_ok" (a callback) is required.
    void Show(const Skerry::ParametersReader& parameters) override;
    using TabViewController::Show;
    void Hide() override;
    void OnForeground(const std::string& closedName) override;

    void SetData();
    void SetUiTitle();
    bool IsItemsTabOn() const;
    MailItemSheetViewController* Sheet(int index) const;

private:
    bool _wired = false;
};
