/*
 * Builds a story line and then reveals it as a growing prefix. Start resets the state, and each
 * Tick moves bytes from wholeText to typeText and advances currentTextIndex by the same amount.
 * The exception is a "<" without a closing run, where the index jumps to the end while typeText
 * stays short.
 */
#include "missions/tutorial/StoryTextTyper.h"

#include <cmath>

#include "framework/PlaykitExtension.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a nickname that itself contains "{0}" is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string StoryTextTyper::Compose(std::string localized, const std::optional<std::string>& nickname,
                                    engine::Color nameColor) {
    if (nickname)
        ReplaceAll(localized, "{0}", "<color=" + Skerry::PlaykitExtension::ToRGBHex(nameColor) + ">" + *nickname + "</color>");
    ReplaceAll(localized, "|", "\n");
    return localized;
}

void StoryTextTyper::Start(std::string text) {
    textWaitTimer = 0;
    typeText.clear();
    currentTextIndex = 0;
    bSkipTextAni = false;
    wholeText = std::move(text);
    enableUpdateStoryText = true;
}

std::size_t StoryTextTyper::LetterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0xE0) length = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2) length = 2;
    // A letter cut off by the end of the text counts as single bytes: EA B0 80 gives 3, but EA B0
    // at the end gives 1.
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return length;
}

void StoryTextTyper::AppendLetter() {
    const std::size_t length = LetterLength(wholeText, currentTextIndex);
    typeText.append(wholeText, currentTextIndex, length);
    currentTextIndex += length;
}

bool StoryTextTyper::Tick(float unscaledDeltaTime, bool active) {
    if (!enableUpdateStoryText || !active || IsComplete()) return false;
    // A NaN or infinite frame time would pass the interval test below and type a letter too early.
    if (std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0) textWaitTimer += unscaledDeltaTime;
    const float interval = std::isfinite(storyTextSpeedTime) ? storyTextSpeedTime : 0.0f;
    if (textWaitTimer < interval) return false;
    if (bSkipTextAni) {
        typeText = wholeText;
        currentTextIndex = wholeText.size();
        return true;
    }
    AppendLetter();
    // The excess is dropped, not carried over: a frame of 0.1 s at 0.015 s per letter types one
    // letter and leaves no backlog.
    textWaitTimer = 0;
    if (typeText.back() == '<') {
        // A marked-up run: it shows whole, or, without its closing part,
        // the typing ends at the "<".
        const std::size_t further = wholeText.find('<', currentTextIndex);
        // In "<b>Hi</b>" the further "<" is at 5 and its ">" at 8, so the eight bytes from 1 are
        // added and the index becomes 9.
        const std::size_t close = further == std::string::npos ? std::string::npos : wholeText.find('>', further);
        if (close == std::string::npos) {
            // Moving the index to the end makes IsComplete true, so a popup can still show its
            // next mark.
            currentTextIndex = wholeText.size();
            enableUpdateStoryText = false;
        } else {
            typeText.append(wholeText, currentTextIndex, close + 1 - currentTextIndex);
            currentTextIndex = close + 1;
        }
    }
    return true;
}
