// One server call's client-side cost against a bare libcurl POST of the same
// body to the same loopback HTTPS server, in the same run. The call is the
// whole pipeline: request record to JSON, the body cipher, the POST through
// the engine's HTTP client driven by frames, the answer read into its record
// and the callbacks. Both sides verify the server's certificate and open a
// new connection per request (the fake server closes each one), and both are
// measured in real time, since the round trip is what a player waits for.
#include <benchmark/benchmark.h>

#include <curl/curl.h>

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

void PipelineCall(benchmark::State& state) {
    World world(state.range(0) != 0);
    int level = 0;
    for (auto _ : state) {
        auto service = ProtocolServicePool::Spawn<FishingSuccBench>();
        service->Context.fish_deal = 1234;
        service->Context.fgt_dur = 56789;
        service->Context.stage = "stage_1";
        auto handle = service->Request(true)->OnSuccess(
            [&](const FishingSuccBench::ResponseContext& r) { level = r.level; });
        while (handle->keepWaiting()) world.pump.Frame();
    }
    if (level != 7) state.SkipWithError("the call did not succeed");
}

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void BareCurlPost(benchmark::State& state) {
    World world(state.range(0) != 0);
    const std::string url = world.server.url("/fishing/succ");
    const std::string ca = world.server.caFile().string();
    FishingSuccBench::RequestContext record;
    record.fish_deal = 1234;
    record.fgt_dur = 56789;
    record.stage = "stage_1";
    std::string body = engine::json::ToJson(record);
    if (state.range(0) != 0) body = Rivercast::AES::Encode(body, kIv, kKey);
    bool ok = true;
    for (auto _ : state) {
        CURL* easy = curl_easy_init();
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
        headers = curl_slist_append(headers, "rct: token");
        std::string received;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        ok = ok && curl_easy_perform(easy) == CURLE_OK && received == world.answer;
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
    if (!ok) state.SkipWithError("the bare POST failed");
}

} // namespace

// Argument: 0 plain JSON bodies, 1 enciphered bodies.
BENCHMARK(PipelineCall)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BareCurlPost)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);
