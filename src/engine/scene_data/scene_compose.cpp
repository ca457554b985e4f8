/*
 * Expands the includes and repeats of a parsed scene in one recursive walk that builds a new JSON
 * tree. Composer::run sends each top-level value through expand, which passes texts to substitute
 * and list entries to add; add gives a repeat or an include the output list itself, so what they
 * make lands in place. They share one scope of names, changed only through LocalNames, and one set
 * of counters that step, push, charge and Deeper hold to the limits. Expression computes the texts
 * that start with "=". A refusal throws SceneError with its place and ends the composition.
 */
#include "engine/scene_data/scene_compose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/json_numbers.h"
#include "engine/scene_data/scene_error.h"

namespace fc::engine {

using nlohmann::json;

namespace {

using namespace compose_limits;

// Loop, row and "with" names to their values (numbers or texts). One map for the whole
// composition: a repeat copy or an include binds its names while it expands and puts back what
// they hid afterwards, so entering a copy costs what it binds, not what the scope holds.
using Scope = std::map<std::string, json>;

// Undoes its own bindings when it is destroyed, also when an exception passes. The scope must
// outlive it, and lifetimes have to nest as those of local variables do, or an outer one would put
// back values under an inner one's names.
class LocalNames {
public:
    explicit LocalNames(Scope& scope) : scope_(scope) {}
    LocalNames(const LocalNames&) = delete;
    LocalNames& operator=(const LocalNames&) = delete;
    ~LocalNames() {
        // Newest first, since one name may be bound twice here. In a repeat over "n", a first row
        // {"n": 7} hides the outer n and then the row number 1; undone in reverse, 1 comes back
        // first and the outer value last.
        for (auto it = hidden_.rbegin(); it != hidden_.rend(); ++it) {
            if (it->second)
                scope_[it->first] = std::move(*it->second);
            else
                scope_.erase(it->first);
        }
    }
    void bind(const std::string& name, json value) {
        auto it = scope_.find(name);
        // The old value is moved out because the next line overwrites it. An empty optional
        // records that the name was unbound, so that the destructor erases it instead of leaving a
        // null.
        hidden_.emplace_back(name, it == scope_.end() ? std::nullopt : std::optional<json>(std::move(it->second)));
        scope_[name] = std::move(value);
    }

private:
    Scope& scope_;
    std::vector<std::pair<std::string, std::optional<json>>> hidden_;
};

// + - * / and parentheses over numbers and names of the scope.
class Expression {
public:
    // Keeps references to both arguments, so the text must live until evaluate returns; a
    // temporary made in the same full expression does.
    Expression(const std::string& text, const Scope& scope) : s_(text), scope_(scope) {}

    // Recursive descent, one method per level of precedence: sum calls product, product calls
    // unary, unary calls atom, and atom goes back to sum for a parenthesis. With i = 2, "5.2 -
    // 2.3*i" becomes 5.2 - 4.6, about 0.6. Faults are thrown without a place, which substitute
    // adds.
    double evaluate() {
        double v = sum();
        skip_space();
        // sum stops at the first character it cannot use, so anything left over is a fault: "2 3"
        // stops at the 3.
        if (pos_ != s_.size()) throw error("unexpected \"" + s_.substr(pos_, 1) + "\"");
        if (!std::isfinite(v)) throw error("the result is not a finite number");
        return v;
    }

private:
    std::runtime_error error(const std::string& what) const { return std::runtime_error(what); }
    void skip_space() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    bool eat(char c) {
        skip_space();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    double sum() {
        // Folds from the left: 10 - 3 - 2 is 7 - 2 = 5.
        double v = product();
        for (;;) {
            if (eat('+'))
                v += product();
            else if (eat('-'))
                v -= product();
            else
                return v;
        }
    }
    double product() {
        double v = unary();
        for (;;) {
            if (eat('*'))
                v *= unary();
            else if (eat('%')) {
                double d = unary();
                if (d == 0) throw error("division by zero");
                // fmod takes fractions and keeps the sign of the left side: 5 % 4 is 1, 7.5 % 2 is
                // 1.5 and -1 % 4 is -1.
                v = std::fmod(v, d);
            } else if (eat('/')) {
                double d = unary();
                // The test for a finite result would not catch every case: without this, 1/(1/0)
                // would come out as 0.
                if (d == 0) throw error("division by zero");
                v /= d;
            } else
                return v;
        }
    }
    // Signs are counted, not recursed into: a text of a million of them is just long.
    double unary() {
        // A negative value can be pasted into a sum: with n = -3, "=5-{n}" becomes "5--3", where
        // sum takes the first minus and the second is counted here, giving 8.
        bool negative = false;
        for (;;) {
            if (eat('-'))
                negative = !negative;
            else if (!eat('+'))
                break;
        }
        const double v = atom();
        return negative ? -v : v;
    }
    double atom() {
        // Recursion passes through here at every level, so this one counter bounds the stack: 63
        // nested parentheses around a number pass, a 64th is refused.
        if (++depth_ > 64) throw error("nested too deeply");
        // Lowers the count on every way out, so neighbours do not add up: "(1)+(2)" is two deep,
        // not four.
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth_};
        if (eat('(')) {
            double v = sum();
            if (!eat(')')) throw error("a \"(\" without its \")\"");
            return v;
        }
        skip_space();
        std::size_t start = pos_;
        if (pos_ < s_.size() && (std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) {
            while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
            std::string name = s_.substr(start, pos_ - start);
            // Matched before the scope is searched, so a bound name "floor" cannot be reached from
            // a sum.
            if (name == "floor") {
                if (!eat('(')) throw error("\"floor\" wants \"(\"");
                double v = sum();
                if (!eat(')')) throw error("a \"(\" without its \")\"");
                return std::floor(v);
            }
            auto it = scope_.find(name);
            if (it == scope_.end()) throw error("unknown name \"" + name + "\"");
            if (it->second.is_number()) return it->second.get<double>();
            // A name bound to a text counts as a number if the whole text reads as one: "12" does,
            // "12px" does not.
            return number(it->second.get<std::string>(), "\"" + name + "\"");
        }
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
        if (start == pos_) throw error(pos_ < s_.size() ? "unexpected \"" + s_.substr(pos_, 1) + "\"" : "a number is missing");
        return number(s_.substr(start, pos_ - start), "\"" + s_.substr(start, pos_ - start) + "\"");
    }
    double number(const std::string& text, const std::string& what) const {
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stod reads as far as it can, so what it used is compared with the length: "1.2.3" yields
        // 1.2 and leaves two characters over. An empty text needs its own test, as both sizes are
        // 0 there.
        if (used != text.size() || text.empty()) throw error(what + " is not a number");
        return v;
    }

    const std::string& s_;
    const Scope& scope_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

bool is_name_char(unsigned char c) { return std::isalnum(c) || c == '_'; }

// Decides what may be bound. It allows the same characters that substitute accepts between braces,
// so every bound name can be written as "{name}".
bool is_name(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (unsigned char c : s)
        if (!is_name_char(c)) return false;
    return true;
}

// A text comes without the quotes that dump would add; a number comes as JSON writes it.
std::string text_of(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// A text as error lines show it: a long one cut short (never inside a character).
std::string shown(std::string_view text) {
    if (text.size() <= 80) return std::string(text);
    // Steps back over UTF-8 continuation bytes (10xxxxxx): a two-byte character in bytes 79 and 80
    // moves the cut to 79 and is left out whole.
    std::size_t cut = 80;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// Where in the file expansion stands, for error lines: a chain of parts from the innermost out,
// made into a text only when something is refused, so that deep nesting and long names cost
// nothing per step.
struct Place {
    enum Kind { top, key, object, repeat, include };
    // Points into a calling frame, and text views a string owned there or by the document, so a
    // Place must not outlive the call that made it.
    const Place* up;
    Kind kind;
    std::string_view text;

    std::string part() const {
        switch (kind) {
            case top: return std::string(text);
            case key: return "\"" + shown(text) + "\"";
            case object: return "object \"" + shown(text) + "\"";
            case repeat: return "the repeat of \"" + std::string(text) + "\"";
            case include: return "the include of \"" + shown(text) + "\"";
        }
        return {};
    }
    // Back to the closest named object; of repeats nested in each other, the innermost.
    static std::string text_of(const Place* p) {
        // Collected from the inside out and joined in reverse, which reads: object "Panel":
        // "children": the repeat of "n".
        std::vector<std::string> parts;
        for (const Place* below = nullptr; p; below = p, p = p->up) {
            // below is the previous link even when that one was left out, so three nested repeats
            // still show only the innermost.
            if (!(p->kind == repeat && below && below->kind == repeat)) parts.push_back(p->part());
            if (p->kind == object) break;
        }
        std::string out;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : ": ") + *it;
        return out;
    }
};

// Serves one scene and is then dropped: the counters and parsed parts are not reset, and after a
// throw depth_ and files_ may be left raised.
class Composer {
public:
    Composer(const std::string& file, const IncludeReader& read) : read_(read) { files_.push_back(file); }

    json run(const json& doc) {
        if (!doc.is_object()) return doc;  // the parser reports it
        json out = json::object();
        for (auto& [key, v] : doc.items()) {
            const Place here{nullptr, Place::top, key};
            out[key] = expand(v, &here);
        }
        // Done after every key is expanded, since an include under any of them may have added
        // templates. The scene's own come first. If "templates" is not a list it is left as it is,
        // for the parser to refuse.
        if (!extra_templates_.empty()) {
            if (!out.contains("templates")) out["templates"] = json::array();
            if (out["templates"].is_array())
                for (auto& t : extra_templates_) out["templates"].push_back(std::move(t));
        }
        return out;
    }

    const ComposeUse& use() const { return use_; }

private:
    // The last of files_ is the file being expanded and the rest follow outwards: "b.json,
    // included from a.json, included from Scene.json".
    [[noreturn]] void fail(const Place* where, const std::string& message) const {
        std::string text = files_.back();
        for (auto it = files_.rbegin() + 1; it != files_.rend(); ++it) text += ", included from " + *it;
        if (const std::string at = Place::text_of(where); !at.empty()) text += ": " + at;
        throw SceneError(text + ": " + message);
    }

    // One level deeper while it lives: values, repeats and includes nest under the same limit.
    struct Deeper {
        Deeper(Composer& c, const Place* where) : c(c) {
            // NOTE: deep nesting would overflow the stack here and in every later walk of the tree.
            if (++c.depth_ > max_depth) c.fail(where, "nested more than " + std::to_string(max_depth) + " levels deep");
            c.use_.depth = std::max(c.use_.depth, c.depth_);
        }
        ~Deeper() { --c.depth_; }
        Composer& c;
    };

    void step(const Place* where) {
        if (++use_.steps > max_steps) fail(where, "takes more than " + std::to_string(max_steps) + " steps to expand");
    }

    // The total only rises, so text that is made and then used up, such as the rows of an "in"
    // list, still counts.
    void charge(std::size_t bytes, const Place* where) {
        use_.bytes += static_cast<long long>(bytes);
        if (use_.bytes > max_bytes) fail(where, "expands to more than " + std::to_string(max_bytes) + " bytes of text");
    }

    // `where` names the closest object and key, for error lines.
    json expand(const json& v, const Place* where) {
        Deeper deeper(*this, where);
        step(where);
        if (v.is_string()) return substitute(v.get<std::string>(), where);
        if (v.is_object()) {
            std::string name;
            const bool named = v.contains("name") && v["name"].is_string();
            // Expanded ahead of the loop, which expands it once more for the output, because
            // errors in the object's other fields show the finished name: "Row 3", not "Row {n}".
            if (named) name = fc::engine::text_of(substitute(v["name"].get<std::string>(), where));
            const Place object{where, Place::object, name};
            const Place* here = named ? &object : where;
            json out = json::object();
            for (auto& [key, e] : v.items()) {
                charge(key.size(), here);
                const Place at{here, Place::key, key};
                // Only values are expanded; keys are copied as written, braces included.
                out[key] = expand(e, &at);
            }
            return out;
        }
        if (v.is_array()) {
            json out = json::array();
            for (auto& e : v) add(e, where, out);
            return out;
        }
        return v;
    }

    // One entry of a list: a repeat and an include put what they make in its place.
    void add(const json& e, const Place* where, json& out) {
        // Only list entries and the "each" of a repeat come here, so an object with a "repeat" key
        // elsewhere is expanded as a plain one. If both keys are present, repeat is called and
        // refuses "include" as unknown.
        if (e.is_object() && (e.contains("repeat") || e.contains("include"))) {
            Deeper deeper(*this, where);
            step(where);
            if (e.contains("repeat"))
                repeat(e, where, out);
            else
                include(e, where, out);
        } else {
            push(out, expand(e, where), where);
        }
    }

    void push(json& list, json value, const Place* where) {
        // Entries count in passing lists too: an included object counts once in its part's list
        // and again in the list that takes it.
        if (++use_.entries > max_entries) fail(where, "expands to more than " + std::to_string(max_entries) + " entries");
        list.push_back(std::move(value));
    }

    // A text of the file may be long; what replacing its names makes of it may not.
    static bool grown_too_long(const std::string& out, const std::string& text) {
        // Both conditions are needed: a 70,000-byte text that is left alone, or made shorter by
        // its names, passes.
        return out.size() > text.size() && static_cast<long long>(out.size()) > max_text_bytes;
    }
    [[noreturn]] void fail_grown(const Place* where) const {
        fail(where, "a text grows to more than " + std::to_string(max_text_bytes) + " bytes as its names are replaced");
    }

    // A text that is one "{name}" alone takes the value itself, so numbers stay numbers.
    json substitute(const std::string& text, const Place* where) {
        // With nothing bound, texts stay as they are: "{n}" keeps its braces and "=1+2" is not
        // computed.
        if (scope_.empty()) {
            charge(text.size(), where);
            return text;
        }
        if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
            // "{a}{b}" gets here too, but looks for "a}{b", which can't be bound, and goes on to
            // the loop below.
            auto it = scope_.find(text.substr(1, text.size() - 2));
            if (it != scope_.end()) {
                charge(it->second.is_string() ? it->second.get_ref<const std::string&>().size() : 8, where);
                // A text value is returned as it stands, so one that starts with "=" is not
                // computed.
                return it->second;
            }
        }
        std::string out;
        bool replaced = false;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '{') {
                // Only a name can stand between the braces, so the look ahead never passes
                // another brace and a text is read once, however many braces it holds.
                std::size_t close = i + 1;
                while (close < text.size() && is_name_char(static_cast<unsigned char>(text[close]))) ++close;
                // With n = 3, "{{n}}" gives "{3}": no name follows the first brace, so it is
                // copied. "{}" and unbound names are copied as well.
                if (close < text.size() && text[close] == '}' && close > i + 1) {
                    auto it = scope_.find(text.substr(i + 1, close - i - 1));
                    if (it != scope_.end()) {
                        out += fc::engine::text_of(it->second);
                        // Tested at each replacement, so a long value used many times is refused
                        // before the whole text is built.
                        if (grown_too_long(out, text)) fail_grown(where);
                        replaced = true;
                        // Goes on after the closing brace, so braces inside the inserted value are
                        // not looked at again.
                        i = close + 1;
                        continue;
                    }
                }
            }
            out += text[i++];
        }
        if (replaced && out.size() > text.size()) {
            // Tested again because the plain characters copied after the last replacement were not
            // measured.
            if (grown_too_long(out, text)) fail_grown(where);
            use_.longest_text = std::max(use_.longest_text, static_cast<long long>(out.size()));
        }
        charge(out.size(), where);
        // Looks at the finished text, so "={n}*2" with n = 3 is computed as "3*2" and gives 6.
        if (out.empty() || out[0] != '=') return out;
        double v = 0;
        try {
            v = Expression(out.substr(1), scope_).evaluate();
        } catch (const std::runtime_error& e) {
            fail(where, "the sum \"" + shown(out) + "\": " + e.what());
        }
        // A whole result becomes an integer, as fits_int demands: "=113 + 170*((n-1) % 4)" with n
        // = 6 gives 283, not 283.0. Below 9.0e15, which is under 2^53, a double holds whole
        // numbers exactly and the cast cannot overflow.
        if (v == std::floor(v) && std::fabs(v) < 9.0e15) return static_cast<long long>(v);
        return v;
    }

    void repeat(const json& e, const Place* where, json& out) {
        auto bad = [&](const std::string& m) { fail(where, "a repeat: " + m); };
        for (auto& [key, _] : e.items())
            if (key != "repeat" && key != "from" && key != "to" && key != "in" && key != "index" && key != "each")
                bad("unknown key \"" + key + "\"");
        if (!e["repeat"].is_string() || !is_name(e["repeat"].get<std::string>())) bad("\"repeat\" must be a name such as \"n\"");
        // Has to come before the copies, as operator[] on a const json does not check for a
        // missing key.
        if (!e.contains("each")) bad("\"each\" is missing");
        const std::string var = e["repeat"].get<std::string>();
        std::string index_var;
        if (e.contains("index")) {
            if (!e["index"].is_string() || !is_name(e["index"].get<std::string>()) || e["index"] == e["repeat"])
                bad("\"index\" must be another name");
            index_var = e["index"].get<std::string>();
        }
        const Place here{where, Place::repeat, var};
        // One copy: its names bound while "each" expands.
        long long index = 0;
        auto copy = [&](auto&& bind_row) {
            step(&here);
            // Ends with its copy, so a name that only one row sets is not seen by the next row.
            LocalNames names(scope_);
            bind_row(names);
            // Bound after the row, so the index wins over a row value of the same name.
            if (!index_var.empty()) names.bind(index_var, index);
            ++index;
            // Uses add, not expand, so an "each" that is itself a repeat or an include puts its
            // entries straight into the same list.
            add(e["each"], &here, out);
        };
        if (e.contains("in")) {
            if (e.contains("from") || e.contains("to")) bad("give either \"in\" or \"from\" and \"to\"");
            const Place at{&here, Place::key, "in"};
            // Expanded once, before var is bound, so the list may use outer names or be built by a
            // repeat of its own.
            json in = expand(e["in"], &at);
            const char* what = "\"in\" must be a list of whole numbers or of rows of named values";
            if (!in.is_array()) bad(what);
            if (static_cast<long long>(in.size()) > max_repeat_values) bad("more than " + std::to_string(max_repeat_values) + " values");
            // Rows may bring only texts and numbers into the scope; Expression relies on this when
            // it reads a value that is no number as a text.
            for (auto& v : in)
                if (!v.is_number_integer() && !v.is_object())
                    bad(what);
                else if (v.is_object())
                    for (auto& [name, value] : v.items())
                        if (!is_name(name) || !(value.is_string() || value.is_number())) bad(what);
            for (auto& v : in)
                copy([&](LocalNames& names) {
                    if (v.is_number_integer()) return names.bind(var, std::move(v));
                    names.bind(var, index + 1);  // a row's number unless it names its own
                    for (auto& [name, value] : v.items()) names.bind(name, std::move(value));
                });
        } else {
            const Place at_from{&here, Place::key, "from"}, at_to{&here, Place::key, "to"};
            // A bound that is left out becomes null, which fits_int refuses.
            const json from = e.contains("from") ? expand(e["from"], &at_from) : json();
            const json to = e.contains("to") ? expand(e["to"], &at_to) : json();
            // Within an int, so that neither the count nor the loop can overflow.
            if (!fits_int(from) || !fits_int(to)) bad("\"from\" and \"to\" must be whole numbers from -2147483648 to 2147483647");
            long long a = from.get<long long>(), b = to.get<long long>();
            // The range makes b - a + 1 copies: 1 to 10000 passes, 1 to 10001 is refused, and 3 to
            // 2 makes none.
            if (b >= a && b - a >= max_repeat_values) bad("more than " + std::to_string(max_repeat_values) + " values");
            for (long long n = a; n <= b; ++n) copy([&](LocalNames& names) { names.bind(var, n); });
        }
    }

    void include(const json& e, const Place* where, json& out) {
        auto bad = [&](const std::string& m) { fail(where, "an include: " + m); };
        for (auto& [key, _] : e.items())
            if (key != "include" && key != "with") bad("unknown key \"" + key + "\"");
        // Names in scope can choose the file, as in "parts/{kind}.json".
        const json path_value = expand(e["include"], where);
        if (!path_value.is_string()) bad("\"include\" must be a file name");
        const std::string path = path_value.get<std::string>();
        check_path(path, where);
        // files_ holds the scene itself too, so with 8 entries one more include is allowed and
        // with 9 none is.
        if (static_cast<int>(files_.size()) > max_include_depth)
            bad("\"" + path + "\" is nested more than " + std::to_string(max_include_depth) + " deep (a file that includes itself?)");
        // Collected before any is bound, so each value sees the caller's names alone: in {"a": 1,
        // "b": "{a}"}, b takes the caller's a.
        std::vector<std::pair<std::string, json>> values;
        if (e.contains("with")) {
            if (!e["with"].is_object()) bad("\"with\" must map names to values");
            const Place here{where, Place::include, path}, with{&here, Place::key, "with"};
            for (auto& [name, v] : e["with"].items()) {
                if (!is_name(name)) bad("\"with\": \"" + name + "\" is not a name");
                const Place at{&with, Place::key, name};
                json value = expand(v, &at);
                if (!value.is_string() && !value.is_number()) bad("\"with\": \"" + name + "\" must be a text or a number");
                values.emplace_back(name, std::move(value));
            }
        }
        // The reference stays valid while nested includes add parts, since inserting into a
        // std::map moves no element.
        const json& doc = part(path, where);
        LocalNames names(scope_);
        for (auto& [name, value] : values) names.bind(name, std::move(value));
        const std::string origin = path + ", included from " + files_.back();
        // Pushed only now, so that faults in "with" or in reading are reported against the
        // including file, and those below against the part.
        files_.push_back(path);
        if (doc.is_discarded()) fail(nullptr, "malformed JSON");
        if (!doc.is_object()) fail(nullptr, "the file must hold a JSON object");
        for (auto& [key, v] : doc.items()) {
            if (key != "objects" && key != "templates") fail(nullptr, "unknown key \"" + key + "\"");
            if (!v.is_array()) fail(nullptr, "\"" + key + "\" must be a list");
        }
        for (const char* key : {"objects", "templates"}) {
            if (!doc.contains(key)) continue;
            const Place top{nullptr, Place::top, key};
            for (auto& o : expand(doc[key], &top)) {
                if (o.is_object()) o["__origin"] = origin;
                // Objects take the include's place in the list; templates wait in extra_templates_
                // until run adds them.
                push(key == std::string_view("objects") ? out : extra_templates_, std::move(o), where);
            }
        }
        files_.pop_back();
    }

    // A part is read and parsed once, however often it is included.
    const json& part(const std::string& path, const Place* where) {
        auto it = parts_.find(path);
        if (it != parts_.end()) return it->second;
        std::string text;
        try {
            text = read_(path);
        } catch (const SceneError& e) {
            fail(where, std::string("an include: ") + e.what());
        }
        // The file's own text is charged once, when it is read; what it expands to is charged at
        // every include.
        charge(text.size(), where);
        return parts_.emplace(path, json::parse(text, nullptr, false)).first->second;
    }

    // Included pieces live in the scene folder: no way out of it, whatever a file says, and no
    // drive or scheme ("c:", "file:") for a reader that might take one.
    void check_path(const std::string& path, const Place* where) const {
        if (!is_asset_path(path) || path.find(':') != std::string::npos)
            fail(where, "an include: \"" + path + "\" must be a relative path inside the scene folder");
    }

    const IncludeReader& read_;
    std::vector<std::string> files_;  // the including chain, outermost first
    json extra_templates_ = json::array();
    std::map<std::string, json> parts_;  // included files by path, parsed
    Scope scope_;
    ComposeUse use_;
    int depth_ = 0;
};

}  // namespace

json compose_scene(const json& doc, const std::string& file, const IncludeReader& read, ComposeUse* use) {
    Composer composer(file, read);
    json out = composer.run(doc);
    // Filled in on success only; a throw leaves the caller's struct as it was.
    if (use) *use = composer.use();
    return out;
}

}  // namespace fc::engine
