#pragma once
// The console front: shows the screens as text and takes commands, one per
// line, from a person at a terminal or from a script.
//
// The screen shows the active scene, the open screens from the bottom up
// (ScreenStack.h) and, for the top screen, what is visible on it in child
// order: texts in quotes, images by sprite name, buttons and toggles with the
// index that `tap` takes, sliders, input fields and drop-downs with their
// values. Widgets hidden by an inactive object, a transparent canvas group or
// alpha 0 are left out. Below the screen, the music playing and the sounds
// started since the screen was last shown (SoundLines).
//
// Commands (see Help()):
//   tap N | tap NAME        tap a button or toggle by its index or object name
//   back                    the back key
//   down X Y | down NAME    touch down at a screen point or on an object
//   hold SECONDS            keep the touch down while time passes
//   up [X Y | NAME]         release the touch (after moving it there)
//   type NAME TEXT          type into an input field and end the edit
//   wait SECONDS            let time pass
//   show                    show the screen again
//   help                    the commands
//   quit                    end
// A tap by name is a touch at the object (EventSystem::TryTap): one that
// lands on something else is refused with what covers it. After tap, back
// and up the front lets kSettleSeconds pass, so that the screens' show and
// hide effects have run. Time passes by whole frames (1/45 s), each let
// pass by the engine's clock (Clock::Pass): a virtual clock moves at once
// (at the real pace while an answer is awaited), the real clock as it runs.
//
// A calm screen: the whole screen is printed again only when its structure
// changes (the scene, the open screens, the widgets shown, their indexes and
// whether they take taps) or on `show`. A change of texts, fills, values or
// labels alone prints one short line, "  ~ NAME VALUE, ...", with what
// changed: at once after a command, and while time passes (during `wait` and
// `hold`, or between commands at a terminal) at most once a second.
// While time passes (also the touch's own `down` and `up`), a plain text or
// picture that comes and goes by itself (a damage number, a judgement, a
// notice that fades) is such a change too: "~ NAME "TEXT"" when it shows,
// "~ NAME (hidden)" when it goes; only more than kFleetingMost of them at once,
// or a change of buttons, gauges or screens, prints the screen again. After a
// tap, back or typed text every widget shown or hidden reprints it.
// With an input source (SetInput), `up` typed during a hold ends it early and
// any command typed during a wait cuts it short; other lines typed during a
// hold run after it.
//
// Texts are shown as read: rich-text tags (<color=...>, <b>, <i>, <size=...>)
// are stripped, or shown as terminal colours and bold with SetColours. A text
// that is a bare number is printed with its widget's name when the line
// before it under the same parent is not a label.
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

class ConsoleFront {
public:
    static constexpr double kSettleSeconds = 0.5;
    static constexpr double kFrameSeconds = 1.0 / 45.0;
    // The longest time one wait, hold or Advance lets pass (an hour).
    static constexpr double kMaxSeconds = 3600.0;
    // The most plain texts and pictures shown or hidden at once that, while
    // time passes, make a line of changes rather than a new screen.
    static constexpr std::size_t kFleetingMost = 4;

    explicit ConsoleFront(std::ostream& out);

    // Runs one command line; false once the front should end (quit).
    bool Execute(const std::string& line);
    // Commands from a stream until its end or quit; with echo each command is
    // printed after a prompt, as a transcript.
    void Run(std::istream& in, bool echo);

    // The text of the current screen (also what `show` prints).
    std::string Render();
    // Prints the screen when its structure differs from the last one printed
    // (always with force), then the sound lines;
    // else the line of changed values, if any.
    void Show(bool force = false);
    // While time passes: as Show, with at most one line of changed values a second.
    void Watch();
    // With a sound desk (engine::AudioManager) in the scenes: "Music: ..."
    // with the loops playing now and "Sounds: ..." with the sounds started
    // since the last call, each "(none)" when there are none and marked
    // "(muted)" when silenced. Empty without a desk.
    static std::string SoundLines();
    const std::string& lastShownText() const { return lastShown_; }
    static std::string Help();

    // Lets time pass by whole frames (the executable's clock decides how fast).
    static void Advance(double seconds);

    // The tappable widgets of the top screen, in the order of their indexes
    // (index 1 is the first), as of the last Render.
    const std::vector<Ref<GameObject>>& tappables() const { return tappables_; }

    // Taps an object the way `tap` does (EventSystem::Tap); false when it
    // takes no tap.
    static bool Tap(GameObject& go);

    // Lines typed while a long command runs: the source gives the next
    // complete line, if any, without waiting. None: nothing interrupts.
    using LineSource = std::function<std::optional<std::string>()>;
    void SetInput(LineSource input) { input_ = std::move(input); }
    // A line typed during a hold that runs after it; false when none is left.
    bool TakeQueued(std::string& line);
    // Terminal colours and bold in place of rich-text tags.
    void SetColours(bool on) { colours_ = on; }

    // A text as a person reads it: rich-text tags stripped (or, with colours,
    // made terminal colours and bold).
    static std::string Readable(const std::string& text, bool colours = false);

    // One line of the screen: what it is (its structure) and what it shows (its value).
    struct Entry {
        std::string name;      // the widget's object name (empty for a heading)
        std::string structure; // kind, name, index and state: a change reprints the screen
        std::string value;     // what it shows: a change prints one line
        std::string line;      // as printed
        bool passive = false;  // a plain text or picture: it may come and go by itself
    };

private:
    bool Command(const std::vector<std::string>& words);
    GameObject* FindTappable(const std::string& nameOrIndex);
    GameObject* FindObject(const std::string& name);
    std::optional<Vector2> PointOf(const std::vector<std::string>& words, std::size_t at, std::string& error);
    void Say(const std::string& line);
    // The seconds of a "wait S" or "hold S" command; none (and a message) when not given right.
    std::optional<double> Seconds(const std::vector<std::string>& words);
    // Time passing in a long command, the screen watched; ends early when a
    // typed line does (`up` for a hold, anything for a wait). The line that
    // ended it, if any.
    std::optional<std::string> Pass(double seconds, bool holding);
    // Prints the screen or its changed values; with `calm`, value lines at
    // most once a second; with `fleeting`, plain texts and pictures that show
    // or hide are changed values (time passing), else a change of structure.
    void Report(bool force, bool calm, bool fleeting);

    std::ostream& out_;
    std::vector<Ref<GameObject>> tappables_;
    std::string lastShown_;
    std::string lastStructure_;
    // Per entry as last printed: its key (structure and occurrence), name,
    // value and whether it is a plain text or picture.
    struct Shown {
        std::string key, name, value;
        std::string printed; // the line as printed, trimmed (a picture's only name)
        bool passive = false;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> ShownOf(const std::vector<Entry>& entries);
    std::vector<Shown> lastValues_;
    double lastValuesAt_ = -1e9;
    std::vector<Entry> entries_; // as of the last Render
    std::string structure_;      // as of the last Render
    bool touching_ = false;
    Vector2 touchAt_;
    Ref<GameObject> touchedObject_; // a gesture object touched directly
    LineSource input_;
    std::deque<std::string> queued_;
    bool colours_ = false;
};

} // namespace engine
