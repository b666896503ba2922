/*
 * Turns each load request into a posted answer, at once or when a held one is finished.
 */
#include "engine/services/HeadlessAdLoading.h"

namespace engine {

void HeadlessAdLoading::Request(const AdRequest& request) {
    requests.push_back(request);
    auto s = script.Next();
    switch (s.outcome) {
    case Outcome::Hold: ++held_; return;
    case Outcome::Loaded: Answer(true, {}); return;
    case Outcome::Failed: Answer(false, s.message); return;
    }
}

bool HeadlessAdLoading::FinishHeld(bool loaded, const std::string& message) {
    if (held_ == 0) return false;
    --held_;
    Answer(loaded, message);
    return true;
}

void HeadlessAdLoading::Answer(bool loaded, const std::string& message) {
    // The flag changes inside the posted callback, just before the owner is told, so IsLoaded
    // keeps its old value until then.
    callbacks_.Post([this, loaded, message] {
        isLoaded_ = loaded;
        if (loaded) loaded_();
        else failed_(message);
    });
}

} // namespace engine
