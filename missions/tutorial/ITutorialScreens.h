#pragma once
// What the tutorial asks of the screens above it. The fishing page and the
// lobby page live in libraries that link the tutorial, so the tutorial only
// knows them through these interfaces; each screen hands itself over
// (TutorialManager::SetInGame, SetTutorialPrologue) as an engine::Ref made
// with the screen's component as owner, so a closed screen reads as absent.

// The fishing page of the running fishing scene.
class ITutorialInGameUi {
public:
    virtual ~ITutorialInGameUi() = default;
    // The in-game tutorial panel: shown or hidden, and the count it shows.
    virtual void SetTutorialInfoActive(bool on) = 0;
    virtual void SetTutorialConditionCount(int count) = 0;
    // The fight is on (the fishing state Fighting).
    virtual bool IsFighting() const = 0;
    virtual void StopAllSound() = 0;
    // Returns the fish's water-trail effect to its pool.
    virtual void DespawnFishMoveWaterEffect() = 0;
    // Hides the casting-distance widget while casting or waiting for a bite.
    virtual void AllDeSpawn() = 0;
    // Closes the result page and starts the fishing again at the cast.
    virtual void GoRestart() = 0;
    // The fight camera's shake (a range of 0 for 0 s settles the camera while
    // the fight is frozen).
    virtual void CameraControllerShake(float range, float seconds) = 0;
};

// The lobby page that plays the prologue.
class ITutorialLobbyUi {
public:
    virtual ~ITutorialLobbyUi() = default;
    // Runs the lobby's entry checks again (chapter check, popup chain,
    // unlocked-content overlay).
    virtual void CheckLobbyPopupContents() = 0;
};
