#pragma once
// What the mission stories ask of the fishing page, which lives in a library
// above them: the page implements it, and the story manager finds it through
// the navigator (the page of "InGame_Ui").
class IMissionInGameUi {
public:
    virtual ~IMissionInGameUi() = default;
    // The stage being fished.
    virtual int MissionStageIndex() const = 0;
    // Redraws the page's stage mission button.
    virtual void SetBtnStageMissionInfo() = 0;
};
