// Feeds arbitrary bytes to the stream reader and, as text, to the Base64 decoder; every input must give a
// record or an error value. A record that reads must also survive being written and read again, and any
// bytes must come back from their Base64 text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "storage/record/Base64.h"
#include "storage/record/NrbfReader.h"
#include "storage/record/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    auto record = storage::ReadSaveDataStream(bytes);
    if (record) {
        const auto again = storage::ReadSaveDataStream(storage::WriteSaveDataStream(record.Value()));
        if (!again || !(again.Value() == record.Value())) std::abort();
    }
    (void)storage::DecodeBase64(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto back = storage::DecodeBase64(storage::EncodeBase64(bytes));
    if (!back || !std::equal(back.Value().begin(), back.Value().end(), bytes.begin(), bytes.end()))
        std::abort();
    return 0;
}
