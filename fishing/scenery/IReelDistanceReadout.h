#pragma once
// The reel's distance readout as the figures below the fishing scene see it:
// the rod-and-reel model carries one on its "Canvas" (the fishing scene's
// readout component implements this), and the item screen's rod model
// switches it on for reels that have one.
namespace Rivercast {

class IReelDistanceReadout {
public:
    virtual ~IReelDistanceReadout() = default;
    // Whether the equipped reel has the readout; shows it (at 0) or hides it.
    virtual void Init(bool hasReadout) = 0;
    virtual void SetActive(bool shown) = 0;
};

} // namespace Rivercast
