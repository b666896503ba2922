// One server call's client-side cost against a bare libcurl POST of the same
// body to the same loopback HTTPS server, in the same run. The call is the
// whole pipeline: request record to JSON, the body cipher, the POST through
// the engine's HTTP client driven by frames, the answer read into its record
// and the callbacks. Both sides verify the server's certificate and, as a
// player's phone does after its first call, send each request on the
// connection kept from the one before (the pipeline through the engine's
// connection cache, the bare POST on its one easy handle): the handshake is
// paid once, before the measured calls. Both are measured in real time,
// since the round trip is what a player waits for.
#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "framework/QX_App.h"
#include "protocol/AES.h"
#include "protocol/NetworkService.h"
#include "protocol/services/ProtocolServiceBase.h"
#include "protocol/services/RequestContextBase.h"
#include "protocol/services/ResponseContextBase.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"

namespace {

using Rivercast::NetworkService;
using Rivercast::ProtocolServicePool;
using Rivercast::Service::Text;

const std::string kKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
const std::string kIv = "8ODQwLCgkIBwYFBAMCAQAA==";

class FishingSuccBench : public Rivercast::Service::ProtocolServiceBase {
public:
    struct RequestContext : Rivercast::Service::RequestContextBase {
        RC_WIRE_REQUEST_FIELDS(RequestContext, (int, fish_deal), (int, fgt_dur), (Text, stage));
    };
    struct ResponseContext : Rivercast::Service::ResponseContextBase {
        RC_WIRE_RESPONSE_FIELDS(ResponseContext, (int, exp), (int, level), (Text, server_time));
    };
    RequestContext Context;
    std::string_view Url() const override { return "/fishing/succ"; }
    std::shared_ptr<Rivercast::Service::WaitForResponse<FishingSuccBench, ResponseContext>> Request(bool show) {
        return NetworkService::Request<FishingSuccBench, ResponseContext>(this, Context, show);
    }
};

std::string AnswerText() {
    return R"({"code":1000,"message":null,"perform_missions":[],"exp":1200,"level":7,"server_time":"2026-12-27 20:00:00"})";
}

struct World {
    explicit World(bool encrypt) {
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Skerry::QX_AppSettings settings;
        settings.serverUrls[0] = server.url();
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.isEncrypt = encrypt;
        settings.cryptoKey = kKey;
        settings.cryptoIV = kIv;
        settings.caFile = server.caFile().string();
        Skerry::QX_App::Instance()->ApplySettings(settings);
        answer = encrypt ? Rivercast::AES::Encode(AnswerText(), kIv, kKey) : AnswerText();
        server.Route("POST", "/fishing/succ", testing::FakeResponse::Text(200, answer, {{"rct", "token"}}));
    }
    ~World() { engine::Engine::Reset(); }

    testing::FramePump pump;
    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    std::string answer;
};

// One pipeline call, from the request record to the success callback.
bool PipelineCall(World& world) {
    auto service = ProtocolServicePool::Spawn<FishingSuccBench>();
    service->Context.fish_deal = 1234;
    service->Context.fgt_dur = 56789;
    service->Context.stage = "stage_1";
    int level = 0;
    auto handle = service->Request(true)->OnSuccess([&](const FishingSuccBench::ResponseContext& r) { level = r.level; });
    while (handle->keepWaiting()) world.pump.Frame();
    return level == 7;
}

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// A bare libcurl POST of the same body with the same headers, on one easy
// handle that keeps its connection from one POST to the next.
class BarePost {
public:
    BarePost(const std::string& url, const std::string& ca, const std::string& body) : body_(body) {
        headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
        headers_ = curl_slist_append(headers_, "rct: token");
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
        curl_easy_setopt(easy_, CURLOPT_CAINFO, ca.c_str());
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &received_);
    }
    ~BarePost() {
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }
    BarePost(const BarePost&) = delete;
    BarePost& operator=(const BarePost&) = delete;

    bool Post(const World& world) {
        received_.clear();
        return curl_easy_perform(easy_) == CURLE_OK && received_ == world.answer;
    }
    // Connections opened so far for this handle's POSTs (1 once one is kept).
    long connects() const { return connects_; }
    void Count() {
        long n = 0;
        curl_easy_getinfo(easy_, CURLINFO_NUM_CONNECTS, &n);
        connects_ += n;
    }

private:
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
    std::string received_;
    long connects_ = 0;
};

// The two alternate within each iteration, so drift of the shared machine
// falls on both; the counters give each side's mean and their ratio.
void CallAgainstBarePost(benchmark::State& state) {
    const bool encrypt = state.range(0) != 0;
    World world(encrypt);
    const std::string url = world.server.url("/fishing/succ");
    const std::string ca = world.server.caFile().string();
    FishingSuccBench::RequestContext record;
    record.fish_deal = 1234;
    record.fgt_dur = 56789;
    record.stage = "stage_1";
    std::string body = engine::json::ToJson(record);
    if (encrypt) body = Rivercast::AES::Encode(body, kIv, kKey);

    BarePost barePost(url, ca, body);
    // The first call of each side opens its connection.
    bool ok = PipelineCall(world) && barePost.Post(world);
    barePost.Count();
    const std::size_t connections = world.server.connectionCount();

    using Clock = std::chrono::steady_clock;
    Clock::duration pipeline{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ok = PipelineCall(world) && ok;
        const auto t1 = Clock::now();
        ok = barePost.Post(world) && ok;
        const auto t2 = Clock::now();
        barePost.Count();
        pipeline += t1 - t0;
        bare += t2 - t1;
    }
    if (!ok) state.SkipWithError("a call did not succeed");
    // Both sides on the connections of their first calls, as measured.
    if (world.server.connectionCount() != connections || barePost.connects() != 1)
        state.SkipWithError("a call opened a new connection");
    const double n = static_cast<double>(state.iterations());
    const double pipelineUs = std::chrono::duration<double, std::micro>(pipeline).count() / n;
    const double bareUs = std::chrono::duration<double, std::micro>(bare).count() / n;
    state.counters["pipeline_us"] = pipelineUs;
    state.counters["bare_post_us"] = bareUs;
    state.counters["ratio"] = pipelineUs / bareUs;
}

} // namespace

// Argument: 0 plain JSON bodies, 1 enciphered bodies.
BENCHMARK(CallAgainstBarePost)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);
