// A value or the error that says why there is none: how results cross a boundary (files, decoding, the
// store) without exceptions.
#pragma once

#include <utility>
#include <variant>

namespace base {

template <class T, class E>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool HasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    const E& Error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

}  // namespace base
