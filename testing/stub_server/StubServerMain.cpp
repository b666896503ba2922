// rc_stub_server: the loopback stub server as a program (options in
// testing/StubServer.cpp and docs/stub-server.md). It prints one line with
// its address once it listens, then one line per request it serves (method,
// path, the answer's code, a path with no route named as such) until SIGINT
// or SIGTERM.
#include "testing/StubServer.h"

#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <pthread.h>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const auto& a : arguments) {
        if (a == "--help" || a == "-h") {
            std::cout << testing::StubServerUsage();
            return 0;
        }
    }
    std::string error;
    const auto config = testing::ParseStubServerArguments(arguments, error);
    if (!config) {
        std::cerr << "rc_stub_server: " << error << "\n" << testing::StubServerUsage();
        return 2;
    }
    // Blocked before any server thread starts, so only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    try {
        testing::FakeHttpServer server(config->scheme, config->port);
        testing::InstallStubRoutes(server, *config);
        if (!config->caOut.empty())
            std::filesystem::copy_file(server.caFile(), config->caOut,
                                       std::filesystem::copy_options::overwrite_existing);
        std::cout << "rc_stub_server: listening on " << server.url() << std::endl;
        // Every request and its answer's code, a path with no route as such.
        testing::LogStubRequests(server, std::cout);
        int signal = 0;
        sigwait(&stop, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "rc_stub_server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
