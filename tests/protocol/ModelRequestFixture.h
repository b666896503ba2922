#pragma once
// The request pipeline's fixture for the tests of a view model's requests:
// answers written as JSON fields, a call run to its end, and the body of the
// last request to a path.
#include "tests/protocol/PipelineFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace pipeline_test {

class ModelRequestTest : public PipelineTest {
protected:
    using json = nlohmann::json;

    // The path answers with that result code and the given fields.
    void Answer(const std::string& path, json fields = json::object(), int code = 1000) {
        fields["code"] = code;
        server.Route("POST", path, testing::FakeResponse::Text(200, fields.dump()));
    }
    // Runs the call to its end; true when it succeeded.
    template <class Handle>
    bool Run(const Handle& handle) {
        EXPECT_TRUE(Finish(handle));
        return handle->IsSuccess();
    }
    // The body of the last request to that path, parsed.
    json LastBody(const std::string& path) const {
        json body;
        for (const auto& r : server.requests())
            if (r.path == path) body = json::parse(r.body);
        return body;
    }
};

} // namespace pipeline_test
