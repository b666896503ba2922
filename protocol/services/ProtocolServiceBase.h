#pragma once
// The interface of every endpoint class: its path below the server address.
#include <string_view>

namespace Rivercast::Service {

class ProtocolServiceBase {
public:
    virtual ~ProtocolServiceBase() = default;

    // The endpoint's path: a constant text beginning with "/".
    virtual std::string_view Url() const = 0;
};

} // namespace Rivercast::Service
