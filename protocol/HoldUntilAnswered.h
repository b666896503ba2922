#pragma once
// Keeps a hold (a widget held by Skerry::RequestGuard, or any token) with a
// server call until the call has ended:
//
//   Rivercast::HoldUntilAnswered(XService::Spawn()->Request(true), Skerry::RequestGuard::Take(button))
//       ->OnSuccess(f);
//
// The hold is dropped after the call's success or error side has run (the
// callbacks first). A call that ends with neither (a result code the
// pipeline shows itself) drops it with its handle: at the call's end, or
// when the caller that keeps the handle lets go of it.
#include <memory>
#include <utility>

namespace Rivercast {

template <class Handle>
std::shared_ptr<Handle> HoldUntilAnswered(std::shared_ptr<Handle> handle, std::shared_ptr<void> hold) {
    if (!handle || !hold) return handle;
    auto kept = std::make_shared<std::shared_ptr<void>>(std::move(hold));
    handle->OnSuccessContinueWith([kept] { kept->reset(); });
    handle->OnErrorContinueWith([kept] { kept->reset(); });
    return handle;
}

} // namespace Rivercast
