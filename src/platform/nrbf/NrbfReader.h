// Reads an MS-NRBF stream whose root is one class instance with primitive, string and array
// members, accepting every form .NET's BinaryFormatter may write for it and rejecting the rest.
#pragma once

#include "platform/nrbf/NrbfValue.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// Accepted beyond what NrbfWriter writes: null runs split in any way (ObjectNull,
// ObjectNullMultiple256, ObjectNullMultiple), string elements that reference a string written
// earlier or as a separate record later, any library name and library id, any distinct non-zero
// object ids, array records in any order after the class record, non-minimal length prefixes,
// (an id and its negation count as the same id, as they do for the deserializer),
// any HeaderId and MinorVersion, Boolean bytes other than 0 and 1 (true).
// Rejected with a reason: anything truncated or malformed, MajorVersion other than 1, a RootId
// that does not name the class record, unsupported record or member types, lengths beyond the
// remaining bytes, malformed UTF-8, a null run past its array's end, a reference to a missing or
// wrong kind of object or to a later element of the same array, records nobody references, and
// (unless allowed) bytes after MessageEnd. Never reads outside the input.
class NrbfReader {
public:
    struct Options {
        // The deserializer stops at MessageEnd; strict reading wants nothing after it.
        bool allowTrailingBytes = false;
        // Upper bound for array lengths: null runs let a few bytes stand for many elements.
        size_t maxArrayLength = 1 << 16;
    };

    static std::optional<NrbfObject> read(const std::vector<uint8_t>& bytes,
                                          std::string* error = nullptr);
    static std::optional<NrbfObject> read(const uint8_t* data, size_t size, std::string* error,
                                          const Options& options);

private:
    // A member value or string element as found in the stream, before references are resolved.
    struct Slot {
        enum class Kind { Null, Value, Reference } kind = Kind::Null;
        NrbfValue value;       // Kind::Value
        int32_t reference = 0; // Kind::Reference
    };
    struct StringArrayRecord {
        size_t length = 0;
        std::vector<Slot> elements; // Null slots stand for one element each
    };
    // An object record: a string (maybe an element of a string array), a primitive array or a
    // string array.
    struct ObjectRecord {
        size_t offset = 0;
        bool referenced = false;
        std::optional<std::string> string;
        int32_t containerId = 0;   // string element: id of its array (0: none)
        size_t containerIndex = 0; // string element: its index there
        std::optional<NrbfValue::PrimitiveArray> primitiveArray;
        std::optional<StringArrayRecord> stringArray;
    };

    NrbfReader(const uint8_t* data, size_t size, const Options& options)
        : data_(data), size_(size), options_(options) {}

    std::optional<NrbfObject> run();
    bool fail(const std::string& why);
    size_t remaining() const { return size_ - pos_; }

    bool readByte(uint8_t& out);
    bool readInt32(int32_t& out);
    bool readLengthPrefixed(std::string& out);
    bool readChar(char32_t& out, size_t& charUnits);
    template <class T>
    bool readPrimitive(T& out);
    bool readScalar(NrbfPrimitive type, NrbfValue::Scalar& out);
    bool readCount(const char* what, size_t minBytesEach, size_t& out);

    bool readHeader();
    bool readLibrary();
    bool readClass();
    bool readMemberValue(size_t index);
    bool readPrimitiveArray();
    bool readStringArray();
    // A BinaryObjectString; slot is null for a separate record that elements reference.
    bool readStringRecord(int32_t containerId, size_t containerIndex, Slot* slot);
    bool idTaken(int32_t id) const;
    bool addObject(int32_t id, ObjectRecord record);
    bool readReference(Slot& slot);

    bool resolveMember(size_t index, NrbfValue& out);
    bool resolveString(const Slot& slot, int32_t arrayId, size_t index,
                       std::optional<std::string>& out);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    Options options_;
    std::string error_;

    int32_t rootId_ = 0;
    std::map<int32_t, std::string> libraries_;
    bool haveClass_ = false;
    int32_t classId_ = 0;
    int32_t classLibraryId_ = 0;
    std::string className_;
    std::vector<NrbfMember> members_; // declared types; values filled in at resolution
    std::vector<Slot> memberSlots_;
    std::map<int32_t, ObjectRecord> objects_;
};

} // namespace pw
