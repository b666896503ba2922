// Parameter bags, their pool, the scene controller base and the player record base.
#include "framework/IUserData.h"
#include "framework/Parameters.h"
#include "framework/SceneController.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using Skerry::Parameters;
using Skerry::ParametersPool;

namespace {

// Exercises a string-keyed bag of typed values, the pool that recycles such bags, a scene
// controller that reads its start parameters from one, and a player record. The bag hands a value
// back only under the type it was stored as, and treats an absent key differently from a wrong
// type. The controller test joins the parts: a bag is taken from the pool, filled, read through a
// ParametersReader during Initialize, then released. Pool counts are process-wide, so the test
// that checks them starts with Statics::ResetAll.
enum class Page { Lobby = 2 };

TEST(ParametersTest, ReadsByTypeWithDefaults) {
    engine::Statics::ResetAll();
    Parameters p;
    p.Set("count", 0);
    p.Set("name", "sub_page");
    p.Set("page", Page::Lobby);
    p.Set("flag", false);
    EXPECT_EQ(p.GetValueOrDefault("count", 5), 0); // present, even when it is the type's zero
    EXPECT_EQ(p.GetValueOrDefault("missing", 5), 5);
    EXPECT_EQ(p.GetValue<std::string>("name"), "sub_page");
    {
        // A view of a text is kept as a text of its own: the bag outlives the viewed text.
        std::string temporary = "from a view";
        p.Set("view", std::string_view(temporary));
    }
    EXPECT_EQ(p.GetValue<std::string>("view"), "from a view");
    EXPECT_EQ(p.GetValue<Page>("page"), Page::Lobby);
    EXPECT_FALSE(p.GetValue<bool>("flag"));
    // Absent: empty for texts, lists and callbacks; an error for value types.
    EXPECT_EQ(p.GetValue<std::string>("none"), "");
    EXPECT_TRUE(p.GetValue<std::vector<int>>("none").empty());
    EXPECT_FALSE(p.GetValue<std::function<void()>>("did_ok"));
    EXPECT_THROW(p.GetValue<int>("none"), std::out_of_range);
    // Another type is an invalid cast.
    EXPECT_THROW(p.GetValue<long>("count"), std::bad_any_cast);
    // The fallback covers absence only: "count" holds an int, so asking for a text throws instead
    // of giving "".
    EXPECT_THROW(p.GetValueOrDefault<std::string>("count", ""), std::bad_any_cast);
    // Setting twice keeps the second value; Add refuses a present key.
    p.Set("count", 9);
    EXPECT_EQ(p.GetValue<int>("count"), 9);
    EXPECT_THROW(p.Add("count", 1), std::invalid_argument);
    int out = 0;
    EXPECT_TRUE(p.TryGetValue("count", out));
    EXPECT_EQ(out, 9);
    EXPECT_FALSE(p.TryGetValue("gone", out));
    EXPECT_TRUE(p.Remove("count"));
    EXPECT_FALSE(p.ContainsKey("count"));
}

TEST(ParametersTest, CallbacksTravelInTheBag) {
    Parameters p;
    int called = 0;
    p.Set("did_ok", std::function<void()>([&] { ++called; }));
    // The {} fallback is an empty std::function, and calling that would throw
    // std::bad_function_call, so the call itself shows that the stored callback was found.
    p.GetValueOrDefault<std::function<void()>>("did_ok", {})();
    EXPECT_EQ(called, 1);
}

TEST(ParametersTest, PoolHandsOutEmptyBagsAndReusesThem) {
    engine::Statics::ResetAll();
    auto a = ParametersPool::Get();
    a->Set("x", 1);
    ParametersPool::Release(a);
    ParametersPool::Release(a); // twice: kept once
    EXPECT_TRUE(a->empty());
    auto b = ParametersPool::Get();
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->empty());
    auto c = ParametersPool::Get();
    // Had the second release stored the bag twice, c would be the same bag as b and two holders
    // would write into one bag.
    EXPECT_NE(c, b);
    // The count covers the bags made, a and c; b is a handed out again. Both are in use here, so
    // none is inactive.
    EXPECT_EQ(ParametersPool::CountAll(), 2);
    EXPECT_EQ(ParametersPool::CountInactive(), 0);
    ParametersPool::Release(nullptr);
}

class LobbyController : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override {
        SceneController::Initialize(parameters);
        // Kept as a std::string because the bag goes back to the pool, and is emptied there, while
        // the controller still needs the text.
        page = parameters.GetValueOrDefault<std::string>("sub_page", "");
    }
    std::string page;
};

TEST(SceneControllerTest, BootstrapSceneIsAddedOncePerProcess) {
    testing::FramePump pump;
    int builds = 0;
    engine::SceneManager::Register("Bootstrap", 6, [&](engine::Scene) { ++builds; });
    engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {
        engine::GameObject::Create("controller")->AddComponent<LobbyController>();
    });
    EXPECT_FALSE(Skerry::SceneController::IsLoadedBootstrap());
    for (int i = 0; i < 2; ++i) {
        engine::SceneManager::LoadScene("Lobby");
        auto* controller = engine::FindObjectOfType<LobbyController>();
        ASSERT_NE(controller, nullptr);
        auto bag = ParametersPool::Get();
        bag->Set("sub_page", "stage_list");
        controller->Initialize(Skerry::ParametersReader(*bag));
        ParametersPool::Release(bag);
        EXPECT_TRUE(controller->IsInited);
        EXPECT_EQ(controller->page, "stage_list");
        // Added beside the controller's scene (a later single load replaces it;
        // its objects keep themselves).
        EXPECT_EQ(engine::SceneManager::sceneCount(), i == 0 ? 2 : 1);
        pump.Frame();
    }
    EXPECT_EQ(builds, 1);
}

TEST(IUserDataTest, StartsAtLevelOneWithoutNickname) {
    IUserData user;
    EXPECT_EQ(user.PlayerLevel().Value(), 1);
    EXPECT_EQ(user.PlayerExp().Value(), 0);
    EXPECT_EQ(user.partnerName, "partner");
    EXPECT_TRUE(user.IsEmptyNickName());
    auto view = user.PlayerLevel();
    std::vector<int> seen;
    auto subscription = view.Subscribe([&](int v) { seen.push_back(v); });
    user._playerLevel.SetValue(2);
    // Subscribing delivers the current value at once, hence the 1 before the 2. The view was taken
    // before the change and still follows it.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    user.SetUserNickName("tempName1");
    EXPECT_FALSE(user.IsEmptyNickName());
}

} // namespace
