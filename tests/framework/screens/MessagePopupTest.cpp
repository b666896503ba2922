// The message popups: their buttons by kind, the back key with and without
// the lock, the results a waiting caller reads, the OK label, the popup
// manager, the held network notice and the standard network error popup.
#include "ScreenFixture.h"

#include "data/TableData.h"
#include "engine/LocalizationStore.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/QX_Util.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ScreenHooks.h"

namespace screens_test {
namespace {

using Skerry::ePopupType;
using Skerry::QX_PopupManager;

template <class W>
bool Shown(const engine::Ref<W>& w) {
    // An empty Ref counts as not shown. The whole hierarchy is asked, so a button that is active
    // itself but sits under a hidden parent is not shown either.
    return w && w->gameObject().activeInHierarchy();
}

// Opens popups through QX_PopupManager or the overlay, answers them by button or back key, then
// reads the result, the callback counts and the navigator's history. In these tests result 0
// stands for OK and 1 for cancel.
class MessagePopupTest : public ScreenTest {
protected:
    void SetUp() override {
        // The override replaces the base's SetUp, so it has to be called here or the screens would
        // not be prepared.
        ScreenTest::SetUp();
        engine::LocalizationStore::SetCurrentLanguage("English");
        // Each text is its own key in angle brackets. A label then shows which key it was read
        // from, and cannot be confused with the bare key that a missing text gives.
        for (const char* key : {"Common/Common_Ok", "Common/Common_Notify", "ProtocolResult/ProtocolResult_0"})
            engine::LocalizationStore::SetTranslation("English", key, std::string("<") + key + ">");
    }
    // The tests read history and results straight after this, without a Settle() of their own.
    void Back() { PressBack(); }
    // The popup's result once it has hidden, as a waiting routine reads it.
    int ResultOf(Skerry::ViewController& popup) {
        // This check does not stop the test, so the value is still read and compared if the popup
        // has not finished.
        EXPECT_FALSE(popup.WaitForRun()->keepWaiting());
        return popup.WaitForRun()->ReturnValue;
    }
};

// The popup kind and lock, the buttons expected to show, and what the back key then does. The
// result is compared only where closes is true; in the other rows its 0 is not used.
struct BackKeyCase {
    ePopupType type;
    bool lock;
    bool blindOk, blindCancel, ok, cancel; // shown
    bool closes;
    int result;
    bool okRuns, cancelRuns;
};

TEST_F(MessagePopupTest, EachKindShowsItsButtonsAndAnswersTheBackKey) {
    // With ButtonType0 the area around the panel is the only button, so the back key means OK, and
    // the lock leaves that button in place because nothing else could answer. The other kinds have
    // an OK button of their own, so there the back key means cancel and the lock takes the
    // surrounding button away. ExitPopupType has none even when unlocked.
    const BackKeyCase cases[] = {
        {ePopupType::ButtonType0, false, true, false, false, false, true, 0, true, false},
        {ePopupType::ButtonType0, true, true, false, false, false, false, 0, false, false},
        {ePopupType::ButtonType1, false, true, false, true, false, true, 1, false, true},
        {ePopupType::ButtonType1, true, false, false, true, false, false, 0, false, false},
        {ePopupType::ButtonType2, false, false, true, true, true, true, 1, false, true},
        {ePopupType::ButtonType2, true, false, false, true, true, false, 0, false, false},
        {ePopupType::ExitPopupType, false, false, false, true, true, true, 1, false, true},
    };
    // Each row opens the same popup again, so each must end with it closed; this is why the locked
    // rows finish by pressing a button.
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " lock " << c.lock);
        int oks = 0, cancels = 0;
        // The cancel callback comes before the OK callback. Both refer to counters local to this
        // pass of the loop, so the popup has to be answered before the pass ends.
        Skerry::Popup_2did* popup = QX_PopupManager::Open2did(
            c.type, "Cast again?", "ignored", [&] { ++cancels; }, [&] { ++oks; }, c.lock);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->btnBlindOk), c.blindOk);
        EXPECT_EQ(Shown(popup->btnBlindCancel), c.blindCancel);
        EXPECT_EQ(Shown(popup->btnOk), c.ok);
        EXPECT_EQ(Shown(popup->btnCancel), c.cancel);
        EXPECT_EQ(Shown(popup->textInfoCenter), c.type == ePopupType::ButtonType0);
        EXPECT_EQ(popup->textInfo->text, "Cast again?");
        EXPECT_EQ(popup->textOk->text, "<Common/Common_Ok>");
        Back();
        EXPECT_EQ(Navigator().HasHistory("Popup_2did"), !c.closes);
        if (c.closes) {
            EXPECT_EQ(ResultOf(*popup), c.result);
        }
        // A locked popup ignores the back key altogether: it stays in the history and neither
        // callback runs.
        EXPECT_EQ(oks, c.okRuns ? 1 : 0);
        EXPECT_EQ(cancels, c.cancelRuns ? 1 : 0);
        if (!c.closes) {
            // Locked: the panel's own button still answers.
            (c.type == ePopupType::ButtonType0 ? popup->btnBlindOk : popup->btnOk)->Press();
            // The history is read only after the popup has had time to close.
            Settle();
            EXPECT_FALSE(Navigator().HasHistory("Popup_2did"));
            EXPECT_EQ(ResultOf(*popup), 0);
            EXPECT_EQ(oks, 1);
        }
    }
}

TEST_F(MessagePopupTest, ATapBesideTheOneButtonPanelIsOkAndTheBackKeyIsCancel) {
    int oks = 0;
    Skerry::BasePopup* popup = QX_PopupManager::OpenTest(ePopupType::ButtonType1, "Saved.", "", [&] { ++oks; });
    ASSERT_NE(popup, nullptr);
    // The area beside the panel acts as OK for this kind, so the result is 0 and the callback runs
    // once.
    popup->btnBlindOk->Press();
    popup->btnOk->Press(); // a second tap in the same frame answers nothing more
    Settle();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(ResultOf(*popup), 0);

    // A new opening starts unanswered. The back key ends it with 1, and oks stays at the 1 left by
    // the first opening.
    popup = QX_PopupManager::OpenTest(ePopupType::ButtonType1, "Saved.", "", [&] { ++oks; });
    Back();
    EXPECT_EQ(oks, 1) << "the back key does not run the OK callback";
    EXPECT_EQ(ResultOf(*popup), 1);
}

TEST_F(MessagePopupTest, TheOkLabelLastsOneOpening) {
    Skerry::BasePopup* popup =
        QX_PopupManager::OpenOkText(ePopupType::ButtonType1, "Update now?", "", "Update", nullptr, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textOk->text, "Update");
    // Opened without a callback, so answering must close the popup with nothing to call.
    popup->BtnOk();
    Settle();
    popup = QX_PopupManager::Open(ePopupType::ButtonType1, "Done.", "", nullptr, false);
    // The second opening names no label, so the common text must be back; "Update" here would mean
    // that the label had outlived its popup.
    EXPECT_EQ(popup->textOk->text, "<Common/Common_Ok>");
}

TEST_F(MessagePopupTest, TheLobbyPopupCancelsBesideTheQuitQuestionAndShowsTheCommonTitle) {
    int oks = 0;
    Rivercast::Popup_Lobby* popup = QX_PopupManager::OpenPopupLobby(ePopupType::ExitPopupType, "Quit?", "",
                                                                    [&] { ++oks; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, "<Common/Common_Notify>");
    EXPECT_TRUE(Shown(popup->btnOk));
    EXPECT_TRUE(Shown(popup->btnCancel));
    // Here the quit question can be cancelled by a tap beside the panel, while Popup_2did shows no
    // such button for the same kind.
    EXPECT_TRUE(Shown(popup->btnBlindCancel));
    EXPECT_EQ(Navigator().History().back()->layer, Skerry::FlowNavigation::UiLayer::Popup);
    Back();
    EXPECT_FALSE(Navigator().HasHistory("Popup_Lobby"));
    // The back key answered with cancel, so the OK callback, which would stand for quitting, has
    // not run.
    EXPECT_EQ(oks, 0);

    popup = QX_PopupManager::OpenPopupLobby(ePopupType::ButtonType0, "Tap to go on", "Notice", [&] { ++oks; });
    EXPECT_EQ(popup->textTitle->text, "Notice");
    Back();
    // For ButtonType0 the back key means OK in this popup too, so the same key that cancelled
    // above now runs the callback.
    EXPECT_EQ(oks, 1);
}

TEST_F(MessagePopupTest, TheSystemPopupGoesOnTheSystemLayerAboveAPopup) {
    AddScreen("Popup_Option");
    Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_Option);
    Settle();
    auto* popup = QX_PopupManager::Open(ePopupType::ButtonType2, "Sure?", "", nullptr, false);
    ASSERT_NE(popup, nullptr);
    // Compares the parent object itself: the popup hangs directly under the navigator's system
    // group, not beside the option popup.
    EXPECT_EQ(&popup->transform().parent()->gameObject(), &Navigator()._systemGroup->gameObject());
    Back();
    // One back key closes only the popup on top; the one opened first stays in the history.
    EXPECT_EQ(History(), (std::vector<std::string>{"Popup_Option"}));
}

TEST_F(MessagePopupTest, TheNetworkNoticeOfTheOverlayIsOutsideTheHistory) {
    int oks = 0;
    auto* notice = Overlay().popupNetworkConnectError.get();
    ASSERT_NE(notice, nullptr);
    // Opened on the overlay's own popup instead of through QX_PopupManager, so the navigator gets
    // no history entry for it.
    notice->Open(ePopupType::ButtonType1, "<offline>", "", [&] { ++oks; }, false);
    EXPECT_TRUE(notice->gameObject().activeSelf());
    EXPECT_EQ(Navigator().GetHistoryCount(), 0);
    notice->btnCancel->Press(); // hidden for one button; the call only forgets the label
    notice->BtnCancel();
    EXPECT_TRUE(notice->gameObject().activeSelf());
    // OK hides the notice within the call: it is checked without a Settle(), unlike the popups the
    // navigator holds.
    notice->btnBlindOk->Press();
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_EQ(oks, 1);
}

TEST_F(MessagePopupTest, AnOverlayWithoutPartsStillHoldsTheToastAndTheBannerHidden) {
    auto& overlay = Overlay();
    // Both are used through the pointer below, so the test has to stop here if either is absent.
    ASSERT_TRUE(overlay.notifyCompleteMissionRoot && overlay.notifyMessageRoot);
    EXPECT_FALSE(overlay.notifyCompleteMissionRoot->activeSelf());
    EXPECT_FALSE(overlay.notifyMessageRoot->activeSelf());
    EXPECT_EQ(overlay.notifyMessageRoot->transform().parent(), &overlay.transform());
}

TEST_F(MessagePopupTest, TheStandardNetworkErrorPopupAsksAndGivesItsAnswer) {
    // The indicator is switched on first, so that finding it hidden later shows that the error
    // popup took it away.
    Overlay().SetInnerLoading(true);
    // Installed before QX_Util is called, since the hooks are what join the framework's requests
    // to these screens.
    Skerry::ScreenHooks::Install();
    // Returns while the popup is still open. The caller gets a task to wait on, not the popup, so
    // the test looks the popup up in the history by name.
    auto task = QX_Util::SetNetworkErrorResult();
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->keepWaiting()) << "waits for the answer";
    EXPECT_FALSE(Overlay().IsLoadingShown()) << "the loading indicator is hidden first";
    auto* popup = Navigator().GetHistoryUiEntity<Skerry::BasePopup>("Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textInfo->text, "<ProtocolResult/ProtocolResult_0>");
    EXPECT_EQ(popup->popupType, ePopupType::ButtonType1);
    popup->btnOk->Press();
    Settle();
    EXPECT_FALSE(task->keepWaiting());
    // The task carries the popup's own result, so OK arrives as 0 here as well.
    EXPECT_EQ(task->ReturnValue, 0);
}

TEST_F(MessagePopupTest, TheTableStoreAsksForTheScreenManager) {
    // Clears what the fixture has set up, and a second pump then starts again from nothing, so
    // that no screen manager is left over.
    engine::Statics::ResetAll();
    testing::FramePump fresh;
    // Without this check the last line could pass with a manager that was already there.
    EXPECT_FALSE(Skerry::QX_UiManager::HasInstance());
    Skerry::ScreenHooks::Install();
    // The question is not a plain read: answering it creates the manager, so it must come after
    // the check that there is none.
    EXPECT_TRUE(TableData::IsScreenManagerAvailable());
    EXPECT_TRUE(Skerry::QX_UiManager::HasInstance()) << "asking makes it";
}

} // namespace
} // namespace screens_test
