/*
 * Stores engine log lines while enabled and builds the coloured list from them on demand.
 */
#include "framework/screens/ConsoleDebug.h"

#include "engine/Device.h"

ConsoleDebug::ConsoleDebug()
    : windowRect{20, 20, static_cast<float>(engine::Device::screenWidth() - 80),
                 static_cast<float>(engine::Device::screenHeight() - 120)} {}

void ConsoleDebug::OnEnable() {
    // A non-zero id means a receiver is registered; a second one would store each line twice.
    if (receiver_ != 0) return;
    receiver_ = engine::Log::AddReceiver(
        [self = engine::Ref<ConsoleDebug>(this)](engine::LogLevel level, std::string_view text) {
            if (self) self->logs.push_back({std::string(text), "", level});
        });
}

void ConsoleDebug::OnDisable() {
    engine::Log::RemoveReceiver(receiver_);
    receiver_ = 0;
}

std::vector<ConsoleDebug::Line> ConsoleDebug::ConsoleWindow() const {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // Compares with the stored line before, ignoring the level: A, A, B, A shows as A, B, A.
        if (collapse && i > 0 && logs[i].message == logs[i - 1].message) continue;
        lines.push_back({logs[i].message, logTypeColors.at(logs[i].type)});
    }
    return lines;
}
