#pragma once
// One sheet of the mailbox (the items, or the hooks): its rows, newest gift
// first, from a pool of rows; the empty-list object; receive one gift and
// receive every gift of the sheet.
//
// Both sheets listen to the page's one receive-all button from their
// creation; the sheet whose tab is not on ignores it. The button follows the
// sheet on top: enabled when that sheet has rows.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "events/MailData.h"
#include "framework/screens/SimpleBlueprintPool.h"
#include "framework/screens/TabViewController.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
class Transform;
} // namespace engine
class MailItemScrollItemViewController;
class MailReceiveMessageSystem;
class MailViewController;

class MailItemSheetViewController : public TabSheetView {
public:
    engine::Ref<MailViewController> page;
    engine::Ref<engine::Transform> listContent;
    engine::Ref<engine::GameObject> rowTemplate;
    engine::Ref<engine::GameObject> noItemObject;
    engine::Ref<engine::GameObject> noticeImage;
    engine::Ref<engine::Button> receiveAllButton;
    engine::Ref<engine::Toggle> tab; // this sheet's tab on the page
    engine::Ref<MailReceiveMessageSystem> messageSystem;
    std::vector<engine::Ref<MailItemScrollItemViewController>> rows;
    // The rows' receive buttons are named "<receiveButtonName>_<row>".
    std::string receiveButtonName = "btnReceive";

    void Awake() override;

    void Initialize(const std::vector<std::shared_ptr<MailDataInfo>>& mails);
    void AddItem(const MailDataInfo& mail);
    void SetNoItem(bool empty);
    void OnClickReceive(MailItemScrollItemViewController& row, const MailDataInfo& mail);
    void OnClickReceiveAll();

    bool IsActiveSheet() const;

private:
    template <class Answer>
    void CallBackServerGiftReceiveAllInfo(const Answer& answer, bool withSupplyBoxes);
    void Wire();

    std::unique_ptr<SimpleBlueprintPool> _pool;
    bool _wired = false;
};
