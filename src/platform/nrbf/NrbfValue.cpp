// Type queries of the MS-NRBF value model.
#include "platform/nrbf/NrbfValue.h"

#include <utility>

namespace pw {

namespace {
// Translates between a primitive type and the alternative number that both variants use, relying
// on kSupportedPrimitives being in the variants' order. Type to number is a linear search, number
// to type an array lookup. The default values and type checks build on this, so an unsupported
// type ends as nullopt or false.
std::optional<size_t> indexOf(NrbfPrimitive type) {
    for (size_t i = 0; i < std::size(NrbfValue::kSupportedPrimitives); ++i)
        if (NrbfValue::kSupportedPrimitives[i] == type) return i;
    return std::nullopt;
}

// The variant holding a default-constructed alternative number `index`.
template <class Variant, size_t... I>
Variant defaultAlternative(size_t index, std::index_sequence<I...>) {
    // in_place_index needs a compile-time number, so the table holds one maker per alternative and
    // index, which must be below the variant's size, picks one at run time. Int32 is index 5, so
    // makers[5] gives an int32_t of 0.
    static constexpr Variant (*makers[])() = {
        [] { return Variant(std::in_place_index<I>); }...};
    return makers[index]();
}
} // namespace

// Only the counts are compared: two types swapped in one list would still compile, so the order
// must be kept by hand.
static_assert(std::variant_size_v<NrbfValue::Scalar> == std::size(NrbfValue::kSupportedPrimitives));
static_assert(std::variant_size_v<NrbfValue::PrimitiveArray> ==
              std::size(NrbfValue::kSupportedPrimitives));

bool NrbfValue::isSupported(NrbfPrimitive type) { return indexOf(type).has_value(); }

std::optional<NrbfValue::Scalar> NrbfValue::zeroScalar(NrbfPrimitive type) {
    auto index = indexOf(type);
    if (!index) return std::nullopt;
    return defaultAlternative<Scalar>(
        *index, std::make_index_sequence<std::variant_size_v<Scalar>>());
}

std::optional<NrbfValue::PrimitiveArray> NrbfValue::emptyArray(NrbfPrimitive type) {
    auto index = indexOf(type);
    if (!index) return std::nullopt;
    return defaultAlternative<PrimitiveArray>(
        *index, std::make_index_sequence<std::variant_size_v<PrimitiveArray>>());
}

NrbfPrimitive NrbfValue::primitiveType() const {
    if (const Scalar* s = scalar()) return kSupportedPrimitives[s->index()];
    if (const PrimitiveArray* a = primitiveArray()) return kSupportedPrimitives[a->index()];
    return NrbfPrimitive::None;
}

bool NrbfValue::fits(NrbfBinaryType binaryType, NrbfPrimitive declared) const {
    switch (binaryType) {
    case NrbfBinaryType::Primitive:
        return scalar() && primitiveType() == declared;
    case NrbfBinaryType::String:
        return declared == NrbfPrimitive::None && (isNull() || string());
    case NrbfBinaryType::StringArray:
        return declared == NrbfPrimitive::None && (isNull() || stringArray());
    case NrbfBinaryType::PrimitiveArray:
        // A null array has no element type to compare, so the declared type is checked by itself.
        return isSupported(declared) && (isNull() || (primitiveArray() && primitiveType() == declared));
    default:
        return false;
    }
}

} // namespace pw
