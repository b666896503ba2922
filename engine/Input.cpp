#include "engine/Input.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Statics.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct Queued {
    enum Kind { TouchDown, TouchMove, TouchUp, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp } kind;
    int id = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
};

struct State {
    std::vector<Queued> queue;
    std::vector<Touch> touches;
    bool mouse[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    Vector2 mousePosition;
    std::set<KeyCode> keys, keysDown, keysUp;
    bool driven = false;
};

State& S() {
    static State state;
    return state;
}

// The input stage: the queue becomes this frame's state, then the pointers
// go to the screen widgets.
void EnsureDriven() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Statics::Register([] { S() = State{}; });
    }
    if (S().driven) return;
    S().driven = true;
    Engine::Instance().AddFramePoller([] {
        Input::BeginFrame();
        EventSystem::ProcessPointers();
    });
}

void Push(Queued q) {
    EnsureDriven();
    S().queue.push_back(q);
}

Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool ValidButton(int b) { return b >= 0 && b < 3; }

// A touch that is down moves (a second down of the same finger moves it too).
void MoveTouch(Touch& t, Vector2 to) {
    t.deltaPosition = t.deltaPosition + (to - t.position);
    t.position = to;
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
}

} // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) throw std::out_of_range("Input::GetTouch: no touch at that index");
    return S().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mouseDown[b]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mouse[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().mouseUp[b]; }
Vector3 Input::mousePosition() { return S().mousePosition; }

bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(k) > 0; }
bool Input::GetKey(KeyCode k) { return S().keys.count(k) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(k) > 0; }

void Input::QueueTouchDown(Vector2 p, int id) { Push({Queued::TouchDown, id, p}); }
void Input::QueueTouchMove(Vector2 p, int id) { Push({Queued::TouchMove, id, p}); }
void Input::QueueTouchUp(int id) { Push({Queued::TouchUp, id, {}}); }
void Input::QueueMouseDown(Vector2 p, int b) { Push({Queued::MouseDown, b, p}); }
void Input::QueueMouseMove(Vector2 p) { Push({Queued::MouseMove, 0, p}); }
void Input::QueueMouseUp(int b) { Push({Queued::MouseUp, b, {}}); }
void Input::QueueKeyDown(KeyCode k) { Push({Queued::KeyDown, 0, {}, k}); }
void Input::QueueKeyUp(KeyCode k) { Push({Queued::KeyUp, 0, {}, k}); }

void Input::QueueBackKey() {
    QueueKeyDown(KeyCode::Escape);
    QueueKeyUp(KeyCode::Escape);
}

void Input::BeginFrame() {
    State& s = S();
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    s.keysDown.clear();
    s.keysUp.clear();

    // An edge of a finger, button or key that already changed this frame waits
    // for the next frame, and so does everything queued after it.
    std::set<int> fingers;
    std::set<int> buttons;
    std::set<KeyCode> keys;
    std::size_t used = 0;
    for (; used < s.queue.size(); ++used) {
        const Queued& q = s.queue[used];
        bool defer = false;
        switch (q.kind) {
        case Queued::TouchDown:
            if (fingers.count(q.id)) { defer = true; break; }
            if (Touch* t = FindTouch(q.id)) {
                MoveTouch(*t, q.position);
            } else {
                s.touches.push_back(Touch{q.id, q.position, Vector2::zero(), TouchPhase::Began, 1});
                fingers.insert(q.id);
            }
            break;
        case Queued::TouchMove:
            if (Touch* t = FindTouch(q.id)) MoveTouch(*t, q.position);
            break;
        case Queued::TouchUp:
            if (fingers.count(q.id)) { defer = true; break; }
            if (Touch* t = FindTouch(q.id)) {
                t->phase = TouchPhase::Ended;
                fingers.insert(q.id);
            }
            break;
        case Queued::MouseDown:
            if (!ValidButton(q.id)) break;
            if (buttons.count(q.id)) { defer = true; break; }
            s.mousePosition = q.position;
            if (!s.mouse[q.id]) {
                s.mouse[q.id] = s.mouseDown[q.id] = true;
                buttons.insert(q.id);
            }
            break;
        case Queued::MouseMove:
            s.mousePosition = q.position;
            break;
        case Queued::MouseUp:
            if (!ValidButton(q.id)) break;
            if (buttons.count(q.id)) { defer = true; break; }
            if (s.mouse[q.id]) {
                s.mouse[q.id] = false;
                s.mouseUp[q.id] = true;
                buttons.insert(q.id);
            }
            break;
        case Queued::KeyDown:
            if (keys.count(q.key)) { defer = true; break; }
            if (!s.keys.count(q.key)) {
                s.keys.insert(q.key);
                s.keysDown.insert(q.key);
                keys.insert(q.key);
            }
            break;
        case Queued::KeyUp:
            if (keys.count(q.key)) { defer = true; break; }
            if (s.keys.erase(q.key)) {
                s.keysUp.insert(q.key);
                keys.insert(q.key);
            }
            break;
        }
        if (defer) break;
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(used));
}

} // namespace engine
