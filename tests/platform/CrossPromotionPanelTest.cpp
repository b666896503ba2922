// The promotion panel: its picture over the whole screen each time it is
// shown, the store link, and the close by button and by the Android back key.
#include "PlatformFixture.h"

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/screens/QX_UiManager.h"
#include "platform/CrossPromotion_Ui.h"
#include "platform/QX_CrossPromotion.h"

using Skerry::CrossPromotion_Ui;

namespace {

// SetUp builds a small canvas from a template and keeps references to its parts; each test then
// shows the panel by activating its object. The references read as false once their object is
// destroyed, and the tests use this to see whether the panel has closed.
class CrossPromotionPanelTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The popup starts inactive so that nothing counts as shown until a test activates it.
        // Picture must stay ahead of Frame, because the panel stretches the first image it finds.
        engine::ViewTemplates::Register(
            "CrossPromotionPanelTest",
            engine::ViewNode("Canvas").Children({
                engine::ViewNode("CrossPromotion_Popup").Inactive().Add<CrossPromotion_Ui>().Children({
                    engine::ImageNode("Picture").Size(300, 200),
                    engine::ImageNode("Frame").Size(40, 40),
                }),
            }));
        canvas = engine::ViewTemplates::Instantiate("CrossPromotionPanelTest");
        popup = engine::FindChild(*canvas, "CrossPromotion_Popup");
        panel = popup->GetComponent<CrossPromotion_Ui>();
        picture = engine::FindWidget<engine::RectTransform>(*canvas, "Picture");
        frame = engine::FindWidget<engine::RectTransform>(*canvas, "Frame");
    }
    void TearDown() override {
        // The template registry is shared, so the name is given back before the next test
        // registers it again.
        engine::ViewTemplates::Unregister("CrossPromotionPanelTest");
        PlatformTest::TearDown();
    }
    engine::Vector2 FullSize() { return Skerry::QX_UiManager::Instance()->GetScreenFullSize(); }

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<CrossPromotion_Ui> panel;
    engine::Ref<engine::RectTransform> picture;
    engine::Ref<engine::RectTransform> frame;
};

TEST_F(CrossPromotionPanelTest, EachShowStretchesTheFirstPictureToTheOverlay) {
    // The overlay has to be wider than the picture's own 300, or the size check after the show
    // could pass without any stretching.
    ASSERT_GT(FullSize().x, 300);
    EXPECT_EQ(picture->sizeDelta, (engine::Vector2{300, 200})) << "not shown yet";
    popup->SetActive(true);
    EXPECT_EQ(picture->sizeDelta, FullSize());
    EXPECT_EQ(frame->sizeDelta, (engine::Vector2{40, 40})) << "only the first image";

    popup->SetActive(false);
    // Spoiling the size while the panel is hidden shows that every activation sets it: a panel
    // that stretched its picture only once would stay at 10 by 10.
    picture->sizeDelta = {10, 10};
    popup->SetActive(true);
    EXPECT_EQ(picture->sizeDelta, FullSize());
}

TEST_F(CrossPromotionPanelTest, TheStoreLinkOpensTheSelectedGameAndClosesThePanel) {
    popup->SetActive(true);
    // The link is built from this id alone, so it is set by hand and no promotion has to be loaded
    // first.
    Skerry::QX_CrossPromotion::Instance()->_selectId = "com.velmora.lake";
    panel->Button_FreeDownLoadLink();
    EXPECT_EQ(engine::Device::openedUrls().back(), "https://play.google.com/store/apps/details?id=com.velmora.lake");
    // Removal of the object takes effect within a frame, so the references are read only after one
    // has passed.
    pump.Frame();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(canvas) << "only the panel's own object goes";
}

TEST_F(CrossPromotionPanelTest, TheBackKeyClosesThePanelOnAndroidOnly) {
    const struct {
        engine::RuntimePlatform platform;
        bool closes;
    } cases[] = {{engine::RuntimePlatform::IPhonePlayer, false},
                 {engine::RuntimePlatform::LinuxPlayer, false},
                 {engine::RuntimePlatform::Android, true}}; // last: it removes the panel
    popup->SetActive(true);
    // All cases share one panel, so the platforms that must ignore the key come first and each
    // leaves the panel open for the next.
    for (const auto& c : cases) {
        engine::Device::SetPlatform(c.platform);
        pump.Frame();
        ASSERT_TRUE(popup);
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        pump.Frame(); // held in this frame's update
        pump.Frame();
        EXPECT_EQ(!popup, c.closes) << engine::EnumName(c.platform);
        // The key is released and a frame passed before the next case, so that its press counts as
        // a new one and not as the same key still held.
        engine::Input::QueueKeyUp(engine::KeyCode::Escape);
        pump.Frame();
    }
}

} // namespace
