#include "testing/StubServer.h"

#include <memory>
#include <mutex>
#include <ostream>

#include "testing/PaymentLedger.h"
#include "testing/GameScenario.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace testing {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The path's segments, or nullopt when one may not stand in a served path.
std::optional<std::vector<std::string>> SafeSegments(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view segment = path.substr(at, end - at);
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
            return std::nullopt;
        segments.emplace_back(segment);
        at = end + 1;
    }
    return segments;
}

bool Within(const std::filesystem::path& root, const std::filesystem::path& file) {
    const auto r = root.lexically_normal().native();
    const auto f = file.lexically_normal().native();
    return f.size() > r.size() && f.compare(0, r.size(), r) == 0 && (r.back() == '/' || f[r.size()] == '/');
}

bool ParsePort(const std::string& text, int& port) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, port);
    return ec == std::errc() && ptr == end && port >= 0 && port <= 65535;
}

} // namespace

const std::vector<StubServerOption>& StubServerOptions() {
    static const std::vector<StubServerOption> options = {
        {"--port", "<number>", "port on 127.0.0.1 (default 0: a free port, printed at start)",
         [](StubServerConfig& c, const std::string& v, std::string& error) {
             if (ParsePort(v, c.port)) return true;
             error = "--port needs a number from 0 to 65535, not \"" + v + "\"";
             return false;
         }},
        {"--http", "", "plain HTTP instead of HTTPS",
         [](StubServerConfig& c, const std::string&, std::string&) {
             c.scheme = FakeHttpServer::Scheme::Http;
             return true;
         }},
        {"--content", "<folder>", "serve the files of this folder (names in lower case) below the content prefix",
         [](StubServerConfig& c, const std::string& v, std::string&) {
             c.contentFolder = v;
             return true;
         }},
        {"--content-prefix", "<path>", "where the content folder is served (default \"/\"; starts and ends with \"/\")",
         [](StubServerConfig& c, const std::string& v, std::string& error) {
             if (v.empty() || v.front() != '/' || v.back() != '/') {
                 error = "--content-prefix must start and end with \"/\", not \"" + v + "\"";
                 return false;
             }
             c.contentPrefix = v;
             return true;
         }},
        {"--ca-out", "<file>", "write the server's certificate (PEM) there, for clients to trust",
         [](StubServerConfig& c, const std::string& v, std::string&) {
             c.caOut = v;
             return true;
         }},
        {"--payments", "", "answer payments per receipt (a repeated validate 1191, a repeated paid 1193)",
         [](StubServerConfig& c, const std::string&, std::string&) {
             c.payments = true;
             return true;
         }},
        {"--scenario", "<file>", "answer the game endpoints from this scenario file (POST, JSON)",
         [](StubServerConfig& c, const std::string& v, std::string& error) {
             auto scenario = GameScenario::Load(v, error);
             if (!scenario) return false;
             c.scenario = std::make_shared<const GameScenario>(std::move(*scenario));
             return true;
         }},
    };
    return options;
}

std::string StubServerUsage() {
    std::ostringstream out;
    out << "usage: rc_stub_server [options]\n"
           "A loopback HTTPS stub server for the game client; runs until interrupted.\n";
    for (const auto& option : StubServerOptions()) {
        std::string head = "  " + option.name + (option.argument.empty() ? "" : " " + option.argument);
        head.resize(std::max<std::size_t>(head.size() + 2, 28), ' ');
        out << head << option.help << "\n";
    }
    return out.str();
}

std::optional<StubServerConfig> ParseStubServerArguments(const std::vector<std::string>& arguments,
                                                         std::string& error) {
    StubServerConfig config;
    const auto& options = StubServerOptions();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const StubServerOption& o) { return o.name == arguments[i]; });
        if (option == options.end()) {
            error = "unknown option \"" + arguments[i] + "\"";
            return std::nullopt;
        }
        std::string value;
        if (!option->argument.empty()) {
            if (i + 1 == arguments.size()) {
                error = option->name + " needs " + option->argument;
                return std::nullopt;
            }
            value = arguments[++i];
        }
        if (!option->apply(config, value, error)) return std::nullopt;
    }
    return config;
}

std::string StubLogLine(const RecordedRequest& request, int status, bool routed) {
    std::string line = request.method + " " + request.path + " " + (status > 0 ? std::to_string(status) : "no answer");
    if (!routed) line += " (no route: the scenario has no answer for it)";
    return line;
}

void LogStubRequests(FakeHttpServer& server, std::ostream& out) {
    auto lock = std::make_shared<std::mutex>();
    server.SetObserver([&out, lock](const RecordedRequest& request, int status, bool routed) {
        const std::string line = StubLogLine(request, status, routed) + "\n";
        std::lock_guard guard(*lock);
        out << line << std::flush;
    });
}

void InstallStubRoutes(FakeHttpServer& server, const StubServerConfig& config) {
    if (!config.contentFolder.empty()) {
        if (!std::filesystem::is_directory(config.contentFolder))
            throw std::runtime_error("content folder " + config.contentFolder.string() + " is not a folder");
        server.RoutePrefix("GET", config.contentPrefix, FolderHandler(config.contentFolder, config.contentPrefix));
    }
    if (config.payments) {
        // The ledger lives as long as the routes that hold it.
        auto ledger = std::make_shared<PaymentLedger>();
        server.Route("POST", "/payment/validate", [ledger](const RecordedRequest& r) { return ledger->Validate(r); });
        server.Route("POST", "/payment/paid", [ledger](const RecordedRequest& r) { return ledger->Paid(r); });
    }
    if (config.scenario) InstallGameScenario(server, *config.scenario);
}

FakeHttpServer::Handler FolderHandler(std::filesystem::path folder, std::string prefix) {
    std::error_code ec;
    auto root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) root = std::filesystem::absolute(folder);
    return [root, prefix](const RecordedRequest& request) {
        const auto notFound = FakeResponse::Text(404, "not found");
        if (request.path.compare(0, prefix.size(), prefix) != 0) return notFound;
        const auto segments = SafeSegments(Lower(request.path.substr(prefix.size())));
        if (!segments) return notFound;
        std::filesystem::path file = root;
        for (const auto& segment : *segments) file /= segment;
        std::error_code error;
        const auto resolved = std::filesystem::canonical(file, error);
        if (error || !Within(root, resolved) || !std::filesystem::is_regular_file(resolved, error)) return notFound;
        std::ifstream in(resolved, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) return FakeResponse::Text(500, "cannot read");
        return FakeResponse::Text(200, std::move(bytes), {{"Content-Type", "application/octet-stream"}});
    };
}

} // namespace testing
