// The stage clear popup: its text, OK and the auto-play close pop it, and the
// opener's continuation is kept but never called.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "fishing/results/Popup_StageClear.h"
#include "tests/fishing/results/ResultsFixture.h"

namespace results_test {
namespace {

using Rivercast::ePopupUi;
using Rivercast::Popup_StageClear;

// Opens the popup with a continuation that only counts its calls, so a test can tell whether
// closing it ever ran the continuation.
class StageClearPopupTest : public ResultsTest {
protected:
    // Returns null when the push fails, so callers check the pointer before using it.
    Popup_StageClear* Open() {
        auto* popup = Rivercast::FlowNavigationHelper::PushPopup<Popup_StageClear>(ePopupUi::Popup_StageClear);
        if (popup) popup->Open([this] { ++continued; });
        return popup;
    }
    int continued = 0;
};

// The close time of 2 seconds is set before the popup opens. After 1.5 seconds it is still there
// in both modes; under auto play 0.6 more make 2.1 and it closes by itself, otherwise it waits for
// OK.
TEST_F(StageClearPopupTest, OkAndTheAutoCloseCloseItWithoutTheContinuation) {
    globals[Skerry::QX_Enum::eGlobal::AUTO_LEVEL_UP_CLOSE_TIME] = 2.0f;
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay);
        Skerry::QX_DataManager::Instance().isAutoPlay = autoPlay;
        Popup_StageClear* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textExplain->text, "InGame_StageClear_Text");
        pump->Seconds(1.5);
        EXPECT_TRUE(IsOpen(ePopupUi::Popup_StageClear));
        if (autoPlay) pump->Seconds(0.6);
        else popup->OnBtnOk();
        pump->Frames(3);
        EXPECT_FALSE(IsOpen(ePopupUi::Popup_StageClear));
    }
    EXPECT_EQ(continued, 0);
}

} // namespace
} // namespace results_test
