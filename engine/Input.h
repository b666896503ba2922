#pragma once
// Touch, mouse and key input. Events are queued (by the platform, the console
// front or a test) and become the input state at the input stage of the next
// frame; the state then holds for that whole frame. A finger or button that
// goes down and up within one frame's queue goes down in that frame and up in
// the next, so both edges are seen. Touches still down stay in the list as
// Stationary (or Moved when they moved that frame); an ended touch is listed
// in the frame it ended and gone in the next.
//
// The back key of the device is KeyCode::Escape.
#include <vector>

#include "engine/EnumText.h"
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

enum class KeyCode { None = 0, Backspace = 8, Return = 13, Escape = 27, Space = 32, F = 102, G = 103, H = 104, Mouse0 = 323, Mouse1 = 324 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    // --- this frame's state
    static int touchCount();
    // std::out_of_range outside [0, touchCount).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // --- queueing (applied at the next frame's input stage)
    static void QueueTouchDown(Vector2 position, int fingerId = 0);
    static void QueueTouchMove(Vector2 position, int fingerId = 0);
    static void QueueTouchUp(int fingerId = 0);
    static void QueueMouseDown(Vector2 position, int button = 0);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseUp(int button = 0);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    // Down now, up one frame later.
    static void QueueBackKey();

    // Frame work: applies the queue (the engine's input stage calls it).
    static void BeginFrame();
};

} // namespace engine

RC_ENUM_TEXT(engine::TouchPhase, {engine::TouchPhase::Began, "Began"}, {engine::TouchPhase::Moved, "Moved"},
             {engine::TouchPhase::Stationary, "Stationary"}, {engine::TouchPhase::Ended, "Ended"},
             {engine::TouchPhase::Canceled, "Canceled"});
