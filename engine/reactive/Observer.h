#pragma once
#include <exception>
#include <functional>

namespace engine {

// The value of a stream that carries no data (a tick, a message without
// fields, a command without a parameter).
struct Unit {
    bool operator==(const Unit&) const = default;
};

// What a subscriber is told: each value, then at most one end (an error or
// the completion). Absent functions are skipped, except that an error with
// no error handler is thrown to the code that raised it.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) onNext(value);
    }
    void Error(std::exception_ptr error) const {
        if (onError) onError(error);
        else std::rethrow_exception(error);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

} // namespace engine
