#pragma once
// One stage cell of the stage selection strip.
#include "engine/Component.h"

class SelectMapListUnit : public engine::Component {
public:
    int count = 0;
    int _numberOfStar = 0;

    // Stars of a stage: one for any fish of it caught (`caught` > 0), one for
    // every one of its `fishCount` fish caught, one for its boss caught.
    static int CountStars(int caught, int fishCount, bool bossCaught) {
        return (caught > 0 ? 1 : 0) + (caught == fishCount ? 1 : 0) + (bossCaught ? 1 : 0);
    }
};
