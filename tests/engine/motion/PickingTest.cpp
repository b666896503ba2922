// 3D picking: layers by name, the box collider's hit through its object's
// placement, the camera's ray through a screen point, the raycast's nearest
// hit within its distance and mask, and a touch that reaches a model only
// through its collider.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/motion/Camera.h"
#include "engine/motion/TouchGesture.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {

// Every object these tests need is created by the test itself, through the two helpers or by hand,
// so the positions that expected distances and pixels rest on can be read in the test body.
class PickingTest : public CoreTest {
protected:
    // The camera is left at the default placement, and a test that needs another moves it. The
    // touch test never hands this camera to the gesture, so the tag and the component are all that
    // link the two.
    Camera* MainCamera() {
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        return cam->AddComponent<Camera>();
    }
    // The position is the object's, and the collider's centre is left at its default. The default
    // size reaches 0.5 to each side, so a box placed at z 5 has its near face at z 4.5, the
    // distance the raycast test expects.
    static BoxCollider* Box(const char* name, Vector3 at, Vector3 size = {1, 1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(PickingTest, LayersByNameAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // This has to come before the name is set below: a name without a layer gives -1, and the same
    // lookup then gives 9.
    EXPECT_EQ(LayerMask::NameToLayer("Partner"), -1);
    LayerMask::SetLayerName(9, "Partner");
    EXPECT_EQ(LayerMask::NameToLayer("Partner"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Partner");
    // A number beyond the 32 bits of a mask gives an empty name rather than an error.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, so the mask is 1 + 512 = 513. Its -1 from NameToLayer must not
    // end up as a shift count.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Partner", "nothing"}), (1u << 0) | (1u << 9));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, LayerMask::kIgnoreRaycast));

    GameObject* go = GameObject::Create("figure");
    go->SetLayer(9);
    GameObject* copy = Instantiate(*go);
    EXPECT_EQ(copy->layer(), 9) << "a copy keeps the layer";
}

// One ray and what it should meet. The distance is compared only when hits is true, so the misses
// just carry zero. The name serves both the failure message and the name of the generated test.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    float distance;
};

class BoxHits : public PickingTest, public ::testing::WithParamInterface<RayCase> {};

// A thin box of size (2, 0.2, 4) centred (1, 0, 0) on an object at
// (0, 0, 10), turned 90 degrees about y and scaled 2.
TEST_P(BoxHits, ThroughTheObjectsPlacement) {
    const RayCase& c = GetParam();
    GameObject* go = GameObject::Create("body");
    go->transform().SetPosition({0, 0, 10});
    go->transform().SetEulerAngles({0, 90, 0});
    go->transform().SetLocalScale({2, 2, 2});
    auto* box = go->AddComponent<BoxCollider>();
    // The centre is in the object's local space. Scale comes first, then the turn, then the
    // position: (1, 0, 0) becomes (2, 0, 0), turns to (0, 0, -2) and lands at (0, 0, 8). The half
    // sizes 1, 0.1 and 2 double to 2 along world z, 0.2 along y and 4 along world x.
    box->center = {1, 0, 0};
    box->size = {2, 0.2f, 4};
    // Local x turns to world -z: the centre is at world (0, 0, 8); the box
    // spans world x -4..4, y -0.2..0.2, z 6..10.
    EXPECT_NEAR(box->WorldCenter().z, 8.0f, 1e-4f);
    // The result is a distance in world units from the ray's origin, not one in the box's scaled
    // local space. An empty result means a miss.
    const auto hit = box->Intersect(Ray(c.origin, c.direction));
    // This must be an ASSERT: if a hit is expected and none comes, the test has to stop before the
    // empty optional is read below.
    ASSERT_EQ(hit.has_value(), c.hits) << c.name;
    if (c.hits) {
        EXPECT_NEAR(*hit, c.distance, 1e-3f) << c.name;
    }
}

// The x cases sit 0.1 to either side of the edge at 4, and the slab case passes 0.1 over its top
// at 0.2. From above, the ray drops from y 5 to 0.2, which is 4.8. A ray that starts inside hits
// at distance 0.
INSTANTIATE_TEST_SUITE_P(Cases, BoxHits,
                         ::testing::Values(RayCase{"straight on", {0, 0, 0}, {0, 0, 1}, true, 6.0f},
                                           RayCase{"at the far x edge", {3.9f, 0, 0}, {0, 0, 1}, true, 6.0f},
                                           RayCase{"past the x edge", {4.1f, 0, 0}, {0, 0, 1}, false, 0.0f},
                                           RayCase{"above the thin slab", {0, 0.3f, 0}, {0, 0, 1}, false, 0.0f},
                                           RayCase{"from above", {0, 5, 9}, {0, -1, 0}, true, 4.8f},
                                           RayCase{"from inside", {0, 0, 8}, {1, 0, 0}, true, 0.0f},
                                           RayCase{"pointing away", {0, 0, 0}, {0, 0, -1}, false, 0.0f}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Spaces are not allowed in the name of a parameterised test, so
                             // "straight on" becomes "straight_on". The cast matters because
                             // isalnum is undefined for a negative char. Two cases must not end up
                             // with the same name.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(PickingTest, TheCamerasRayThroughAScreenPoint) {
    Camera* cam = MainCamera();
    cam->transform().SetPosition({0, 1, -5});
    // The middle of the view, so the ray runs straight along z. It starts on the near clip plane
    // and not at the camera itself, as the origin check shows.
    const Ray centre = cam->ScreenPointToRay({640, 360, 0});
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(centre.origin.z, -5.0f + cam->nearClipPlane, 1e-4f);
    // A world point seen at a pixel lies on that pixel's ray.
    const Vector3 target{2, 3, 10};
    const Vector3 pixel = cam->WorldToScreenPoint(target);
    const Ray ray = cam->ScreenPointToRay(pixel);
    // Finds the point of the ray nearest to the target. The dot product is the length along the
    // ray only if the direction has unit length, and what then remains between the two points is
    // how far the ray misses.
    const Vector3 along = ray.origin + ray.direction * Vector3::Dot(target - ray.origin, ray.direction);
    EXPECT_NEAR((along - target).magnitude(), 0.0f, 1e-3f);

    cam->orthographic = true;
    // A corner pixel is used on purpose: with perspective its ray would slant outwards, while here
    // it must stay parallel to the view.
    const Ray flat = cam->ScreenPointToRay({0, 0, 0});
    EXPECT_NEAR(flat.direction.z, 1.0f, 1e-5f) << "orthographic rays run along the view";
}

TEST_F(PickingTest, TheRaycastTakesTheNearestWithinItsDistanceAndMask) {
    BoxCollider* near = Box("near", {0, 0, 5});
    BoxCollider* far = Box("far", {0, 0, 10});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), near);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_EQ(hit->transform(), &near->transform());

    EXPECT_FALSE(Physics::Raycast(ray, 4.0f)) << "beyond the distance";
    // The changes to the two boxes add up from here on, so the order of the checks matters. With
    // near left out by the default mask, the same ray goes on to far.
    near->gameObject().SetLayer(LayerMask::kIgnoreRaycast);
    EXPECT_EQ(Physics::Raycast(ray)->collider.get(), far) << "the default mask skips Ignore Raycast";
    EXPECT_EQ(Physics::Raycast(ray, Physics::kInfinity, LayerMask::kAllLayers)->collider.get(), near);
    // Layer 8 alone is in the next mask, which also shuts out far, still on the layer it was made
    // with. The mask for layer 3 then matches neither box.
    near->gameObject().SetLayer(8);
    EXPECT_EQ(Physics::Raycast(ray, Physics::kInfinity, 1u << 8)->collider.get(), near);
    EXPECT_FALSE(Physics::Raycast(ray, Physics::kInfinity, 1u << 3));
    // The mask now admits every layer, so only the disabled collider can explain why far is hit.
    // Near stays disabled for the last check, where far's object is inactive too.
    near->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray, Physics::kInfinity, LayerMask::kAllLayers)->collider.get(), far);
    far->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, Physics::kInfinity, LayerMask::kAllLayers)) << "inactive objects are not hit";
}

// A model with a collider is touched where the finger meets the collider,
// not at its object's origin, and a nearer collider covers it.
TEST_F(PickingTest, ATouchReachesAModelThroughItsCollider) {
    Camera* cam = MainCamera();
    GameObject* body = GameObject::Create("Body");
    body->transform().SetPosition({0, 0, 10});
    auto* box = body->AddComponent<BoxCollider>();
    box->center = {3, 0, 0};
    auto* gesture = body->AddComponent<TouchGesture>();
    std::vector<std::string> seen;
    gesture->onTouchDown.AddListener([&](Vector2) { seen.push_back("down"); });
    gesture->onTap.AddListener([&](Vector2) { seen.push_back("tap"); });

    // The pixel where the object's own origin, straight ahead of the camera, is seen. The collider
    // is centred 3 units to the side.
    const Vector2 origin{640, 360};
    Input::QueueTouchDown(origin);
    Input::QueueTouchUp();
    pump.Frames(2);
    EXPECT_TRUE(seen.empty()) << "the object's origin lies outside its collider";

    // The gesture's point follows the collider's centre at world (3, 0, 10), so touching it should
    // land on the model.
    const auto point = gesture->ScreenPoint();
    ASSERT_TRUE(point);
    const Vector3 expected = cam->WorldToScreenPoint(box->WorldCenter());
    EXPECT_NEAR(point->x, expected.x, 1e-3f);
    Input::QueueTouchDown(*point);
    Input::QueueTouchUp();
    pump.Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "tap"}));

    // The camera sits at the world origin, so (1.5, 0, 5) is halfway to the collider's centre at
    // (3, 0, 10). This box has no gesture of its own, yet it still takes the touch away from the
    // model.
    Box("glass", {1.5f, 0, 5}); // on the line from the camera to the collider
    seen.clear();
    Input::QueueTouchDown(*point);
    Input::QueueTouchUp();
    pump.Frames(2);
    EXPECT_TRUE(seen.empty()) << "a nearer collider covers the model";
}

} // namespace
