#pragma once
// The loopback stub server: the program `rc_stub_server` (testing/stub_server/)
// and the same set-up in-process for tests. It is a FakeHttpServer (the
// router: exact routes, prefix routes, scripted faults) whose routes come
// from the program's options.
//
// Adding an option: a row in StubServerOptions() (name, argument, help and
// what it sets in StubServerConfig), the field it sets, and, when it serves
// something, its routes in InstallStubRoutes.
#include "testing/FakeHttpServer.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing {

struct GameScenario;

struct StubServerConfig {
    FakeHttpServer::Scheme scheme = FakeHttpServer::Scheme::Https;
    int port = 0; // 0: a free port
    // A folder served read-only below contentPrefix; empty serves none.
    std::filesystem::path contentFolder;
    std::string contentPrefix = "/";
    // Where the program copies the certificate clients must trust.
    std::filesystem::path caOut;
    // "/payment/validate" and "/payment/paid" answered per payment by a
    // PaymentLedger: a repeated validate 1191, a repeated paid 1193.
    bool payments = false;
    // Game-server answers, read once from the --scenario file; none answers
    // no game endpoint.
    std::shared_ptr<const GameScenario> scenario;
};

struct StubServerOption {
    std::string name;     // "--content"
    std::string argument; // "<folder>"; empty for a switch
    std::string help;
    std::function<bool(StubServerConfig& config, const std::string& value, std::string& error)> apply;
};

// The program's options, in the order the usage lists them.
const std::vector<StubServerOption>& StubServerOptions();
std::string StubServerUsage();
// The configuration the arguments (without the program name) give, or
// nullopt with `error` naming the bad argument.
std::optional<StubServerConfig> ParseStubServerArguments(const std::vector<std::string>& arguments,
                                                         std::string& error);

// The stub's log line of one request: "POST /login 200", and for a path no
// route answers "POST /x 404 (no route: the scenario has no answer for it)".
std::string StubLogLine(const RecordedRequest& request, int status, bool routed);
// Writes StubLogLine of every request the server serves to `out`, one whole
// line at a time, flushed.
void LogStubRequests(FakeHttpServer& server, std::ostream& out);

// Routes the configuration asks for. Throws std::runtime_error when the
// content folder is not a folder.
void InstallStubRoutes(FakeHttpServer& server, const StubServerConfig& config);

// Answers GET requests below `prefix` with the file of `folder` at the rest of
// the path, compared in lower case (the content server's files are published
// in lower case, and clients lower-case most of their addresses). Paths with
// an empty, "." or ".." segment, a backslash or a NUL, and files that resolve
// outside the folder, answer 404 like missing ones.
FakeHttpServer::Handler FolderHandler(std::filesystem::path folder, std::string prefix);

} // namespace testing
