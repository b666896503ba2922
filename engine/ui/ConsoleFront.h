#pragma once
// The console front: shows the screens as text and takes commands, one per
// line, from a person at a terminal or from a script.
//
// The screen shows the active scene, the open screens from the bottom up
// (ScreenStack.h) and, for the top screen, what is visible on it in child
// order: texts in quotes, images by sprite name, buttons and toggles with the
// index that `tap` takes, sliders, input fields and drop-downs with their
// values. Widgets hidden by an inactive object, a transparent canvas group or
// alpha 0 are left out.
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
// After tap, back and up the front lets kSettleSeconds pass, so that the
// screens' show and hide effects have run; after each command the screen is
// shown again when it changed. Time passes by whole frames (1/45 s): on a
// virtual clock at once, on the real clock as it runs.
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

    explicit ConsoleFront(std::ostream& out);

    // Runs one command line; false once the front should end (quit).
    bool Execute(const std::string& line);
    // Commands from a stream until its end or quit; with echo each command is
    // printed after a prompt, as a transcript.
    void Run(std::istream& in, bool echo);

    // The text of the current screen (also what `show` prints).
    std::string Render();
    // Prints the screen when it differs from the last one printed (always with force).
    void Show(bool force = false);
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

private:
    bool Command(const std::vector<std::string>& words);
    GameObject* FindTappable(const std::string& nameOrIndex);
    GameObject* FindObject(const std::string& name);
    std::optional<Vector2> PointOf(const std::vector<std::string>& words, std::size_t at, std::string& error);
    void Say(const std::string& line);
    // The seconds of a "wait S" or "hold S" command; none (and a message) when not given right.
    std::optional<double> Seconds(const std::vector<std::string>& words);

    std::ostream& out_;
    std::vector<Ref<GameObject>> tappables_;
    std::string lastShown_;
    bool touching_ = false;
    Vector2 touchAt_;
    Ref<GameObject> touchedObject_; // a gesture object touched directly
};

} // namespace engine
