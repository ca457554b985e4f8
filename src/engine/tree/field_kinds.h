#pragma once
// The kinds of component fields: one row per field type, which checks a scene file's value,
// reads it into the field and copies the field when its object is copied. A new kind is one
// more row in field_kinds.cpp; the parser, the builder and the copier only call rows.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/component_table.h"

namespace fc::engine {

// A value the field cannot take; the parser adds the file, object and field.
struct BadFieldValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What checking a value needs from the scene file around it.
class FieldCheck {
public:
    explicit FieldCheck(const FieldSlot& slot) : slot(slot) {}
    virtual ~FieldCheck() = default;
    [[noreturn]] void fail(const std::string& message) { throw BadFieldValue(message); }
    [[noreturn]] void wrong();  // "must be <the kind's words>"
    virtual bool sprite_known(const std::string& name) const = 0;
    virtual void refer(const std::string& name, bool is_template) = 0;  // checked once every name is known
    // Empty when the clip is a regular file inside the assets folder (or no folder is known),
    // otherwise why not.
    virtual std::string sound_fault(const std::string& path) const = 0;
    const FieldSlot& slot;
};

// What reading a checked value needs from the world that builds the object.
class FieldRead {
public:
    explicit FieldRead(const FieldSlot& slot) : slot(slot) {}
    virtual ~FieldRead() = default;
    virtual ObjectRef object(const std::string& name) = 0;
    virtual Sprite sprite(const std::string& name) = 0;
    virtual Template template_named(const std::string& name) = 0;
    const FieldSlot& slot;
};

// Originals to copies: references inside a copied tree point into the copy.
using CopyMap = std::unordered_map<ObjectId, ObjectId>;

}  // namespace fc::engine

namespace fc {

struct FieldKind {
    std::string words;   // what a value must be, in error lines: "a number"
    std::string plural;  // the same for the entries of a list: "numbers"
    void (*check)(const nlohmann::json& value, engine::FieldCheck& at);
    void (*read)(const nlohmann::json& value, void* field, engine::FieldRead& from);
    void (*copy)(void* to, const void* from, const engine::CopyMap& copies);
};

}  // namespace fc
