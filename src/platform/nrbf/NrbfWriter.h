// Writes an NrbfObject as an MS-NRBF stream with the same bytes .NET's BinaryFormatter writes.
#pragma once

#include "platform/nrbf/NrbfValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// Record order and object ids follow BinaryFormatter: header (root id 1), the library (id 2),
// the class record with its member values (arrays referenced by ids handed out in member order,
// strings written in place), then the arrays in that order, then MessageEnd. Every string is
// written in full (no string is shared), and consecutive null elements of a string array are
// merged into one null run.
class NrbfWriter {
public:
    // The bytes of a stream holding `object` as its root, or nullopt with *error set when a
    // member's value does not fit its declared types or a type is not supported.
    static std::optional<std::vector<uint8_t>> write(const NrbfObject& object,
                                                     std::string* error = nullptr);

private:
    NrbfWriter() = default;

    void byte(uint8_t b) { out_.push_back(b); }
    void record(NrbfRecordType type) { byte(static_cast<uint8_t>(type)); }
    void int32(int32_t v);
    void lengthPrefixed(const std::string& text);
    template <class T>
    void primitive(const T& value);
    void memberValue(const NrbfMember& member);
    void primitiveArrayRecord(int32_t id, const NrbfValue::PrimitiveArray& array);
    void stringArrayRecord(int32_t id, const NrbfValue::StringArray& array);
    void nullRun(size_t count);

    std::vector<uint8_t> out_;
    int32_t nextId_ = 1;
    // Arrays referenced from the class values, written after the class record in this order.
    std::vector<std::pair<int32_t, const NrbfValue*>> pending_;
};

} // namespace pw
