// The material cell the skill detail, passive skill and cheer popups list a
// level's materials with: its icon from the partner item or the item atlas,
// its held count against the need, and a pooled copy that fills its own
// widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "partners/skills/PartnerSkillInfoMaterialItemViewController.h"
#include "testing/FramePump.h"

namespace {

using Rivercast::PartnerSkillInfoMaterialItemViewController;

class PartnerSkillMaterialCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* atlases = AtlasManager::Instance();
        atlases->AtlasList = {
            {"Item", std::make_shared<SpriteAtlas>("Item", std::set<std::string>{"Item_5001"})},
            {"PartnerItem", std::make_shared<SpriteAtlas>("PartnerItem", std::set<std::string>{"Partner_Item_9101"})},
        };
        template_ = engine::GameObject::Create("material");
        PartnerSkillInfoMaterialItemViewController::Node("material").BuildRoot(*template_);
    }

    static std::string AtlasOf(const AtlasImage* icon) { return icon && icon->atlas() ? icon->atlas()->name() : ""; }

    testing::FramePump pump;
    engine::GameObject* template_ = nullptr;
};

TEST_F(PartnerSkillMaterialCellTest, ShowsTheMaterialsIconAndItsHeldCountAgainstTheNeed) {
    struct Case {
        int itemType;
        bool partnerItem;
        int index, have, need;
        std::string atlas, sprite, text;
    };
    const Case cases[] = {
        {31, true, 9101, 3, 5, "PartnerItem", "Partner_Item_9101", "<color=#ff0000>3</color>/5"},
        {31, true, 9101, 5, 5, "PartnerItem", "Partner_Item_9101", "5/5"},
        {1, false, 5001, 7, 5, "Item", "Item_5001", "7/5"},
        {1, false, 5001, 0, 1, "Item", "Item_5001", "<color=#ff0000>0</color>/1"},
    };
    auto* copy = engine::Instantiate(*template_);
    auto* cell = copy->GetComponent<PartnerSkillInfoMaterialItemViewController>();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite + " " + std::to_string(c.have) + "/" + std::to_string(c.need));
        cell->Set(c.itemType, c.partnerItem, c.index, c.have, c.need);
        EXPECT_EQ(cell->itemIndex, c.index);
        auto* icon = engine::FindWidget<AtlasImage>(*copy, "_imageMaterialIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(AtlasOf(icon), c.atlas);
        EXPECT_EQ(icon->spriteName(), c.sprite);
        EXPECT_EQ(engine::FindWidget<engine::Text>(*copy, "_materialText")->text, c.text);
    }
    // The copy filled its own widgets, not the template's.
    EXPECT_EQ(engine::FindWidget<engine::Text>(*template_, "_materialText")->text, "");
}

} // namespace
