#pragma once
// What the hooked fish asks of the fishing page, beside the page's own
// operations (fishing/RC_InGame_UiFish.cpp): the landing line's points, the
// fish's water trail (its place, its visibility, its return to the Effect
// pool) and the splash on the camera.
#include "engine/Math.h"

namespace Rivercast {

class RC_InGame_Ui;

void SetLandingLinePosition(RC_InGame_Ui& page, int index, engine::Vector3 position);
void SetMoveWaterEffectPos(RC_InGame_Ui& page, float x, float y, float z);
void SetActiveMoveWaterEffect(RC_InGame_Ui& page, bool active);
void DespawnFishMoveWaterEffect(RC_InGame_Ui& page);
void ActiveWaterSplashOnCamera(RC_InGame_Ui& page);

} // namespace Rivercast
