#pragma once
// A developer's on-screen log console: while enabled it receives every line
// of the engine log (which the application object switches off at start-up)
// and lists them coloured by level, optionally without repeats, with a
// button that clears them. Nothing in the game opens it.
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

class ConsoleDebug : public QX_Singleton_SceneBehaviour<ConsoleDebug> {
public:
    struct Log {
        std::string message;
        std::string stackTrace;
        engine::LogLevel type = engine::LogLevel::Info;
    };
    struct Line {
        std::string text;
        engine::Color color;
    };

    static constexpr int buttonWidth = 120;
    static constexpr int buttonHeight = 40;
    static constexpr int margin = 20;
    static constexpr int pontSize = 50;
    inline static const std::map<engine::LogLevel, engine::Color> logTypeColors{
        {engine::LogLevel::Info, engine::Color::white()},
        {engine::LogLevel::Warning, {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
        {engine::LogLevel::Error, engine::Color::red()},
    };
    inline static const std::string clearLabel = "Clear";
    inline static const std::string clearTooltip = "Clear the contents of the console.";
    inline static const std::string collapseLabel = "Collapse";
    inline static const std::string collapseTooltip = "Hide repeated messages.";

    std::vector<Log> logs;
    engine::Vector2 scrollPosition;
    bool show = false;
    bool collapse = false;
    engine::Rect windowRect;
    engine::Rect titleBarRect{0, 0, 10000, 20};

    ConsoleDebug();
    void Init() {}
    void OnEnable() override;
    void OnDisable() override;

    // The lines the window shows, in order; a line equal to the one before
    // is left out while `collapse` is on.
    std::vector<Line> ConsoleWindow() const;
    // The window's buttons.
    void Clear() { logs.clear(); }
    void SetCollapse(bool value) { collapse = value; }

private:
    int receiver_ = 0;
};
