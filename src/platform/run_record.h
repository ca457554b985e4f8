#pragma once
// What the game remembers for one run and nowhere else: the play state, the class-wide fields
// of components. Each record is made with its starting values the first time it is asked for,
// kept across scene loads, and new for every run (a launch, a relaunch in the same process, a
// test's own scene layer). Asked for while the engine runs game code, which is always.
#include <memory>
#include <typeindex>

namespace fc::run {

struct Record {
    virtual ~Record() = default;
};

template <class T>
struct Holder final : Record {
    T value{};
};

using MakeRecord = std::unique_ptr<Record> (*)();

template <class T>
std::unique_ptr<Record> make_record() {
    return std::make_unique<Holder<T>>();
}

Record& find_or_make(std::type_index kind, MakeRecord make);  // the running game's record of that kind

// The running game's record of kind `T`.
template <class T>
T& record() {
    return static_cast<Holder<T>&>(find_or_make(typeid(T), &make_record<T>)).value;
}

// A class-wide field that lives in the run's record `R`: reads, writes and converts as the field
// itself (`Utility::status = true`, `if (Utility::status)`); members through `->`.
template <auto member>
class Field;

template <class R, class T, T R::*member>
class Field<member> {
public:
    operator T&() const { return record<R>().*member; }
    const Field& operator=(const T& value) const {
        record<R>().*member = value;
        return *this;
    }
    T* operator->() const { return &(record<R>().*member); }
    T& get() const { return record<R>().*member; }
};

}  // namespace fc::run
