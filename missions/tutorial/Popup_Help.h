#pragma once
// The help: a list of topics (Popup_Help) and one topic's pages under a row
// of tabs (Popup_HelpDetail). A Button_Help placed on a screen opens a
// topic's page directly. Every text is looked up in the "Help" texts.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

struct tb_Help;
namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

// The topic numbers (tb_Help Index).
enum class eHelp : int {
    Fighting = 1,
    EquipItem = 2,
    FishTank = 3,
    Partner = 4,
    MasterCup = 5,
    Ranking = 6,
    TradeItem = 7,
    Shop = 8,
    Mission = 9,
    Grade = 10,
};

class Popup_Help;
class Popup_HelpDetail;

class HelpListUnit : public engine::Component {
public:
    engine::Ref<Popup_Help> popupHelp;
    std::shared_ptr<tb_Help> tbHelp;
    engine::Ref<engine::Text> textName;

    void Init(const std::shared_ptr<tb_Help>& row);
    void OnBtnSelect();
};

class Popup_Help : public Rivercast::PopupViewController {
public:
    std::function<void()> m_didOk;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> m_slotPrefeb;
    std::vector<engine::Ref<HelpListUnit>> helpListUnitList;
    std::vector<std::shared_ptr<tb_Help>> helpList;
    engine::Ref<engine::Button> _closeButton;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void SetData();
    // Closes the list and opens the row's topic at its first page.
    void OnSelectFromSlot(const std::shared_ptr<tb_Help>& row);
    void OnBtnOk();
    void OnBtnCancel();

private:
    bool _wired = false;
};

class HelpDetailTabListUnit : public engine::Component {
public:
    engine::Ref<Popup_HelpDetail> popupHelpDetail;
    std::vector<engine::Ref<engine::Text>> txtName;   // one per look
    std::vector<engine::Ref<engine::Button>> buttons; // 0 unselected look, 1 selected
    std::shared_ptr<tb_Help> tbHelp;
    int helpDetailType = 0;
    int count = 0;

    void Init(const std::shared_ptr<tb_Help>& row, int page, int position);
    void Refresh();
    void OnBtnSelect();
};

class Popup_HelpDetail : public Rivercast::PopupViewController {
public:
    // The width of one tab: pages from 4 on shift the row so the selected
    // tab stays in view.
    static constexpr float kTabShift = 160.0f;
    static constexpr float kTabRowStart = 480.0f;

    std::function<void()> m_didOk;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::Ref<engine::GameObject> m_slotPrefeb;
    std::vector<engine::Ref<HelpDetailTabListUnit>> helpDetailTabListUnitList;
    std::vector<int> helpDetailTypeList;
    int nowHelpDetailType = 0;
    engine::Ref<engine::Text> _titleLbl, _helpInfoLbl;
    engine::Ref<engine::Button> _backButton, _closeButton;
    std::shared_ptr<tb_Help> tbHelp;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    void SetData();
    void SetHelpInfo();
    void OnSelectFromTabSlot(int page);
    // Back (button or key): the topic list again.
    void OnBtnBack();
    void OnBackKey() override;
    void OnBtnClose();

private:
    bool _wired = false;
};

// A help entry on a screen, opening one topic's page.
class Button_Help : public engine::Component {
public:
    eHelp helpType = eHelp::Fighting;
    int helpDetailType = 1;

    void Awake() override;
    void OnBtnOk();

private:
    bool _wired = false;
};
