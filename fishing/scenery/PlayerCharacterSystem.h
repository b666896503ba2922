#pragma once
// The player's rod-and-reel figure: a base body (a skeleton with the rod's
// guides, the reel's readout canvas, the hand's and the watch's roots and
// an animator, from the PlayerParts pool) dressed with skinned parts by the
// parts index rule: 10000 + mesh type * 10 + parts type (the hand of the
// figure's own mesh type 101 is 11011). The fishing-scene rod and the lobby
// hand add the hand; the fishing-scene rod and the item screen's rod model
// dress rod, reel and line from the equipment.
#include "fishing/scenery/CharacterManager.h"

namespace Rivercast {

class PlayerCharacterSystem : public CharacterSystem {
public:
    PlayerCharacterSystem() = default;
    PlayerCharacterSystem(const PlayerCharacterSystem& other) : CharacterSystem(other) {}

    // Loads the base body of that Parts row under this object, then the rod
    // and reel parts when their parts types are above 0. Null, logged, when
    // the content has no such base.
    engine::GameObject* LoadRodAndReel(int meshType, int baseBodyId, int rodPartsType, int reelPartsType);
    static int GetPartsIndex(int meshType, int partsType);
    engine::GameObject* ExchangePlayerParts(int meshType, int partsType);
    // Rod and reel parts, their textures and the line's colour on the reel
    // from the equipped rod, reel and line.
    void RefreshRodAndReel();
};

} // namespace Rivercast
