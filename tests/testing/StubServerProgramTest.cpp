// The rc_stub_server program: it starts, prints where it listens, hands out
// its certificate and serves the sample content the build published.
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The program as a child process whose first line of output is read.
class Program {
public:
    // Forks and runs the program with its standard output on a pipe whose read end stays with the
    // parent. If the pipe cannot be made, the members keep their defaults and FirstLine() returns
    // an empty text.
    explicit Program(std::vector<std::string> arguments) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            // The program's path goes in before any pointer is taken, since an insert can move the
            // strings that argv points to.
            arguments.insert(arguments.begin(), RC_STUB_SERVER_PROGRAM);
            for (auto& a : arguments) argv.push_back(a.data());
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent has closed its own write end by now; with it open, a read would not see end
        // of file after the child ends.
        output_ = ::fdopen(out[0], "r");
    }
    // Ends a program that still runs and collects its status, so no zombie is left. The check
    // matters: with -1, kill would signal every process this user may signal.
    ~Program() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (output_ != nullptr) std::fclose(output_);
    }
    // Blocks until a line or the end of output arrives. Gives an empty text when there is none,
    // and at most 511 characters of a longer line.
    std::string FirstLine() {
        char line[512] = {};
        if (output_ == nullptr || std::fgets(line, sizeof line, output_) == nullptr) return {};
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    // The exit status once it ends by itself.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // The process has been collected and its id may be given to another one, so the destructor
        // must not signal it.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

TEST(StubServerProgram, ServesThePublishedSampleContentOverHttps) {
    testing::FramePump pump;
    const auto ca = std::filesystem::temp_directory_path() / ("rc_stub_ca_" + std::to_string(::getpid()) + ".pem");
    Program program({"--content", RC_CONTENT_SERVER_DIR, "--ca-out", ca.string()});
    // Reading the line also waits for the start-up, so the requests below need no delay or retry.
    const std::string line = program.FirstLine();
    const std::string prefix = "rc_stub_server: listening on ";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const std::string base = line.substr(prefix.size());
    EXPECT_EQ(base.rfind("https://127.0.0.1:", 0), 0u) << base;

    auto& client = engine::HttpClient::Instance();
    client.SetDefaultCaFile(ca);
    const auto request = client.Get(base + "/android/1.0.0_c1_develop/update.txt");
    for (int i = 0; i < 20000 && !request->isDone(); ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->result().finished()) << request->result().error;
    EXPECT_EQ(request->result().status, 200);
    const std::string& list = request->result().body;
    // Counts the lines of the published list; sample content that gains or loses a line needs a
    // new number here.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 86);
    EXPECT_EQ(list.rfind("basicattendance\t1_tabledata/new_table/\t", 0), 0u) << list.substr(0, 80);
    engine::Engine::Reset();
    std::filesystem::remove(ca);
}

TEST(StubServerProgram, ABadOptionEndsItWithTheUsage) {
    // Wait() sends no signal, so the test returns only because the program ends by itself on the
    // bad port.
    Program program({"--port", "x"});
    EXPECT_EQ(program.Wait(), 2);
}

} // namespace
