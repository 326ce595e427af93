/*
 * Parses a binary object stream into flat tables and copies the wanted members from them into a
 * SaveData. Parser::Run goes through fixed stages: ReadStream walks the records front to back and
 * fills objects_, slots_, members_ and classes_; Index builds the lookup by object id;
 * ResolveReferences replaces ids by object indexes; Map matches the root object's members to the
 * record's fields; CheckCounts compares item counts with array sizes. The first fault is stored by
 * Fail and ends the run. Names, strings and fixed-size array elements stay as pointers into the
 * caller's bytes.
 */
#include "storage/record/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Utf8.h"
#include "storage/record/NrbfFormat.h"
#include "storage/record/RecordParts.h"
#include "storage/record/SaveDataFields.h"

namespace storage {
namespace {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// One value record: a class member's value or an array element.
enum class SlotKind : uint8_t { Null, NullRun, Reference, Object, Primitive };

struct Slot {
    SlotKind kind = SlotKind::Null;
    uint8_t primitive = 0;  // Primitive: its PrimitiveType
    int32_t value = 0;      // Primitive: Int32 or Boolean value; Reference: the id; Object: object index;
                            // NullRun: the number of nulls
    uint32_t offset = 0;    // where the record starts (streams are below 4 GiB)
};

enum class ObjectKind : uint8_t { String, Class, PrimitiveArray, ElementArray };

// An object defined by the stream. Nothing is built from it but the record's members.
struct Object {
    ObjectKind kind = ObjectKind::String;
    uint8_t primitive = 0;        // PrimitiveArray
    bool singleDimension = true;  // arrays: one dimension from index 0
    int32_t id = 0;
    uint32_t classInfo = 0;  // Class
    uint32_t firstSlot = 0;  // Class, ElementArray: its value records in slots_
    // Counts value records, not elements: a string, a null run of 3 and another string are 3
    // slots, while `length` is 5.
    uint32_t slotCount = 0;
    uint32_t offset = 0;
    const uint8_t* data = nullptr;  // String: its UTF-8 bytes; PrimitiveArray with fixed-size elements
    uint32_t length = 0;            // String: bytes; arrays: number of elements

    std::string_view Text() const { return {reinterpret_cast<const char*>(data), length}; }
};

struct MemberInfo {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    uint8_t primitive = 0;
};

struct ClassInfo {
    std::string_view name;
    // The class's members lie in members_ as one run from this index, in stream order.
    uint32_t firstMember = 0;
    uint32_t memberCount = 0;
    bool typed = false;  // member type information present: primitive members are raw values
};

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

class Parser {
public:
    explicit Parser(std::span<const uint8_t> stream) : data_(stream.data()), size_(stream.size()) {
        // One object per few bytes at most; a first guess that covers a full record without regrowing.
        objects_.reserve(std::min<size_t>(size_ / 16 + 8, 4096));
        // A stream of 1600 bytes reserves 108 objects and 208 slots. The upper limits bound what a
        // large stream reserves up front; the vectors still grow past them when needed.
        slots_.reserve(std::min<size_t>(size_ / 8 + 8, 8192));
    }

    Result<SaveData> Run() {
        SaveData record;
        // Slot and Object keep offsets in 32 bits, so a longer stream is refused before anything
        // is read.
        if (static_cast<uint64_t>(size_) >= (uint64_t{1} << 32))  // never on 32-bit machines
            return DecodeError{"stream of " + std::to_string(size_) + " bytes is too large", 0};
        // The order matters: Find needs Index, Map needs resolved slots, and CheckCounts needs the
        // arrays as well as the counts. The stages report faults through Fail, which is why error_
        // holds a value here.
        if (!ReadStream() || !Index() || !ResolveReferences() || !Map(record) || !CheckCounts(record)) {
            return *error_;
        }
        return record;
    }

private:
    // ---- errors and primitive reads ----

    bool Fail(std::string message, size_t offset) {
        // A later fault cannot replace the first one. The false result lets a caller return
        // Fail(...) directly.
        if (!error_) error_ = DecodeError{std::move(message), offset};
        return false;
    }

    // Reads move pos_ after checking what is left, so it stays at or below size_ and this
    // subtraction does not wrap.
    size_t Left() const { return size_ - pos_; }

    bool Need(size_t n, std::string_view what) { return n <= Left() || NeedFailed(n, what); }

    // Kept out of line so that building the message adds nothing to the bounds check, which runs
    // for almost all reads.
    [[gnu::noinline]] bool NeedFailed(size_t n, std::string_view what) {
        return Fail("stream ends inside " + std::string(what) + " (" + std::to_string(n) + " bytes needed, " +
                        std::to_string(Left()) + " left)",
                    pos_);
    }

    bool U8(uint8_t& v, std::string_view what) {
        if (!Need(1, what)) return false;
        v = data_[pos_++];
        return true;
    }

    bool I32(int32_t& v, std::string_view what) {
        if (!Need(4, what)) return false;
        // Assembled bytewise as little-endian, so the machine's byte order and the value's
        // alignment do not matter.
        uint32_t u = uint32_t{data_[pos_]} | (uint32_t{data_[pos_ + 1]} << 8) |
                     (uint32_t{data_[pos_ + 2]} << 16) | (uint32_t{data_[pos_ + 3]} << 24);
        pos_ += 4;
        v = static_cast<int32_t>(u);
        return true;
    }

    // A count or length: non-negative, and at most `perItem`-byte items in what is left of the stream.
    bool Count(int32_t& v, std::string_view what, size_t perItem) {
        const size_t at = pos_;
        if (!I32(v, what)) return false;
        if (v < 0) return Fail(std::string(what) + " is negative (" + std::to_string(v) + ")", at);
        // With perItem 1, a member count of 50 with 20 bytes left fails here, before a member is
        // stored. Array lengths pass 0, which turns the test off: a null run covers many elements
        // in a few bytes, so a long array can be valid in a short stream.
        if (perItem > 0 && static_cast<uint64_t>(v) * perItem > Left()) {
            return Fail(std::string(what) + " " + std::to_string(v) + " exceeds the " +
                            std::to_string(Left()) + " bytes left",
                        at);
        }
        return true;
    }

    // A length-prefixed UTF-8 string.
    bool String(std::string_view& s, std::string_view what) {
        const size_t at = pos_;
        uint32_t length = 0;
        // The length comes in 7-bit pieces, lowest first, and a set high bit means another byte
        // follows: 0xAC 0x02 is 44 + (2 << 7) = 300.
        for (int i = 0;; ++i) {
            uint8_t b;
            if (!U8(b, what)) return false;
            // The fifth byte supplies bits 28 to 30, so it may be at most 0x07. That also rules
            // out a continuation bit, so the loop ends here at the latest.
            if (i == 4 && b > 0x07)
                return Fail("length of " + std::string(what) + " does not fit 31 bits", at);
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (length > Left()) {
            return Fail("length " + std::to_string(length) + " of " + std::string(what) + " exceeds the " +
                            std::to_string(Left()) + " bytes left",
                        at);
        }
        s = std::string_view(reinterpret_cast<const char*>(data_ + pos_), length);
        // This fault points at the text's first byte, while the length faults above point at the
        // length prefix.
        if (!base::utf8::IsValid(s)) return Fail(std::string(what) + " is not valid UTF-8", pos_);
        pos_ += length;
        return true;
    }

    // One primitive value of the given type; Int32 and Boolean keep their value, the others are skipped.
    bool Primitive(uint8_t type, Slot& out) {
        out.kind = SlotKind::Primitive;
        out.primitive = type;
        out.offset = pos_;
        const int size = nrbf::PrimitiveSize(type);
        if (size > 0) {
            // Covers the whole value at once, so the I32 call below cannot fail and its result can
            // be ignored.
            if (!Need(size, "a primitive value")) return false;
            if (type == static_cast<uint8_t>(PrimitiveType::Int32)) {
                int32_t v;
                I32(v, "an Int32 value");
                out.value = v;
            } else {
                if (type == static_cast<uint8_t>(PrimitiveType::Boolean)) out.value = data_[pos_] != 0;
                pos_ += size;
            }
            return true;
        }
        if (type == static_cast<uint8_t>(PrimitiveType::Char)) {
            // A Char takes as many bytes as its UTF-8 sequence has; a length of 0 means that no
            // valid sequence starts here.
            const size_t n = base::utf8::SequenceLength(
                std::string_view(reinterpret_cast<const char*>(data_ + pos_), Left()));
            if (n == 0) return Fail("Char value is not a valid UTF-8 character", pos_);
            pos_ += n;
            return true;
        }
        if (type == static_cast<uint8_t>(PrimitiveType::Decimal)) {
            std::string_view ignored;
            return String(ignored, "a Decimal value");
        }
        return Fail("invalid primitive type " + std::to_string(type), pos_ - 1);
    }

    // A PrimitiveTypeEnum byte that names a value type.
    bool PrimitiveTypeCode(uint8_t& type) {
        const size_t at = pos_;
        if (!U8(type, "a primitive type")) return false;
        if (!nrbf::IsValuePrimitive(type)) return Fail("invalid primitive type " + std::to_string(type), at);
        return true;
    }

    // The additional type information that follows a BinaryTypeEnum byte.
    bool AdditionalTypeInfo(BinaryType type, uint8_t& primitive) {
        // The names and library ids read here are not used, but they must be consumed, or the next
        // read would start in the middle of them.
        std::string_view ignored;
        int32_t library;
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return PrimitiveTypeCode(primitive);
            case BinaryType::SystemClass:
                return String(ignored, "a system class name");
            case BinaryType::Class:
                return String(ignored, "a class name") && I32(library, "a library id");
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                return true;
        }
        return Fail("unknown member type " + std::to_string(static_cast<int>(type)), pos_ - 1);
    }

    bool BinaryTypeCode(BinaryType& type) {
        const size_t at = pos_;
        uint8_t b;
        if (!U8(b, "a member type")) return false;
        // Checked before the cast, so that the switch in AdditionalTypeInfo gets one of its named
        // types.
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            return Fail("unknown member type " + std::to_string(b), at);
        }
        type = static_cast<BinaryType>(b);
        return true;
    }

    // ---- records ----

    bool ReadStream() {
        uint8_t type;
        if (!U8(type, "the stream header")) return false;
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            return Fail("stream does not start with a SerializedStreamHeader record", 0);
        }
        int32_t headerId, major, minor;
        if (!I32(rootId_, "the stream header") || !I32(headerId, "the stream header") ||
            !I32(major, "the stream header") || !I32(minor, "the stream header")) {
            return false;
        }
        // The header is one type byte and four Int32 values: the root id at offset 1, the header
        // id at 5, the major version at 9 and the minor at 13. The offset 9 here and the offset 1
        // in Map come from that.
        if (major != 1 || minor != 0) {
            return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
                        9);
        }
        for (;;) {
            const size_t at = pos_;
            if (Left() == 0) return Fail("stream ends without a MessageEnd record", at);
            type = data_[pos_++];
            switch (static_cast<RecordType>(type)) {
                // The one successful way out of the loop; bytes after this record are not looked
                // at.
                case RecordType::MessageEnd:
                    return true;
                case RecordType::BinaryLibrary:
                    if (!Library(at)) return false;
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    // Objects between records are found later by their id, so their index is not
                    // needed here.
                    uint32_t ignored;
                    if (!ObjectRecord(type, at, 0, ignored)) return false;
                    break;
                }
                default:
                    return Misplaced(type, at, "between objects");
            }
        }
    }

    // Words the fault for a record type that cannot stand at this place, telling apart an unknown
    // type byte, the method records, which are not supported at all, and a known record in the
    // wrong position. The result is false in all three cases.
    bool Misplaced(uint8_t type, size_t at, std::string_view where) {
        const std::string_view name = nrbf::RecordTypeName(type);
        if (name == "unknown") return Fail("unknown record type " + std::to_string(type), at);
        if (type == static_cast<uint8_t>(RecordType::MethodCall) ||
            type == static_cast<uint8_t>(RecordType::MethodReturn)) {
            return Fail("unsupported record " + std::string(name), at);
        }
        return Fail("unexpected " + std::string(name) + " record " + std::string(where), at);
    }

    bool Library(size_t at) {
        int32_t id;
        std::string_view name;
        if (!I32(id, "a BinaryLibrary record") || !String(name, "a library name")) return false;
        if (!libraries_.insert(id).second)
            return Fail("library id " + std::to_string(id) + " defined twice", at);
        return true;
    }

    // A record that defines an object; `at` is its start, its type byte already read.
    bool ObjectRecord(uint8_t type, size_t at, int depth, uint32_t& index) {
        // ObjectRecord, MemberValues or Elements, and Value call each other for nested objects, so
        // this test bounds the recursion. It also keeps `depth` a valid index into scratch_, which
        // has kMaxNesting + 2 entries.
        if (depth > kMaxNesting) {
            return Fail("objects nested deeper than " + std::to_string(kMaxNesting) + " levels", at);
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryObjectString: {
                Object o;
                o.kind = ObjectKind::String;
                o.offset = at;
                std::string_view text;
                if (!I32(o.id, "a BinaryObjectString record") || !String(text, "a string value"))
                    return false;
                o.data = reinterpret_cast<const uint8_t*>(text.data());
                o.length = text.size();
                return Add(o, index);
            }
            case RecordType::ClassWithId:
                return ClassWithId(at, depth, index);
            case RecordType::SystemClassWithMembers:
                return ClassRecord(at, depth, false, false, index);
            case RecordType::ClassWithMembers:
                return ClassRecord(at, depth, false, true, index);
            case RecordType::SystemClassWithMembersAndTypes:
                return ClassRecord(at, depth, true, false, index);
            case RecordType::ClassWithMembersAndTypes:
                return ClassRecord(at, depth, true, true, index);
            case RecordType::ArraySinglePrimitive:
                return SinglePrimitiveArray(at, index);
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return SingleElementArray(at, depth, index);
            case RecordType::BinaryArray:
                return GeneralArray(at, depth, index);
            default:
                return Misplaced(type, at, "where an object was expected");
        }
    }

    bool Add(const Object& o, uint32_t& index) {
        // An object is added after its contents have been read, so nested objects get lower
        // indexes than the one that holds them. Until then the container is a local of its reader,
        // because objects_ may move while nested objects are added.
        index = static_cast<uint32_t>(objects_.size());
        objects_.push_back(o);
        return true;
    }

    bool ClassRecord(size_t at, int depth, bool typed, bool hasLibrary, uint32_t& index) {
        Object o;
        o.kind = ObjectKind::Class;
        o.offset = at;
        ClassInfo info;
        info.typed = typed;
        int32_t count;
        if (!I32(o.id, "a class record") || !String(info.name, "a class name") ||
            !Count(count, "member count", 1)) {
            return false;
        }
        info.firstMember = static_cast<uint32_t>(members_.size());
        info.memberCount = static_cast<uint32_t>(count);
        for (int32_t i = 0; i < count; ++i) {
            MemberInfo m;
            if (!String(m.name, "a member name")) return false;
            members_.push_back(m);
        }
        // The type bytes of all members come first and the additional information of all members
        // after them, hence two passes.
        if (typed) {
            if (!Need(static_cast<size_t>(count), "member types")) return false;
            for (int32_t i = 0; i < count; ++i) {
                if (!BinaryTypeCode(members_[info.firstMember + i].type)) return false;
            }
            for (int32_t i = 0; i < count; ++i) {
                MemberInfo& m = members_[info.firstMember + i];
                if (!AdditionalTypeInfo(m.type, m.primitive)) return false;
            }
        }
        if (hasLibrary) {
            const size_t libraryAt = pos_;
            int32_t library;
            if (!I32(library, "a library id")) return false;
            // A library must have been declared earlier in the stream; Library collects the ids.
            if (!libraries_.count(library)) {
                return Fail("library id " + std::to_string(library) + " does not resolve", libraryAt);
            }
        }
        o.classInfo = static_cast<uint32_t>(classes_.size());
        classes_.push_back(info);
        // The class is registered before its values are read, because an object nested in them may
        // already be a ClassWithId that names this class. The key is the id of the object whose
        // record carries the member list.
        if (!classById_.emplace(o.id, o.classInfo).second) {
            return Fail("object id " + std::to_string(o.id) + " defined twice", at);
        }
        return MemberValues(o, depth) && Add(o, index);
    }

    bool ClassWithId(size_t at, int depth, uint32_t& index) {
        Object o;
        o.kind = ObjectKind::Class;
        o.offset = at;
        int32_t metadataId;
        if (!I32(o.id, "a ClassWithId record") || !I32(metadataId, "a ClassWithId record")) return false;
        // The object takes over the member list of a class record read earlier. Its own id is not
        // added to classById_, so later records must name the first object's id. The metadata id
        // follows the type byte and a 4-byte object id, hence at + 5 for the fault.
        auto it = classById_.find(metadataId);
        if (it == classById_.end()) {
            return Fail("class metadata id " + std::to_string(metadataId) + " does not resolve", at + 5);
        }
        o.classInfo = it->second;
        return MemberValues(o, depth) && Add(o, index);
    }

    bool MemberValues(Object& o, int depth) {
        // This and the MemberInfo below are copies on purpose: a class record nested in a value
        // appends to classes_ and members_, and a reference could dangle after they grow.
        const ClassInfo info = classes_[o.classInfo];
        std::vector<Slot>& values = Scratch(depth);
        uint32_t i = 0;
        while (i < info.memberCount) {
            const MemberInfo m = members_[info.firstMember + i];
            Slot v;
            // A primitive member of a typed class is a raw value without a record type byte.
            // Anything else, including a primitive in an untyped class, starts with a type byte
            // and goes through Value.
            if (info.typed && m.type == BinaryType::Primitive) {
                if (!Primitive(m.primitive, v)) return false;
            } else if (!Value(depth, info.memberCount - i, v)) {
                return false;
            }
            values.push_back(v);
            // A null run stands for several members: a run of 4 read at i = 1 moves i to 5. Value
            // refuses runs longer than the members left, so i ends exactly at memberCount.
            i += v.kind == SlotKind::NullRun ? static_cast<uint32_t>(v.value) : 1;
        }
        Commit(o, values);
        return true;
    }

    // Elements of an array of records: `length` elements, null runs counting for several.
    bool Elements(Object& o, int depth) {
        std::vector<Slot>& values = Scratch(depth);
        // Counts elements, which null runs advance by more than one slot. An empty array reads
        // nothing and commits an empty run of slots.
        size_t covered = 0;
        while (covered < o.length) {
            Slot v;
            // This shortcut has to leave the same Object and Slot as the way through Value and
            // ObjectRecord, so a change to how strings are stored belongs in both places. The new
            // Object is a String by default, so its kind is not set.
            if (Left() > 0 && data_[pos_] == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
                // The common element, a string object, read without the general value dispatch.
                const size_t at = pos_++;
                int32_t id;
                std::string_view text;
                if (!I32(id, "a BinaryObjectString record") || !String(text, "a string value")) return false;
                const auto index = static_cast<uint32_t>(objects_.size());
                Object& str = objects_.emplace_back();
                str.id = id;
                str.offset = at;
                str.data = reinterpret_cast<const uint8_t*>(text.data());
                str.length = text.size();
                values.push_back(
                    Slot{SlotKind::Object, 0, static_cast<int32_t>(index), static_cast<uint32_t>(at)});
                ++covered;
                continue;
            }
            if (!Value(depth, o.length - covered, v)) return false;
            values.push_back(v);
            covered += v.kind == SlotKind::NullRun ? static_cast<size_t>(v.value) : 1;
        }
        Commit(o, values);
        return true;
    }

    // Value records of the object being read at each depth collect here, so that the records of objects
    // nested inside them do not interleave; Commit moves them into slots_ as one run.
    std::vector<Slot>& Scratch(int depth) {
        // scratch_ is a fixed array, so the reference a caller holds stays valid while deeper
        // levels fill their own vectors.
        std::vector<Slot>& s = scratch_[depth];
        s.clear();
        return s;
    }

    void Commit(Object& o, std::vector<Slot>& values) {
        // Called once all values of the object are read, so nested objects have committed their
        // runs already and this one stays contiguous in slots_.
        o.firstSlot = static_cast<uint32_t>(slots_.size());
        o.slotCount = static_cast<uint32_t>(values.size());
        slots_.insert(slots_.end(), values.begin(), values.end());
        values.clear();
    }

    // One value record; null runs may cover at most `maxRun` values.
    bool Value(int depth, size_t maxRun, Slot& out) {
        size_t at = pos_;
        uint8_t type;
        // Library records may stand before a value; they are taken in and skipped. `at` is set
        // anew for each record, so the slot's offset names the value itself.
        for (;;) {
            at = pos_;
            if (!U8(type, "a value record")) return false;
            if (type != static_cast<uint8_t>(RecordType::BinaryLibrary)) break;
            if (!Library(at)) return false;
        }
        out.offset = at;
        switch (static_cast<RecordType>(type)) {
            case RecordType::MemberReference: {
                int32_t id;
                if (!I32(id, "a MemberReference record")) return false;
                out.kind = SlotKind::Reference;
                out.value = id;
                return true;
            }
            case RecordType::ObjectNull:
                out.kind = SlotKind::Null;
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                int32_t n;
                if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                    if (!I32(n, "an ObjectNullMultiple record")) return false;
                } else {
                    uint8_t b;
                    if (!U8(b, "an ObjectNullMultiple256 record")) return false;
                    n = b;
                }
                // With 10 values left, a run of 12 is refused, since it would cover members or
                // elements that do not exist. A run of 0 is refused too, because Map subtracts one
                // from the run's length and would wrap around.
                if (n < 1 || static_cast<size_t>(n) > maxRun) {
                    return Fail("null run of " + std::to_string(n) + " where " + std::to_string(maxRun) +
                                    " values are left",
                                at);
                }
                out.kind = SlotKind::NullRun;
                out.value = n;
                return true;
            }
            case RecordType::MemberPrimitiveTyped: {
                uint8_t primitive;
                if (!PrimitiveTypeCode(primitive)) return false;
                if (!Primitive(primitive, out)) return false;
                // Primitive set the offset of the bare value; faults should name the start of the
                // record, two bytes earlier.
                out.offset = at;
                return true;
            }
            case RecordType::BinaryObjectString:
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                uint32_t index;
                if (!ObjectRecord(type, at, depth + 1, index)) return false;
                out.kind = SlotKind::Object;
                out.value = static_cast<int32_t>(index);
                return true;
            }
            default:
                return Misplaced(type, at, "where a value was expected");
        }
    }

    // The elements of a primitive array: fixed-size ones stay in the stream, Char and Decimal are walked.
    bool PrimitiveElements(Object& o) {
        const int size = nrbf::PrimitiveSize(o.primitive);
        if (size > 0) {
            // The product is taken in 64 bits: 2^30 elements of 4 bytes are 2^32 bytes, which 32
            // bits would turn into 0.
            if (static_cast<uint64_t>(o.length) * size > Left()) {
                return Fail("array of " + std::to_string(o.length) + " " +
                                std::string(nrbf::PrimitiveTypeName(o.primitive)) + " values exceeds the " +
                                std::to_string(Left()) + " bytes left",
                            o.offset);
            }
            o.data = data_ + pos_;
            pos_ += static_cast<size_t>(o.length) * size;
            return true;
        }
        // An element of varying size takes at least one byte, so more elements than bytes left
        // cannot fit, and the loop stays bounded by the stream. The values are read just to move
        // past them: `data` stays null, and PrimitiveArray accepts no such element type for a
        // member.
        if (o.length > Left()) {
            return Fail("array of " + std::to_string(o.length) + " values exceeds the " +
                            std::to_string(Left()) + " bytes left",
                        o.offset);
        }
        Slot ignored;
        for (size_t i = 0; i < o.length; ++i) {
            if (!Primitive(o.primitive, ignored)) return false;
        }
        return true;
    }

    bool SinglePrimitiveArray(size_t at, uint32_t& index) {
        Object o;
        o.kind = ObjectKind::PrimitiveArray;
        o.offset = at;
        int32_t length;
        // The length is read before the element type, so it cannot be held against the bytes left
        // yet; PrimitiveElements does that.
        if (!I32(o.id, "an ArraySinglePrimitive record") || !Count(length, "array length", 0) ||
            !PrimitiveTypeCode(o.primitive)) {
            return false;
        }
        o.length = static_cast<size_t>(length);
        return PrimitiveElements(o) && Add(o, index);
    }

    bool SingleElementArray(size_t at, int depth, uint32_t& index) {
        // Object and string arrays are read alike. Whether the elements really are strings is
        // tested in Strings, and just for arrays that a member of the record uses.
        Object o;
        o.kind = ObjectKind::ElementArray;
        o.offset = at;
        int32_t length;
        if (!I32(o.id, "an array record") || !Count(length, "array length", 0)) return false;
        o.length = static_cast<size_t>(length);
        return Elements(o, depth) && Add(o, index);
    }

    bool GeneralArray(size_t at, int depth, uint32_t& index) {
        Object o;
        o.offset = at;
        uint8_t arrayType;
        int32_t rank;
        if (!I32(o.id, "a BinaryArray record") || !U8(arrayType, "a BinaryArray record")) return false;
        if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
            return Fail("unknown array kind " + std::to_string(arrayType), pos_ - 1);
        }
        const size_t rankAt = pos_;
        if (!I32(rank, "a BinaryArray record")) return false;
        if (rank < 1 || rank > 32)
            return Fail("array rank " + std::to_string(rank) + " out of range", rankAt);
        // Elements of all dimensions are stored in a row, so 3 by 4 makes 12. Both factors stay
        // below 2^31 at each step, so the 64-bit product cannot overflow before it is tested.
        uint64_t total = 1;
        for (int32_t r = 0; r < rank; ++r) {
            const size_t lengthAt = pos_;
            int32_t length;
            if (!Count(length, "array length", 0)) return false;
            total *= static_cast<uint64_t>(length);
            if (total > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                return Fail("array holds more than 2^31 elements", lengthAt);
            }
        }
        const bool offsets = arrayType == static_cast<uint8_t>(BinaryArrayType::SingleOffset) ||
                             arrayType == static_cast<uint8_t>(BinaryArrayType::JaggedOffset) ||
                             arrayType == static_cast<uint8_t>(BinaryArrayType::RectangularOffset);
        bool zeroBased = true;
        if (offsets) {
            // One check for all the bounds, so the I32 results in the loop can be ignored.
            if (!Need(4 * static_cast<size_t>(rank), "array lower bounds")) return false;
            for (int32_t r = 0; r < rank; ++r) {
                int32_t bound = 0;
                I32(bound, "array lower bounds");
                zeroBased = zeroBased && bound == 0;
            }
        }
        BinaryType elementType;
        uint8_t primitive = 0;
        if (!BinaryTypeCode(elementType) || !AdditionalTypeInfo(elementType, primitive)) return false;
        o.length = static_cast<size_t>(total);
        // Other shapes are still read to their end, so that the stream stays in step; they fail
        // later, and only if a member of the record refers to one.
        o.singleDimension = rank == 1 && zeroBased &&
                            (arrayType == static_cast<uint8_t>(BinaryArrayType::Single) ||
                             arrayType == static_cast<uint8_t>(BinaryArrayType::SingleOffset));
        if (elementType == BinaryType::Primitive) {
            o.kind = ObjectKind::PrimitiveArray;
            o.primitive = primitive;
            return PrimitiveElements(o) && Add(o, index);
        }
        o.kind = ObjectKind::ElementArray;
        return Elements(o, depth) && Add(o, index);
    }

    // ---- object ids ----

    // Builds the id lookup: a direct table when the ids are dense (as every writer makes them), else a
    // sorted list.
    bool Index() {
        if (objects_.empty()) return true;
        // Ids may be negative and lie almost 2^32 apart, so their distance is computed in 64 bits.
        int64_t lo = objects_[0].id, hi = objects_[0].id;
        for (const Object& o : objects_) {
            lo = std::min<int64_t>(lo, o.id);
            hi = std::max<int64_t>(hi, o.id);
        }
        const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
        // The table may take about four entries per object, whatever the ids are. 500 objects
        // numbered 1 to 500 span 500 entries, within the 3024 allowed, and get the table; two
        // objects numbered 1 and 1000000 exceed their 1032 and go to the sorted list.
        if (span <= 4 * objects_.size() + 1024) {
            denseBase_ = lo;
            dense_.assign(span, kNone);
            for (uint32_t i = 0; i < objects_.size(); ++i) {
                uint32_t& entry = dense_[static_cast<size_t>(objects_[i].id - lo)];
                if (entry != kNone) return Duplicate(i);
                entry = i;
            }
            return true;
        }
        sorted_.reserve(objects_.size());
        for (uint32_t i = 0; i < objects_.size(); ++i) sorted_.push_back({objects_[i].id, i});
        std::sort(sorted_.begin(), sorted_.end());
        // Sorting puts equal ids side by side. The higher index is reported, which is the object
        // added later, as in the table above.
        for (size_t k = 1; k < sorted_.size(); ++k) {
            if (sorted_[k].first == sorted_[k - 1].first) {
                return Duplicate(std::max(sorted_[k].second, sorted_[k - 1].second));
            }
        }
        return true;
    }

    bool Duplicate(uint32_t index) {
        return Fail("object id " + std::to_string(objects_[index].id) + " defined twice",
                    objects_[index].offset);
    }

    std::optional<uint32_t> Find(int32_t id) const {
        // A filled dense_ decides which lookup applies. For a stream without objects both are
        // empty, and the search below finds nothing.
        if (!dense_.empty()) {
            if (id < denseBase_ || id - denseBase_ >= static_cast<int64_t>(dense_.size()))
                return std::nullopt;
            const uint32_t i = dense_[static_cast<size_t>(id - denseBase_)];
            if (i == kNone) return std::nullopt;
            return i;
        }
        // Index 0 makes this the smallest pair with the given id, so lower_bound lands on that
        // id's entry if there is one.
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::pair<int32_t, uint32_t>{id, 0});
        if (it == sorted_.end() || it->first != id) return std::nullopt;
        return it->second;
    }

    // Every reference must name an object of the stream; resolved references become object slots.
    bool ResolveReferences() {
        // Done after the whole stream is read, because a reference may name an object that is
        // defined further on. No Reference slot is left afterwards, so Map and its helpers can
        // treat a slot's value as an index into objects_. Two members may end up at the same
        // object.
        for (Slot& s : slots_) {
            if (s.kind != SlotKind::Reference) continue;
            const auto index = Find(s.value);
            if (!index) return Fail("object id " + std::to_string(s.value) + " does not resolve", s.offset);
            s.kind = SlotKind::Object;
            s.value = static_cast<int32_t>(*index);
        }
        return true;
    }

    // ---- the record ----

    std::string Describe(const Slot& v) const {
        switch (v.kind) {
            case SlotKind::Null:
            case SlotKind::NullRun:
                return "null";
            case SlotKind::Primitive:
                return "a " + std::string(nrbf::PrimitiveTypeName(v.primitive)) + " value";
            case SlotKind::Reference:
                return "a reference";
            case SlotKind::Object:
                break;
        }
        const Object& o = objects_[static_cast<uint32_t>(v.value)];
        switch (o.kind) {
            case ObjectKind::String:
                return "a string";
            case ObjectKind::Class:
                return "an object of class " + Quote(classes_[o.classInfo].name);
            case ObjectKind::PrimitiveArray:
                return "an array of " + std::string(nrbf::PrimitiveTypeName(o.primitive));
            case ObjectKind::ElementArray:
                return "an array of objects";
        }
        return "a value";
    }

    bool WrongType(const FieldInfo& f, const Slot& v, std::string_view expected) {
        return Fail(
            "member " + std::string(f.name) + " holds " + Describe(v) + ", not " + std::string(expected),
            v.offset);
    }

    bool Map(SaveData& record) {
        const auto root = Find(rootId_);
        if (!root) return Fail("root object id " + std::to_string(rootId_) + " does not resolve", 1);
        const Object& o = objects_[*root];
        if (o.kind != ObjectKind::Class || classes_[o.classInfo].name != "SaveData") {
            return Fail("root object is not a SaveData record", o.offset);
        }
        const ClassInfo& info = classes_[o.classInfo];
        const auto& fields = SaveDataFields();
        std::bitset<kSaveDataFieldCount> seen;
        uint32_t slot = o.firstSlot;
        size_t nullsLeft = 0;
        size_t runOffset = 0;
        for (uint32_t i = 0; i < info.memberCount; ++i) {
            Slot v;
            // Members and slots advance separately because of null runs. A run of 3 serves this
            // member and leaves nullsLeft at 2, so the next two members become null without taking
            // a slot, and a fault in one of them points at the run.
            if (nullsLeft > 0) {
                --nullsLeft;
                v.offset = runOffset;
            } else {
                v = slots_[slot++];
                if (v.kind == SlotKind::NullRun) {
                    nullsLeft = static_cast<size_t>(v.value) - 1;
                    runOffset = v.offset;
                    v.kind = SlotKind::Null;
                }
            }
            const std::string_view name = members_[info.firstMember + i].name;
            std::optional<int> field;
            // A stream with its members in the record's own order matches by position without a
            // search; any other order falls back to the lookup by name. The slot has been taken by
            // now, so skipping an unknown member does not shift those after it.
            if (i < fields.size() && fields[i].name == name) {
                field = static_cast<int>(i);
            } else {
                field = FindSaveDataField(name);
            }
            if (!field) continue;  // a member this record does not have
            // Without this test the second of two members with the same name would silently
            // replace the first.
            if (seen[*field]) return Fail("member " + std::string(name) + " appears twice", v.offset);
            seen[*field] = true;
            // Kept for CheckCounts, which runs when the slots are no longer at hand by field. A
            // field the stream does not have stays at 0 here and keeps the value SaveData gave it.
            memberOffsets_[*field] = v.offset;
            if (!Assign(record, fields[*field], v)) return false;
        }
        return true;
    }

    bool Assign(SaveData& record, const FieldInfo& f, const Slot& v) {
        using PT = PrimitiveType;
        // Null is accepted for the free-item lists, where it means an empty list. A per-figure
        // array must exist with exactly two entries, and a number or flag must have exactly its
        // own primitive type; nothing is converted.
        switch (f.kind) {
            case FieldKind::Int32:
                if (v.kind != SlotKind::Primitive || v.primitive != static_cast<uint8_t>(PT::Int32)) {
                    return WrongType(f, v, "an Int32 value");
                }
                record.*f.int32 = static_cast<int32_t>(v.value);
                return true;
            case FieldKind::Bool:
                if (v.kind != SlotKind::Primitive || v.primitive != static_cast<uint8_t>(PT::Boolean)) {
                    return WrongType(f, v, "a Boolean value");
                }
                record.*f.boolean = v.value != 0;
                return true;
            case FieldKind::FigureStrings: {
                const Object* a = StringArray(f, v, true);
                return a && Strings(f, *a, (record.*f.figureStrings).data());
            }
            case FieldKind::ItemStrings: {
                auto& list = record.*f.itemStrings;
                if (v.kind == SlotKind::Null) return list.clear(), true;
                const Object* a = StringArray(f, v, false);
                if (!a) return false;
                // Strings writes just the entries that hold text, so all of them start as null
                // here.
                list.assign(a->length, std::nullopt);
                return Strings(f, *a, list.data());
            }
            case FieldKind::FigureInts: {
                const Object* a = PrimitiveArray(f, v, PT::Int32, true);
                if (a) CopyInts(*a, (record.*f.figureInts).data());
                return a != nullptr;
            }
            case FieldKind::ItemInts: {
                auto& list = record.*f.itemInts;
                if (v.kind == SlotKind::Null) return list.clear(), true;
                const Object* a = PrimitiveArray(f, v, PT::Int32, false);
                if (!a) return false;
                list.resize(a->length);
                CopyInts(*a, list.data());
                return true;
            }
            case FieldKind::FigureBools: {
                const Object* a = PrimitiveArray(f, v, PT::Boolean, true);
                if (!a) return false;
                for (size_t k = 0; k < 2; ++k) (record.*f.figureBools)[k] = a->data[k] != 0;
                return true;
            }
            case FieldKind::ItemBools: {
                auto& list = record.*f.itemBools;
                if (v.kind == SlotKind::Null) return list.clear(), true;
                const Object* a = PrimitiveArray(f, v, PT::Boolean, false);
                if (!a) return false;
                list.resize(a->length);
                for (size_t k = 0; k < a->length; ++k) list[k] = a->data[k] != 0;
                return true;
            }
        }
        return false;
    }

    // The array a member refers to, checked for its kind and length.
    bool CheckLength(const FieldInfo& f, const Object& a, bool figure) {
        if (figure && a.length != 2) {
            return Fail("member " + std::string(f.name) + " has " + std::to_string(a.length) +
                            " entries, not one per figure (2)",
                        a.offset);
        }
        // One 5-byte null run can claim a huge number of elements, so the length is limited before
        // Assign sizes a list from it.
        if (!figure && a.length > kMaxItemArrayLength) {
            return Fail("member " + std::string(f.name) + " has " + std::to_string(a.length) +
                            " entries, more than " + std::to_string(kMaxItemArrayLength),
                        a.offset);
        }
        return true;
    }

    const Object* StringArray(const FieldInfo& f, const Slot& v, bool figure) {
        if (v.kind == SlotKind::Object) {
            const Object& a = objects_[static_cast<uint32_t>(v.value)];
            // An array of objects passes as well as one of strings, since the stream's record type
            // does not settle what the elements are; Strings tests them one by one.
            if (a.kind == ObjectKind::ElementArray && a.singleDimension) {
                return CheckLength(f, a, figure) ? &a : nullptr;
            }
        }
        WrongType(f, v, "a string array");
        return nullptr;
    }

    const Object* PrimitiveArray(const FieldInfo& f, const Slot& v, PrimitiveType type, bool figure) {
        if (v.kind == SlotKind::Object) {
            const Object& a = objects_[static_cast<uint32_t>(v.value)];
            if (a.kind == ObjectKind::PrimitiveArray && a.singleDimension &&
                a.primitive == static_cast<uint8_t>(type)) {
                return CheckLength(f, a, figure) ? &a : nullptr;
            }
        }
        WrongType(f, v, type == PrimitiveType::Int32 ? "an Int32 array" : "a Boolean array");
        return nullptr;
    }

    static void CopyInts(const Object& a, int32_t* out) {
        if constexpr (std::endian::native == std::endian::little) {
            // The length test keeps memcpy away from the pointers of an empty list, which may be
            // null.
            if (a.length > 0) std::memcpy(out, a.data, size_t{4} * a.length);
            return;
        }
        for (size_t k = 0; k < a.length; ++k) {
            const uint8_t* p = a.data + 4 * k;
            out[k] = static_cast<int32_t>(uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
                                          (uint32_t{p[3]} << 24));
        }
    }

    // Fills `out` (a.length entries, null already) from the array's element records.
    bool Strings(const FieldInfo& f, const Object& a, NullableString* out) {
        // `k` counts elements and `s` slots. For a string, a null run of 3 and another string, the
        // texts go to out[0] and out[4] and the three between stay null. Elements made the slots
        // cover exactly a.length, so k stays inside `out`. An empty string is stored as a text and
        // remains distinct from null.
        size_t k = 0;
        for (uint32_t s = a.firstSlot; s < a.firstSlot + a.slotCount; ++s) {
            const Slot& e = slots_[s];
            if (e.kind == SlotKind::NullRun) {
                k += static_cast<size_t>(e.value);
                continue;
            }
            if (e.kind == SlotKind::Object &&
                objects_[static_cast<uint32_t>(e.value)].kind == ObjectKind::String) {
                out[k].emplace(objects_[static_cast<uint32_t>(e.value)].Text());
            } else if (e.kind != SlotKind::Null) {
                return Fail("entry " + std::to_string(k) + " of member " + std::string(f.name) + " holds " +
                                Describe(e) + ", not a string",
                            e.offset);
            }
            ++k;
        }
        return true;
    }

    // A free-item count must lie within its kind's arrays, or loading would read past them.
    bool CheckCounts(const SaveData& record) {
        // Waits until Map is done, because a count may come before its arrays in the stream.
        for (const FreeItemKind& kind : FreeItemKinds()) {
            const int32_t count = record.*kind.count;
            const size_t capacity = FreeItemCapacity(record, kind);
            // The sign is tested first, since a negative count would turn into a huge size_t in
            // the comparison.
            if (count < 0 || static_cast<size_t>(count) > capacity) {
                const auto field = FindSaveDataField("iCount" + std::string(kind.name));
                return Fail("iCount" + std::string(kind.name) + " is " + std::to_string(count) + " but the " +
                                std::string(kind.name) + " arrays hold " + std::to_string(capacity) +
                                " entries",
                            memberOffsets_[*field]);
            }
        }
        return true;
    }

    // Marks a dense_ entry whose id no object has.
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    // Not owned: the bytes must outlive the parser and the views it stores.
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    std::optional<DecodeError> error_;
    int32_t rootId_ = 0;

    std::vector<Object> objects_;
    std::vector<Slot> slots_;
    std::vector<MemberInfo> members_;
    std::vector<ClassInfo> classes_;
    // From the id of an object whose record carried a member list to that class's index in
    // classes_.
    std::unordered_map<int32_t, uint32_t> classById_;
    std::unordered_set<int32_t> libraries_;
    std::array<std::vector<Slot>, kMaxNesting + 2> scratch_;

    // The lowest object id, held by entry 0 of dense_.
    int64_t denseBase_ = 0;
    std::vector<uint32_t> dense_;
    // Pairs of object id and object index, filled only when the ids are too far apart for dense_.
    std::vector<std::pair<int32_t, uint32_t>> sorted_;
    std::array<size_t, kSaveDataFieldCount> memberOffsets_{};
};

}  // namespace

Result<SaveData> ReadSaveDataStream(std::span<const uint8_t> stream) {
    // A fresh parser for each call, so no ids, tables or faults carry over from one stream to the
    // next.
    return Parser(stream).Run();
}

}  // namespace storage
