#pragma once
#include <exception>
#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

// A source that its owner feeds by hand: every value sent reaches the
// subscribers present at that moment; nothing is replayed to later ones.
// After an error or the completion it sends nothing more. Destroying it drops
// its subscribers without calling them.
template <class T>
class Subject : public ObservableOps<Subject<T>, T> {
public:
    using ObservableOps<Subject<T>, T>::Subscribe;

    Subject() : list_(std::make_shared<ObserverList<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { list_->Drop(); }

    void OnNext(const T& value) { list_->Next(value); }
    void OnError(std::exception_ptr error) { list_->Error(error); }
    void OnCompleted() { list_->Completed(); }

    Disposable Subscribe(Observer<T> observer) const { return list_->Add(std::move(observer)); }
    Observable<T> AsObservable() const {
        std::shared_ptr<ObserverList<T>> list = list_;
        return Observable<T>([list](Observer<T> o) { return list->Add(std::move(o)); });
    }
    bool HasObservers() const { return list_->HasObservers(); }

private:
    std::shared_ptr<ObserverList<T>> list_;
};

} // namespace engine
