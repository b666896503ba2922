#pragma once
// The awaitable handle of one server call. The request pipeline makes it,
// finishes it exactly once when the call ends and, before that, runs either
// its success side (callbacks with the answer record, then continuations) or
// its error side, or neither (a result code the pipeline handles itself, or
// a failure shown by the default error popup because no error callback was
// given: `code` then stays 0).
//
//   WaitForResponse<>      the result code and the continuations (the base);
//   WaitForResponse<T, R>  adds the callbacks taking the answer record R of
//                          endpoint class T, and the kept answer.
//
// Callers chain on the handle that Request returns:
//   XService::Spawn()->Request(true)->OnSuccess(f)->OnError(g);
// or a step-wise routine awaits it (co_await handle) and then reads
// IsSuccess() and GetResponseContext(). Callbacks may be added until the
// answer is processed; the pipeline looks at them only then. An empty
// callback entry is skipped.
#include "framework/WaitForTask.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Rivercast::Service {

template <class T = void, class R = void>
class WaitForResponse;

template <>
class WaitForResponse<void, void> : public Skerry::WaitForTask<>,
                                    public std::enable_shared_from_this<WaitForResponse<void, void>> {
public:
    using Action = std::function<void()>;

    // Created waiting; the pipeline finishes it.
    WaitForResponse() : Skerry::WaitForTask<>(true) {}

    bool IsSuccess() const { return code == 1000; }
    // Also true for a handle that ended with neither side run (code 0).
    bool IsError() const { return code != 1000; }

    std::shared_ptr<WaitForResponse<>> OnSuccessContinueWith(Action callback) {
        _onSuccessContinueWithCallback.push_back(std::move(callback));
        return shared_from_this();
    }
    std::shared_ptr<WaitForResponse<>> OnErrorContinueWith(Action callback) {
        _onErrorContinueWithCallback.push_back(std::move(callback));
        return shared_from_this();
    }

    // 0 until the call ends with success or error.
    int code = 0;

protected:
    void RunSuccessContinuations() const { RunAll(_onSuccessContinueWithCallback); }
    void RunErrorContinuations() const { RunAll(_onErrorContinueWithCallback); }

    std::vector<Action> _onSuccessContinueWithCallback;
    std::vector<Action> _onErrorContinueWithCallback;

private:
    static void RunAll(const std::vector<Action>& actions) {
        // By index: a callback may add further continuations.
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i]) {
                const Action action = actions[i];
                action();
            }
    }
};

template <class T, class R>
class WaitForResponse : public WaitForResponse<> {
public:
    using Callback = std::function<void(const R&)>;

    std::shared_ptr<WaitForResponse> OnSuccess(Callback callback) {
        _onComplete.push_back(std::move(callback));
        return Self();
    }
    // A call with at least one error callback never shows the pipeline's
    // default error popup.
    std::shared_ptr<WaitForResponse> OnError(Callback callback) {
        _onError.push_back(std::move(callback));
        return Self();
    }
    // The base's continuations, returning this handle so chains keep going.
    std::shared_ptr<WaitForResponse> OnSuccessContinueWith(Action callback) {
        WaitForResponse<>::OnSuccessContinueWith(std::move(callback));
        return Self();
    }
    std::shared_ptr<WaitForResponse> OnErrorContinueWith(Action callback) {
        WaitForResponse<>::OnErrorContinueWith(std::move(callback));
        return Self();
    }

    bool HasErrorCallback() const { return !_onError.empty(); }

    // The answer of a successful call; empty otherwise.
    const std::shared_ptr<R>& GetResponseContext() const { return _responseContext; }

    // Called by the pipeline: keeps the answer, runs the success callbacks in
    // the order added, then the success continuations.
    void Success(std::shared_ptr<R> value) {
        code = value->code;
        _responseContext = std::move(value);
        const std::shared_ptr<R> record = _responseContext; // a callback may drop nothing under us
        RunCallbacks(_onComplete, *record);
        RunSuccessContinuations();
    }
    // Called by the pipeline: runs the error callbacks with the record, then
    // the error continuations. The record is not kept.
    void Error(const std::shared_ptr<R>& value) {
        code = value->code;
        RunCallbacks(_onError, *value);
        RunErrorContinuations();
    }

private:
    std::shared_ptr<WaitForResponse> Self() {
        return std::static_pointer_cast<WaitForResponse>(shared_from_this());
    }
    static void RunCallbacks(const std::vector<Callback>& callbacks, const R& record) {
        for (std::size_t i = 0; i < callbacks.size(); ++i)
            if (callbacks[i]) {
                const Callback callback = callbacks[i];
                callback(record);
            }
    }

    std::vector<Callback> _onComplete;
    std::vector<Callback> _onError;
    std::shared_ptr<R> _responseContext;
};

} // namespace Rivercast::Service
