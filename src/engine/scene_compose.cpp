/*
 * Expands the "repeat" and "include" entries of a parsed scene document into plain JSON. A
 * Composer walks the tree with a Scope of names: expand() handles one value, add() decides how a
 * list entry is made, and repeat() and include() extend a copy of the Scope and come back to add()
 * or expand(). Texts go through substitute(), which fills in names and hands a text starting with
 * "=" to Expression, a recursive descent evaluator. The chain of files, the counters and the
 * templates of included files are shared by the whole walk, so one Composer serves one document.
 */
#include "engine/scene_compose.h"

#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "engine/json_numbers.h"
#include "engine/scene_file.h"

namespace fc::engine {

using nlohmann::json;

namespace {

// NOTE: limits keep a bad or hostile file from expanding without end.
constexpr int max_include_depth = 8;
constexpr long long max_repeat_values = 10000;
// Counted over the whole composition, since repeats multiply: two nested ones of 1000 values each
// stay within their own limit yet ask for a million entries.
constexpr long long max_entries = 200000;
constexpr int max_json_depth = 256;

using Scope = std::map<std::string, json>;  // loop, row and "with" names to their values (numbers or texts)

// + - * / and parentheses over numbers and names of the scope.
class Expression {
public:
    // Both arguments are kept by reference, so the text and the Scope must outlive the object;
    // substitute() evaluates in the same statement that builds the text.
    Expression(const std::string& text, const Scope& scope) : s_(text), scope_(scope) {}

    // Each level of the grammar is a method that calls the next tighter one: sum(), product(),
    // unary(), atom(). sum() returns at the first character it cannot use, so leftovers, such as
    // the second number in "2 2", are caught here.
    double evaluate() {
        double v = sum();
        skip_space();
        if (pos_ != s_.size()) throw error("unexpected \"" + s_.substr(pos_, 1) + "\"");
        if (!std::isfinite(v)) throw error("the result is not a finite number");
        return v;
    }

private:
    std::runtime_error error(const std::string& what) const { return std::runtime_error(what); }
    void skip_space() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    // Moves past c only on a match, so callers can try one operator after another at the same
    // place.
    bool eat(char c) {
        skip_space();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The loop groups from the left: "8 - 3 - 2" is 3, where recursion on the right side would
    // give 7.
    double sum() {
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
                // fmod works on fractions and keeps the sign of the left side: "7.5 % 2" is 1.5
                // and "-1 % 4" is -1. With n = 6, "113 + 170*((n-1) % 4)" is 113 + 170*1 = 283.
                double d = unary();
                if (d == 0) throw error("division by zero");
                v = std::fmod(v, d);
            } else if (eat('/')) {
                double d = unary();
                if (d == 0) throw error("division by zero");
                v /= d;
            } else
                return v;
        }
    }
    double unary() {
        // Recursion allows a sign right after another operator: "5-{n}" with n = -2 arrives here
        // as "5--2" and gives 7.
        if (eat('-')) return -unary();
        if (eat('+')) return unary();
        return atom();
    }
    double atom() {
        // A "(" or "floor(" leads back into sum() and on to another atom(), so depth_ is the
        // number of levels now open. Leave takes its level back on return, so brackets side by
        // side do not add up.
        if (++depth_ > 64) throw error("nested too deeply");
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
            // Matched before the scope is searched, so in a sum this word is the function even if
            // a loop variable has the same name.
            if (name == "floor") {
                if (!eat('(')) throw error("\"floor\" wants \"(\"");
                double v = sum();
                if (!eat(')')) throw error("a \"(\" without its \")\"");
                return std::floor(v);
            }
            auto it = scope_.find(name);
            if (it == scope_.end()) throw error("unknown name \"" + name + "\"");
            if (it->second.is_number()) return it->second.get<double>();
            // A text in the scope can be used when the whole of it reads as a number: "32" works,
            // "32px" is refused.
            return number(it->second.get<std::string>(), "\"" + name + "\"");
        }
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
        if (start == pos_) throw error(pos_ < s_.size() ? "unexpected \"" + s_.substr(pos_, 1) + "\"" : "a number is missing");
        // Digits and dots are all that was collected, so "1e5" written in a sum yields 1 here and
        // evaluate() then stops at the "e".
        return number(s_.substr(start, pos_ - start), "\"" + s_.substr(start, pos_ - start) + "\"");
    }
    double number(const std::string& text, const std::string& what) const {
        std::size_t used = 0;
        double v = 0;
        // stod reads the longest number at the start of the text and throws when there is none or
        // it is out of range. Comparing `used` with the length catches the rest: of "1.2.3" it
        // takes 3 characters out of 5.
        try {
            v = std::stod(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != text.size() || text.empty()) throw error(what + " is not a number");
        return v;
    }

    const std::string& s_;
    const Scope& scope_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// Accepts the same characters that atom() reads as a name, so a name let into a Scope can also be
// written in a sum.
bool is_name(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// dump() would put quotes around a string, so only other values go through it.
std::string text_of(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

class Composer {
public:
    // From here on files_ holds at least the scene file, which fail() relies on; include() pops
    // just what it pushed.
    Composer(const std::string& file, const IncludeReader& read) : read_(read) { files_.push_back(file); }

    json run(const json& doc) {
        if (!doc.is_object()) return doc;  // the parser reports it
        json out = json::object();
        // The outermost scope is empty, and substitute() then returns texts untouched: braces and
        // a leading "=" stay as written until a repeat or a "with" brings in a name.
        for (auto& [key, v] : doc.items()) out[key] = expand(v, {}, key);
        // Has to follow the loop, which is what fills extra_templates_. These were expanded in
        // include() already. A "templates" that is not a list is left as it is for the parser to
        // refuse.
        if (!extra_templates_.empty()) {
            if (!out.contains("templates")) out["templates"] = json::array();
            if (out["templates"].is_array())
                for (auto& t : extra_templates_) out["templates"].push_back(std::move(t));
        }
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& where, const std::string& message) const {
        // Innermost file first, as in "b.json, included from a.json, included from main.json".
        std::string text = files_.back();
        for (auto it = files_.rbegin() + 1; it != files_.rend(); ++it) text += ", included from " + *it;
        if (!where.empty()) text += ": " + where;
        throw SceneError(text + ": " + message);
    }

    // `where` names the closest object and key, for error lines.
    json expand(const json& v, const Scope& scope, const std::string& where) {
        // NOTE: deep nesting would overflow the stack here and in every later walk of the tree.
        if (++depth_ > max_json_depth) fail(where, "nested more than " + std::to_string(max_json_depth) + " levels deep");
        // Makes depth_ the nesting of the current path and not a count of values seen. Included
        // files are expanded by this same object, so their levels add to those of the place that
        // includes them.
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth_};
        if (v.is_string()) return substitute(v.get<std::string>(), scope, where);
        if (v.is_object()) {
            std::string here = where;
            if (v.contains("name") && v["name"].is_string())
                here = "object \"" + substitute(v["name"].get<std::string>(), scope, where).get<std::string>() + "\"";
            json out = json::object();
            for (auto& [key, e] : v.items()) out[key] = expand(e, scope, here + (here.empty() ? "" : ": ") + "\"" + key + "\"");
            return out;
        }
        if (v.is_array()) {
            json out = json::array();
            for (auto& e : v) add(e, scope, where, out);
            return out;
        }
        return v;
    }

    // One entry of a list: a repeat and an include put what they make in its place.
    void add(const json& e, const Scope& scope, const std::string& where, json& out) {
        // Recognised in lists alone, where any number of entries can replace one. repeat() comes
        // back here for each copy, so "each" may itself be a repeat or an include.
        if (e.is_object() && e.contains("repeat"))
            repeat(e, scope, where, out);
        else if (e.is_object() && e.contains("include"))
            include(e, scope, where, out);
        else
            push(out, expand(e, scope, where), where);
    }

    void push(json& list, json value, const std::string& where) {
        // Lists of numbers count too: a position of three numbers adds 3. An included object adds
        // 2, once in the list of its own file and once in the list that receives it.
        if (++entries_ > max_entries) fail(where, "expands to more than " + std::to_string(max_entries) + " entries");
        list.push_back(std::move(value));
    }

    // A text that is one "{name}" alone takes the value itself, so numbers stay numbers.
    json substitute(const std::string& text, const Scope& scope, const std::string& where) const {
        if (scope.empty()) return text;
        // A text such as "{a}{b}" passes this test as well, but "a}{b" cannot be a name in scope,
        // so it falls through to the replacement below.
        if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
            auto it = scope.find(text.substr(1, text.size() - 2));
            if (it != scope.end()) return it->second;
        }
        std::string out;
        // A brace whose content is not in scope is copied as plain text and the search goes on
        // right behind it: with n = 3, "{a {n}}" becomes "{a 3}". Inserted values are not searched
        // again.
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '{') {
                auto close = text.find('}', i);
                if (close != std::string::npos) {
                    auto it = scope.find(text.substr(i + 1, close - i - 1));
                    if (it != scope.end()) {
                        out += text_of(it->second);
                        i = close + 1;
                        continue;
                    }
                }
            }
            out += text[i++];
        }
        // Tested after the replacement, so "={n}*2" with n = 3 is evaluated as "3*2".
        if (out.empty() || out[0] != '=') return out;
        double v = 0;
        try {
            v = Expression(out.substr(1), scope).evaluate();
        } catch (const std::runtime_error& e) {
            fail(where, "the sum \"" + out + "\": " + e.what());
        }
        // Whole results become integers, "=6/2" giving 3 and not 3.0, because the values of an
        // "in" list must be of an integer type. Below 9.0e15 a double still holds each whole
        // number exactly and the cast cannot overflow.
        if (v == std::floor(v) && std::fabs(v) < 9.0e15) return static_cast<long long>(v);
        return v;
    }

    // Builds one row of names per copy first, then expands "each" once per row, in order. No rows,
    // from an empty "in" or a "to" below "from", means no entries and no error.
    void repeat(const json& e, const Scope& scope, const std::string& where, json& out) {
        auto bad = [&](const std::string& m) { fail(where, "a repeat: " + m); };
        for (auto& [key, _] : e.items())
            if (key != "repeat" && key != "from" && key != "to" && key != "in" && key != "index" && key != "each")
                bad("unknown key \"" + key + "\"");
        if (!e["repeat"].is_string() || !is_name(e["repeat"].get<std::string>())) bad("\"repeat\" must be a name such as \"n\"");
        if (!e.contains("each")) bad("\"each\" is missing");
        const std::string var = e["repeat"].get<std::string>();
        std::string index_var;
        if (e.contains("index")) {
            if (!e["index"].is_string() || !is_name(e["index"].get<std::string>()) || e["index"] == e["repeat"])
                bad("\"index\" must be another name");
            index_var = e["index"].get<std::string>();
        }
        std::vector<Scope> rows;  // what each copy adds to the scope
        if (e.contains("in")) {
            if (e.contains("from") || e.contains("to")) bad("give either \"in\" or \"from\" and \"to\"");
            // Expanded with the outer names, so the list may use the variable of a surrounding
            // repeat and may hold repeats of its own.
            const json in = expand(e["in"], scope, where);
            const char* what = "\"in\" must be a list of whole numbers or of rows of named values";
            if (!in.is_array()) bad(what);
            if (static_cast<long long>(in.size()) > max_repeat_values) bad("more than " + std::to_string(max_repeat_values) + " values");
            for (auto& v : in) {
                Scope row;
                if (v.is_number_integer()) {
                    row[var] = v;
                } else if (v.is_object()) {
                    row[var] = static_cast<long long>(rows.size() + 1);  // a row's number unless it names its own
                    for (auto& [name, value] : v.items()) {
                        if (!is_name(name) || !(value.is_string() || value.is_number())) bad(what);
                        row[name] = value;
                    }
                } else {
                    bad(what);
                }
                rows.push_back(std::move(row));
            }
        } else {
            const json from = expand(e.value("from", json()), scope, where), to = expand(e.value("to", json()), scope, where);
            // Within an int, so that neither the count nor the loop can overflow.
            if (!fits_int(from) || !fits_int(to)) bad("\"from\" and \"to\" must be whole numbers from -2147483648 to 2147483647");
            long long a = from.get<long long>(), b = to.get<long long>();
            // From 1 to 10000 the difference is 9999, the largest that passes, which makes exactly
            // 10000 values.
            if (b >= a && b - a >= max_repeat_values) bad("more than " + std::to_string(max_repeat_values) + " values");
            for (long long n = a; n <= b; ++n) rows.push_back(Scope{{var, n}});
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Later assignments win: first the outer names, then those of the row, then the index.
            Scope inner = scope;
            for (auto& [name, value] : rows[i]) inner[name] = value;
            if (!index_var.empty()) inner[index_var] = static_cast<long long>(i);
            add(e["each"], inner, where, out);
        }
    }

    void include(const json& e, const Scope& scope, const std::string& where, json& out) {
        auto bad = [&](const std::string& m) { fail(where, "an include: " + m); };
        for (auto& [key, _] : e.items())
            if (key != "include" && key != "with") bad("unknown key \"" + key + "\"");
        const json path_value = expand(e["include"], scope, where);
        if (!path_value.is_string()) bad("\"include\" must be a file name");
        const std::string path = path_value.get<std::string>();
        check_path(path, where);
        // files_ also holds the scene file, so its size is 1 at the top: the eighth nested include
        // sees 8 and passes, the ninth sees 9 and fails.
        if (static_cast<int>(files_.size()) > max_include_depth)
            bad("\"" + path + "\" is nested more than " + std::to_string(max_include_depth) + " deep (a file that includes itself?)");
        Scope inner = scope;
        if (e.contains("with")) {
            if (!e["with"].is_object()) bad("\"with\" must map names to values");
            for (auto& [name, v] : e["with"].items()) {
                if (!is_name(name)) bad("\"with\": \"" + name + "\" is not a name");
                // Expanded with the outer scope, not with `inner`, so the entries do not see one
                // another: with a = 1 and b = 2, {"a": "{b}", "b": "{a}"} swaps the two.
                json value = expand(v, scope, where);
                if (!value.is_string() && !value.is_number()) bad("\"with\": \"" + name + "\" must be a text or a number");
                inner[name] = std::move(value);
            }
        }
        std::string text;
        // Read before the path joins files_, so an unreadable file is reported at the place that
        // includes it. Faults in its content are found after the push and name the file itself.
        try {
            text = read_(path);
        } catch (const SceneError& e) {
            bad(e.what());
        }
        json doc = json::parse(text, nullptr, false);
        // Put together before the push, while files_.back() is still the including file.
        const std::string origin = path + ", included from " + files_.back();
        files_.push_back(path);
        if (doc.is_discarded()) fail("", "malformed JSON");
        if (!doc.is_object()) fail("", "the file must hold a JSON object");
        for (auto& [key, v] : doc.items()) {
            if (key != "objects" && key != "templates") fail("", "unknown key \"" + key + "\"");
            if (!v.is_array()) fail("", "\"" + key + "\" must be a list");
        }
        if (doc.contains("objects"))
            for (auto& o : expand(doc["objects"], inner, "")) {
                if (o.is_object()) o["__origin"] = origin;
                push(out, std::move(o), where);
            }
        if (doc.contains("templates"))
            for (auto& t : expand(doc["templates"], inner, "")) {
                if (t.is_object()) t["__origin"] = origin;
                // Kept aside because `out` may be a list of objects or children; run() appends
                // these to the scene's templates.
                extra_templates_.push_back(std::move(t));
            }
        files_.pop_back();
    }

    // Included pieces live in the scene folder: no way out of it, whatever a file says.
    void check_path(const std::string& path, const std::string& where) const {
        auto bad = [&] { fail(where, "an include: \"" + path + "\" must be a relative path inside the scene folder"); };
        if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos ||
            path.find(':') != std::string::npos)
            bad();
        // Checks the parts between slashes one by one. `<=` lets the loop see the empty part after
        // a final slash: "a/" has size 2, start becomes 2, and the part found there is empty and
        // refused.
        std::size_t start = 0;
        while (start <= path.size()) {
            auto end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            const std::string part = path.substr(start, end - start);
            if (part.empty() || part == "." || part == "..") bad();
            start = end + 1;
        }
    }

    const IncludeReader& read_;
    std::vector<std::string> files_;  // the including chain, outermost first
    std::vector<json> extra_templates_;
    long long entries_ = 0;
    int depth_ = 0;
};

}  // namespace

json compose_scene(const json& doc, const std::string& file, const IncludeReader& read) { return Composer(file, read).run(doc); }

}  // namespace fc::engine
