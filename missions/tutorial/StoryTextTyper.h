#pragma once
// The typewriter of the story dialogues (tutorial chapters, the intro, the
// content tutorials and the mission stories): one text typed out a letter at
// a time on unscaled time, so it keeps running while the fight is frozen.
//
// A letter is one code point of the UTF-8 text (a Korean syllable is one
// letter). At most one letter is typed per frame, however long the frame.
// Marked-up runs appear whole: when the letter just typed is "<", typing goes
// on at once until the ">" that follows a further "<" (an opening tag, its
// content and its closing tag, as the coloured nickname). A "<" with no such
// closing run after it ends the typing there: what was typed up to and with
// the "<" stays shown, as the game's dialogues always did.
//
// The popups own their widgets; they feed the frame time in (`Tick`) and show
// `typeText` when it changes.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Math.h"

class StoryTextTyper {
public:
    static constexpr float kDefaultInterval = 0.015f;

    // The whole text of a localized line: "{0}" becomes the nickname coloured
    // "<color=#RRGGBB>name</color>" (only when a nickname is given; the
    // content tutorials have none), then every "|" becomes a line break.
    static std::string Compose(std::string localized, const std::optional<std::string>& nickname = std::nullopt,
                               engine::Color nameColor = engine::Color{1, 1, 1, 1});

    // Seconds per letter; 0 or less (or not finite) types at every frame.
    float storyTextSpeedTime = kDefaultInterval;

    float textWaitTimer = 0;
    std::string wholeText;
    // Bytes of wholeText typed so far, always at a letter boundary.
    std::size_t currentTextIndex = 0;
    std::string typeText;
    bool bSkipTextAni = false;
    bool enableUpdateStoryText = false;

    // Begins typing `text` (already composed) from its first letter.
    void Start(std::string text);
    // Stops typing; the shown text stays.
    void Stop() { enableUpdateStoryText = false; }
    // The rest appears at the next typing step.
    void Skip() { bSkipTextAni = true; }

    // One frame: the timer grows by the unscaled frame time; once it reaches
    // the interval a letter (or, skipped, all of the rest) is typed. Returns
    // true when typeText changed. `active`: whether the text's widget is
    // active (a hidden text does not type).
    bool Tick(float unscaledDeltaTime, bool active = true);

    // Letters remain and typing runs.
    bool IsTyping() const { return enableUpdateStoryText && currentTextIndex < wholeText.size(); }
    // Everything that will be shown has been typed (the next mark may show).
    bool IsComplete() const { return currentTextIndex >= wholeText.size(); }

    // The byte length of the UTF-8 letter that starts at `at` (1 for a byte
    // that starts no valid letter, so broken text still advances).
    static std::size_t LetterLength(const std::string& text, std::size_t at);

private:
    void AppendLetter();
};
