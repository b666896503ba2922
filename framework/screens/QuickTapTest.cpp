/*
 * Adds its own tap recognizer to its object on waking, so the object needs none set up beforehand.
 */
#include "framework/screens/QuickTapTest.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void QuickTapTest::Awake() {
    recognizer = gameObject().AddComponent<engine::TouchGesture>();
    recognizer->onTap.AddListener([](engine::Vector2) { engine::Log::Info("aaaaaaaaaaaaaa"); });
}
