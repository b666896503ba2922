/*
 * Checks when the engine calls the callbacks of components, and what creating, cloning,
 * re-parenting and removing objects does to the hierarchy. Probe components append lines such as
 * "a.Awake" to one shared journal, which the fixture empties before a test, and comparing it with
 * a whole expected list catches an extra, missing or misplaced call. Frames pass when a test calls
 * pump, so a line logged without a pump came from the call itself. Ref handles turn false once
 * their target is removed, which a raw pointer cannot show. Small components beside the tests set
 * up the awkward cases: removal from inside a callback, copies that throw, and removals set off by
 * a destructor.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {
// Shared by all probes, so the order of calls across components and objects can be compared too.
// Tests clear it midway to look at one step alone.
std::vector<std::string> journal;

// Copyable, so Instantiate can clone it. A clone carries the id of its source, and the lines of
// the two cannot be told apart.
class Probe : public Component {
public:
    std::string id;
    // The default lets the engine build a probe without arguments, as GetOrAddComponent does
    // below; the id "p" then marks it as one made that way.
    explicit Probe(std::string name = "p") : id(std::move(name)) {}
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public CoreTest {
protected:
    void SetUp() override {
        // The base goes first, so nothing logged during its set-up, or by an earlier test, is left
        // in the journal.
        CoreTest::SetUp();
        journal.clear();
    }
};
} // namespace

TEST_F(LifecycleTest, OrderFromAddToDeferredDestroy) {
    auto* go = GameObject::Create("a");
    Ref<Probe> probe = go->AddComponent<Probe>("a");
    // Both calls happen inside AddComponent, before a frame has run; Start waits for the first
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    pump.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    // Destroy on a started object only schedules the removal. The next frame still gives it Update
    // and LateUpdate, then ends with OnDisable and OnDestroy.
    Destroy(go);
    EXPECT_TRUE(probe) << "present until the end of the frame";
    pump.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, ChildrenGoFirstAndImmediateDestroyEmptiesAtOnce) {
    auto* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>("parent");
    auto* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    Ref<Probe> childProbe = child->AddComponent<Probe>("child");
    Ref<Transform> childTransform = &child->transform();
    journal.clear();
    // No frame is pumped after this call: the callbacks run inside it and the handles are already
    // false on return. The child gets both of its calls before the parent gets its first.
    DestroyImmediate(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "parent.OnDisable",
                                                 "parent.OnDestroy"}));
    EXPECT_FALSE(childProbe);
    EXPECT_FALSE(childTransform);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref = go;
    // With steps of 0.1 the clock stands at 0.2 after two frames, short of 0.25, and at 0.3 after
    // the third. The delay lies midway between two steps, so rounding cannot tip the result.
    Destroy(go, 0.25f);
    pump.Frames(2, 0.1);
    EXPECT_TRUE(ref);
    pump.Frame(0.1);
    EXPECT_FALSE(ref);
}

namespace {
// Adds one probe from inside its own Update, while the frame is going through the components. The
// flag stops a second probe in the next frame.
class Spawner : public Component {
public:
    void Update() override {
        if (!spawned) gameObject().AddComponent<Probe>("late");
        spawned = true;
    }
    bool spawned = false;
};
} // namespace

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    pump.Frame();
    // The new probe wakes at once inside AddComponent, but the running frame gives it no Start, no
    // Update and not even a LateUpdate. All three come in the second frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    pump.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                                 "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnActivation) {
    auto* go = GameObject::Create("a");
    // Switched off before the component is added; otherwise AddComponent would wake the probe on
    // the spot.
    go->SetActive(false);
    Ref<Probe> p = go->AddComponent<Probe>("a");
    pump.Frame();
    EXPECT_TRUE(journal.empty());
    // Activation makes up for the missed Awake and then enables, all inside SetActive.
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    p->SetEnabled(false);
    p->SetEnabled(true);
    go->SetActive(false);
    // After the first two entries, disabling the component adds OnDisable, enabling it adds
    // OnEnable, and switching the object off adds the last OnDisable. Awake does not repeat, and
    // Start is absent because no frame ran while the probe was awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.OnDisable"}));
}

namespace {
// Looks for its child in Awake, so the flag is true only if the hierarchy below was complete
// before the root woke.
class NeedsChild : public Component {
public:
    bool foundChild = false;
    void Awake() override { foundChild = GetComponentInChildren<Probe>() != nullptr; }
};
} // namespace

TEST_F(LifecycleTest, TemplateObjectsWakeAfterTheBuilderAndClonesCopyComponents) {
    Resources::RegisterTemplate("Blueprints/Thing", [](GameObject& root) {
        // Added before the child exists. If it woke here, as on an ordinary active object, its
        // search would find nothing.
        root.AddComponent<NeedsChild>();
        GameObject* child = GameObject::Create("child");
        child->transform().SetParent(&root.transform(), false);
        child->AddComponent<Probe>("c");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the builder runs";
    });
    auto tmpl = Resources::Load<ObjectTemplate>("Blueprints/Thing");
    // An assertion rather than an expectation, because the template is dereferenced on the next
    // line.
    ASSERT_TRUE(tmpl);
    GameObject* made = Instantiate(*tmpl);
    // The last part of the path gives the name: "Blueprints/Thing" becomes "Thing(Clone)", and a
    // copy of that becomes "Thing(Clone)(Clone)". Children keep their names.
    EXPECT_EQ(made->name(), "Thing(Clone)");
    EXPECT_TRUE(made->GetComponent<NeedsChild>()->foundChild);

    journal.clear();
    // Moved after it was made, so the position found on the copy can come from this object alone
    // and not from the template.
    made->transform().SetLocalPosition({1, 2, 3});
    GameObject* copy = Instantiate(*made);
    EXPECT_EQ(copy->name(), "Thing(Clone)(Clone)");
    EXPECT_TRUE(copy->GetComponent<NeedsChild>()->foundChild);
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(copy->transform().GetChild(0).gameObject().name(), "child");
    EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
    // One pair of lines: the probe on the copied child wakes, and the one on the source does not
    // wake again.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, FindsAndHierarchy) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&a->transform());
    b->AddComponent<Probe>("b");
    EXPECT_EQ(GameObject::Find("b"), b);
    // A bare name finds an object at any depth here, while a path with slashes is followed down
    // from a root object. Transform::Find takes its path relative to the transform it is called
    // on.
    EXPECT_EQ(GameObject::Find("root/a/b"), b);
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    EXPECT_EQ(FindObjectOfType<Probe>(), b->GetComponent<Probe>());
    // Only the middle object is switched off, yet the probe two levels below the root counts as
    // inactive as well. Scene-wide searches skip it unless the argument is true.
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform()) << "a transform finds inactive children";
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
    // The new parent is a grandchild of the root, so the link would close a loop: root, a, b and
    // back to root.
    EXPECT_THROW(root->transform().SetParent(&b->transform()), std::invalid_argument);
}

TEST_F(LifecycleTest, WorldPositionStaysAcrossReparenting) {
    auto* parent = GameObject::Create("parent");
    // The parent is moved, turned and scaled before the child joins, so keeping the child's world
    // position needs all three undone in its local values.
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("child");
    child->transform().SetPosition({10, 0, 4});
    child->transform().SetParent(&parent->transform(), true);
    const Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 4, 1e-4);
    const Vector3 local = child->transform().localPosition();
    EXPECT_NEAR(local.x, -2, 1e-4); // 4 along world z is -2 along the turned, doubled x
    // The parent doubles sizes, so the child's local scale has to become 0.5 for the product to
    // stay 1.
    EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-4);
    // Apart from the hierarchy: angles turned into a quaternion and read back must come out the
    // same.
    const Vector3 e = Quaternion::Euler(30, 45, 60).eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
}

TEST_F(LifecycleTest, SiblingOrder) {
    auto* root = GameObject::Create("root");
    std::vector<GameObject*> kids;
    for (const char* n : {"x", "y", "z"}) {
        kids.push_back(GameObject::Create(n));
        kids.back()->transform().SetParent(&root->transform());
    }
    // Moves z from index 2 to 0, which pushes x to 1 and y to 2. With three children, 3 is the
    // first index out of range.
    kids[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0).gameObject().name(), "z");
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 1);
    EXPECT_THROW(root->transform().GetChild(3), std::out_of_range);
}

namespace {
// The persistent-singleton pattern of the framework: the first copy lives,
// later copies remove their objects.
class Manager : public Component {
public:
    // Static, so it outlives a test; the test below resets it at both ends. Once the manager it
    // refers to is removed, the handle reads false and the next one to wake can take the place.
    static inline Ref<Manager> instance;
    void Awake() override {
        if (instance && instance.get() != this) {
            // Deferred, so a duplicate is still there until the end of the frame and a count taken
            // earlier would include it. The return below keeps it from replacing the instance or
            // being made persistent.
            Destroy(&gameObject());
            return;
        }
        instance = this;
        // Without this, loading the next scene would take the object away with the old scene.
        DontDestroyOnLoad(&gameObject());
    }
};

// The unique_ptr member removes the copy constructor. Such a component can still be added, but
// cloning its object has to fail at run time.
class Unique : public Component {
public:
    std::unique_ptr<int> value = std::make_unique<int>(1);
};
} // namespace

TEST_F(LifecycleTest, PersistentSingletonSurvivesScenesAndDuplicatesRemoveThemselves) {
    Manager::instance.reset();
    // Both scenes build a manager, so loading B makes a second one while the first lives on. The
    // subtraction numbers the scenes: 0 for A and 1 for B.
    for (const char* name : {"A", "B"})
        SceneManager::Register(name, name[0] - 'A', [](Scene) { GameObject::Create("Manager")->AddComponent<Manager>(); });
    SceneManager::LoadScene("A");
    // A handle of its own, so a change of instance during the second load would show in the
    // comparison below.
    Ref<Manager> first = Manager::instance;
    SceneManager::LoadScene("B");
    // Lets the duplicate's deferred removal take effect before the managers are counted.
    pump.Frame();
    EXPECT_TRUE(first);
    EXPECT_EQ(Manager::instance, first);
    EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(FindObjectOfType<Manager>(), first.get());

    // The instance is not reset by hand here. Its handle turns false with the removal, which is
    // why the manager made next claims it in Awake.
    DestroyImmediate(&first->gameObject());
    EXPECT_EQ(FindObjectOfType<Manager>(), nullptr);
    auto* made = GameObject::Create("Manager")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance.get(), made) << "Awake ran inside AddComponent";
    Manager::instance.reset();
}

TEST_F(LifecycleTest, CloningAComponentThatCannotBeCopiedMakesNothing) {
    auto* go = GameObject::Create("u");
    go->AddComponent<Unique>();
    // Counts inactive objects too, so a half-made clone left switched off would be noticed.
    const std::size_t before = FindObjectsOfType<Unique>(true).size();
    EXPECT_THROW(Instantiate(*go), std::logic_error);
    EXPECT_EQ(FindObjectsOfType<Unique>(true).size(), before);
    EXPECT_EQ(GameObject::Find("u(Clone)"), nullptr);
}

TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsFirstEnabled) {
    auto* go = GameObject::Create("a");
    Ref<Probe> p = go->AddComponent<Probe>("a");
    // Disabled before the first frame: OnDisable comes at once, and the two frames pass without
    // Start or Update.
    p->SetEnabled(false);
    pump.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    // OnEnable comes at once; the outstanding Start then runs in the next frame, ahead of the
    // first Update.
    p->SetEnabled(true);
    pump.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentLookupsSkipInactiveUnlessAsked) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Probe>("root");
    auto* leaf = GameObject::Create("leaf");
    leaf->transform().SetParent(&root->transform());
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), root->GetComponent<Probe>());
    // The leaf has no probe of its own. The one on the parent does not count, so a new one with
    // the default id is added.
    EXPECT_EQ(leaf->GetOrAddComponent<Probe>()->id, "p");
    EXPECT_EQ(leaf->GetComponentInParent<Probe>()->id, "p") << "the object itself comes first";
    // An inactive root makes the leaf inactive too, so even the probe on the leaf itself is passed
    // over.
    root->SetActive(false);
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), nullptr);
    EXPECT_NE(leaf->GetComponentInParent<Probe>(true), nullptr);
}

TEST_F(LifecycleTest, ObjectDestroyedBeforeItStartedNeverStarts) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    // The probe has not started yet, so the frame skips Start and Update altogether, unlike for a
    // started object, which gets one more round. It did wake, so OnDisable and OnDestroy still
    // follow.
    Destroy(go);
    pump.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

// Code still holding a removed object within the frame cannot hang it (or a
// copy) under a live parent, nor put a live object under it: the world would
// keep a pointer to memory freed at the end of the frame.
TEST_F(LifecycleTest, RemovedObjectsTakeNoPartInTheHierarchy) {
    auto* live = GameObject::Create("live");
    auto* gone = GameObject::Create("gone");
    auto* other = GameObject::Create("other");
    // An empty builder is enough: the template is there to try the second form of Instantiate with
    // a removed parent.
    Resources::RegisterTemplate("Templates/Piece", [](GameObject&) {});
    // The object leaves the hierarchy at once, but its memory stays until the end of the frame.
    // The calls through this pointer below rely on that and must come before the pump.
    DestroyImmediate(gone);
    // Moving the removed object is quietly ignored, as are the two sibling calls after it. Putting
    // something under it throws instead.
    gone->transform().SetParent(&live->transform());
    gone->transform().SetAsFirstSibling();
    gone->transform().SetAsLastSibling();
    EXPECT_EQ(live->transform().childCount(), 0);
    EXPECT_THROW(other->transform().SetParent(&gone->transform()), std::invalid_argument);
    EXPECT_THROW(Instantiate(*live, &gone->transform()), std::invalid_argument);
    EXPECT_THROW(Instantiate(*Resources::Load<ObjectTemplate>("Templates/Piece"), &gone->transform()),
                 std::invalid_argument);
    pump.Frame(); // the removed object's memory goes
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
    EXPECT_EQ(live->transform().childCount(), 0);
    EXPECT_EQ(other->transform().parent(), nullptr);
    // The two roots are "live" and "other"; the failed Instantiate calls added none.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
}

namespace {
// Removes itself when it wakes, as a second copy of a singleton does.
class SelfRemover : public Component {
public:
    void Awake() override {
        journal.push_back("remover.Awake");
        // Removes the component while SetActive is still going through the list it belongs to.
        // Nothing may follow this line that uses the component.
        DestroyImmediate(this);
    }
};
} // namespace

TEST_F(LifecycleTest, AComponentRemovingItselfOnActivationLeavesTheOthersTheirCalls) {
    auto* go = GameObject::Create("a");
    // The components are added while the object is off, so all of them wake in one pass. The
    // remover comes first, and a pass that lost its place would skip the probe after it.
    go->SetActive(false);
    go->AddComponent<SelfRemover>();
    go->AddComponent<Probe>("b");
    go->AddComponent<Probe>("c");
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"remover.Awake", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    journal.clear();
    go->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.OnDisable", "c.OnDisable"}));
}

namespace {
// Takes another component along when it is disabled.
class TakesAnotherAlong : public Component {
public:
    // Set by the test before the object is removed; not owned here.
    Component* other = nullptr;
    void OnDisable() override {
        journal.push_back("taker.OnDisable");
        DestroyImmediate(other);
    }
};
} // namespace

TEST_F(LifecycleTest, AComponentRemovingAnotherWhileItsObjectGoesLeavesTheRestTheirCalls) {
    auto* go = GameObject::Create("a");
    auto* b = go->AddComponent<Probe>("b");
    // Placed between the two probes: b is already disabled when it is taken along, and c is still
    // waiting for its turn.
    go->AddComponent<TakesAnotherAlong>()->other = b;
    go->AddComponent<Probe>("c");
    journal.clear();
    DestroyImmediate(go);
    // An object disables all its components before destroying them. Here b's OnDestroy comes
    // early, out of the taker's OnDisable, and b is neither disabled nor destroyed a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.OnDisable", "taker.OnDisable", "b.OnDestroy", "c.OnDisable",
                                                 "c.OnDestroy"}));
}

namespace {
// Each way of removing a single component (its object stays).
struct RemovalCase {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    bool immediate;
};
class ComponentRemoval : public LifecycleTest, public ::testing::WithParamInterface<RemovalCase> {};
} // namespace

TEST_P(ComponentRemoval, EndsWithOnDisableThenOnDestroy) {
    auto* go = GameObject::Create("a");
    Ref<Probe> gone = go->AddComponent<Probe>("gone");
    go->AddComponent<Probe>("stays");
    // Gets Start out of the way, so the journal holds nothing but the calls around the removal.
    pump.Frame();
    journal.clear();
    if (GetParam().immediate)
        DestroyImmediate(gone.get());
    else
        Destroy(gone.get());
    // An immediate removal has to show without a frame. The deferred one needs this frame, which
    // also brings a last Update and LateUpdate.
    if (!GetParam().immediate) pump.Frame();
    std::vector<std::string> ofGone;
    // rfind with position 0 tests for a prefix. It drops the lines of the other probe, which also
    // updates in the deferred case.
    for (const auto& line : journal)
        if (line.rfind("gone.", 0) == 0) ofGone.push_back(line);
    const std::vector<std::string> expected = GetParam().immediate
        ? std::vector<std::string>{"gone.OnDisable", "gone.OnDestroy"}
        : std::vector<std::string>{"gone.Update", "gone.LateUpdate", "gone.OnDisable", "gone.OnDestroy"};
    EXPECT_EQ(ofGone, expected);
    EXPECT_FALSE(gone);
    Ref<GameObject> object = go;
    EXPECT_TRUE(object);
    // The remaining probe is the one counted; the transform is not included.
    EXPECT_EQ(go->componentCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ComponentRemoval,
                         ::testing::Values(RemovalCase{"destroy", false}, RemovalCase{"destroy_immediate", true}),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

namespace {
// A tree o / c / g to copy under a part of itself.
struct CopyIntoItselfCase {
    const char* name;
    int depth; // 0: under the original itself, 1: its child, 2: its grandchild
};
class CopyIntoItself : public LifecycleTest, public ::testing::WithParamInterface<CopyIntoItselfCase> {};
} // namespace

TEST_P(CopyIntoItself, CopiesTheTreeAsItWasBeforeTheCall) {
    auto* o = GameObject::Create("o");
    o->AddComponent<Probe>("o");
    auto* c = GameObject::Create("c");
    c->transform().SetParent(&o->transform());
    auto* g = GameObject::Create("g");
    g->transform().SetParent(&c->transform());
    // The depth of the case indexes this array, so it must lie between 0 and 2.
    GameObject* parents[] = {o, c, g};
    GameObject* parent = parents[GetParam().depth];

    // The copy is attached inside the tree being copied. If the children were read after
    // attaching, the copy would contain itself.
    GameObject* copy = Instantiate(*o, &parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "o(Clone)");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    ASSERT_EQ(copy->transform().childCount(), 1);
    Transform& copiedChild = copy->transform().GetChild(0);
    EXPECT_EQ(copiedChild.gameObject().name(), "c");
    ASSERT_EQ(copiedChild.childCount(), 1);
    EXPECT_EQ(copiedChild.GetChild(0).gameObject().name(), "g");
    // At depth 2 the copy hangs under g, so a copy of it showing up here would mean the new tree
    // had been copied as well.
    EXPECT_EQ(copiedChild.GetChild(0).childCount(), 0);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);
    // The original only gained the copy.
    EXPECT_EQ(o->transform().childCount(), GetParam().depth == 0 ? 2 : 1);
    // The parent's own children plus the copy: o has c and the copy, c has g and the copy, while g
    // had none and ends with one.
    EXPECT_EQ(parent->transform().childCount(), GetParam().depth == 2 ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Parents, CopyIntoItself,
                         ::testing::Values(CopyIntoItselfCase{"itself", 0}, CopyIntoItselfCase{"child", 1},
                                           CopyIntoItselfCase{"grandchild", 2}),
                         [](const ::testing::TestParamInfo<CopyIntoItselfCase>& info) { return info.param.name; });

namespace {
// Its copy fails while the copy is being made.
class FailsToCopy : public Component {
public:
    // Declaring the copy constructor suppresses the implicit default one, which AddComponent
    // needs.
    FailsToCopy() = default;
    // Unlike a type without a copy constructor, this one looks copyable and fails only once
    // copying is under way.
    FailsToCopy(const FailsToCopy& other) : Component(other) { throw std::runtime_error("cannot copy"); }
};
} // namespace

TEST_F(LifecycleTest, AFailedCopyLeavesNothingBehindAndWakesNothing) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Probe>("root");
    auto* child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    child->AddComponent<Probe>("child");
    child->AddComponent<FailsToCopy>();
    auto* holder = GameObject::Create("holder");
    pump.Frame();
    journal.clear();
    // With a null parent the copy would become a root of the scene, otherwise a child of the
    // holder; leftovers are looked for in both places.
    for (Transform* parent : {static_cast<Transform*>(nullptr), &holder->transform()}) {
        EXPECT_THROW(Instantiate(*root, parent), std::runtime_error);
        EXPECT_EQ(GameObject::Find("root(Clone)"), nullptr);
        EXPECT_EQ(holder->transform().childCount(), 0);
        // The two originals. Passing true also counts inactive objects, so an abandoned copy that
        // had not woken would raise the number.
        EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
        EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
    }
    // One more frame, in case a leftover would show itself late. The originals log here, with both
    // Updates ahead of the first LateUpdate.
    pump.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Update", "child.Update", "root.LateUpdate",
                                                 "child.LateUpdate"}))
        << "no component of the failed copies woke";
}

namespace {
// Releases a helper object it owns when its memory goes, as ordinary clean-up.
class OwnsHelper : public Component {
public:
    Ref<GameObject> helper;
    // Runs when the memory is released, not at OnDestroy, so a new removal arrives while the end
    // of the frame is already releasing objects.
    ~OwnsHelper() override { DestroyImmediate(helper); }
};

class CountsRelease : public Component {
public:
    // Counts destructors rather than OnDestroy calls, which shows that the memory itself was
    // released.
    static inline int released = 0;
    ~CountsRelease() override { ++released; }
};
} // namespace

TEST_F(LifecycleTest, MemoryReleasedAtTheEndOfTheFrameMayRemoveMoreObjects) {
    // owner -> helper 1 -> helper 2 -> helper 3: each goes when the one before
    // it is released.
    CountsRelease::released = 0;
    auto* owner = GameObject::Create("owner");
    OwnsHelper* link = owner->AddComponent<OwnsHelper>();
    std::vector<Ref<GameObject>> helpers;
    // The link moves down the chain: the owner holds h0, h0 holds h1 and h1 holds h2. The last
    // helper gets no OwnsHelper, so the chain ends there.
    for (int i = 0; i < 3; ++i) {
        auto* helper = GameObject::Create("helper");
        helper->AddComponent<Probe>("h" + std::to_string(i));
        helper->AddComponent<CountsRelease>();
        link->helper = helper;
        helpers.push_back(helper);
        if (i < 2) link = helper->AddComponent<OwnsHelper>();
    }
    // One owner removed as an object, one as a single component.
    auto* other = GameObject::Create("other");
    auto* lone = other->AddComponent<OwnsHelper>();
    auto* loneHelper = GameObject::Create("loneHelper");
    loneHelper->AddComponent<CountsRelease>();
    lone->helper = loneHelper;

    pump.Frame();
    journal.clear();
    Destroy(owner);
    Destroy(lone);
    pump.Frame();
    for (const auto& h : helpers) EXPECT_FALSE(h);
    EXPECT_EQ(GameObject::Find("loneHelper"), nullptr);
    EXPECT_EQ(CountsRelease::released, 4) << "every helper's memory went at the end of that frame";
    // All helpers are still alive for Update and LateUpdate. Their removal then runs down the
    // chain, each one disabled and destroyed before the next begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"h0.Update", "h1.Update", "h2.Update", "h0.LateUpdate",
                                                 "h1.LateUpdate", "h2.LateUpdate", "h0.OnDisable", "h0.OnDestroy",
                                                 "h1.OnDisable", "h1.OnDestroy", "h2.OnDisable", "h2.OnDestroy"}));
    // A further frame must release nothing more, so no helper was left over or counted twice.
    pump.Frame();
    EXPECT_EQ(CountsRelease::released, 4);
}
