// The endpoint catalogue: every class's path, the paths that two classes
// share, the two shapes of Request, the older classes without Spawn or
// Request, and the pooled request records that are never cleared.
#include "protocol/ProtocolServicePool.h"
#include "protocol/services/Services.h"

#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Rivercast::Service;

namespace {

// One line of the catalogue: what a live object answers beside what the table expects.
struct PathRow {
    std::string name;
    std::string url; // of a live object, through the interface
    // Views the literal written in the table, which lives as long as the program. The url is a
    // copy instead, because the object it was read from is gone once Path returns.
    std::string_view path;
};

// Makes one object of the class, checks that its static Path and its Url() agree, and returns the
// row for the comparison with the table.
template <class T>
PathRow Path(std::string name, std::string_view path) {
    const std::unique_ptr<ProtocolServiceBase> service = std::make_unique<T>();
    // A non-fatal check on purpose of form: the fatal ASSERT macros need a function that returns
    // void, and this one returns a row.
    EXPECT_EQ(T::Path, service->Url());
    return PathRow{std::move(name), std::string(service->Url()), path};
}
// Turns the class name into the row's name as well, so the two cannot drift apart.
#define RC_PATH(Type, path) Path<Type>(#Type, path)

} // namespace

TEST(EndpointCatalogue, EveryEndpointHasItsPath) {
    // The paths are written out and not taken from the classes, so a changed constant shows up as
    // a difference. They are compared byte for byte, unusual spellings such as
    // "/user/advetise/reward" included. A path may stand in two rows, as "/partner/sell" does,
    // because rows are checked one by one and nothing asks for unique paths.
    const std::vector<PathRow> rows = {
        RC_PATH(ServiceStatusService, "/status"),
        RC_PATH(ClientInitService, "/ci"),
        RC_PATH(GameRunService, "/gameRun"),
        RC_PATH(NewAccountService, "/user/at/reg"),
        RC_PATH(AccountSelectService, "/user/at/sel"),
        RC_PATH(CheatGameRunService, "/cheat/gameRun"),
        RC_PATH(WithdrawAccountService, "/user/at/wd"),
        RC_PATH(LinkPlatformService, "/user/pf/con"),
        RC_PATH(NicknameChangeService, "/user/nick/chng"),
        RC_PATH(LobbyService, "/lobby"),
        RC_PATH(BagService, "/bag"),
        RC_PATH(StageSelectService, "/stage/select"),
        RC_PATH(StageClearRewardService, "/stage/clear/reward"),
        RC_PATH(TierUpService, "/tierup"),
        RC_PATH(UserAdvertiseRewardService, "/user/advetise/reward"),
        RC_PATH(UserAdvertiseDailyService, "/user/advetise/reward/daily"),
        RC_PATH(UserAdvertiseCPService, "/user/advetise/reward/cp"),
        RC_PATH(CheatService, "/cheat"),
        RC_PATH(CheatBitingFishService, "/cheat/fishing/bite"),
        RC_PATH(CheatItemInsertService, "/cheat/item/insert"),
        RC_PATH(CheatItemReinForceService, "/cheat/item/reinforce"),
        RC_PATH(CheatPartnerLevelService, "/cheat/partner/lvup"),
        RC_PATH(CheatMissionClearService, "/cheat/mission/clear"),
        RC_PATH(CheckUntrFishService, "/untrfish/check"),
        RC_PATH(BitingFishService, "/fishing/bite"),
        RC_PATH(FishingSuccService, "/fishing/succ"),
        RC_PATH(FishingFailService, "/fishing/fail"),
        RC_PATH(CaughtFishSellService, "/fishing/sell"),
        RC_PATH(CaughtFishPutService, "/fishing/put"),
        RC_PATH(PresentPartnerFishService, "/fishing/gift"),
        RC_PATH(RetryFishingService, "/fishing/retry"),
        RC_PATH(RetryFishingEndService, "/fishing/retryEnd"),
        RC_PATH(IngameAdsCouponService, "/shop/v2/ad/coupon"),
        RC_PATH(ChangeItemService, "/item/change"),
        RC_PATH(ClearItemService, "/item/clear"),
        RC_PATH(ReinforceService, "/item/reinforce"),
        RC_PATH(RepairService, "/item/repair"),
        RC_PATH(RepairEquipAllService, "/item/repairequipall"),
        RC_PATH(SellItemService, "/item/sell"),
        RC_PATH(ExchangeItemService, "/item/exchange"),
        RC_PATH(ExtendBagService, "/bag/extend"),
        RC_PATH(ReadPartnerInfoAllService, "/partner/partnerinfoAll"),
        RC_PATH(PartnerInventoryService, "/partner/bagread"),
        RC_PATH(AddPartnerService, "/partner/add"),
        RC_PATH(ChangePartnerService, "/partner/partnerChange"),
        RC_PATH(PartnerNameChangeService, "/partner/nameChange"),
        RC_PATH(RegisterCostumeService, "/partner/dressinput"),
        RC_PATH(ChangeCostumeService, "/partner/dresschange"),
        RC_PATH(PartnerLevelUpService, "/partner/levelup"),
        RC_PATH(SellPartnerItemService, "/partner/sellitem"),
        RC_PATH(BuyPartnerGiftService, "/partner/buygift"),
        RC_PATH(CheerUpService, "/partner/cheerUp"),
        RC_PATH(CheerUseService, "/partner/cheerUse"),
        RC_PATH(ReleaseActiveSkillService, "/partner/skillUpActive"),
        RC_PATH(ReleaseAutoSkillService, "/partner/skillUpAuto"),
        RC_PATH(ReleasePassiveSkillService, "/partner/skillUpPassive"),
        RC_PATH(ReleaseActiveSkillBuffService, "/partner/skillUpActiveBuff"),
        RC_PATH(ReleaseAutoSkillBuffService, "/partner/skillUpAutoBuff"),
        RC_PATH(PartenrFishBowlChangeService, "/partner/changeFishBowl"),
        RC_PATH(PartnerFishBowlChangeService, "/partner/changeFishBowl"),
        RC_PATH(PartnerFishBowlRewardService, "/partner/fishbowlreward"),
        RC_PATH(PartnerReadBitingService, "/partner/readfishing"),
        RC_PATH(PartnerFishingCastingService, "/partner/fishing"),
        RC_PATH(PartnerFishingEndService, "/partner/fishingend"),
        RC_PATH(PartnerFishingResultService, "/partner/fishingrewardresult"),
        RC_PATH(PartnerFishingPutService, "/partner/put"),
        RC_PATH(PartnerSellCaughtFishService, "/partner/sell"),
        RC_PATH(PartnerFishBowlAddService, "/partner/bowlinput"),
        RC_PATH(PartnerFishCollectionService, "/partner/readfishing"),
        RC_PATH(PartnerFishingSellFishService, "/partner/sell"),
        RC_PATH(FishListService, "/fishTank"),
        RC_PATH(BuyAquariumService, "/aquarium/buy"),
        RC_PATH(BuyAquariumSlotService, "/aquarium/extend"),
        RC_PATH(SwitchingAquariumService, "/aquarium/changeaquariums"),
        RC_PATH(LockFishTankService, "/fishTank/lock"),
        RC_PATH(MoveFishService, "/fishTank/moveFish"),
        RC_PATH(SellFishTankService, "/fishTank/sell"),
        RC_PATH(SellFishTanksService, "/fishTank/sells"),
        RC_PATH(SellAllFishTankService, "/fishTank/sellAll"),
        RC_PATH(SellMaxFishTankService, "/fishTank/sellMax"),
        RC_PATH(AquariumListService, "/aquarium"),
        RC_PATH(AquariumDetailService, "/aquarium/{aquarium_dix}"),
        RC_PATH(MissionInfoListService, "/mission"),
        RC_PATH(MissionInfoService, "/mission/info"),
        RC_PATH(MissionAcceptService, "/mission/accept"),
        RC_PATH(MissionGiveupService, "/mission/giveup"),
        RC_PATH(MissionRewardService, "/mission/reward"),
        RC_PATH(UserTutorialStepUpService, "/tutorialstepup"),
        RC_PATH(UserConstentsTutoralService, "/contentstutoriastate"),
        RC_PATH(AttendanceInfoService, "/atdnc"),
        RC_PATH(AttendanceRewardService, "/atdnc/check"),
        RC_PATH(AttendanceResetService, "/atdnc/reset"),
        RC_PATH(CollectionInfoService, "/clctn"),
        RC_PATH(CollectionRewardService, "/clctn/reward"),
        RC_PATH(RankingSeasonInfoService, "/ranking/season"),
        RC_PATH(RankingSeasonRewardInfoService, "/ranking/season/reward/info"),
        RC_PATH(RankingSeasonRewardService, "/ranking/season/reward"),
        RC_PATH(RankingFishInfoService, "/ranking/fish"),
        RC_PATH(MastercupInfoService, "/mastercup"),
        RC_PATH(MastercupJoinService, "/mastercup/join"),
        RC_PATH(MastercupRankingInfoService, "/mastercup/ranking"),
        RC_PATH(MastercupRankingInGameInfoService, "/mastercup/ranking/ig"),
        RC_PATH(MastercupRewardInfoService, "/mastercup/reward/info"),
        RC_PATH(MastercupRewardService, "/mastercup/reward"),
        RC_PATH(GiftListService, "/gift"),
        RC_PATH(GiftReceiveService, "/gift/recvGift"),
        RC_PATH(GiftReceiveAllItemsService, "/gift/recvAllItems"),
        RC_PATH(GiftReceiveAllHooksService, "/gift/recvAllHooks"),
        RC_PATH(ShopInfomaitionService, "/shop/v2/info"),
        RC_PATH(ShopBuyService, "/shop/v2/buy"),
        RC_PATH(PaymentValidateService, "/payment/validate"),
        RC_PATH(PaymentPaidService, "/payment/paid"),
        RC_PATH(ShopDailySupplyInfoService, "/shop/v2/dsp"),
        RC_PATH(ShopGrowInfoService, "/shop/v2/lvlup"),
        RC_PATH(ShopDailySupplyBuyService, "/shop/v2/buyDSP"),
        RC_PATH(BuyCurrencyService, "/shop/buy"),
        RC_PATH(BuyItemService, "/shop/buyItem"),
        RC_PATH(BuyboxItemService, "/shop/buyBox"),
        RC_PATH(ReadGradeItemService, "/shop/readGradeItem"),
        RC_PATH(GradeShopRefreshService, "/shop/refreshGradeShop"),
        RC_PATH(BuyGradeCurrencyItemService, "/shop/buyGradeCurrencyItem"),
        RC_PATH(BuyGradeItemService, "/shop/buyGradeItem"),
        RC_PATH(BuyGradePartnerItemService, "/shop/buyGradePartnerItem"),
        RC_PATH(ReadBoxService, "/shop/buyRead"),
        RC_PATH(ReadboxesService, "/shop/buyRead"),
        RC_PATH(BuyboxRealeaseService, "/shop/buyRealease"),
    };
    // Goes on after a mismatch, so one run names every row that differs.
    for (const auto& row : rows) EXPECT_EQ(row.url, row.path) << row.name;
}

namespace {

// Asks only whether the call would compile; nothing is sent. A Request whose flag had a default
// value would satisfy this concept and the next one, which is why the tests below check both, one
// of them negated.
template <class T>
concept RequestWithFlag = requires(T service) { service.Request(true); };
template <class T>
concept RequestWithoutArgument = requires(T service) { service.Request(); };
// Holds when Spawn can be called on the class itself, without an object and without arguments.
template <class T>
concept Spawnable = requires { T::Spawn(); };
// The shape of the pooled classes: two nested record types and a Context member. Lacking any one
// of them makes the concept false and is no compile error, so it can be used negated.
template <class T>
concept PooledShape = requires(T service) {
    typename T::RequestContext;
    typename T::ResponseContext;
    service.Context;
};

// True when both classes have the same path but different answer types. Both must have a nested
// ResponseContext, otherwise the call does not compile.
template <class A, class B>
bool SharesPathWithAnotherAnswer() {
    return A::Path == B::Path && !std::is_same_v<typename A::ResponseContext, typename B::ResponseContext>;
}

} // namespace

TEST(EndpointCatalogue, FourPathsServeTwoClassesWithDifferentAnswers) {
    // The extra parentheses keep the macro from taking the comma between the template arguments as
    // the end of its own argument.
    EXPECT_TRUE((SharesPathWithAnotherAnswer<PartenrFishBowlChangeService, PartnerFishBowlChangeService>()));
    EXPECT_TRUE((SharesPathWithAnotherAnswer<ReadBoxService, ReadboxesService>()));
    // The second classes of these two pairs are the older ones, which do not have the pooled
    // shape, so the helper is not used and only the paths are compared.
    EXPECT_EQ(PartnerReadBitingService::Path, PartnerFishCollectionService::Path);
    EXPECT_EQ(PartnerSellCaughtFishService::Path, PartnerFishingSellFishService::Path);

    // The second class of a pair reads its own answer form of the same path.
    ReadboxesService::ResponseContext boxes;
    ASSERT_TRUE(engine::json::FromJson(R"({"code":1000,"supply_box_filled_size":3,"supply_box":[]})", boxes).ok);
    EXPECT_EQ(boxes.supply_box_filled_size, 3);
    ReadBoxService::ResponseContext box;
    // The same text as above, but this record has no field for supply_box_filled_size: the reading
    // still succeeds and the number is dropped.
    ASSERT_TRUE(engine::json::FromJson(R"({"code":1000,"supply_box_filled_size":3,"supply_box":[]})", box).ok);
    // Writing gives all fields of the record and not just those that were read, so message and
    // perform_missions, absent from the input, come out as null.
    EXPECT_EQ(engine::json::ToJson(box), R"({"code":1000,"message":null,"perform_missions":null,"supply_box":[]})");
}

TEST(EndpointCatalogue, ThreeEndpointsRequestWithoutTheIndicatorArgument) {
    // These checks are made at compile time: a changed signature of Request stops the build of
    // this test instead of failing at run time. Each class is tested both ways, so gaining a flag
    // is noticed as much as losing the plain form.
    static_assert(RequestWithoutArgument<ReadBoxService> && !RequestWithFlag<ReadBoxService>);
    static_assert(RequestWithoutArgument<PartenrFishBowlChangeService> && !RequestWithFlag<PartenrFishBowlChangeService>);
    static_assert(RequestWithoutArgument<MastercupRewardService> && !RequestWithFlag<MastercupRewardService>);
    // Their partners of the same path, and every other endpoint, take the flag.
    static_assert(RequestWithFlag<ReadboxesService> && !RequestWithoutArgument<ReadboxesService>);
    static_assert(RequestWithFlag<PartnerFishBowlChangeService> && RequestWithFlag<MastercupRewardInfoService>);
    // Doing without the flag does not take a class out of pooling: it still has Spawn.
    static_assert(Spawnable<ReadBoxService> && Spawnable<MastercupRewardService>);
}

TEST(EndpointCatalogue, TheTwoOlderClassesHaveNoSpawnNorRequest) {
    // All four concepts must be false, so adding Spawn, either form of Request or the pooled
    // members to this class breaks the build here.
    static_assert(!Spawnable<PartnerFishCollectionService> && !RequestWithFlag<PartnerFishCollectionService> &&
                  !RequestWithoutArgument<PartnerFishCollectionService> && !PooledShape<PartnerFishCollectionService>);
    static_assert(!Spawnable<PartnerFishingSellFishService> && !RequestWithFlag<PartnerFishingSellFishService> &&
                  !RequestWithoutArgument<PartnerFishingSellFishService> && !PooledShape<PartnerFishingSellFishService>);
    // ResponseType is only another name for Response, so code written against either one handles
    // the same type.
    static_assert(std::is_same_v<PartnerFishCollectionService::ResponseType, PartnerFishCollectionService::Response>);

    // Made directly, since this class has no Spawn.
    PartnerFishingSellFishService older;
    EXPECT_EQ(older.Url(), "/partner/sell");
    // Construction alone must provide both records; the lines below write through RequestBody
    // without creating one.
    ASSERT_NE(older.RequestBody, nullptr);
    ASSERT_NE(older.ResponseBody, nullptr);
    // Compares the pointers: the interface hands out the very record that the typed member holds,
    // so a field set through RequestBody is seen through RequestObject, as the 41 below shows.
    EXPECT_EQ(older.RequestObject(), older.RequestBody);
    EXPECT_EQ(older.ResponseObject(), older.ResponseBody);
    older.RequestBody->idx = 41;
    EXPECT_EQ(older.RequestObject()->ToJson(), R"({"idx":41})");

    // Setting the answer keeps a record of its own answer class only.
    auto own = std::make_shared<PartnerFishingSellFishService::Response>();
    // A record of the right type is taken over as it is: the member then points to this same
    // object, not to a copy.
    older.SetResponseObject(own);
    EXPECT_EQ(older.ResponseBody, own);
    // The answer of the other older class does not fit. The record set before is not kept either:
    // both ways of reading give null afterwards, so whoever uses the answer after a set has to
    // allow for null.
    older.SetResponseObject(std::make_shared<PartnerFishCollectionService::Response>());
    EXPECT_EQ(older.ResponseBody, nullptr);
    EXPECT_EQ(older.ResponseObject(), nullptr);
}

TEST(EndpointCatalogue, TheAquariumDetailPathIsLiteral) {
    AquariumDetailService detail;
    // Url() returns the braces unfilled; no number is put in their place at this level.
    EXPECT_EQ(detail.Url(), "/aquarium/{aquarium_dix}");
}

// Shared by the tests that call Spawn, whose objects can outlast the test that used them.
class PooledRequestRecords : public ::testing::Test {
protected:
    // Clears the static state after each test, so that an object left over with old field values
    // is not handed to the next test.
    void TearDown() override { engine::Statics::ResetAll(); }
};

TEST_F(PooledRequestRecords, AFieldLeftAloneCarriesThePreviousUseOfTheSameObject) {
    // (The same through the pipeline: the bite test of the wire tests.)
    const auto sale = SellFishTanksService::Spawn();
    // Both fields are given values here, so that the second use can overwrite one and leave the
    // other.
    sale->Context->user_fish_idxes = std::vector<int>{11, 12};
    sale->Context->is_ad = 1;
    // Remembered to show below that the record itself comes back, and not another one with equal
    // contents.
    const auto record = sale->Context;
    // Hands the object back to the pool, which is what makes the next Spawn return it; the result
    // says whether the pool took it.
    ASSERT_TRUE(Rivercast::ProtocolServicePool::Despawn(sale.get()));

    const auto next = SellFishTanksService::Spawn();
    // Equal pointers: the pool gives out the returned object again instead of making a second one.
    EXPECT_EQ(next, sale);
    EXPECT_EQ(next->Context, record); // the same record, not a fresh one
    next->Context->is_ad = 0;
    // is_ad went from 1 to 0, while 11 and 12 remain from the first sale although this use never
    // set them. Code that spawns a service therefore has to set every field it sends, including
    // those it wants empty.
    EXPECT_EQ(next->Context->ToJson(), R"({"user_fish_idxes":[11,12],"is_ad":0})");
}

TEST_F(PooledRequestRecords, OverlappingCallsOfOneClassHaveTheirOwnRecords) {
    // Neither object is returned before the other is taken, so the pool has to supply two.
    const auto first = MissionRewardService::Spawn();
    const auto second = MissionRewardService::Spawn();
    // Stops here if both were the same object, as the values below would then overwrite each
    // other.
    ASSERT_NE(first, second);
    first->Context->mission_idx = 1;
    second->Context->mission_idx = 2;
    // Read only after the second record was written: with a shared record this would show 2.
    EXPECT_EQ(first->Context->ToJson(), R"({"mission_idx":1})");
    EXPECT_EQ(second->Context->ToJson(), R"({"mission_idx":2})");
    // A fresh object starts with nothing set.
    EXPECT_EQ(GameRunService().Context->ToJson(),
              R"({"id":null,"device":null,"device_id":null,"device_name":null,"platform":null,"platform_id":null,"lang":null,"pf_img":null,"ver_name":null,"ver_code":0})");
}
