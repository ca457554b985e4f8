/*
 * Looks things up by name: component types in an ordered map, and a type's fields, operations and
 * sequences by scanning its lists. A miss gives a null pointer, so callers must test the result.
 */
#include "engine/tree/registry.h"

namespace fc::engine {

const ComponentType* Registry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

}  // namespace fc::engine

namespace fc {

template <class Slot>
static const Slot* find_slot(const std::vector<Slot>& slots, std::string_view name) {
    // When two slots share a name, the earlier one is returned.
    for (auto& s : slots)
        if (s.name == name) return &s;
    return nullptr;
}

const FieldSlot* ComponentTable::field(std::string_view name) const { return find_slot(fields, name); }
const OperationSlot* ComponentTable::operation(std::string_view name) const { return find_slot(operations, name); }
const SequenceSlot* ComponentTable::sequence(std::string_view name) const { return find_slot(sequences, name); }

}  // namespace fc
