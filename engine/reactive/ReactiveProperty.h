#pragma once
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

template <class T>
class ReadOnlyReactiveProperty;

namespace detail {

template <class T>
struct ReactiveCell {
    T value;
    std::shared_ptr<ObserverList<T>> list = std::make_shared<ObserverList<T>>();

    Disposable Subscribe(Observer<T> observer) {
        // The current value first, then every change.
        observer.Next(value);
        return list->Add(std::move(observer));
    }
};

} // namespace detail

// A value holder that tells its subscribers about changes: a subscription
// gets the current value at once, then every new value. Setting a value equal
// to the current one notifies nobody (SetValueAndForceNotify does).
// Destroying it drops its subscribers without calling them.
template <class T>
class ReactiveProperty : public ObservableOps<ReactiveProperty<T>, T> {
public:
    using ObservableOps<ReactiveProperty<T>, T>::Subscribe;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : cell_(std::make_shared<detail::ReactiveCell<T>>()) {
        cell_->value = std::move(initial);
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() { cell_->list->Drop(); }

    const T& Value() const { return cell_->value; }
    void SetValue(T value) {
        if (cell_->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        auto cell = cell_; // a subscriber may destroy this holder
        cell->value = std::move(value);
        T sent = cell->value; // a subscriber may set it again meanwhile
        cell->list->Next(sent);
    }

    Disposable Subscribe(Observer<T> observer) const { return cell_->Subscribe(std::move(observer)); }
    Observable<T> AsObservable() const {
        auto cell = cell_;
        return Observable<T>([cell](Observer<T> o) { return cell->Subscribe(std::move(o)); });
    }
    // A view that reads and follows this value but cannot set it.
    ReadOnlyReactiveProperty<T> AsReadOnly() const;
    bool HasObservers() const { return cell_->list->HasObservers(); }

private:
    std::shared_ptr<detail::ReactiveCell<T>> cell_;
};

// A read-only view of a ReactiveProperty: the same value and notifications,
// no setter. Copies are views of the same value; a view outliving its
// property keeps the last value: a subscription then gets that value and the
// completion.
template <class T>
class ReadOnlyReactiveProperty : public ObservableOps<ReadOnlyReactiveProperty<T>, T> {
public:
    using ObservableOps<ReadOnlyReactiveProperty<T>, T>::Subscribe;

    const T& Value() const { return cell_->value; }
    Disposable Subscribe(Observer<T> observer) const { return cell_->Subscribe(std::move(observer)); }
    Observable<T> AsObservable() const {
        auto cell = cell_;
        return Observable<T>([cell](Observer<T> o) { return cell->Subscribe(std::move(o)); });
    }

private:
    friend class ReactiveProperty<T>;
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::ReactiveCell<T>> cell) : cell_(std::move(cell)) {}
    std::shared_ptr<detail::ReactiveCell<T>> cell_;
};

template <class T>
ReadOnlyReactiveProperty<T> ReactiveProperty<T>::AsReadOnly() const {
    return ReadOnlyReactiveProperty<T>(cell_);
}

} // namespace engine
