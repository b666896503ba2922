// The dialogue picture's set-up: the speaker's picture goes in front only
// when the speaking place is 0 or 1 and is its own place.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RawImage.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "tests/missions/tutorial/TutorialFixture.h"

namespace {

// The name becomes part of the test's own name, so it must be unique in the table and hold just
// letters, digits and underscores.
struct OrderCase {
    const char* name;
    int nowPos;
    int activePos;
    bool toFront;
};

class StoryPictureOrder : public tutorial_test::TutorialTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(StoryPictureOrder, TheSpeakerComesInFrontAtItsOwnPlace) {
    const OrderCase& c = GetParam();
    engine::GameObject* anchors = engine::GameObject::Create("anchors");
    engine::GameObject* left = engine::GameObject::Create("left");
    engine::GameObject* right = engine::GameObject::Create("right");
    // Two siblings are needed: with the left place alone its index would be 0 whether or not it
    // was brought forward. Attached first, it starts at 0 and can move to 1.
    left->transform().SetParent(&anchors->transform(), false);
    right->transform().SetParent(&anchors->transform(), false);
    StoryCharacter* picture = StoryCharacter::Spawn(70002, left->transform());
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(left->transform().GetSiblingIndex(), 0);
    picture->SetData(c.nowPos, c.activePos, 70002, 3, "talk");
    // The picture was spawned under the left place, and it is that place which changes order among
    // its siblings, not the picture within it.
    EXPECT_EQ(left->transform().GetSiblingIndex(), c.toFront ? 1 : 0) << c.name;
    EXPECT_EQ(picture->npcId, 70002);
    // Face 3 keeps the face image on; face 0, in the level-up test below, turns it off.
    EXPECT_TRUE(picture->imageFace->gameObject().activeSelf());
    EXPECT_EQ(picture->animator->GetCurrentAnimatorStateInfo().name, "talk");
}

// The last two rows show that equal places are not enough: -10 with -10 and 2 with 2 match, yet
// the left place stays at index 0.
INSTANTIATE_TEST_SUITE_P(Cases, StoryPictureOrder,
                         ::testing::Values(OrderCase{"speaker_at_its_place_0", 0, 0, true},
                                           OrderCase{"speaker_at_its_place_1", 1, 1, true},
                                           OrderCase{"the_other_speaks", 0, 1, false},
                                           OrderCase{"no_speaker", -10, -10, false},
                                           OrderCase{"a_third_place", 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class StoryPictureTest : public tutorial_test::TutorialTest {};

// This set-up takes no places, so a lone anchor will do.
TEST_F(StoryPictureTest, TheLevelUpNoticeShowsThePartnersOwnPicture) {
    engine::GameObject* anchor = engine::GameObject::Create("anchor");
    StoryCharacter* picture = StoryCharacter::Spawn(70002, anchor->transform());
    ASSERT_NE(picture, nullptr);
    picture->SetDataForPartnerLevelUpNoti(70002, 0, "talk");
    EXPECT_EQ(picture->npcId, 70002);
    EXPECT_FALSE(picture->imageFace->gameObject().activeSelf()) << "face 0 hides the face";
}

} // namespace
