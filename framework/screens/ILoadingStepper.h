#pragma once
// A loading display: the overlay's loading indicator during scene changes,
// the title's loading bar during the start-up loading and the pool preload,
// the content update's bar. Implemented by components; holders keep it as an
// engine::Ref made with the implementing component as owner.
namespace Skerry {

class ILoadingStepper {
public:
    virtual ~ILoadingStepper() = default;
    virtual void StartLoading() = 0;
    // Progress from 0 to 1.
    virtual void SetLoadingStep(float value) = 0;
    virtual void FinishLoading() = 0;
};

} // namespace Skerry
