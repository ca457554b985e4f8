#pragma once
// The records of one run (see platform/run_record.h), one of each kind, made on first use.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/run_record.h"

namespace fc::engine {

class RunRecords {
public:
    run::Record& find_or_make(std::type_index kind, run::MakeRecord make);
    template <class T>
    T& get() {
        return static_cast<run::Holder<T>&>(find_or_make(typeid(T), &run::make_record<T>)).value;
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<run::Record>> records_;
};

}  // namespace fc::engine
