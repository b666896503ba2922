// The spending confirmation: OK follows the balance unless the currency row is
// hidden, the caller's texts and action, the default title.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/LocalizationStore.h"
#include "engine/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Parameters.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerViewModel.h"
#include "common/Popup_ConfirmConsumption.h"
#include "tests/engine/CoreFixture.h"

namespace {

using Skerry::QX_Enum;

// Wires the confirmation popup by hand from bare game objects and reads the result back from its
// widgets. SetUp fills a container with just the player view model, then gives the popup the
// objects and components it works on. Show stores a pearl balance, packs the parameters into a bag
// and passes them to the popup's own Show. No frame is pumped in between, so button state, colours
// and texts have to be right as soon as that call returns.
class ConfirmConsumptionTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) { c.Register<PlayerViewModel>(); });
        Rivercast::GameIoc::InstallViewModel();
        auto* root = engine::GameObject::Create("Popup_ConfirmConsumption");
        popup = root->AddComponent<Popup_ConfirmConsumption>();
        popup->_titleLabel = Child(root, "title")->AddComponent<engine::Text>();
        popup->_explain = Child(root, "explain")->AddComponent<engine::Text>();
        auto* row = Child(root, "currency");
        popup->_currecyRoot = row;
        popup->_currencyIcon = Child(row, "icon")->AddComponent<engine::Image>();
        popup->_currencyAmount = Child(row, "amount")->AddComponent<engine::Text>();
        popup->_okButton = Child(root, "ok")->AddComponent<engine::Button>();
        // The popup gets no pointer to this label. It has to reach the text from the button above
        // it, so the label must sit below the button's object.
        okLabel = Child(&popup->_okButton->gameObject(), "label")->AddComponent<engine::Text>();
        popup->_cancelButton = Child(root, "cancel")->AddComponent<engine::Button>();
        cancelLabel = Child(&popup->_cancelButton->gameObject(), "label")->AddComponent<engine::Text>();
    }
    void TearDown() override {
        // Passing null removes this fixture's installer, so a container built later is not filled
        // by it.
        Rivercast::GameIoc::SetViewModelInstaller(nullptr);
        engine::Statics::ResetAll();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        return go;
    }
    // Both held and cost count pearls. A missing title or action leaves its key out of the bag
    // altogether, which is the state the popup's defaults answer to.
    void Show(int held, int cost, bool currecy, bool withTitle, std::function<void()> didOk = {}) {
        Rivercast::GameIoc::PlayerViewModel()->SetConsumeItem(QX_Enum::eConsumeItem::Pearl, held);
        Skerry::Parameters bag;
        if (withTitle) bag.Set("title", std::string("Unlock"));
        bag.Set("desc", std::string("Buy the next tier?"));
        bag.Set("ok", std::string("Buy"));
        bag.Set("cancel", std::string("No"));
        bag.Set("currency_index", static_cast<int>(QX_Enum::eConsumeItem::Pearl));
        bag.Set("currency_amount", cost);
        // The popup looks this flag up by its key, so the spelling here has to match the one it
        // reads.
        bag.Set("currecy", currecy);
        if (didOk) bag.Set("did_ok", std::move(didOk));
        popup->Show(Skerry::ParametersReader(bag));
    }
    Popup_ConfirmConsumption* popup = nullptr;
    engine::Text* okLabel = nullptr;
    engine::Text* cancelLabel = nullptr;
};

TEST_F(ConfirmConsumptionTest, OkFollowsTheBalanceUnlessTheRowIsHidden) {
    struct Case {
        int held, cost;
        bool currecy;
        bool okUsable, red, rowShown;
    };
    // 99 of 100 is one short, so OK is locked and the amount red; exactly 100 is enough. With the
    // row hidden, a balance of 0 still turns the amount red but leaves OK usable.
    const Case cases[] = {
        {99, 100, true, false, true, true},
        {100, 100, true, true, false, true},
        {500, 100, true, true, false, true},
        {0, 100, false, true, true, false},
    };
    // One popup serves all four cases, so each Show must also undo the last: the red and the
    // locked OK from 99 have to be gone at 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " of " << c.cost << " row " << c.currecy);
        Show(c.held, c.cost, c.currecy, true);
        EXPECT_EQ(popup->_okButton->interactable(), c.okUsable);
        EXPECT_EQ(popup->_currencyAmount->color == engine::Color::red(), c.red);
        EXPECT_EQ(popup->_currecyRoot->activeSelf(), c.rowShown);
        EXPECT_EQ(popup->_currencyAmount->text, std::to_string(c.cost));
    }
    // The icon's name ends in the same number that went into the bag as "currency_index".
    EXPECT_EQ(popup->_currencyIcon->sprite, "Item_" + std::to_string(static_cast<int>(QX_Enum::eConsumeItem::Pearl)));
    EXPECT_EQ(popup->_titleLabel->text, "Unlock");
    EXPECT_EQ(popup->_explain->text, "Buy the next tier?");
    EXPECT_EQ(okLabel->text, "Buy");
    EXPECT_EQ(cancelLabel->text, "No");
}

TEST_F(ConfirmConsumptionTest, DefaultTitleAndTheCallersAction) {
    int ran = 0;
    // The translation set here, whatever an earlier test left loaded.
    engine::LocalizationStore::SetCurrentLanguage("English");
    engine::LocalizationStore::SetTranslation("English", "Common/Common_Notify", "Notice!");
    Show(10, 5, true, false, [&ran] { ++ran; });
    EXPECT_EQ(popup->_titleLabel->text, "Notice!");
    // Cancel comes first on the same popup, so a count of 1 after OK proves that OK alone ran the
    // action.
    popup->OnClickCancel();
    EXPECT_EQ(ran, 0);
    popup->OnClickOk();
    EXPECT_EQ(ran, 1);

    // This popup held the counting action a moment ago. Had the second Show kept it, the count
    // would reach 2.
    Show(10, 5, true, false); // without an action OK only closes
    popup->OnClickOk();
    EXPECT_EQ(ran, 1);
}

} // namespace
