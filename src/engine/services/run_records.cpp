/*
 * Makes a record when its kind is first asked for, then returns that one.
 */
#include "engine/services/run_records.h"

namespace fc::engine {

run::Record& RunRecords::find_or_make(std::type_index kind, run::MakeRecord make) {
    auto& slot = records_[kind];
    if (!slot) slot = make();
    return *slot;
}

}  // namespace fc::engine
