#pragma once
// A component the developers placed in test layouts; it does nothing at
// creation or per frame.
#include "engine/Component.h"

class TestCompression : public engine::Component {};
