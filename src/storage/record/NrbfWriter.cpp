#include "storage/record/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <string>

#include "base/Utf8.h"
#include "storage/record/NrbfFormat.h"
#include "storage/record/SaveDataFields.h"

namespace storage {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// The root object and the library take the first two object ids; the arrays follow in member order.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstArrayId = 3;

// Writes into a buffer sized beforehand to an upper bound of the stream.
class ByteSink {
public:
    explicit ByteSink(uint8_t* out) : out_(out) {}

    void U8(uint8_t v) { *p_++ = v; }
    void U8(RecordType v) { *p_++ = static_cast<uint8_t>(v); }
    void I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        p_[0] = static_cast<uint8_t>(u);
        p_[1] = static_cast<uint8_t>(u >> 8);
        p_[2] = static_cast<uint8_t>(u >> 16);
        p_[3] = static_cast<uint8_t>(u >> 24);
        p_ += 4;
    }
    void Bytes(const void* data, size_t n) {
        if (n > 0) std::memcpy(p_, data, n);
        p_ += n;
    }
    // A length-prefixed string: its byte count in 7-bit groups, low group first, then the bytes.
    void String(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        Bytes(s.data(), s.size());
    }
    size_t Size() const { return static_cast<size_t>(p_ - out_); }

private:
    uint8_t* out_;
    uint8_t* p_ = out_;
};

// Upper bound of a length-prefixed string's bytes: exact for well-formed UTF-8, else allowing a U+FFFD
// (3 bytes) for every byte.
size_t StringBound(std::string_view s, bool& allValid) {
    if (base::utf8::IsValid(s)) return 5 + s.size();
    allValid = false;
    return 5 + 3 * s.size();
}

// The class record's fixed part after the object id: name, member names, member types, library id.
const std::string& ClassLayout() {
    static const std::string layout = [] {
        std::string bytes;
        auto putString = [&](std::string_view s) {
            bytes.push_back(static_cast<char>(s.size()));  // every name is shorter than 128 bytes
            bytes.append(s);
        };
        auto putI32 = [&](int32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        };
        const auto& fields = SaveDataFields();
        putString("SaveData");
        putI32(kSaveDataFieldCount);
        for (const FieldInfo& f : fields) putString(f.name);
        for (const FieldInfo& f : fields) {
            BinaryType type = BinaryType::Primitive;
            if (f.IsStringArray()) {
                type = BinaryType::StringArray;
            } else if (f.IsArray()) {
                type = BinaryType::PrimitiveArray;
            }
            bytes.push_back(static_cast<char>(type));
        }
        for (const FieldInfo& f : fields) {
            switch (f.kind) {
                case FieldKind::Int32:
                case FieldKind::FigureInts:
                case FieldKind::ItemInts:
                    bytes.push_back(static_cast<char>(PrimitiveType::Int32));
                    break;
                case FieldKind::Bool:
                case FieldKind::FigureBools:
                case FieldKind::ItemBools:
                    bytes.push_back(static_cast<char>(PrimitiveType::Boolean));
                    break;
                case FieldKind::FigureStrings:
                case FieldKind::ItemStrings:
                    break;
            }
        }
        putI32(kLibraryId);
        return bytes;
    }();
    return layout;
}

// The string values written so far and their object ids: open addressing over the record's strings.
class StringIds {
public:
    explicit StringIds(size_t expected) {
        size_t capacity = 16;
        while (capacity < expected + expected / 2) capacity *= 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
    }

    // The id of an earlier equal string, or 0 after remembering `id` for this one.
    int32_t FindOrAdd(const std::string& s, int32_t id) {
        const uint32_t h = Hash(s);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.id == 0) {
                slot = {h, id, &s};
                return 0;
            }
            if (slot.hash == h && *slot.text == s) return slot.id;
        }
    }

private:
    struct Slot {
        uint32_t hash = 0;
        int32_t id = 0;
        const std::string* text = nullptr;
    };
    // Eight bytes per step: the record's strings are short, and a byte-wise hash would dominate the writer.
    static uint32_t Hash(std::string_view s) {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        uint64_t tail = 0;
        if (s.size() >= 8) {
            std::memcpy(&tail, s.data() + s.size() - 8, 8);  // the last eight bytes, overlapping
        } else {
            for (size_t k = 0; k < s.size(); ++k) tail |= uint64_t{static_cast<uint8_t>(s[k])} << (8 * k);
        }
        h ^= tail;
        // Final mix (MurmurHash3's), so that every input bit reaches the low bits the table indexes with.
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<uint32_t>(h);
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

// Writes the entries of the string arrays with the object-id rule of .NET's writer: every string looked up
// takes the next id, unless it is the very string looked up last; a string equal to an earlier one is written
// as a reference to that one's id.
class StringArrayWriter {
public:
    // `allValid`: every string is well-formed UTF-8 and needs no repair.
    StringArrayWriter(ByteSink& sink, int32_t firstId, size_t expected, bool allValid)
        : sink_(sink), nextId_(firstId), ids_(expected), allValid_(allValid) {}

    void Write(int32_t arrayId, const NullableString* entries, size_t count) {
        sink_.U8(RecordType::ArraySingleString);
        sink_.I32(arrayId);
        sink_.I32(static_cast<int32_t>(count));
        size_t nulls = 0;
        for (size_t i = 0; i < count; ++i) {
            if (!entries[i]) {
                ++nulls;
                continue;
            }
            FlushNulls(nulls);
            nulls = 0;
            WriteString(*entries[i]);
        }
        FlushNulls(nulls);
    }

private:
    void WriteString(const std::string& s) {
        if (hasPrevious_ && s == previous_) {
            Reference(previousId_);
            return;
        }
        const int32_t id = nextId_++;
        previous_ = s;
        hasPrevious_ = true;
        const int32_t earlier = ids_.FindOrAdd(s, id);
        if (earlier != 0) {
            previousId_ = earlier;
            Reference(earlier);
            return;
        }
        previousId_ = id;
        sink_.U8(RecordType::BinaryObjectString);
        sink_.I32(id);
        if (allValid_ || base::utf8::IsValid(s)) {
            sink_.String(s);
        } else {
            sink_.String(base::utf8::ToValid(s));
        }
    }

    void Reference(int32_t id) {
        sink_.U8(RecordType::MemberReference);
        sink_.I32(id);
    }

    void FlushNulls(size_t n) {
        if (n == 0) return;
        if (n == 1) {
            sink_.U8(RecordType::ObjectNull);
        } else if (n < 256) {
            sink_.U8(RecordType::ObjectNullMultiple256);
            sink_.U8(static_cast<uint8_t>(n));
        } else {
            sink_.U8(RecordType::ObjectNullMultiple);
            sink_.I32(static_cast<int32_t>(n));
        }
    }

    ByteSink& sink_;
    int32_t nextId_;
    StringIds ids_;
    bool allValid_;
    std::string_view previous_;
    bool hasPrevious_ = false;
    int32_t previousId_ = 0;
};

struct ArrayView {
    size_t count = 0;
    const NullableString* strings = nullptr;  // string arrays
    const int32_t* ints = nullptr;            // Int32 arrays
    const FigureBools* figureBools = nullptr;
    const ItemBools* itemBools = nullptr;
};

ArrayView ViewOf(const SaveData& r, const FieldInfo& f) {
    ArrayView v;
    switch (f.kind) {
        case FieldKind::FigureStrings:
            v.strings = (r.*f.figureStrings).data();
            v.count = 2;
            break;
        case FieldKind::ItemStrings:
            v.strings = (r.*f.itemStrings).data();
            v.count = (r.*f.itemStrings).size();
            break;
        case FieldKind::FigureInts:
            v.ints = (r.*f.figureInts).data();
            v.count = 2;
            break;
        case FieldKind::ItemInts:
            v.ints = (r.*f.itemInts).data();
            v.count = (r.*f.itemInts).size();
            break;
        case FieldKind::FigureBools:
            v.figureBools = &(r.*f.figureBools);
            v.count = 2;
            break;
        case FieldKind::ItemBools:
            v.itemBools = &(r.*f.itemBools);
            v.count = (r.*f.itemBools).size();
            break;
        case FieldKind::Int32:
        case FieldKind::Bool:
            break;
    }
    return v;
}

// A free-item array that was never created is a null member; per-figure arrays always exist.
bool IsNullArray(const FieldInfo& f, const ArrayView& v) {
    return (f.kind == FieldKind::ItemStrings || f.kind == FieldKind::ItemInts ||
            f.kind == FieldKind::ItemBools) &&
           v.count == 0;
}

}  // namespace

size_t MemoryBufferCapacity(size_t length) {
    size_t capacity = 256;
    while (capacity < length) capacity *= 2;
    return capacity;
}

std::vector<uint8_t> WriteSaveDataStream(const SaveData& record, std::string_view libraryName) {
    const auto& fields = SaveDataFields();
    const std::string& layout = ClassLayout();

    std::array<ArrayView, kSaveDataFieldCount> views{};
    bool allValid = true;
    size_t bound = 17 + 5 + 5 + 3 * libraryName.size() + 5 + layout.size() + 1;
    size_t stringEntries = 0;
    for (int i = 0; i < kSaveDataFieldCount; ++i) {
        const FieldInfo& f = fields[i];
        bound += 5;
        if (!f.IsArray()) continue;
        views[i] = ViewOf(record, f);
        const ArrayView& v = views[i];
        bound += 10;
        if (v.strings) {
            for (size_t k = 0; k < v.count; ++k) {
                if (v.strings[k]) {
                    bound += 5 + StringBound(*v.strings[k], allValid);
                    ++stringEntries;
                } else {
                    bound += 1;
                }
            }
        } else {
            bound += v.count * (v.ints ? 4 : 1);
        }
    }

    std::vector<uint8_t> out(bound);
    ByteSink sink(out.data());

    sink.U8(RecordType::SerializedStreamHeader);
    sink.I32(kRootId);
    sink.I32(-1);  // no header object
    sink.I32(1);   // format version 1.0
    sink.I32(0);

    sink.U8(RecordType::BinaryLibrary);
    sink.I32(kLibraryId);
    sink.String(base::utf8::IsValid(libraryName) ? std::string(libraryName)
                                                 : base::utf8::ToValid(libraryName));

    sink.U8(RecordType::ClassWithMembersAndTypes);
    sink.I32(kRootId);
    sink.Bytes(layout.data(), layout.size());

    std::array<int32_t, kSaveDataFieldCount> arrayIds{};
    int32_t nextId = kFirstArrayId;
    for (int i = 0; i < kSaveDataFieldCount; ++i) {
        const FieldInfo& f = fields[i];
        if (f.kind == FieldKind::Int32) {
            sink.I32(record.*f.int32);
        } else if (f.kind == FieldKind::Bool) {
            sink.U8(record.*f.boolean ? 1 : 0);
        } else if (IsNullArray(f, views[i])) {
            sink.U8(RecordType::ObjectNull);
        } else {
            arrayIds[i] = nextId++;
            sink.U8(RecordType::MemberReference);
            sink.I32(arrayIds[i]);
        }
    }

    StringArrayWriter strings(sink, nextId, stringEntries, allValid);
    for (int i = 0; i < kSaveDataFieldCount; ++i) {
        if (arrayIds[i] == 0) continue;
        const ArrayView& v = views[i];
        if (v.strings) {
            strings.Write(arrayIds[i], v.strings, v.count);
            continue;
        }
        sink.U8(RecordType::ArraySinglePrimitive);
        sink.I32(arrayIds[i]);
        sink.I32(static_cast<int32_t>(v.count));
        if (v.ints) {
            sink.U8(static_cast<uint8_t>(PrimitiveType::Int32));
            if constexpr (std::endian::native == std::endian::little) {
                sink.Bytes(v.ints, 4 * v.count);
            } else {
                for (size_t k = 0; k < v.count; ++k) sink.I32(v.ints[k]);
            }
        } else {
            sink.U8(static_cast<uint8_t>(PrimitiveType::Boolean));
            if (v.figureBools) {
                for (bool b : *v.figureBools) sink.U8(b ? 1 : 0);
            } else {
                for (bool b : *v.itemBools) sink.U8(b ? 1 : 0);
            }
        }
    }

    sink.U8(RecordType::MessageEnd);
    out.resize(sink.Size());
    return out;
}

}  // namespace storage
