/*
 * Builds the partner and master cup widgets as node trees and connects their components by child
 * name. Each node function describes its children first and then wires the component's fields in a
 * Then step, which looks the children up again by the same strings. BindPartnerCupHud does the
 * same one level higher, for the page, and so needs the nodes to be in place. The speech notices
 * are registered as templates under a resource path instead. A name changed in a tree must also be
 * changed in its lookup, because a failed lookup just leaves a null field.
 */
#include "fishing/hud/PartnerCupHudLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/hud/RC_InGame_MasterCupRankingInfo.h"
#include "fishing/hud/RC_InGame_PartnerActiveSkill.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "fishing/hud/RC_InGame_PartnerViewController.h"
#include "partners/screens/AllBuffListViewController.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::GameObject;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// Returns null both when no child has the name and when the child lacks the component, so a
// misspelled name shows up only as an empty field.
template <class T>
T* Find(GameObject& root, const std::string& name) {
    GameObject* go = engine::FindChild(root, name);
    return go ? go->GetComponent<T>() : nullptr;
}

engine::Transform* FindTransform(GameObject& root, const std::string& name) {
    GameObject* go = engine::FindChild(root, name);
    return go ? &go->transform() : nullptr;
}

// The fill amount has an effect only on an image of the Filled type, so the type is set along with
// it. The bar starts empty at 0.
ViewNode FilledImage(std::string name) {
    return ImageNode(std::move(name)).Do([](GameObject& go) {
        auto* image = go.GetComponent<engine::Image>();
        image->type = engine::Image::Type::Filled;
        image->SetFillAmount(0.0f);
    });
}

// Expects the skill component to be on the node already and its children to exist, which is why it
// is passed to Then after Add and Children. The component pointer is used without a null test.
void WireActiveSkill(GameObject& go) {
    auto* skill = go.GetComponent<RC_InGame_PartnerActiveSkill>();
    skill->btnActiveSkill = Find<engine::Button>(go, "btnActiveSkill");
    skill->activeSkillIcon = Find<engine::Image>(go, "activeSkillIcon");
    skill->skillBar = Find<engine::Image>(go, "skillBar");
    skill->skillBarFollow = Find<engine::Image>(go, "skillBarFollow");
    skill->skillBarMoveEffect = engine::FindChild(go, "skillBarMoveEffect");
    skill->skillReadyEffectObj = engine::FindChild(go, "skillReadyEffectObj");
    skill->lockObj = engine::FindChild(go, "lockObj");
    if (skill->btnActiveSkill) {
        // The button keeps a reference to the skill and tests it on each click before calling it.
        const engine::Ref<RC_InGame_PartnerActiveSkill> self(skill);
        skill->btnActiveSkill->onClick.AddListener([self] {
            if (self) self->OnBtnActiveSkill();
        });
    }
}

// Searches below its own row only, so the three text names can repeat in every row without mixing
// up their records.
void WireRankingRow(GameObject& go) {
    auto* row = go.GetComponent<InGameMasterCupRankingListUnit>();
    row->textRanking = Find<engine::Text>(go, "textRanking");
    row->textNickName = Find<engine::Text>(go, "textNickName");
    row->textRecord = Find<engine::Text>(go, "textRecord");
}

// The number in the name is the row's place in the list: RankingRow(2) makes "rankingRow_2", which
// MasterCupRankingInfoNode looks up for index 2. The dashes are what a row shows until it is given
// a record.
ViewNode RankingRow(int i) {
    return ViewNode("rankingRow_" + std::to_string(i))
        .Add<InGameMasterCupRankingListUnit>()
        .Children({TextNode("textRanking", "-"), TextNode("textNickName", "-"), TextNode("textRecord", "-")})
        .Then(WireRankingRow);
}

} // namespace

// The skill box starts inactive, so the wiring has to reach children that are switched off. The
// buff list is wired in its own Then step, before the panel's step picks up the finished list
// component.
ViewNode PartnerInfoNode() {
    return ViewNode("PartnerInfo")
        .Add<RC_InGame_PartnerInfo>()
        .Children({
            ViewNode("activeSkillInfoObj").Inactive().Children({
                ViewNode("ActiveSkill").Add<RC_InGame_PartnerActiveSkill>().Children({
                    ButtonNode("btnActiveSkill", "Skill"), ImageNode("activeSkillIcon"), FilledImage("skillBar"),
                    FilledImage("skillBarFollow"), ViewNode("skillBarMoveEffect").Inactive(),
                    ViewNode("skillReadyEffectObj").Inactive(), ViewNode("lockObj").Inactive(),
                }).Then(WireActiveSkill),
            }),
            ViewNode("partnerBuffList").Add<AllBuffListViewController>().Children({
                ViewNode("content"), ImageNode("buffIcon").Inactive(),
            }).Then([](GameObject& go) {
                // The search starts at the list's own node. The partner view has another list with
                // children named "content" and "buffIcon", and a search from the page's root could
                // return the wrong ones.
                auto* list = go.GetComponent<AllBuffListViewController>();
                list->_content = FindTransform(go, "content");
                list->_buffPrefeb = engine::FindChild(go, "buffIcon");
            }),
        })
        .Then([](GameObject& go) {
            auto* info = go.GetComponent<RC_InGame_PartnerInfo>();
            info->activeSkillInfoObj = engine::FindChild(go, "activeSkillInfoObj");
            info->activeSkillInfo = Find<RC_InGame_PartnerActiveSkill>(go, "ActiveSkill");
            info->_allBuffListVc = Find<AllBuffListViewController>(go, "partnerBuffList");
        });
}

// The three notice parents are empty containers without components, so BindPartnerCupHud takes
// their transforms. The partner view starts hidden, and its link back to the page is also set
// there, since the page is not known while the nodes are described.
ViewNode PartnerNoticeParentsNode() {
    return ViewNode("partnerNotices").Children({
        ViewNode("partnerNoticeParent"), ViewNode("partnerNoticeSmallParent"), ViewNode("partnerRadarNoticeParent"),
        // The close view of the partner: its cheer menu, the way back and its buffs.
        ViewNode("partnerView").Inactive().Add<RC_InGame_PartnerViewController>().Children({
            ButtonNode("Button_PartnerCheer", "Cheer"),
            ButtonNode("Button_PartnerReturn", "Back"),
            ViewNode("partnerViewBuffList").Add<AllBuffListViewController>().Children({
                ViewNode("content"), ImageNode("buffIcon").Inactive(),
            }).Then([](GameObject& go) {
                auto* list = go.GetComponent<AllBuffListViewController>();
                list->_content = FindTransform(go, "content");
                list->_buffPrefeb = engine::FindChild(go, "buffIcon");
            }),
        }).Then([](GameObject& go) {
            auto* view = go.GetComponent<RC_InGame_PartnerViewController>();
            view->_openButton = Find<engine::Button>(go, "Button_PartnerCheer");
            view->_returnButton = Find<engine::Button>(go, "Button_PartnerReturn");
            // This list is named differently from "partnerBuffList" in the partner panel, which
            // keeps the two apart in searches that start higher up.
            view->_allBuffListVc = Find<AllBuffListViewController>(go, "partnerViewBuffList");
        }),
    });
}

// Both time boxes start inactive, so the panel shows neither time until one of them is switched
// on.
ViewNode MasterCupInfoNode() {
    return ViewNode("MasterCupInfo")
        .Add<RC_InGame_MasterCupInfo>()
        .Children({
            ViewNode("urcObj").Inactive().Children({TextNode("textUrcTime")}),
            ViewNode("timeAttackObj").Inactive().Children({TextNode("textTimeAttackTime")}),
        })
        .Then([](GameObject& go) {
            auto* info = go.GetComponent<RC_InGame_MasterCupInfo>();
            info->urcObj = engine::FindChild(go, "urcObj");
            info->timeAttackObj = engine::FindChild(go, "timeAttackObj");
            info->textUrcTime = Find<engine::Text>(go, "textUrcTime");
            info->textTimeAttackTime = Find<engine::Text>(go, "textTimeAttackTime");
        });
}

ViewNode MasterCupRankingInfoNode() {
    return ViewNode("MasterCupRankingInfo")
        .Inactive()
        .Add<RC_InGame_MasterCupRankingInfo>()
        .Children({TextNode("textTitle"), TextNode("textRemainTime"), RankingRow(0), RankingRow(1), RankingRow(2)})
        .Then([](GameObject& go) {
            auto* info = go.GetComponent<RC_InGame_MasterCupRankingInfo>();
            info->textTitle = Find<engine::Text>(go, "textTitle");
            info->textRemainTime = Find<engine::Text>(go, "textRemainTime");
            // The limit must agree with the RankingRow calls above. For i = 2 the lookup is
            // "rankingRow_2"; a limit above 3 would ask for rows that were not built and store
            // null for them.
            for (int i = 0; i < RC_InGame_MasterCupRankingInfo::MAX_VIEW_RANKING_COUNT; ++i)
                info->inGameMasterCupRankingList[static_cast<std::size_t>(i)] =
                    Find<InGameMasterCupRankingListUnit>(go, "rankingRow_" + std::to_string(i));
        });
}

// Fills only the page fields that are still empty, so references set beforehand survive and a
// second call does no harm. Names are searched from the page's root, which means they must be
// unique on the whole page.
void BindPartnerCupHud(RC_InGame_Ui& page) {
    GameObject& root = page.gameObject();
    if (!page.partnerInfo) page.partnerInfo = Find<RC_InGame_PartnerInfo>(root, "PartnerInfo");
    if (!page.masterCupInfo) page.masterCupInfo = Find<RC_InGame_MasterCupInfo>(root, "MasterCupInfo");
    if (!page.masterCupRankingInfo)
        page.masterCupRankingInfo = Find<RC_InGame_MasterCupRankingInfo>(root, "MasterCupRankingInfo");
    if (!page.partnerNoticeParent) page.partnerNoticeParent = FindTransform(root, "partnerNoticeParent");
    if (!page.partnerNoticeSmallParent) page.partnerNoticeSmallParent = FindTransform(root, "partnerNoticeSmallParent");
    if (!page.partnerRadarNoticeParent) page.partnerRadarNoticeParent = FindTransform(root, "partnerRadarNoticeParent");
    if (!page._partnerViewController) page._partnerViewController = Find<RC_InGame_PartnerViewController>(root, "partnerView");
    // Done outside the empty test above, so a view controller that was assigned beforehand also
    // gets its parent.
    if (page._partnerViewController) page._partnerViewController->_parent = &page;
}

// The full key is the folder plus the notice's name, such as
// "Blueprints/0_Pool/Ui/Popup/PartnerNotice". Registration has to come before the first load of
// that path. BuildRoot applies the description to the object passed in, instead of adding the
// notice to a page.
void RegisterPartnerNoticeTemplates() {
    const std::string folder = "Blueprints/0_Pool/Ui/Popup/";
    engine::Resources::RegisterTemplate(folder + "PartnerNotice", [](GameObject& root) {
        ViewNode("PartnerNotice")
            .Add<RC_InGame_PartnerNotice>()
            .Children({ViewNode("imagePartner").Add<engine::RawImage>(), TextNode("textParnterName"), TextNode("comment")})
            .Then([](GameObject& go) {
                auto* notice = go.GetComponent<RC_InGame_PartnerNotice>();
                notice->imagePartner = Find<engine::RawImage>(go, "imagePartner");
                notice->textParnterName = Find<engine::Text>(go, "textParnterName");
                notice->comment = Find<engine::Text>(go, "comment");
            })
            .BuildRoot(root);
    });
    engine::Resources::RegisterTemplate(folder + "PartnerNotice_Small", [](GameObject& root) {
        ViewNode("PartnerNotice_Small")
            .Add<RC_InGame_PartnerNotice_Small>()
            .Children({ViewNode("body").Children({ViewNode("iconPartner").Add<engine::RawImage>(),
                                                    TextNode("textParnterName"), TextNode("comment")})})
            .Then([](GameObject& go) {
                auto* notice = go.GetComponent<RC_InGame_PartnerNotice_Small>();
                // The small notice keeps its picture and texts under "body" and hands out that
                // transform, so the contents can be moved without moving the root. The lookups
                // below start at the root and must therefore search deeper than its direct
                // children.
                notice->objTransform = FindTransform(go, "body");
                notice->iconPartner = Find<engine::RawImage>(go, "iconPartner");
                notice->textParnterName = Find<engine::Text>(go, "textParnterName");
                notice->comment = Find<engine::Text>(go, "comment");
            })
            .BuildRoot(root);
    });
}

} // namespace Rivercast
