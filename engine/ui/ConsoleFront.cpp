#include "engine/ui/ConsoleFront.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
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

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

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

bool Shown(const Graphic* g) { return g && g->enabled() && g->EffectiveAlpha() > 0.0f; }

// The first visible non-empty text under the object (itself included).
std::string LabelOf(GameObject& go) {
    for (Text* t : go.GetComponentsInChildren<Text>())
        if (Shown(t) && !t->text.empty()) return t->text;
    for (Image* i : go.GetComponentsInChildren<Image>())
        if (Shown(i) && !i->sprite.empty()) return "<" + i->sprite + ">";
    return go.name();
}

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

class Writer {
public:
    Writer(std::ostringstream& out, std::vector<Ref<GameObject>>& tappables) : out_(out), tappables_(tappables) {}

    void Walk(GameObject& go) {
        if (!EventSystem::IsVisible(go)) return;
        if (Item(go)) return;
        for (Transform* child : go.transform().children()) Walk(child->gameObject());
    }

    bool empty() const { return lines_ == 0; }

private:
    // One line for a widget; true when its children are covered by it.
    bool Item(GameObject& go) {
        const std::string& name = go.name();
        if (auto* b = go.GetComponent<Button>(); b && b->enabled()) {
            Tappable(go, LabelOf(go), b->IsInteractable());
            return true;
        }
        if (auto* t = go.GetComponent<Toggle>(); t && t->enabled()) {
            std::string label = LabelOf(go);
            Tappable(go, std::string(t->isOn() ? "[x] " : "[ ] ") + label, t->IsInteractable());
            return true;
        }
        if (auto* s = go.GetComponent<Slider>(); s && s->enabled()) {
            Line("slider " + name + ": " + Num(s->value()) + " (" + Num(s->minValue()) + " to " +
                 Num(s->maxValue()) + ")");
            return true;
        }
        if (auto* f = go.GetComponent<InputField>(); f && f->enabled()) {
            Line("input " + name + ": \"" + f->text() + "\"");
            return true;
        }
        if (auto* d = go.GetComponent<Dropdown>(); d && d->enabled()) {
            const int v = d->value();
            std::string shown =
                v >= 0 && v < static_cast<int>(d->options.size()) ? d->options[static_cast<std::size_t>(v)].text : "";
            Line("choice " + name + ": " + shown + " (" + std::to_string(v + 1) + " of " +
                 std::to_string(d->options.size()) + ")");
            return true;
        }
        if (auto* t = go.GetComponent<Text>(); Shown(t) && !t->text.empty())
            Line("\"" + Indented(t->text, "   ") + "\"");
        if (auto* i = go.GetComponent<Image>(); Shown(i)) {
            // A filled image is a gauge or a bar: its fill is what it shows.
            if (i->type == Image::Type::Filled)
                Line("image " + (i->sprite.empty() ? name : i->sprite) + " " +
                     std::to_string(static_cast<int>(std::lround(i->fillAmount() * 100.0f))) + "%");
            else if (!i->sprite.empty())
                Line("image " + i->sprite);
        }
        if (auto* r = go.GetComponent<RawImage>(); Shown(r) && r->texture)
            Line("picture " + (r->texture->name.empty() ? name : r->texture->name));
        return false;
    }

    void Tappable(GameObject& go, const std::string& label, bool interactable) {
        tappables_.emplace_back(&go);
        std::string line = "[" + std::to_string(tappables_.size()) + "] " + label;
        if (label != go.name()) line += "  (" + go.name() + ")";
        if (!interactable) line += "  - off";
        Line(line);
    }

    void Line(const std::string& text) {
        out_ << "  " << text << "\n";
        ++lines_;
    }

    std::ostringstream& out_;
    std::vector<Ref<GameObject>>& tappables_;
    int lines_ = 0;
};

GameObject* FindByName(GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.transform().children())
        if (GameObject* found = FindByName(child->gameObject(), name)) return found;
    return nullptr;
}

} // namespace

ConsoleFront::ConsoleFront(std::ostream& out) : out_(out) {}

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

std::string ConsoleFront::Render() {
    std::ostringstream s;
    Scene scene = SceneManager::GetActiveScene();
    s << "Scene: " << (scene.IsValid() ? scene.name() : std::string("(none)")) << "\n";
    std::vector<ScreenEntry> screens;
    for (auto& e : ScreenStack::OpenScreens())
        if (e.root) screens.push_back(e);
    s << "Screens:";
    if (screens.empty()) s << " (none)";
    for (std::size_t i = 0; i < screens.size(); ++i) s << (i ? " > " : " ") << screens[i].name;
    s << "\n";
    tappables_.clear();
    // The top screen, then the bars that stay above every screen.
    const ScreenEntry* top = nullptr;
    for (const ScreenEntry& e : screens)
        if (e.layer != ScreenMarker::kBarLayer) top = &e;
    if (top) {
        s << "\n== " << top->name << " (" << top->layer << ") ==\n";
        Writer writer(s, tappables_);
        writer.Walk(*top->root);
        if (writer.empty()) s << "  (nothing shown)\n";
    }
    for (const ScreenEntry& e : screens) {
        if (e.layer != ScreenMarker::kBarLayer) continue;
        s << "\n== " << e.name << " (" << e.layer << ") ==\n";
        Writer writer(s, tappables_);
        writer.Walk(*e.root);
        if (writer.empty()) s << "  (nothing shown)\n";
    }
    return s.str();
}

void ConsoleFront::Show(bool force) {
    std::string text = Render();
    if (!force && text == lastShown_) return;
    lastShown_ = text;
    out_ << text << std::flush;
}

void ConsoleFront::Say(const std::string& line) { out_ << line << "\n" << std::flush; }

std::optional<double> ConsoleFront::Seconds(const std::vector<std::string>& words) {
    // A typed or scripted number is bounded: a huge one would never end.
    auto s = words.size() == 2 ? Number(words[1]) : std::nullopt;
    if (!s || *s < 0 || *s > kMaxSeconds) {
        Say("! " + words[0] + " takes a number of seconds (at most " + std::to_string(static_cast<int>(kMaxSeconds)) +
            ")");
        return std::nullopt;
    }
    return s;
}

void ConsoleFront::Advance(double seconds) {
    Engine& engine = Engine::Instance();
    if (seconds <= 0) return;
    seconds = std::min(seconds, kMaxSeconds);
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
    auto* virtualClock = dynamic_cast<VirtualClock*>(&engine.clock());
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        if (virtualClock) {
            virtualClock->Advance(kFrameSeconds);
        } else {
            const double due = engine.clock().Now() + kFrameSeconds;
            while (engine.clock().Now() < due)
                std::this_thread::sleep_for(std::chrono::duration<double>(due - engine.clock().Now()));
        }
        engine.Frame();
    }
}

bool ConsoleFront::Tap(GameObject& go) { return EventSystem::Tap(go); }

GameObject* ConsoleFront::FindObject(const std::string& name) {
    auto screens = ScreenStack::OpenScreens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (GameObject* root = it->root.get())
            if (GameObject* found = FindByName(*root, name)) return found;
    return GameObject::Find(name);
}

GameObject* ConsoleFront::FindTappable(const std::string& key) {
    if (auto n = Number(key); n && *n >= 1 && std::floor(*n) == *n) {
        if (tappables_.empty()) Render();
        const auto index = static_cast<std::size_t>(*n) - 1;
        return index < tappables_.size() ? tappables_[index].get() : nullptr;
    }
    return FindObject(key);
}

std::optional<Vector2> ConsoleFront::PointOf(const std::vector<std::string>& words, std::size_t at,
                                             std::string& error) {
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
        Advance(*s);
    } else if (verb == "tap") {
        if (w.size() != 2) {
            Say("! tap takes an index or an object name");
            return true;
        }
        GameObject* go = FindTappable(w[1]);
        if (!go) {
            Say("! nothing to tap as " + w[1]);
            return true;
        }
        if (!Tap(*go)) {
            Say("! " + go->name() + " takes no tap now");
            return true;
        }
        Advance(kSettleSeconds);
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
        if (!p && w.size() == 2)
            if (GameObject* go = FindObject(w[1]); go && go->GetComponent<TouchGesture>()) direct = go;
        if (!p && !direct) {
            Say("! " + error);
            return true;
        }
        touching_ = true;
        if (direct) {
            touchedObject_ = direct;
            direct->GetComponent<TouchGesture>()->TouchDown(touchAt_);
        } else {
            touchAt_ = *p;
            Input::QueueTouchDown(*p);
        }
        Advance(kFrameSeconds);
    } else if (verb == "hold") {
        auto s = Seconds(w);
        if (!s) return true;
        if (!touching_) {
            Say("! no touch is down (down starts one)");
            return true;
        }
        Advance(*s);
    } else if (verb == "up") {
        if (!touching_) {
            Say("! no touch is down");
            return true;
        }
        std::optional<Vector2> to;
        if (w.size() > 1) {
            std::string error;
            to = PointOf(w, 1, error);
            if (!to) {
                Say("! " + error);
                return true;
            }
        }
        touching_ = false;
        if (GameObject* go = touchedObject_.get()) {
            touchedObject_.reset();
            if (auto* g = go->GetComponent<TouchGesture>()) g->TouchUp(to.value_or(touchAt_));
        } else if (!touchedObject_) {
            if (to) {
                touchAt_ = *to;
                Input::QueueTouchMove(*to);
                Advance(kFrameSeconds);
            }
            Input::QueueTouchUp();
        }
        Advance(kSettleSeconds);
    } else {
        Say("! unknown command " + verb + " (help lists the commands)");
        return true;
    }
    Show(false);
    return !Engine::Instance().quitRequested();
}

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
