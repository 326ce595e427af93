// Decoding results of the record's text and stream: a value or an error that names the fault and where it
// was found.
#pragma once

#include <cstddef>
#include <string>

#include "base/Result.h"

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
using Result = base::Result<T, DecodeError>;

}  // namespace storage
