#pragma once
// Game-server answers for the loopback stub server, from a scenario file: a
// JSON object whose "routes" map an endpoint path to its answer, or to a list
// of answers taken one per request (the last one repeats). An answer is an
// object with the record to send under "answer" (sent as JSON text) and,
// optionally, the HTTP "status" (200) and "headers" (an object of texts).
// A route may instead pick its answer by a field of the request's JSON body:
// {"by": "shop_product_idx", "answers": {"15404": answer, "*": answer}}
// (the field's value as text; "*", when given, answers any other value, and
// without it another value is answered 404). Every game endpoint is a POST.
//
// In answer texts "$HOST" and "$PORT" stand for the server's own host and
// port, so a scenario can name the server for "/status" and the content
// base without knowing the port it runs on. "$NOW+<seconds>" (also "-", or
// "$NOW" alone) stands for the local date-time that many seconds after the
// answer goes out ("yyyy-MM-dd HH:mm:ss"), for answers with end times.
#include "testing/FakeHttpServer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing {

struct GameScenario {
    struct Route {
        std::string path;
        std::vector<FakeResponse> answers; // one, or a sequence; by a field: "*"'s, if any
        std::string by;                    // the request field that picks the answer, or empty
        std::vector<std::pair<std::string, FakeResponse>> byValue;
    };
    std::vector<Route> routes;

    // The scenario of a text / a file, or nullopt with `error` naming what is wrong.
    static std::optional<GameScenario> Parse(const std::string& text, std::string& error);
    static std::optional<GameScenario> Load(const std::filesystem::path& file, std::string& error);
};

// Installs the scenario's routes on the server ("$HOST" and "$PORT" filled in).
void InstallGameScenario(FakeHttpServer& server, const GameScenario& scenario);

// The bundled scenario of a new player from "/status" to the lobby.
std::filesystem::path BundledNewPlayerScenario(const std::filesystem::path& sourceRoot);

} // namespace testing
