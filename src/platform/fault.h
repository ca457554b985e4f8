#pragma once
// Faults in game code: a missing object or an index outside a list ends the current
// operation at that step. The scene layer catches these at every entry into game code
// and writes an error line to the log; nothing else in the game has to validate.
#include <stdexcept>
#include <string>
#include <vector>

namespace fc {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A list filled by scene data. Reading outside it raises a Fault instead of reading memory.
template <class T>
class List {
public:
    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    explicit List(std::vector<T> items) : items_(std::move(items)) {}

    T& operator[](int i) { return items_.at(check(i)); }
    const T& operator[](int i) const { return items_.at(check(i)); }
    int size() const { return static_cast<int>(items_.size()); }
    int Length() const { return size(); }
    bool empty() const { return items_.empty(); }
    void push_back(T v) { items_.push_back(std::move(v)); }
    void clear() { items_.clear(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

private:
    std::size_t check(int i) const {
        if (i < 0 || i >= size()) throw Fault("index " + std::to_string(i) + " outside a list of " + std::to_string(size()));
        return static_cast<std::size_t>(i);
    }
    std::vector<T> items_;
};

}  // namespace fc
