/*
 * Turns a JSON scenario into routes on the loopback server, in two stages. Parsing checks the
 * whole text and stops at the first mistake, handing back a message instead of a partial scenario;
 * placeholders stay in the answers as written. Installing works on copies of those answers: host
 * and port are filled in once, since they are fixed for the server, while times are filled in per
 * request. That difference decides whether a route gets a fixed response, a sequence or a handler.
 */
#include "testing/GameScenario.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

namespace testing {

namespace {

using Json = nlohmann::json;

// `where` is the answer's place in the scenario, such as "/status[1]", and begins every message.
// `error` is written only on failure.
std::optional<FakeResponse> ReadAnswer(const Json& entry, const std::string& where, std::string& error) {
    if (!entry.is_object()) {
        error = where + " must be an object";
        return std::nullopt;
    }
    FakeResponse response;
    const auto answer = entry.find("answer");
    if (answer == entry.end()) {
        error = where + " has no \"answer\"";
        return std::nullopt;
    }
    // The record is sent as JSON text whatever its type, so an answer that is a plain string goes
    // out with its quotes.
    response.body = answer->dump();
    if (const auto status = entry.find("status"); status != entry.end()) {
        // The type is tested before get<int>(), which would throw on a text; a status of "200" in
        // quotes is thus reported through `error`.
        if (!status->is_number_integer() || status->get<int>() < 100 || status->get<int>() > 599) {
            error = where + ".status must be an HTTP status";
            return std::nullopt;
        }
        response.status = status->get<int>();
    }
    response.headers.emplace_back("Content-Type", "application/json");
    if (const auto headers = entry.find("headers"); headers != entry.end()) {
        if (!headers->is_object()) {
            error = where + ".headers must be an object";
            return std::nullopt;
        }
        for (auto it = headers->begin(); it != headers->end(); ++it) {
            if (!it->is_string()) {
                error = where + ".headers." + it.key() + " must be a text";
                return std::nullopt;
            }
            response.headers.emplace_back(it.key(), it->get<std::string>());
        }
    }
    return response;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty: an empty text is found at every position and the
    // loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::optional<GameScenario> GameScenario::Parse(const std::string& text, std::string& error) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception&) {
        error = "the scenario is not valid JSON";
        return std::nullopt;
    }
    // The order of the tests below matters: `routes` is dereferenced only once the root is known
    // to be an object that has the key.
    const auto routes = root.is_object() ? root.find("routes") : root.end();
    if (!root.is_object() || routes == root.end() || !routes->is_object()) {
        error = "the scenario must be an object with a \"routes\" object";
        return std::nullopt;
    }
    GameScenario scenario;
    for (auto it = routes->begin(); it != routes->end(); ++it) {
        const std::string& path = it.key();
        if (path.empty() || path[0] != '/') {
            error = "the route \"" + path + "\" must begin with /";
            return std::nullopt;
        }
        Route route{path, {}, {}, {}};
        // Three forms are told apart here: an object with a "by" key, an array, and anything else,
        // which is read as a single answer. "by" is looked for first, so an object holding it is
        // never read as a plain answer.
        if (it->is_object() && it->contains("by")) {
            const auto& by = (*it)["by"];
            const auto answers = it->find("answers");
            if (!by.is_string() || by.get<std::string>().empty() || answers == it->end() || !answers->is_object()) {
                error = "the route " + path + " needs a field name under \"by\" and an \"answers\" object";
                return std::nullopt;
            }
            route.by = by.get<std::string>();
            for (auto a = answers->begin(); a != answers->end(); ++a) {
                auto answer = ReadAnswer(*a, path + ".answers." + a.key(), error);
                if (!answer) return std::nullopt;
                // "*" goes into `answers`, not `byValue`, so it is never compared with a request's
                // value. JSON keys are unique here, so `answers` ends up with one entry at most,
                // and with none when the scenario gives no "*".
                if (a.key() == "*") route.answers.push_back(std::move(*answer));
                else route.byValue.emplace_back(a.key(), std::move(*answer));
            }
        } else if (it->is_array()) {
            // An empty list is refused so that a route without "by" always has at least one
            // answer, which the installation relies on.
            if (it->empty()) {
                error = "the route " + path + " has an empty sequence";
                return std::nullopt;
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto answer = ReadAnswer((*it)[i], path + "[" + std::to_string(i) + "]", error);
                if (!answer) return std::nullopt;
                route.answers.push_back(std::move(*answer));
            }
        } else {
            auto answer = ReadAnswer(*it, path, error);
            if (!answer) return std::nullopt;
            route.answers.push_back(std::move(*answer));
        }
        scenario.routes.push_back(std::move(route));
    }
    return scenario;
}

std::optional<GameScenario> GameScenario::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the scenario file " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto scenario = Parse(text.str(), error);
    if (!scenario) error = "the scenario file " + file.string() + ": " + error;
    return scenario;
}

namespace {

// "$NOW+<seconds>" (or "$NOW") as the local date-time that many seconds
// from the moment of the answer, in the server's "yyyy-MM-dd HH:mm:ss".
std::string WithTimesFilled(std::string body) {
    static constexpr std::string_view kToken = "$NOW";
    // The moment is read once per body, so two tokens in the same answer keep their exact
    // distance: "$NOW" and "$NOW+60" differ by 60 s.
    const auto now = std::chrono::system_clock::now();
    for (std::size_t at = body.find(kToken); at != std::string::npos; at = body.find(kToken, at)) {
        std::size_t end = at + kToken.size();
        long long seconds = 0;
        if (end < body.size() && (body[end] == '+' || body[end] == '-')) {
            const bool minus = body[end] == '-';
            std::size_t digits = end + 1;
            while (digits < body.size() && body[digits] >= '0' && body[digits] <= '9') ++digits;
            // The sign belongs to the token only when a digit follows. "$NOW-90" is replaced
            // whole, with seconds = -90; in "$NOW-x" only "$NOW" is replaced and "-x" stays in the
            // text.
            if (digits > end + 1) {
                seconds = std::stoll(body.substr(end + 1, digits - end - 1)) * (minus ? -1 : 1);
                end = digits;
            }
        }
        const std::time_t when = std::chrono::system_clock::to_time_t(now + std::chrono::seconds(seconds));
        std::tm local{};
        localtime_r(&when, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        body.replace(at, end - at, text);
        at += std::char_traits<char>::length(text);
    }
    return body;
}

} // namespace

void InstallGameScenario(FakeHttpServer& server, const GameScenario& scenario) {
    const std::string port = std::to_string(server.port());
    // The server's own address filled in; whether an answer holds times
    // relative to its going out.
    const auto fill = [&port](FakeResponse& answer) {
        // The quoted form must go first. It turns a value that is nothing but the placeholder into
        // a number: with port 8080, {"port":"$PORT"} becomes {"port":8080}. The next line then
        // serves placeholders inside longer texts, which remain texts; in the other order the
        // value would stay "8080" in quotes.
        ReplaceAll(answer.body, "\"$PORT\"", port);
        ReplaceAll(answer.body, "$PORT", port);
        ReplaceAll(answer.body, "$HOST", "127.0.0.1");
        return answer.body.find("$NOW") != std::string::npos;
    };
    for (const auto& route : scenario.routes) {
        std::vector<FakeResponse> answers = route.answers;
        bool timed = false;
        // fill() stands on the left of || so that it runs for every answer; with `timed` first,
        // the answers after the first timed one would keep their placeholders.
        for (auto& answer : answers) timed = fill(answer) || timed;
        if (!route.by.empty()) {
            auto byValue = route.byValue;
            // The result is not needed: the handler below fills in times for whichever answer it
            // picks.
            for (auto& [value, answer] : byValue) fill(answer);
            std::optional<FakeResponse> otherwise;
            if (!answers.empty()) otherwise = answers.front();
            // The handler owns copies of all it uses, since it runs later on worker threads and
            // the scenario may be gone by then.
            server.Route("POST", route.path,
                         [field = route.by, byValue = std::move(byValue), otherwise](const RecordedRequest& request) {
                             std::string value;
                             // With exceptions off, a malformed body yields a discarded value that
                             // is not an object. The value then stays empty, as it does when the
                             // field is absent, and the request normally gets the "*" answer or
                             // the 404. A field that is not a string is compared by its JSON text,
                             // so both 15404 and "15404" match the key "15404".
                             const Json body = Json::parse(request.body, nullptr, false);
                             if (body.is_object())
                                 if (const auto found = body.find(field); found != body.end())
                                     value = found->is_string() ? found->get<std::string>() : found->dump();
                             std::optional<FakeResponse> chosen = otherwise;
                             for (const auto& [key, answer] : byValue)
                                 if (key == value) chosen = answer;
                             if (!chosen)
                                 return FakeResponse::Text(404, "the scenario has no answer for " + field + " " + value);
                             // `chosen` is a copy, so the stored answer keeps its "$NOW" tokens
                             // for the next request.
                             chosen->body = WithTimesFilled(std::move(chosen->body));
                             return *chosen;
                         });
        } else if (timed) {
            // Times relative to the answer are filled in as it goes out; a
            // sequence's last answer repeats.
            auto next = std::make_shared<std::atomic<std::size_t>>(0);
            // The counter is shared because a std::function must be copyable and an atomic is not;
            // copies of the handler thus also advance one count. It is atomic because requests may
            // be served on several threads.
            server.Route("POST", route.path, [answers, next](const RecordedRequest&) {
                // With three answers, successive requests get 0, 1, 2, 2, and so on. The
                // subtraction cannot wrap: a timed route has at least one answer.
                const std::size_t i = std::min(next->fetch_add(1), answers.size() - 1);
                FakeResponse response = answers[i];
                response.body = WithTimesFilled(std::move(response.body));
                return response;
            });
        } else if (answers.size() == 1) {
            server.Route("POST", route.path, answers.front());
        } else {
            server.RouteSequence("POST", route.path, std::move(answers));
        }
    }
}


// Only the path is put together here; whether the file can be read shows when it is loaded.
std::filesystem::path BundledNewPlayerScenario(const std::filesystem::path& sourceRoot) {
    return sourceRoot / "testing" / "scenarios" / "new-player.json";
}

} // namespace testing
