// MS-NRBF stream reader: parses every record first, then resolves references by object id.
#include "platform/nrbf/NrbfReader.h"

#include "platform/base/BitCast.h"
#include "platform/base/Utf8.h"

#include <cstdio>
#include <limits>
#include <type_traits>

namespace pw {

namespace {
// The buffer has room for "0x", the 16 digits of a 64-bit offset and the terminator. Offset 26
// reads "0x1a".
std::string hex(size_t offset) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%zx", offset);
    return buffer;
}

// The article is part of each phrase because the callers put it straight into the middle of an
// error sentence.
const char* kindOf(NrbfBinaryType type) {
    switch (type) {
    case NrbfBinaryType::Primitive: return "a primitive";
    case NrbfBinaryType::String: return "a string";
    case NrbfBinaryType::StringArray: return "a string array";
    case NrbfBinaryType::PrimitiveArray: return "a primitive array";
    default: return "an unsupported type";
    }
}
} // namespace

std::optional<NrbfObject> NrbfReader::read(const std::vector<uint8_t>& bytes, std::string* error) {
    return read(bytes.data(), bytes.size(), error, Options{});
}

std::optional<NrbfObject> NrbfReader::read(const uint8_t* data, size_t size, std::string* error,
                                           const Options& options) {
    // Each call works on its own reader, so no ids, members or errors carry over from one stream
    // to the next. The caller's error string is written only on failure.
    NrbfReader reader(data, size, options);
    auto result = reader.run();
    if (!result && error) *error = reader.error_;
    return result;
}

// Keeps the first reason, so a later failure on the way out cannot hide it. The message uses the
// current position, which is why callers move pos_ back to the offending byte first. It returns
// false so that callers can return its result directly.
bool NrbfReader::fail(const std::string& why) {
    if (error_.empty()) error_ = "at byte " + hex(pos_) + ": " + why;
    return false;
}

bool NrbfReader::readByte(uint8_t& out) {
    if (remaining() < 1) return fail("the file ends early");
    out = data_[pos_++];
    return true;
}

bool NrbfReader::readInt32(int32_t& out) {
    return readPrimitive(out);
}

// Reads one value in the form its type has in the stream. Floating-point types read the unsigned
// integer of their width and reinterpret its bits; the other numbers are put together byte by
// byte.
template <class T>
bool NrbfReader::readPrimitive(T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        uint8_t b = 0;
        if (!readByte(b)) return false;
        out = b != 0; // the deserializer takes any non-zero byte as true
        return true;
    } else if constexpr (std::is_same_v<T, char32_t>) {
        size_t units = 0;
        if (!readChar(out, units)) return false;
        // A single Char is one UTF-16 unit, so a code point that needs a surrogate pair cannot be
        // one.
        if (units != 1) return fail("a single Char above U+FFFF");
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        uint32_t bits = 0;
        if (!readPrimitive(bits)) return false;
        out = bitCast<float>(bits);
        return true;
    } else if constexpr (std::is_same_v<T, double>) {
        uint64_t bits = 0;
        if (!readPrimitive(bits)) return false;
        out = bitCast<double>(bits);
        return true;
    } else {
        if (remaining() < sizeof(T)) return fail("the file ends early");
        // Bytes are combined least significant first, whatever the byte order of the machine: 2C
        // 01 00 00 becomes 0x2C + (0x01 << 8) = 300. The work is done unsigned so that a high top
        // byte does not shift into a sign bit.
        std::make_unsigned_t<T> u = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(data_[pos_ + i]) << (8 * i));
        pos_ += sizeof(T);
        out = static_cast<T>(u);
        return true;
    }
}

bool NrbfReader::readChar(char32_t& out, size_t& charUnits) {
    const size_t start = pos_;
    auto cp = utf8::decodeOne(data_, size_, pos_);
    if (!cp) {
        // A lead byte that calls for more bytes than are left means a cut-off file; other failures
        // are malformed text.
        if (start >= size_ || utf8::sequenceLength(data_[start]) > size_ - start)
            return fail("the file ends early");
        return fail("malformed UTF-8 in a Char");
    }
    out = *cp;
    // Counts UTF-16 units, since array lengths in the stream are given in them.
    charUnits = *cp > 0xFFFF ? 2 : 1;
    return true;
}

bool NrbfReader::readLengthPrefixed(std::string& out) {
    // 7 bits per byte, least significant group first, at most 5 bytes.
    uint64_t length = 0;
    // A clear top bit ends the prefix. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300. The test for
    // a sixth byte comes before it is read.
    for (int i = 0;; ++i) {
        if (i == 5) return fail("a string length prefix longer than 5 bytes");
        uint8_t b = 0;
        if (!readByte(b)) return false;
        length |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    // Five groups carry up to 35 bits, hence the 64-bit length; anything above the int32 maximum
    // is refused before it is narrowed.
    if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return fail("a negative string length");
    // Checked before the text is copied, so a false length neither allocates memory nor reads past
    // the data.
    if (length > remaining())
        return fail("a string of " + std::to_string(length) + " bytes with only " +
                    std::to_string(remaining()) + " left");
    out.assign(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(length));
    // The decoded result is not used: out keeps the raw bytes and only their validity matters. The
    // position moves on after this test, so an error names the start of the text.
    bool ok = false;
    utf8::decode(out, &ok);
    if (!ok) return fail("malformed UTF-8 in a string");
    pos_ += static_cast<size_t>(length);
    return true;
}

bool NrbfReader::readScalar(NrbfPrimitive type, NrbfValue::Scalar& out) {
    // The zero value selects the variant alternative for the type, and the visit below then calls
    // readPrimitive() with exactly that type.
    auto zero = NrbfValue::zeroScalar(type);
    if (!zero) return fail("unsupported primitive type " + std::to_string(static_cast<int>(type)));
    out = *zero;
    return std::visit([this](auto& v) { return readPrimitive(v); }, out);
}

bool NrbfReader::readCount(const char* what, size_t minBytesEach, size_t& out) {
    int32_t count = 0;
    if (!readInt32(count)) return false;
    if (count < 0) return fail(std::string("a negative ") + what);
    const auto n = static_cast<size_t>(count);
    // Dividing the remaining bytes avoids the overflow a multiplication could have. With 20 bytes
    // left and at least 1 byte each, a count of 1000 is refused before anything is sized by it. A
    // minimum of 0 turns the test off.
    if (minBytesEach > 0 && n > remaining() / minBytesEach)
        return fail(std::string(what) + " " + std::to_string(n) + " exceeds the remaining " +
                    std::to_string(remaining()) + " bytes");
    out = n;
    return true;
}

std::optional<NrbfObject> NrbfReader::run() {
    if (!readHeader()) return std::nullopt;
    for (;;) {
        // Kept so that errors about the record as a whole point at its type byte and not behind
        // it.
        const size_t recordStart = pos_;
        uint8_t type = 0;
        if (remaining() == 0) {
            fail("the file ends without a MessageEnd record");
            return std::nullopt;
        }
        // The result needs no check, as the test above made sure a byte is left.
        readByte(type);
        bool ok = true;
        switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::MessageEnd:
            if (!haveClass_) {
                pos_ = recordStart;
                fail("MessageEnd before any class record");
                return std::nullopt;
            }
            break;
        case NrbfRecordType::BinaryLibrary: ok = readLibrary(); break;
        case NrbfRecordType::ClassWithMembersAndTypes: ok = readClass(); break;
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleString:
        case NrbfRecordType::BinaryObjectString:
            // Objects outside the class may only follow it: readClass() relies on no object being
            // registered before it.
            if (!haveClass_) {
                pos_ = recordStart;
                fail("an object record before the class record");
                return std::nullopt;
            }
            if (type == static_cast<uint8_t>(NrbfRecordType::ArraySinglePrimitive)) {
                ok = readPrimitiveArray();
            } else if (type == static_cast<uint8_t>(NrbfRecordType::ArraySingleString)) {
                ok = readStringArray();
            } else {
                // No slot and container 0: a string standing on its own belongs to no array and
                // must be referenced from elsewhere.
                ok = readStringRecord(0, 0, nullptr);
            }
            break;
        default:
            pos_ = recordStart;
            fail("unsupported record type " + std::to_string(type));
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
        // A break inside the switch leaves only the switch, so the loop ends here, after a
        // successful MessageEnd.
        if (type == static_cast<uint8_t>(NrbfRecordType::MessageEnd)) break;
    }
    if (remaining() > 0 && !options_.allowTrailingBytes) {
        fail(std::to_string(remaining()) + " byte(s) after the MessageEnd record");
        return std::nullopt;
    }
    // The message is set directly, because the mismatch belongs to two ids read earlier and not to
    // the current position.
    if (rootId_ != classId_) {
        error_ = "the header's RootId " + std::to_string(rootId_) +
                 " does not name the class record (id " + std::to_string(classId_) + ")";
        return std::nullopt;
    }

    NrbfObject object;
    object.libraryName = libraries_[classLibraryId_];
    object.className = className_;
    // The copy brings names and types along; the loop below fills in the values. This waits until
    // all records are read, because a reference may name an object that comes later in the stream.
    object.members = members_;
    for (size_t i = 0; i < members_.size(); ++i)
        if (!resolveMember(i, object.members[i].value)) return std::nullopt;
    // Must follow the resolving of all members, which is what sets the referenced marks. An object
    // still unmarked would be lost from the result without notice, so it is an error.
    for (const auto& [id, record] : objects_) {
        if (!record.referenced) {
            pos_ = record.offset;
            fail("object " + std::to_string(id) + " is never referenced");
            return std::nullopt;
        }
    }
    return object;
}

bool NrbfReader::readHeader() {
    uint8_t type = 0;
    if (!readByte(type)) return false;
    // The RootId read after this byte is only stored here; run() compares it once the class id is
    // known.
    if (type != static_cast<uint8_t>(NrbfRecordType::SerializationHeader)) {
        pos_ = 0;
        return fail("the file does not start with a serialization header");
    }
    int32_t headerId = 0, major = 0, minor = 0;
    if (!readInt32(rootId_) || !readInt32(headerId) || !readInt32(major) || !readInt32(minor))
        return false;
    if (major != 1) {
        // Steps back over the minor and major version, 4 bytes each, so the error names the major
        // version.
        pos_ -= 8;
        return fail("MajorVersion " + std::to_string(major) + ", expected 1");
    }
    return true;
}

bool NrbfReader::readLibrary() {
    int32_t id = 0;
    std::string name;
    if (!readInt32(id)) return false;
    if (id == 0) return fail("library id 0");
    if (!readLengthPrefixed(name)) return false;
    // emplace leaves an existing entry alone and reports it, so a repeated id is found without a
    // separate lookup.
    if (!libraries_.emplace(id, std::move(name)).second)
        return fail("library id " + std::to_string(id) + " appears twice");
    return true;
}

bool NrbfReader::idTaken(int32_t id) const {
    // The deserializer keeps N and -N apart only in name: both at once fail to register there.
    const int64_t negated = -static_cast<int64_t>(id);
    for (int64_t candidate : {static_cast<int64_t>(id), negated}) {
        if (candidate < INT32_MIN || candidate > INT32_MAX) continue;
        const auto other = static_cast<int32_t>(candidate);
        if ((haveClass_ && other == classId_) || objects_.count(other)) return true;
    }
    return false;
}

// The one way into objects_, so the rules on zero and repeated ids hold for strings and arrays
// alike.
bool NrbfReader::addObject(int32_t id, ObjectRecord record) {
    if (id == 0) return fail("object id 0");
    if (idTaken(id)) return fail("object id " + std::to_string(id) + " appears twice");
    objects_.emplace(id, std::move(record));
    return true;
}

// The record is read strictly in stream order: id, name, member count, all names, all binary
// types, the primitive types of those members that have one, the library id and finally the
// values. Each part depends on the ones before it.
bool NrbfReader::readClass() {
    if (haveClass_) return fail("a second class record (only one object is supported)");
    if (!objects_.empty()) return fail("the class record must be the first object record");
    if (!readInt32(classId_)) return false;
    if (classId_ == 0) return fail("object id 0");
    if (!readLengthPrefixed(className_)) return false;
    size_t count = 0;
    // Every member name takes at least its one-byte length prefix, so the count cannot exceed the
    // remaining bytes and the resize below stays bounded.
    if (!readCount("member count", 1, count)) return false;
    members_.resize(count);
    for (auto& member : members_)
        if (!readLengthPrefixed(member.name)) return false;
    for (auto& member : members_) {
        uint8_t type = 0;
        if (!readByte(type)) return false;
        member.binaryType = static_cast<NrbfBinaryType>(type);
        switch (member.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::String:
        case NrbfBinaryType::StringArray:
        case NrbfBinaryType::PrimitiveArray:
            break;
        default:
            // Back onto the type byte, so that the error names it.
            --pos_;
            return fail("member '" + member.name + "' has unsupported binary type " + std::to_string(type));
        }
    }
    // A second pass is needed because these bytes follow the complete list of binary types.
    // Members of type Primitive, String and PrimitiveArray have three binary type bytes and then
    // two primitive type bytes, none for the string.
    for (auto& member : members_) {
        if (member.binaryType != NrbfBinaryType::Primitive &&
            member.binaryType != NrbfBinaryType::PrimitiveArray)
            continue;
        uint8_t type = 0;
        if (!readByte(type)) return false;
        member.primitiveType = static_cast<NrbfPrimitive>(type);
        if (!NrbfValue::isSupported(member.primitiveType)) {
            --pos_;
            return fail("member '" + member.name + "' has unsupported primitive type " + std::to_string(type));
        }
    }
    if (!readInt32(classLibraryId_)) return false;
    // Libraries are looked up by id at this point, so a BinaryLibrary record has to come before
    // the class that uses it.
    if (!libraries_.count(classLibraryId_)) {
        pos_ -= 4;
        return fail("the class names library " + std::to_string(classLibraryId_) + ", which is not defined before it");
    }
    // Set before the values are read: strings written in place register their ids, and idTaken()
    // compares against the class id only once this is true.
    haveClass_ = true;
    // One slot per member at the same index; values and references wait there until
    // resolveMember() turns them into results.
    memberSlots_.resize(count);
    for (size_t i = 0; i < count; ++i)
        if (!readMemberValue(i)) return false;
    return true;
}

// Stores the id without looking it up, since the target may not have been read yet. A missing
// target shows when the slot is resolved.
bool NrbfReader::readReference(Slot& slot) {
    if (!readInt32(slot.reference)) return false;
    if (slot.reference == 0) return fail("a reference to object id 0");
    slot.kind = Slot::Kind::Reference;
    return true;
}

bool NrbfReader::readMemberValue(size_t index) {
    const NrbfMember& member = members_[index];
    Slot& slot = memberSlots_[index];
    // Primitive members stand in the stream as bare values with no record type byte, unlike the
    // members handled below.
    if (member.binaryType == NrbfBinaryType::Primitive) {
        NrbfValue::Scalar scalar;
        if (!readScalar(member.primitiveType, scalar)) return false;
        slot.kind = Slot::Kind::Value;
        slot.value = NrbfValue(scalar);
        return true;
    }
    const size_t start = pos_;
    uint8_t type = 0;
    if (!readByte(type)) return false;
    switch (static_cast<NrbfRecordType>(type)) {
    case NrbfRecordType::ObjectNull:
        slot.kind = Slot::Kind::Null;
        return true;
    case NrbfRecordType::MemberReference:
        return readReference(slot);
    // Only a String member may hold its text in place. For an array member this falls through to
    // the error.
    case NrbfRecordType::BinaryObjectString:
        if (member.binaryType == NrbfBinaryType::String) return readStringRecord(0, 0, &slot);
        [[fallthrough]];
    default:
        pos_ = start;
        return fail("member '" + member.name + "' holds record type " + std::to_string(type) +
                    " where " + kindOf(member.binaryType) + " reference or null belongs");
    }
}

bool NrbfReader::readStringRecord(int32_t containerId, size_t containerIndex, Slot* slot) {
    // The caller has already consumed the type byte, so the record starts one byte back.
    const size_t start = pos_ - 1;
    int32_t id = 0;
    ObjectRecord record;
    record.offset = start;
    // Container and index tell where the string was written, so that resolveString() can refuse a
    // reference from an earlier element of the same array.
    record.containerId = containerId;
    record.containerIndex = containerIndex;
    // A string written in place is used right there; a separate string record must be referenced.
    record.referenced = slot != nullptr;
    std::string text;
    if (!readInt32(id) || !readLengthPrefixed(text)) return false;
    // The record keeps its own copy even when the slot takes the text, because later references to
    // this id read it from objects_.
    record.string = text;
    if (slot) {
        slot->kind = Slot::Kind::Value;
        slot->value = NrbfValue(std::move(text));
    }
    return addObject(id, std::move(record));
}

bool NrbfReader::readPrimitiveArray() {
    ObjectRecord record;
    record.offset = pos_ - 1;
    int32_t id = 0;
    if (!readInt32(id)) return false;
    size_t length = 0;
    // Each element takes at least one byte, which gives a first bound before the element type is
    // known; the exact width is tested further down.
    if (!readCount("array length", 1, length)) return false;
    if (length > options_.maxArrayLength)
        return fail("array length " + std::to_string(length) + " is above the limit");
    uint8_t type = 0;
    if (!readByte(type)) return false;
    // Yields an empty container of the right element type, which the visit below fills, or nothing
    // for an unsupported type.
    auto array = NrbfValue::emptyArray(static_cast<NrbfPrimitive>(type));
    if (!array) {
        --pos_;
        return fail("unsupported primitive array type " + std::to_string(type));
    }
    const bool ok = std::visit(
        [&](auto& elements) {
            using Container = std::decay_t<decltype(elements)>;
            using Element = typename Container::value_type;
            if constexpr (std::is_same_v<Element, char32_t>) {
                // Length counts .NET chars; a code point above U+FFFF is two of them.
                size_t units = 0;
                elements.reserve(length);
                while (units < length) {
                    char32_t c = 0;
                    size_t n = 0;
                    if (!readChar(c, n)) return false;
                    // The length has to be met exactly: "a" and one code point above U+FFFF make 1
                    // + 2 = 3 units and fit a length of 3, while a length of 2 is refused.
                    if (units + n > length) return fail("a surrogate pair crosses the end of a Char array");
                    elements.push_back(c);
                    units += n;
                }
                return true;
            } else {
                // A bool is one byte in the stream whatever its size in memory.
                const size_t width = std::is_same_v<Element, bool> ? 1 : sizeof(Element);
                // 100 doubles with 500 bytes left are refused, since 500 / 8 is 62. This comes
                // before the resize, so a false length reserves no memory.
                if (length > remaining() / width)
                    return fail("array of " + std::to_string(length) + " elements exceeds the remaining bytes");
                elements.resize(length);
                for (size_t i = 0; i < length; ++i) {
                    // Read into a local first, which also works for a container such as
                    // std::vector<bool>, whose elements cannot be bound to a plain reference.
                    Element e{};
                    if (!readPrimitive(e)) return false;
                    elements[i] = e;
                }
                return true;
            }
        },
        *array);
    if (!ok) return false;
    record.primitiveArray = std::move(*array);
    return addObject(id, std::move(record));
}

bool NrbfReader::readStringArray() {
    ObjectRecord record;
    record.offset = pos_ - 1;
    int32_t id = 0;
    if (!readInt32(id)) return false;
    // Refused before the elements are read, because they record this id as their container and 0
    // there stands for no container.
    if (id == 0) return fail("object id 0");
    size_t length = 0;
    // No minimum size per element, because a few bytes can stand for a long run of nulls. The
    // limit below is therefore what bounds the length.
    if (!readCount("array length", 0, length)) return false;
    if (length > options_.maxArrayLength)
        return fail("array length " + std::to_string(length) + " is above the limit");
    StringArrayRecord array;
    array.length = length;
    // Reserves no more slots than there are bytes left, so a large length alone does not claim
    // memory; longer arrays grow as null runs are read.
    array.elements.reserve(std::min(length, remaining()));
    while (array.elements.size() < length) {
        const size_t entryStart = pos_;
        uint8_t type = 0;
        if (!readByte(type)) return false;
        const size_t left = length - array.elements.size();
        size_t nulls = 0;
        switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::BinaryObjectString: {
            Slot slot;
            // The current size is the index this string will have once it is pushed.
            if (!readStringRecord(id, array.elements.size(), &slot)) return false;
            array.elements.push_back(std::move(slot));
            // Goes on with the next entry; only the null records leave the switch for the code
            // below it.
            continue;
        }
        case NrbfRecordType::MemberReference: {
            Slot slot;
            if (!readReference(slot)) return false;
            array.elements.push_back(slot);
            continue;
        }
        case NrbfRecordType::ObjectNull:
            nulls = 1;
            break;
        case NrbfRecordType::ObjectNullMultiple256: {
            uint8_t n = 0;
            if (!readByte(n)) return false;
            // A run of 0 is accepted and adds nothing; its bytes are consumed, so the loop still
            // moves forward.
            nulls = n;
            break;
        }
        case NrbfRecordType::ObjectNullMultiple: {
            int32_t n = 0;
            if (!readInt32(n)) return false;
            if (n < 0) return fail("a negative null count");
            nulls = static_cast<size_t>(n);
            break;
        }
        default:
            pos_ = entryStart;
            return fail("record type " + std::to_string(type) + " inside a string array");
        }
        // A run must fit in what is left: in an array of 5 with one string read, 4 nulls complete
        // it and 5 are refused. Without this the array could outgrow its declared length.
        if (nulls > left) {
            pos_ = entryStart;
            return fail("a run of " + std::to_string(nulls) + " nulls with only " +
                        std::to_string(left) + " elements left in the array");
        }
        // The added slots are default ones, so a Slot has to start out as Null for the run to read
        // as nulls.
        array.elements.resize(array.elements.size() + nulls);
    }
    record.stringArray = std::move(array);
    // The array registers after the strings inside it, so an id it shares with one of them is
    // reported here.
    return addObject(id, std::move(record));
}

// Turns a slot into text, or into an empty optional for null. Members pass array id 0, which turns
// off the order test below.
bool NrbfReader::resolveString(const Slot& slot, int32_t arrayId, size_t index,
                               std::optional<std::string>& out) {
    switch (slot.kind) {
    case Slot::Kind::Null:
        out.reset();
        return true;
    case Slot::Kind::Value:
        out = *slot.value.string();
        return true;
    case Slot::Kind::Reference:
        break;
    }
    auto it = objects_.find(slot.reference);
    if (it == objects_.end() || !it->second.string) {
        // Set without a byte offset, because by now the position is at the end of the stream and
        // says nothing about the reference.
        error_ = "a string reference to " + std::string(it == objects_.end() ? "missing" : "non-string") +
                 " object " + std::to_string(slot.reference);
        return false;
    }
    ObjectRecord& target = it->second;
    // An element may refer only to text written before it in its own array: element 2 may name the
    // string at index 0, but element 0 may not name the one at index 2. Strings written elsewhere
    // are not restricted.
    if (arrayId != 0 && target.containerId == arrayId && target.containerIndex > index) {
        error_ = "element " + std::to_string(index) + " of array " + std::to_string(arrayId) +
                 " references a later element of the same array";
        return false;
    }
    // Only strings reached through a reference need this mark; those written in place were marked
    // when read.
    target.referenced = true;
    out = *target.string;
    return true;
}

// Produces the final value of one member from its slot. Null and in-place values are ready as they
// are; a reference has to lead to an object of the declared kind.
bool NrbfReader::resolveMember(size_t index, NrbfValue& out) {
    const NrbfMember& member = members_[index];
    const Slot& slot = memberSlots_[index];
    if (slot.kind == Slot::Kind::Null) {
        out = NrbfValue();
        return true;
    }
    if (slot.kind == Slot::Kind::Value) {
        out = slot.value;
        return true;
    }
    if (member.binaryType == NrbfBinaryType::String) {
        std::optional<std::string> text;
        if (!resolveString(slot, 0, 0, text)) return false;
        // The text is present here, because a reference that resolves successfully yields a string
        // and null slots were handled above.
        out = NrbfValue(std::move(*text));
        return true;
    }
    auto it = objects_.find(slot.reference);
    if (it == objects_.end()) {
        error_ = "member '" + member.name + "' references missing object " + std::to_string(slot.reference);
        return false;
    }
    ObjectRecord& target = it->second;
    target.referenced = true;
    if (member.binaryType == NrbfBinaryType::PrimitiveArray && target.primitiveArray) {
        // Copied and not moved, since several members may refer to the same array.
        out = NrbfValue(*target.primitiveArray);
        // The array's own element type must match the declared one: a member declared as an Int32
        // array that refers to an array of doubles goes on to the error below.
        if (out.primitiveType() == member.primitiveType) return true;
    } else if (member.binaryType == NrbfBinaryType::StringArray && target.stringArray) {
        NrbfValue::StringArray strings(target.stringArray->elements.size());
        // The array's id and the index go along so that the order test applies to each element.
        // The first element that fails ends the whole read.
        for (size_t i = 0; i < strings.size(); ++i)
            if (!resolveString(target.stringArray->elements[i], slot.reference, i, strings[i]))
                return false;
        out = NrbfValue(std::move(strings));
        return true;
    }
    // Reached when the target exists but is of another kind, or is a primitive array with another
    // element type.
    error_ = "member '" + member.name + "' references object " + std::to_string(slot.reference) +
             ", which is not " + kindOf(member.binaryType) + " of the declared type";
    return false;
}

} // namespace pw
