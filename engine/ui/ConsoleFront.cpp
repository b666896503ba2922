/*
 * Turns the open UI screens into lines of text and runs typed commands against them. Execute
 * splits a line into words and Command dispatches it; a verb that acts on the game lets frames run
 * through Advance or Pass, then ends in Report. Report calls Render, which rebuilds entries_,
 * structure_ and tappables_ through a Writer, and compares the result with lastValues_ to choose
 * between a full reprint, one line of changes and silence. The last... fields change only in
 * Report, so they describe what was last reported, while tap indexes refer to the latest Render.
 */
#include "engine/ui/ConsoleFront.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/motion/AudioManager.h"
#include "engine/motion/TouchGesture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Keeps four significant digits: 0.5 gives "0.5", 12346 gives "1.235e+04".
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// Splits at any run of whitespace, so the spacing of the typed line is lost; a blank line gives an
// empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// Accepts text only when all of it is one finite number. "12x" fails because stod uses two of the
// three characters, "inf" parses but is not finite, and stod throws when there are no digits or
// the value is out of range.
std::optional<double> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        double v = std::stod(text, &used);
        if (used != text.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Takes null, so the result of GetComponent can be passed in unchecked.
bool Shown(const Graphic* g) { return g && g->enabled() && g->EffectiveAlpha() > 0.0f; }

// A bare number (a count, an amount, a time, a ratio): digits with their
// separators and signs, nothing a person would read as a word.
bool IsBareNumber(const std::string& text) {
    // At least one digit is required: "12/30", "x3" and "+5%" are numbers, while "--" has no digit
    // and "3 HP" contains letters.
    bool digit = false;
    for (unsigned char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (!std::strchr(" .,:/%+-x", c)) return false;
    }
    return digit;
}

// Reads six or eight hex digits without the leading '#'; the last two of eight are ignored.
// "ff8800" gives 255, 136, 0. The outputs are written only after all six colour digits have proved
// valid, so a failure leaves them as they were.
bool ParseHex(std::string_view hex, int& r, int& g, int& b) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        int n = 0;
        for (int k = 0; k < 2; ++k) {
            // The cast to unsigned char matters: tolower is undefined for a negative char other
            // than EOF.
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[static_cast<std::size_t>(i * 2 + k)])));
            if (c >= '0' && c <= '9') n = n * 16 + (c - '0');
            else if (c >= 'a' && c <= 'f') n = n * 16 + (c - 'a' + 10);
            else return false;
        }
        v[i] = n;
    }
    r = v[0];
    g = v[1];
    b = v[2];
    return true;
}

// The terminal colour of a rich-text colour value ("#ff8800", "red"); empty when unknown.
std::string TerminalColour(std::string value) {
    // A value that opens with a quote loses its first and last characters, so "red" in quotes is
    // looked up as plain red.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    int r = 0, g = 0, b = 0;
    if (!value.empty() && value[0] == '#') {
        if (!ParseHex(std::string_view(value).substr(1), r, g, b)) return "";
    } else {
        static const std::pair<const char*, std::array<int, 3>> kNames[] = {
            {"red", {255, 0, 0}},     {"green", {0, 128, 0}},     {"blue", {0, 0, 255}},   {"yellow", {255, 255, 0}},
            {"white", {255, 255, 255}}, {"black", {0, 0, 0}},     {"orange", {255, 165, 0}}, {"cyan", {0, 255, 255}},
            {"magenta", {255, 0, 255}}, {"grey", {128, 128, 128}}, {"gray", {128, 128, 128}}, {"purple", {128, 0, 128}},
            {"lime", {0, 255, 0}},    {"brown", {165, 42, 42}},   {"aqua", {0, 255, 255}},
        };
        // The table holds lower-case names, so the value is lowered before the comparison and
        // "Red" matches too.
        for (auto& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool found = false;
        for (const auto& [name, rgb] : kNames)
            if (value == name) {
                r = rgb[0];
                g = rgb[1];
                b = rgb[2];
                found = true;
            }
        if (!found) return "";
    }
    // The escape sequence for a 24-bit foreground colour; 255, 136, 0 becomes ESC[38;2;255;136;0m.
    return "\033[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
}

// Puts the indent and one more space before each line after the first, so a multi-line text stays
// visually inside its entry. A trailing newline is dropped, since getline yields no line after it.
std::string Indented(const std::string& text, const std::string& indent) {
    std::string out;
    std::istringstream lines(text);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        if (!first) out += "\n" + indent + " ";
        out += line;
        first = false;
    }
    return out;
}

// The first visible non-empty text under the object (itself included).
std::string LabelOf(GameObject& go, bool colours) {
    // Tries texts first, then a sprite name in angle brackets, and falls back to the object's own
    // name, so a tappable widget has something to be called by even when it shows neither.
    for (Text* t : go.GetComponentsInChildren<Text>())
        if (Shown(t) && !t->text.empty()) return ConsoleFront::Readable(t->text, colours);
    for (Image* i : go.GetComponentsInChildren<Image>())
        if (Shown(i) && !i->sprite.empty()) return "<" + i->sprite + ">";
    return go.name();
}

// Walks one screen depth first and appends an entry for each widget it prints. Render makes a new
// Writer per screen but hands them the same two lists, so tap numbers run on from the top screen
// into the bars, while the label tracking and the line count start afresh. The lists are held by
// reference and must outlive the Writer.
class Writer {
public:
    Writer(std::vector<ConsoleFront::Entry>& out, std::vector<Ref<GameObject>>& tappables, bool colours)
        : out_(out), tappables_(tappables), colours_(colours) {}

    void Walk(GameObject& go) {
        // An invisible object ends the descent here, so its whole subtree goes unlisted.
        if (!EventSystem::IsVisible(go)) return;
        if (&go == skip_) return; // the text already printed as its button's label
        if (Item(go)) return;
        for (Transform* child : go.transform().children()) Walk(child->gameObject());
    }

    bool empty() const { return lines_ == 0; }

private:
    // One line for a widget; true when its children are covered by it.
    bool Item(GameObject& go) {
        const std::string& name = go.name();
        // Controls are tested before Text and Image and return early, so a button's own background
        // image or caption does not become a separate entry. A disabled control falls through to
        // the tests below it.
        if (auto* b = go.GetComponent<Button>(); b && b->enabled()) {
            Tappable(go, "button", LabelOf(go, colours_), "", b->IsInteractable());
            // A cell (a list's row that is a button) shows more than its
            // label: its other texts and its own buttons are listed under it.
            if (Text* label = CellLabel(go)) {
                // The previous label is saved because the walk may meet another cell inside this
                // one, which sets skip_ to its own label; restoring it keeps the outer label
                // hidden for the siblings that follow.
                GameObject* outer = skip_;
                skip_ = &label->gameObject();
                for (Transform* child : go.transform().children()) Walk(child->gameObject());
                skip_ = outer;
            }
            return true;
        }
        if (auto* t = go.GetComponent<Toggle>(); t && t->enabled()) {
            // The check mark goes into the value and not into the kind, so flipping a toggle is a
            // change of value and does not alter the structure.
            Tappable(go, "toggle", LabelOf(go, colours_), t->isOn() ? "[x] " : "[ ] ", t->IsInteractable());
            return true;
        }
        if (auto* s = go.GetComponent<Slider>(); s && s->enabled()) {
            // Only the current value is recorded as the entry's value; the range appears just in
            // the printed line, so a change of range alone prints no line of changes.
            const std::string value = Num(s->value());
            Add(name, "slider", value,
                "slider " + name + ": " + value + " (" + Num(s->minValue()) + " to " + Num(s->maxValue()) + ")");
            return true;
        }
        if (auto* f = go.GetComponent<InputField>(); f && f->enabled()) {
            const std::string value = "\"" + f->text() + "\"";
            Add(name, "input", value, "input " + name + ": " + value);
            return true;
        }
        if (auto* d = go.GetComponent<Dropdown>(); d && d->enabled()) {
            // The option index counts from 0 but is shown from 1: value 1 of three options reads
            // "NAME (2 of 3)". An index outside the list gives an empty option name.
            const int v = d->value();
            std::string shown =
                v >= 0 && v < static_cast<int>(d->options.size()) ? d->options[static_cast<std::size_t>(v)].text : "";
            const std::string value = shown + " (" + std::to_string(v + 1) + " of " + std::to_string(d->options.size()) + ")";
            Add(name, "choice", value, "choice " + name + ": " + value);
            return true;
        }
        // Unlike the controls above, this branch does not return: the same object may also carry a
        // picture, and its children are still walked.
        if (auto* t = go.GetComponent<Text>(); Shown(t) && !t->text.empty()) {
            const std::string text = ConsoleFront::Readable(t->text, colours_);
            const Transform* parent = go.transform().parent();
            // A number the screen gives no label for is named after its widget.
            const bool number = IsBareNumber(ConsoleFront::Readable(t->text));
            // With "Gold", "120", "30" under one parent, "120" follows a label and is printed
            // alone, while "30" follows a number and gets its object name added. The number test
            // reads the text without colours, because escape codes contain letters and would make
            // a number look like words.
            const bool labelled = lastTextParent_ == parent && lastTextWasLabel_;
            const std::string value = "\"" + Indented(text, "   ") + "\"";
            Add(name, "text", value, number && !labelled ? value + "  (" + name + ")" : value);
            lastTextParent_ = parent;
            lastTextWasLabel_ = !number;
        }
        if (auto* i = go.GetComponent<Image>(); Shown(i)) {
            // A filled image is a gauge or a bar: its fill is what it shows.
            const std::string shownName = i->sprite.empty() ? name : i->sprite;
            if (i->type == Image::Type::Filled) {
                // Rounded to whole percent, so a fill of 0.456 shows as 46% and smaller movements
                // within the same percent leave the entry unchanged.
                const std::string value = std::to_string(static_cast<int>(std::lround(i->fillAmount() * 100.0f))) + "%";
                Add(shownName, "gauge", value, "image " + shownName + " " + value);
            } else if (!i->sprite.empty()) {
                // The sprite is part of the kind, so swapping it changes the structure: the old
                // picture counts as gone and the new one as come. The value stays empty, and
                // Report then uses the printed line instead.
                Add(name, "image " + i->sprite, "", "image " + i->sprite);
            }
        }
        if (auto* r = go.GetComponent<RawImage>(); Shown(r) && r->texture) {
            const std::string picture = r->texture->name.empty() ? name : r->texture->name;
            Add(name, "picture " + picture, "", "picture " + picture);
        }
        return false;
    }

    // The label text of a button that is a cell: one with a second visible
    // text or a button of its own under it; null for a plain button.
    static Text* CellLabel(GameObject& go) {
        // Collects the texts that can really be seen, in the order the component search returns
        // them; the first one is taken as the label.
        std::vector<Text*> texts;
        for (Text* t : go.GetComponentsInChildren<Text>())
            if (Shown(t) && !t->text.empty() && EventSystem::IsVisible(t->gameObject())) texts.push_back(t);
        bool inner = false;
        for (Button* b : go.GetComponentsInChildren<Button>())
            inner = inner || (&b->gameObject() != &go && b->enabled() && EventSystem::IsVisible(b->gameObject()));
        // One text and no inner button is a plain button and gives null. A title with a price, or
        // one text beside an inner button, gives the first text. Without any text there is no
        // label to skip, so the result is null whatever else the button holds.
        if (texts.empty() || (texts.size() < 2 && !inner)) return nullptr;
        return texts.front();
    }

    void Tappable(GameObject& go, const char* kind, const std::string& label, const std::string& state,
                  bool interactable) {
        // The object is added first, so the size of the list is its index counted from 1, which
        // FindTappable turns back into a position.
        tappables_.emplace_back(&go);
        const std::string index = std::to_string(tappables_.size());
        std::string line = "[" + index + "] " + state + label;
        if (label != go.name()) line += "  (" + go.name() + ")";
        if (!interactable) line += "  - off";
        // Index and "off" are part of the kind, hence of the structure. A button inserted above
        // others renumbers them and thereby forces a reprint, so the numbers on the printed screen
        // keep matching tappables_.
        Add(go.name(), std::string(kind) + " " + index + (interactable ? "" : " off"), state + "\"" + label + "\"", line);
    }

    void Add(const std::string& name, const std::string& kind, const std::string& value, const std::string& line) {
        // Passive is worked out from the spelling of the kind, so the "text", "image " and
        // "picture " strings used in Item must stay in step with this test. Gauges and controls
        // are not passive, and their coming or going reprints the screen.
        const bool passive = kind == "text" || kind.rfind("image ", 0) == 0 || kind.rfind("picture ", 0) == 0;
        out_.push_back({name, kind + " " + name, value, "  " + line + "\n", passive});
        ++lines_;
    }

    std::vector<ConsoleFront::Entry>& out_;
    std::vector<Ref<GameObject>>& tappables_;
    bool colours_;
    // Counts this Writer's own entries; the size of out_ would not do, since it also holds
    // headings and other screens.
    int lines_ = 0;
    // Used only for comparing addresses, never followed.
    const Transform* lastTextParent_ = nullptr;
    bool lastTextWasLabel_ = false;
    GameObject* skip_ = nullptr;
};

// Depth first, parent before children, first match wins. Visibility is not checked, so hidden
// objects are found as well.
GameObject* FindByName(GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.transform().children())
        if (GameObject* found = FindByName(child->gameObject(), name)) return found;
    return nullptr;
}

} // namespace

ConsoleFront::ConsoleFront(std::ostream& out) : out_(out) {}

// Command also takes "exit" for quit and "?" for help. A verb added there needs a line here, as
// nothing ties the two together.
std::string ConsoleFront::Help() {
    return "Commands:\n"
           "  tap N | tap NAME       tap button or toggle N (as listed) or the object NAME\n"
           "  back                   press the back key\n"
           "  down X Y | down NAME   touch down at screen point X Y or on the object NAME\n"
           "  hold SECONDS           keep the touch down for SECONDS\n"
           "  up [X Y | NAME]        release the touch (moving it there first)\n"
           "  type NAME TEXT         type TEXT into the input field NAME and end the edit\n"
           "  wait SECONDS           let SECONDS pass\n"
           "  show                   show the screen again\n"
           "  help                   this list\n"
           "  quit                   leave\n";
}

// Copies the text character by character and jumps over known tags. An unknown tag, or a '<' with
// no '>' after it, is ordinary text, so "<3" survives.
std::string ConsoleFront::Readable(const std::string& text, bool colours) {
    std::string out;
    out.reserve(text.size());
    bool coloured = false, bold = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                const bool ending = !tag.empty() && tag[0] == '/';
                std::string name = tag.substr(ending ? 1 : 0);
                // Splits the tag at the first '=' or space: "color=#ff8800" becomes the name
                // "color" and the value "#ff8800". Only the name is lowered here; TerminalColour
                // deals with the value.
                const std::size_t eq = name.find_first_of("= ");
                const std::string value = eq == std::string::npos ? "" : name.substr(eq + 1);
                if (eq != std::string::npos) name.resize(eq);
                for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                static const char* const kTags[] = {"color", "b", "i", "u", "s", "size", "material", "quad",
                                                    "sup", "sub", "font", "alpha", "mark", "align"};
                bool known = false;
                for (const char* t : kTags) known = known || name == t;
                if (known) {
                    if (colours && name == "color") {
                        // Code 39 returns to the terminal's default foreground. An unknown colour
                        // yields an empty code, so the tag vanishes and the text keeps the colour
                        // it had.
                        const std::string code = ending ? "\033[39m" : TerminalColour(value);
                        out += code;
                        coloured = !ending && !code.empty();
                    } else if (colours && name == "b") {
                        out += ending ? "\033[22m" : "\033[1m";
                        bold = !ending;
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    // A text may end with a tag still open; without these resets its colour or bold would run on
    // into the lines printed after it.
    if (coloured) out += "\033[39m";
    if (bold) out += "\033[22m";
    return out;
}

std::string ConsoleFront::Render() {
    // Prints nothing but is not free of effects: it renews entries_, tappables_ and structure_, so
    // a caller that wants only the text renumbers the tap indexes as well.
    entries_.clear();
    // A heading's text is also its structure and it is not passive, so a new scene name or a
    // different list of screens reprints everything.
    auto heading = [this](const std::string& text) { entries_.push_back({"", text, "", text}); };
    Scene scene = SceneManager::GetActiveScene();
    heading("Scene: " + (scene.IsValid() ? scene.name() : std::string("(none)")) + "\n");
    std::vector<ScreenEntry> screens;
    for (auto& e : ScreenStack::OpenScreens())
        if (e.root) screens.push_back(e);
    std::string list = "Screens:";
    if (screens.empty()) list += " (none)";
    for (std::size_t i = 0; i < screens.size(); ++i) list += (i ? " > " : " ") + screens[i].name;
    heading(list + "\n");
    // Emptied once per render, before any Writer appends, so numbering starts at 1 and continues
    // across all the screens printed below.
    tappables_.clear();
    auto screen = [&](const ScreenEntry& e) {
        heading("\n== " + e.name + " (" + e.layer + ") ==\n");
        Writer writer(entries_, tappables_, colours_);
        writer.Walk(*e.root);
        if (writer.empty()) heading("  (nothing shown)\n");
    };
    // The top screen, then the bars that stay above every screen.
    const ScreenEntry* top = nullptr;
    // The list runs from the bottom up, so the last screen outside the bar layer is the top one.
    // The pointer stays valid because screens is not changed after this.
    for (const ScreenEntry& e : screens)
        if (e.layer != ScreenMarker::kBarLayer) top = &e;
    if (top) screen(*top);
    for (const ScreenEntry& e : screens)
        if (e.layer == ScreenMarker::kBarLayer) screen(e);
    std::string text;
    structure_.clear();
    for (const Entry& e : entries_) {
        text += e.line;
        structure_ += e.structure;
        structure_ += '\n';
    }
    return text;
}

void ConsoleFront::Show(bool force) { Report(force, false, false); }

void ConsoleFront::Watch() { Report(false, true, true); }

std::vector<ConsoleFront::Shown> ConsoleFront::ShownOf(const std::vector<Entry>& entries) {
    // An entry's key is its structure and how often that structure came
    // before it: the same widget keeps its key while others come and go.
    std::vector<Shown> shown;
    shown.reserve(entries.size());
    std::vector<std::pair<std::string, int>> seen;
    for (const Entry& e : entries) {
        // Occurrences count from 0: two entries with the structure "text Row" get the keys "text
        // Row#0" and "text Row#1". Keys are thus unique within one render, which the lookups by
        // key in Report rely on.
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == e.structure; });
        if (it == seen.end()) it = seen.insert(seen.end(), {e.structure, 0});
        std::string printed = e.line;
        while (!printed.empty() && (printed.back() == '\n' || printed.back() == ' ')) printed.pop_back();
        // The trimmed line is later placed inside a comma-separated line of changes, where the
        // indent and newline would break it up.
        printed.erase(0, printed.find_first_not_of(' '));
        shown.push_back({e.structure + "#" + std::to_string(it->second++), e.name, e.value, std::move(printed), e.passive});
    }
    return shown;
}

void ConsoleFront::Report(bool force, bool calm, bool fleeting) {
    // Render has to come first, because ShownOf reads the entries_ it fills.
    std::string text = Render();
    std::vector<Shown> values = ShownOf(entries_);
    const double now = Engine::Instance().unscaledTime();
    const auto has = [](const std::vector<Shown>& list, const Shown& s) {
        return std::any_of(list.begin(), list.end(), [&](const Shown& o) { return o.key == s.key; });
    };
    // What shows or hides beside the plain texts and pictures, and how many
    // of those come or go.
    bool firm = false;
    std::size_t comings = 0;
    // Each list is checked against the other, so a passive entry counts when it appears and when
    // it disappears. One text replaced by a differently named one counts as two.
    for (const auto* list : {&values, &lastValues_})
        for (const Shown& s : *list)
            if (!has(list == &values ? lastValues_ : values, s)) {
                if (s.passive) ++comings;
                else firm = true;
            }
    // The order of what stays shown is part of the structure too.
    if (!firm) {
        // Passive entries found in only one list are left out, so a notice vanishing from between
        // two buttons keeps the order equal, while two buttons changing places does not.
        std::vector<std::string> kept, keptBefore;
        for (const Shown& s : values)
            if (!s.passive || has(lastValues_, s)) kept.push_back(s.key);
        for (const Shown& s : lastValues_)
            if (!s.passive || has(values, s)) keptBefore.push_back(s.key);
        firm = kept != keptBefore;
    }
    // While time passes, four passive comings and goings still make one line and a fifth reprints
    // the screen. After a tap, back or typed text a single one is enough.
    const bool reprint = force || firm || (comings > 0 && (!fleeting || comings > kFleetingMost));
    if (reprint) {
        lastShown_ = std::move(text);
        lastStructure_ = structure_;
        lastValues_ = std::move(values);
        lastValuesAt_ = now;
        // SoundLines takes the sounds started so far, so it belongs only to a full print; a line
        // of changes leaves them for the next one.
        out_ << lastShown_ << SoundLines() << std::flush;
        return;
    }
    if (values == lastValues_) return;
    // Returns without storing the new values, so nothing is lost: a counter going 10, 9, 8 within
    // the second is later compared with the printed 10 and reported once, as 8.
    if (calm && now - lastValuesAt_ < 1.0) return;
    std::string line;
    const auto add = [&line](const std::string& part) { line += (line.empty() ? "" : ", ") + part; };
    for (const Shown& s : values) {
        const auto before = std::find_if(lastValues_.begin(), lastValues_.end(), [&](const Shown& o) { return o.key == s.key; });
        // An entry with no earlier counterpart is a passive one that has just appeared, since any
        // other newcomer would have caused a reprint above.
        if (before != lastValues_.end() && before->value == s.value) continue;
        // A picture that shows has no value: its structure names it.
        add(s.value.empty() ? s.printed : s.name + " " + s.value);
    }
    for (const Shown& s : lastValues_)
        if (!has(values, s)) add((s.value.empty() ? s.printed : s.name) + " (hidden)");
    lastShown_ = std::move(text);
    lastStructure_ = structure_;
    lastValues_ = std::move(values);
    // The new state is already stored, but lastValuesAt_ is left alone, so a silent update does
    // not delay the next line of changes.
    if (line.empty()) return; // only a line's wording moved (a number's name beside it)
    lastValuesAt_ = now;
    out_ << "  ~ " << line << "\n" << std::flush;
}

// Hands out the oldest line first and leaves the argument untouched when it returns false.
bool ConsoleFront::TakeQueued(std::string& line) {
    if (queued_.empty()) return false;
    line = std::move(queued_.front());
    queued_.pop_front();
    return true;
}

std::optional<std::string> ConsoleFront::Pass(double seconds, bool holding) {
    Engine& engine = Engine::Instance();
    if (seconds <= 0) return std::nullopt;
    seconds = std::min(seconds, kMaxSeconds);
    // Rounds up to whole frames, at least one: 0.5 s is 22.5 frames and runs 23. The small
    // subtraction keeps a floating-point excess from adding a frame, so 1 s stays at 45.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        Advance(kFrameSeconds);
        Watch();
        if (!input_) continue;
        // Takes all the lines the source has ready in this frame. Blank ones are dropped; during a
        // wait the first other line ends it, while during a hold only "up" does, and even "quit"
        // is queued.
        while (auto line = input_()) {
            const auto words = Words(*line);
            if (words.empty()) continue;
            if (!holding || words[0] == "up") return line;
            queued_.push_back(*line); // runs once the hold is over
        }
    }
    return std::nullopt;
}

std::string ConsoleFront::SoundLines() {
    // The sound desk heard in words: the music playing now and the sounds
    // started since the screen was last shown.
    AudioManager* audio = AudioManager::Instance();
    // Without an audio manager nothing is added to the printed screen, not even the headings.
    if (!audio) return {};
    auto names = [](const std::vector<AudioManager::Heard>& heard) {
        std::string line;
        for (const auto& h : heard) line += (line.empty() ? "" : ", ") + h.group + (h.muted ? " (muted)" : "");
        return line.empty() ? std::string("(none)") : line;
    };
    return "\nMusic: " + names(audio->PlayingLoops()) + "\nSounds: " + names(audio->TakeStarted()) + "\n";
}

void ConsoleFront::Say(const std::string& line) { out_ << line << "\n" << std::flush; }

std::optional<double> ConsoleFront::Seconds(const std::vector<std::string>& words) {
    // A typed or scripted number is bounded: a huge one would never end.
    auto s = words.size() == 2 ? Number(words[1]) : std::nullopt;
    // Zero is accepted: no frame runs and the command goes straight to its report.
    if (!s || *s < 0 || *s > kMaxSeconds) {
        Say("! " + words[0] + " takes a number of seconds (at most " + std::to_string(static_cast<int>(kMaxSeconds)) +
            ")");
        return std::nullopt;
    }
    return s;
}

// Prints nothing, unlike Pass, which calls it one frame at a time to look at the screen in
// between. The clock moves on by one fixed step before each frame, and a quit request stops the
// loop early.
void ConsoleFront::Advance(double seconds) {
    Engine& engine = Engine::Instance();
    if (seconds <= 0) return;
    seconds = std::min(seconds, kMaxSeconds);
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        engine.clock().Pass(kFrameSeconds);
        engine.Frame();
    }
}

bool ConsoleFront::Tap(GameObject& go) { return EventSystem::Tap(go); }


// Searches the topmost screen first, so a name used on several screens means the one in front;
// objects outside the open screens are reached by the general lookup at the end.
GameObject* ConsoleFront::FindObject(const std::string& name) {
    auto screens = ScreenStack::OpenScreens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (GameObject* root = it->root.get())
            if (GameObject* found = FindByName(*root, name)) return found;
    return GameObject::Find(name);
}

GameObject* ConsoleFront::FindTappable(const std::string& key) {
    // A whole number from 1 up is always an index, so an object named "3" cannot be tapped by that
    // name. The list is rendered only when empty, which keeps the index tied to the screen already
    // shown.
    if (auto n = Number(key); n && *n >= 1 && std::floor(*n) == *n) {
        if (tappables_.empty()) Render();
        const auto index = static_cast<std::size_t>(*n) - 1;
        return index < tappables_.size() ? tappables_[index].get() : nullptr;
    }
    // A name that several objects carry (each cell's claim button) means the
    // one the screen lists, before any hidden one of the same name.
    Render();
    for (const auto& listed : tappables_)
        if (GameObject* go = listed.get(); go && go->name() == key) return go;
    // May return an object that takes no tap; the tap command finds that out from TryTap and says
    // so.
    return FindObject(key);
}

std::optional<Vector2> ConsoleFront::PointOf(const std::vector<std::string>& words, std::size_t at,
                                             std::string& error) {
    // Two words after position at are a point if both are numbers, as in "down 100 200"; a single
    // word is an object name even when it is numeric. The error is set on each path that returns
    // nothing.
    if (words.size() == at + 2) {
        auto x = Number(words[at]);
        auto y = Number(words[at + 1]);
        if (x && y) return Vector2{static_cast<float>(*x), static_cast<float>(*y)};
    }
    if (words.size() != at + 1) {
        error = "give a screen point X Y or an object name";
        return std::nullopt;
    }
    GameObject* go = FindObject(words[at]);
    if (!go) {
        error = "no object named " + words[at];
        return std::nullopt;
    }
    if (auto* rect = go->GetComponent<RectTransform>()) return rect->ScreenRect().center();
    if (auto* g = go->GetComponent<TouchGesture>())
        if (auto p = g->ScreenPoint()) return p;
    error = words[at] + " has no place on the screen";
    return std::nullopt;
}

bool ConsoleFront::Execute(const std::string& line) {
    auto words = Words(line);
    // Blank lines and lines starting with '#' do nothing, so a script can hold spacing and
    // remarks.
    if (words.empty() || words[0][0] == '#') return true;
    try {
        return Command(words);
    } catch (...) {
        // Game code reached by the command (a tap's listeners, say) failed:
        // the front goes on, as the frame loop does.
        const std::string what = detail::WhatOf(std::current_exception());
        Log::Error("Console command \"" + line + "\" failed: " + what);
        Say("! " + words[0] + " failed: " + what);
        Show(false);
        return true;
    }
}

// Returns false only when the front should end; a refused command says why and returns true
// without a report. Verbs that did something leave the chain and share the Report at the bottom.
bool ConsoleFront::Command(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "quit" || verb == "exit") return false;
    if (verb == "help" || verb == "?") {
        out_ << Help() << std::flush;
        return true;
    }
    if (verb == "show") {
        Show(true);
        return true;
    }
    if (verb == "wait") {
        auto s = Seconds(w);
        if (!s) return true;
        if (auto line = Pass(*s, false)) {
            // Reports the state reached by the wait before the interrupting line runs, so its
            // effects are told apart. Execute's result is passed on, which lets a "quit" typed
            // during a wait end the front.
            Report(false, false, true);
            Say("  (the wait is cut short)");
            return Execute(*line);
        }
    } else if (verb == "tap") {
        // Arguments are split at blanks, so an object whose name contains a space can be tapped by
        // its index only.
        if (w.size() != 2) {
            Say("! tap takes an index or an object name");
            return true;
        }
        GameObject* go = FindTappable(w[1]);
        if (!go) {
            Say("! nothing to tap as " + w[1]);
            return true;
        }
        const EventSystem::TapResult tapped = EventSystem::TryTap(*go);
        switch (tapped.kind) {
        case EventSystem::TapResult::Kind::Tapped: break;
        case EventSystem::TapResult::Kind::Covered:
            Say("! " + go->name() + " is covered by " + tapped.coveredBy);
            return true;
        case EventSystem::TapResult::Kind::NoTap:
            Say("! " + go->name() + " takes no tap");
            return true;
        case EventSystem::TapResult::Kind::NotNow:
            Say("! " + go->name() + " takes no tap now");
            return true;
        }
        Advance(kSettleSeconds);
        // Must stay ahead of the final Report, which overwrites lastShown_ with the new text and
        // would hide the difference.
        if (Render() == lastShown_) Say("  (nothing changed)");
    } else if (verb == "type") {
        if (w.size() < 2) {
            Say("! type takes an input field's name and the text");
            return true;
        }
        GameObject* go = FindObject(w[1]);
        auto* field = go ? go->GetComponent<InputField>() : nullptr;
        if (!field) {
            Say("! no input field named " + w[1]);
            return true;
        }
        if (!EventSystem::AcceptsInput(*go) || !field->IsInteractable()) {
            Say("! " + w[1] + " takes no input now");
            return true;
        }
        std::string text;
        // Joins the words with single spaces, whatever spacing was typed; "type NAME" alone
        // submits an empty text.
        for (std::size_t i = 2; i < w.size(); ++i) text += (i > 2 ? " " : "") + w[i];
        field->Submit(text);
        Advance(kFrameSeconds);
    } else if (verb == "back") {
        Input::QueueBackKey();
        Advance(kSettleSeconds);
        if (Render() == lastShown_) Say("  (nothing changed)");
    } else if (verb == "down") {
        if (touching_) {
            Say("! a touch is already down (up releases it)");
            return true;
        }
        std::string error;
        auto p = PointOf(w, 1, error);
        GameObject* direct = nullptr;
        // An object with a gesture but no place on the screen can still be touched: the gesture is
        // called directly instead of going through the input queue, and the error from PointOf is
        // dropped.
        if (!p && w.size() == 2)
            if (GameObject* go = FindObject(w[1]); go && go->GetComponent<TouchGesture>()) direct = go;
        if (!p && !direct) {
            Say("! " + error);
            return true;
        }
        // Set before the game code below runs: if that throws, Execute catches it and "up" can
        // still end the touch.
        touching_ = true;
        if (direct) {
            touchedObject_ = direct;
            direct->GetComponent<TouchGesture>()->TouchDown(touchAt_);
        } else {
            touchAt_ = *p;
            Input::QueueTouchDown(*p);
        }
        // One frame is enough to deliver the touch; a longer pause would add to the time a
        // following hold is meant to measure.
        Advance(kFrameSeconds);
    } else if (verb == "hold") {
        auto s = Seconds(w);
        if (!s) return true;
        if (!touching_) {
            Say("! no touch is down (down starts one)");
            return true;
        }
        if (auto line = Pass(*s, true)) {
            Report(false, false, true);
            Say("  (the hold ends early)");
            return Execute(*line);
        }
    } else if (verb == "up") {
        if (!touching_) {
            Say("! no touch is down");
            return true;
        }
        std::optional<Vector2> to;
        if (w.size() > 1) {
            std::string error;
            // The target is resolved before any touch state changes, so a mistyped name leaves the
            // touch down and "up" can be tried again.
            to = PointOf(w, 1, error);
            if (!to) {
                Say("! " + error);
                return true;
            }
        }
        // Cleared before the release is delivered, so a listener that throws does not leave the
        // front believing a touch is still down.
        touching_ = false;
        if (GameObject* go = touchedObject_.get()) {
            touchedObject_.reset();
            if (auto* g = go->GetComponent<TouchGesture>()) g->TouchUp(to.value_or(touchAt_));
        } else if (!touchedObject_) {
            if (to) {
                touchAt_ = *to;
                Input::QueueTouchMove(*to);
                // The move gets a frame of its own, so it is processed before the release is
                // queued.
                Advance(kFrameSeconds);
            }
            Input::QueueTouchUp();
        }
        Advance(kSettleSeconds);
    } else {
        Say("! unknown command " + verb + " (help lists the commands)");
        return true;
    }
    // Time passing and the touch's own commands leave what came and went by
    // itself to a line of changes; a tap, back or typed text shows its result.
    const bool fleeting = verb == "wait" || verb == "hold" || verb == "down" || verb == "up";
    Report(false, false, fleeting);
    // The game itself may have asked to quit during the frames just run, which ends the front just
    // as the quit command does.
    return !Engine::Instance().quitRequested();
}

// With echo the line is written back after the prompt, as a script's input would otherwise not
// appear in the output. Ends at the end of the stream, on quit, or when the engine asks to quit.
void ConsoleFront::Run(std::istream& in, bool echo) {
    std::string line;
    while (!Engine::Instance().quitRequested()) {
        if (echo) out_ << "> " << std::flush;
        if (!std::getline(in, line)) break;
        if (echo) out_ << line << "\n";
        if (!Execute(line)) break;
    }
}

} // namespace engine
