/*
 * Turns one hand-kept list of tables into whatever code a caller needs, by handing each table's
 * name and loaded row type to a macro the caller passes in as X. The includes above the list bring
 * in the row types, so an expansion can use them as complete types. An include alone adds nothing
 * to an expansion; a table takes part through its X entry. The entries sit in four run macros, and
 * a last macro joins the runs, so code expanding one run and code expanding the whole list work
 * from the same entries and cannot drift apart.
 */
#pragma once
// Every table of the store, in the order the store starts their loaders.
// X(Name, LoadedRow): the table's name (its file is Name + ".txt", its
// dictionary in the store is named Name) and the row type it loads as (the
// derived row type where the table has one).
#include "data/tables/tb_BasicAttendance.h"
#include "data/tables/tb_CharacterInfo.h"
#include "data/tables/tb_Collection.h"
#include "data/tables/tb_ContentsConnect.h"
#include "data/tables/tb_Contentstutorial.h"
#include "data/tables/tb_ContentstutorialContents.h"
#include "data/tables/tb_Contentsunlock.h"
#include "data/tables/tb_DailySupplies.h"
#include "data/tables/tb_Definedvalue.h"
#include "data/tables/tb_EventAttendance.h"
#include "data/tables/tb_EventDef.h"
#include "data/tables/tb_ExternalUrl.h"
#include "data/tables/tb_FinalPinCombo.h"
#include "data/tables/tb_FinalPinInfo.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishAddLength.h"
#include "data/tables/tb_FishEventCondition.h"
#include "data/tables/tb_FishEventGroup.h"
#include "data/tables/tb_FishEventGroupCondition.h"
#include "data/tables/tb_FishEventList.h"
#include "data/tables/tb_FishLengthReward.h"
#include "data/tables/tb_FishRarityRate.h"
#include "data/tables/tb_FishRarityRateSub.h"
#include "data/tables/tb_FishScale.h"
#include "data/tables/tb_FishTank.h"
#include "data/tables/tb_Global.h"
#include "data/tables/tb_GradeShop.h"
#include "data/tables/tb_Help.h"
#include "data/tables/tb_InventorySlot.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemDrop.h"
#include "data/tables/tb_ItemReinforce.h"
#include "data/tables/tb_ItemReinforceTrans.h"
#include "data/tables/tb_ItemSetOption.h"
#include "data/tables/tb_ItemTrade.h"
#include "data/tables/tb_Itemattribute.h"
#include "data/tables/tb_LengthAddReward.h"
#include "data/tables/tb_LevelPackage.h"
#include "data/tables/tb_LevelupSupplies.h"
#include "data/tables/tb_LineColor.h"
#include "data/tables/tb_Mastercup.h"
#include "data/tables/tb_MastercupReward.h"
#include "data/tables/tb_MastercupTime.h"
#include "data/tables/tb_MissionAchieve.h"
#include "data/tables/tb_MissionAchieveGroup.h"
#include "data/tables/tb_MissionAchieveN.h"
#include "data/tables/tb_MissionDaily.h"
#include "data/tables/tb_MissionDailyN.h"
#include "data/tables/tb_MissionGoogleAchieve.h"
#include "data/tables/tb_MissionGroup.h"
#include "data/tables/tb_MissionItem.h"
#include "data/tables/tb_MissionPlatformAchieve.h"
#include "data/tables/tb_MissionStage.h"
#include "data/tables/tb_MissionStageStory.h"
#include "data/tables/tb_MissionStageSub.h"
#include "data/tables/tb_MissionSudden.h"
#include "data/tables/tb_MissionSuddenFirstRate.h"
#include "data/tables/tb_MissionSuddenFirstRateN.h"
#include "data/tables/tb_MissionSuddenN.h"
#include "data/tables/tb_MissionSuddenSecond.h"
#include "data/tables/tb_MissionSuddenSecondN.h"
#include "data/tables/tb_MissionSuddenStory.h"
#include "data/tables/tb_Partner.h"
#include "data/tables/tb_PartnerBuff.h"
#include "data/tables/tb_PartnerCheer.h"
#include "data/tables/tb_PartnerFishBowl.h"
#include "data/tables/tb_PartnerFishBowlAdd.h"
#include "data/tables/tb_PartnerFishing.h"
#include "data/tables/tb_PartnerInfo.h"
#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_PartnerSkillActive.h"
#include "data/tables/tb_PartnerSkillActiveBuff.h"
#include "data/tables/tb_PartnerSkillAuto.h"
#include "data/tables/tb_PartnerSkillAutoBuff.h"
#include "data/tables/tb_PartnerSkillPassive.h"
#include "data/tables/tb_PartnerStatus.h"
#include "data/tables/tb_Partnerlevelupnoti.h"
#include "data/tables/tb_Parts.h"
#include "data/tables/tb_Pool.h"
#include "data/tables/tb_PredationInfo.h"
#include "data/tables/tb_ProductList.h"
#include "data/tables/tb_RankReward.h"
#include "data/tables/tb_Retry.h"
#include "data/tables/tb_SeparationCategory.h"
#include "data/tables/tb_Shop.h"
#include "data/tables/tb_ShopCategory.h"
#include "data/tables/tb_StackBoostInfo.h"
#include "data/tables/tb_Stage.h"
#include "data/tables/tb_StagePenality.h"
#include "data/tables/tb_StatusEffectDef.h"
#include "data/tables/tb_SupplyBox.h"
#include "data/tables/tb_TapCategory.h"
#include "data/tables/tb_TensionDamage.h"
#include "data/tables/tb_Tier.h"
#include "data/tables/tb_TutorialChapter.h"
#include "data/tables/tb_TutorialIntro.h"
#include "data/tables/tb_TutorialReward.h"
#include "data/tables/tb_UserGradeExpList.h"
#include "data/tables/tb_UserGradeLevel.h"
#include "data/tables/tb_UserGradeModelMatch.h"

// The tables in list order, in four runs: the parsers of each run are
// compiled apart (TsvTableParsers*.cpp), which keeps any one compile of
// them small. RC_TABLE_LIST is the whole list.
#define RC_TABLE_LIST_A(X) \
    X(BasicAttendance, tb_BasicAttendance) \
    X(CharacterInfo, tb_CharacterInfoEx) \
    X(Collection, tb_Collection) \
    X(ContentsConnect, tb_ContentsConnect) \
    X(ContentstutorialContents, tb_ContentstutorialContents) \
    X(Contentsunlock, tb_Contentsunlock) \
    X(DailySupplies, tb_DailySupplies) \
    X(Definedvalue, tb_Definedvalue) \
    X(EventDef, tb_EventDef) \
    X(EventAttendance, tb_EventAttendance) \
    X(ExternalUrl, tb_ExternalUrl) \
    X(FinalPinCombo, tb_FinalPinCombo) \
    X(FinalPinInfo, tb_FinalPinInfoEx) \
    X(Fish, tb_FishEx) \
    X(FishAddLength, tb_FishAddLength) \
    X(FishEventCondition, tb_FishEventConditionEx) \
    X(FishEventGroup, tb_FishEventGroup) \
    X(FishEventGroupCondition, tb_FishEventGroupCondition) \
    X(FishEventList, tb_FishEventListEx) \
    X(FishRarityRate, tb_FishRarityRate) \
    X(FishRarityRateSub, tb_FishRarityRateSub) \
    X(FishScale, tb_FishScale)

// The entries follow one another with no comma or semicolon between them, so the macro passed as X
// has to bring whatever punctuation its expansion needs. Each line but the last must end in a
// backslash: without one the macro stops there, and the entries below it become ordinary code
// outside any macro. A // comment cannot stand between entries either, because lines are joined
// before comments are removed, and it would swallow the rest of the run. The first argument also
// gives the file name, so X(Item, tb_ItemEx) belongs to Item.txt, without the Ex.
#define RC_TABLE_LIST_B(X) \
    X(FishTank, tb_FishTank) \
    X(Global, tb_Global) \
    X(GradeShop, tb_GradeShop) \
    X(Help, tb_Help) \
    X(InventorySlot, tb_InventorySlot) \
    X(Item, tb_ItemEx) \
    X(Itemattribute, tb_Itemattribute) \
    X(ItemDrop, tb_ItemDrop) \
    X(ItemReinforce, tb_ItemReinforceEx) \
    X(ItemSetOption, tb_ItemSetOptionEx) \
    X(ItemTrade, tb_ItemTradeEx) \
    X(LengthAddReward, tb_LengthAddReward) \
    X(LevelupSupplies, tb_LevelupSupplies) \
    X(Mastercup, tb_Mastercup) \
    X(MastercupReward, tb_MastercupReward) \
    X(MastercupTime, tb_MastercupTime) \
    X(MissionGroup, tb_MissionGroup) \
    X(MissionStage, tb_MissionStage) \
    X(MissionDaily, tb_MissionDaily) \
    X(MissionAchieve, tb_MissionAchieve) \
    X(MissionSudden, tb_MissionSudden) \
    X(MissionSuddenFirstRate, tb_MissionSuddenFirstRate)

// The second argument decides which type TableLoader creates for a row, fills and calls
// PostProcess on. For a row declared with RC_DECLARE_TABLE_EX the manager is a TableRows of the Ex
// type, so the entry has to name that type too, as dictionary, manager and row pointer all share
// it in Load. Eight entries of this run load an Ex type, PartnerCheer as tb_PartnerCheerEx among
// them, while Partner loads plain tb_Partner. When a table gains or loses its derived type, its
// entry here changes with it, but the first argument stays.
#define RC_TABLE_LIST_C(X) \
    X(MissionSuddenSecond, tb_MissionSuddenSecond) \
    X(MissionPlatformAchieve, tb_MissionPlatformAchieve) \
    X(MissionItem, tb_MissionItem) \
    X(MissionStageStory, tb_MissionStageStory) \
    X(MissionSuddenStory, tb_MissionSuddenStory) \
    X(Partner, tb_Partner) \
    X(PartnerCheer, tb_PartnerCheerEx) \
    X(PartnerItem, tb_PartnerItemEx) \
    X(PartnerSkillActive, tb_PartnerSkillActiveEx) \
    X(PartnerSkillActiveBuff, tb_PartnerSkillActiveBuffEx) \
    X(PartnerSkillAuto, tb_PartnerSkillAutoEx) \
    X(PartnerSkillAutoBuff, tb_PartnerSkillAutoBuffEx) \
    X(PartnerSkillPassive, tb_PartnerSkillPassiveEx) \
    X(PartnerStatus, tb_PartnerStatusEx) \
    X(PartnerFishing, tb_PartnerFishing) \
    X(PartnerInfo, tb_PartnerInfo) \
    X(PartnerFishBowl, tb_PartnerFishBowl) \
    X(PartnerFishBowlAdd, tb_PartnerFishBowlAdd) \
    X(Partnerlevelupnoti, tb_Partnerlevelupnoti) \
    X(Parts, tb_Parts) \
    X(Pool, tb_Pool)

// An expansion follows the order of these lines, not that of the includes: ProductList comes after
// Shop here, although its header is included before Shop's. Sorting the entries would therefore
// change the order in which loaders start. Moving the first entry of this run to the end of the
// run before it keeps the overall order and changes just which run's parsers it is compiled with.
// A table belongs in one run only, since a second entry would expand it twice in the whole list.
#define RC_TABLE_LIST_D(X) \
    X(PredationInfo, tb_PredationInfo) \
    X(RankReward, tb_RankReward) \
    X(Retry, tb_Retry) \
    X(Shop, tb_Shop) \
    X(ShopCategory, tb_ShopCategory) \
    X(TapCategory, tb_TapCategory) \
    X(SeparationCategory, tb_SeparationCategory) \
    X(ProductList, tb_ProductList) \
    X(StackBoostInfo, tb_StackBoostInfoEx) \
    X(Stage, tb_Stage) \
    X(StagePenality, tb_StagePenality) \
    X(StatusEffectDef, tb_StatusEffectDefEx) \
    X(SupplyBox, tb_SupplyBox) \
    X(TensionDamage, tb_TensionDamage) \
    X(Tier, tb_Tier) \
    X(TutorialIntro, tb_TutorialIntro) \
    X(TutorialChapter, tb_TutorialChapter) \
    X(TutorialReward, tb_TutorialReward) \
    X(UserGradeExpList, tb_UserGradeExpList) \
    X(UserGradeLevel, tb_UserGradeLevel) \
    X(UserGradeModelMatch, tb_UserGradeModelMatch)

// Passes the caller's macro name on to each run unexpanded, as a function-like macro name with no
// parenthesis after it is left alone until the run writes X(...). With an X that expands to +1,
// the runs give 22, 22, 21 and 21, so 0 followed by the list is 86. The whole expansion counts as
// one source line, so an X that builds unique names from __LINE__ would get the same name for
// every table; the Name argument can serve instead. A new run has to be added here as well, in its
// place in the order, or its tables are missing from every use of the whole list.
#define RC_TABLE_LIST(X) RC_TABLE_LIST_A(X) RC_TABLE_LIST_B(X) RC_TABLE_LIST_C(X) RC_TABLE_LIST_D(X)
