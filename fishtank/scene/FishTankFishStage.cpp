/*
 * Slides pooled fish models on and off a small 3D stage. EnterFish takes the front group of a
 * queue, hangs a model under it and slides it in; ExitFish slides that group out, queues it again
 * and returns the model to the pool when the slide ends. ExitFish therefore comes before the next
 * EnterFish, which then uses the other group while the first is still moving. The list of spawned
 * models covers those on their way out too, so DestroyFish can give everything back at once.
 */
#include "fishtank/scene/FishTankFishStage.h"

#include <algorithm>

#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/RC_FishAni.h"
#include "fishtank/scene/FishTankMessages.h"
#include "framework/screens/QX_PoolManager.h"

namespace Rivercast {

namespace {

using Category = Skerry::QX_PoolManager::ePoolMgrCategory;

// An existing child is reused and a missing one is created, so repeated calls do not add a second
// group of the same name.
engine::Transform* Group(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = engine::FindChild(parent, name);
    if (!go) {
        go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent.transform(), false);
    }
    return &go->transform();
}

} // namespace

// Sets up only while nothing has been: if EnterFish came earlier, one group is already in use, and
// a second Setup would forget the model on it.
void FishTank_FishScrollViewController::Awake() {
    if (_transformQueue.empty() && !_currentTransGroup.Move) Setup();
}

void FishTank_FishScrollViewController::EnsureGroups() {
    // The two groups, made under the stage when the layout has none.
    if (!_first.Move) {
        _first.Move = Group(gameObject(), "First_Move");
        _first.Rotate = Group(_first.Move->gameObject(), "First_Rotate");
    }
    if (!_second.Move) {
        _second.Move = Group(gameObject(), "Second_Move");
        _second.Rotate = Group(_second.Move->gameObject(), "Second_Rotate");
    }
}

// This only forgets the models and does not return them to the pool; DestroyFish despawns them
// before it calls here.
void FishTank_FishScrollViewController::Setup() {
    EnsureGroups();
    _fishTrans.reset();
    _fishAni.reset();
    _currentTransGroup = {};
    _transformQueue.clear();
    _spawnedFishList.clear();
    _transformQueue.push_back(_first);
    _transformQueue.push_back(_second);
}

bool FishTank_FishScrollViewController::EnterFish(int fishIndex) {
    engine::Transform* model = Skerry::QX_PoolManager::Instance()->SpawnFish(fishIndex, true);
    // A fish without a model leaves the queue and the current group untouched.
    if (!model) return false;
    _spawnedFishList.emplace_back(model);
    auto* animation = model->gameObject().GetOrAddComponent<RC_FishAni>();
    // The fish type is set before the swim starts; a fish without a table row swims with whatever
    // type the component holds.
    if (const auto row = TableData::Instance().GetFish(fishIndex)) animation->SetFishAni(row->FishType);
    animation->PlayAni(eFishAni::f_swim);
    _fishAni = animation;
    if (_transformQueue.empty()) Setup();
    _currentTransGroup = _transformQueue.front();
    // Taking turns: from [first, second] the first fish takes first, its exit makes the queue
    // [second, first], and the next fish takes second.
    _transformQueue.pop_front();
    engine::Transform* move = _currentTransGroup.Move.get();
    engine::Transform* rotate = _currentTransGroup.Rotate.get();
    if (move) move->SetLocalPosition(engine::Vector3::zero());
    // The group may come back turned by watch mode, so its rotation is cleared before the new
    // model hangs under it.
    if (rotate) rotate->SetLocalRotation(engine::Quaternion::identity());
    model->SetParent(rotate, false);
    // This plain pose stays when the model has no box. With an unrotated box centred at (0, 0.5,
    // 0) the model ends at (0, -0.5, 0).
    model->SetLocalPosition(engine::Vector3::zero());
    model->SetLocalRotation(engine::Quaternion::identity());
    // The box's centre at the group's origin, so that the fish turns about it.
    if (auto* box = model->gameObject().GetComponentInChildren<engine::BoxCollider>(true))
        model->SetLocalPosition(box->transform().localRotation() * (-box->center));
    _fishTrans = model;
    if (move) {
        // The slide starts MOVE_DISTANCE to the right, so x runs from 2 to 0 within
        // _fishMoveDuration.
        move->SetLocalPosition(engine::Vector3(MOVE_DISTANCE, 0.0f, 0.0f));
        engine::DOLocalMoveX(*move, 0.0f, _fishMoveDuration);
    }
    return true;
}

void FishTank_FishScrollViewController::ExitFish() {
    // Group and model are copied because the next EnterFish overwrites the members while this
    // slide still runs.
    const TransformGroup group = _currentTransGroup;
    const engine::Ref<engine::Transform> leaving = _fishTrans;
    engine::MessageBroker::Default().Publish(FishTankMessages::BusyMessage{true});
    // Back in the queue at once: the next fish enters through the other group.
    if (group.Move) _transformQueue.push_back(group);
    const engine::Ref<FishTank_FishScrollViewController> self(this);
    const auto done = [self, leaving] {
        // Sent before the model is checked, so the fish cells take presses again even if the model
        // has gone meanwhile.
        engine::MessageBroker::Default().Publish(FishTankMessages::BusyMessage{false});
        engine::Transform* model = leaving.get();
        if (!model) return;
        if (auto* stage = self.get())
            std::erase_if(stage->_spawnedFishList, [&](const auto& m) { return m.get() == model; });
        // The model has left the spawned list by now, so a later DestroyFish does not give it back
        // a second time.
        Skerry::QX_PoolManager::Instance()->DeSpawn(Category::Fish, model, 0.0f);
    };
    if (engine::Transform* move = group.Move.get())
        engine::DOLocalMoveX(*move, -MOVE_DISTANCE, _fishMoveDuration)->OnComplete(done);
    else
        done();
    // From here GetFishCollider returns null until the next fish enters: a fish sliding out cannot
    // be touched.
    _fishTrans.reset();
}

void FishTank_FishScrollViewController::DestroyFish() {
    // The slides still running end here: a model given back now may come out
    // of the pool again at once, and an old slide's end must not move it or
    // send it back.
    for (const TransformGroup* group : {&_first, &_second})
        if (engine::Transform* move = group->Move.get()) engine::DOKill(*move);
    // A slide stopped above does not reach its own end, so the busy state it announced is lifted
    // here.
    engine::MessageBroker::Default().Publish(FishTankMessages::BusyMessage{false});
    for (const auto& model : _spawnedFishList)
        if (engine::Transform* m = model.get()) Skerry::QX_PoolManager::Instance()->DeSpawn(Category::Fish, m, 0.0f);
    _spawnedFishList.clear();
    Setup();
}

void FishTank_FishScrollViewController::FitTo(const engine::Camera& camera) {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const float width = static_cast<float>(engine::Device::screenWidth());
    const float height = static_cast<float>(engine::Device::screenHeight());
    if (!rect || width <= 0.0f || height <= 0.0f) return;
    const engine::Rect screen = rect->ScreenRect();
    if (screen.height <= 0.0f) return;
    const engine::Vector2 c = screen.center();
    // Viewport coordinates run from 0 to 1. On a screen 1920 high, a rectangle 960 high centred at
    // y 960 has its centre at 0.5 and its top at (960 + 480) / 1920 = 0.75; the world distance
    // between these two points at kDepth becomes the scale.
    const engine::Vector3 centre = camera.ViewportToWorldPoint(engine::Vector3(c.x / width, c.y / height, kDepth));
    const engine::Vector3 top =
        camera.ViewportToWorldPoint(engine::Vector3(c.x / width, (c.y + screen.height * 0.5f) / height, kDepth));
    const float scale = (top - centre).magnitude();
    transform().SetPosition(centre);
    transform().SetRotation(camera.transform().rotation());
    if (scale > 0.0f) transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

// Inactive children are searched as well; null means that no fish is on the stage or the model has
// no collider.
engine::Collider* FishTank_FishScrollViewController::GetFishCollider() const {
    engine::Transform* model = _fishTrans.get();
    return model ? model->gameObject().GetComponentInChildren<engine::Collider>(true) : nullptr;
}

} // namespace Rivercast
