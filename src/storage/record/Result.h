// Decoding results: a value or an error that names the fault and where it was found.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace storage {

// `offset` counts characters of the Base64 text for Base64 faults and bytes of the decoded stream otherwise;
// the message says which.
struct DecodeError {
    std::string message;
    size_t offset = 0;

    // "message at offset N", for logs.
    std::string Describe() const { return message + " at offset " + std::to_string(offset); }
};

template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(DecodeError error) : state_(std::move(error)) {}

    bool HasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    const DecodeError& Error() const { return std::get<1>(state_); }

private:
    std::variant<T, DecodeError> state_;
};

}  // namespace storage
