// One component type as scene files see it: factory, configurable fields and bindable operations,
// and the readers that turn a field's JSON value into the member's value.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/UiEvent.h"
#include "platform/storage/AssetLoader.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace pw {

// Describes a component class as data, so that scene JSON can configure an instance through the
// base Component alone. The registration calls field, enumField and op wrap member pointers in
// closures and store them by name in two maps. A JSON value passes through a Field's read closure
// into the FieldCodec picked by the member's type, which either fills the member or gives a reason
// through err. After a template is copied, remap closures redirect stored object and component
// pointers to the copies. Operations do the same for method calls, with the argument arriving as a
// BindingArg.
class Engine;

// What a field reader needs while a scene is built.
struct SceneContext {
    Engine* engine = nullptr;
    AssetLoader* assets = nullptr;
    GameObject* self = nullptr;
    // Finds a scene object (or template) by name or path; nullptr with a reason.
    std::function<GameObject*(const std::string&, std::string*)> resolve;
};

// Maps an object of a copied template to its copy (identity for objects outside the copy).
using RefMap = std::function<GameObject*(GameObject*)>;

// The primary template has no definition, so registering a member of an unsupported type fails at
// compile time. Enable leaves room for specializations that cover a family of types, such as
// pointers to Component subclasses.
template <class T, class Enable = void> struct FieldCodec;

enum class ArgKind { None, Bool, Int, Float, String, Object };

// The closures capture member pointers, not instances, so one ComponentType serves every object of
// its class. The registration methods return *this to allow chained calls.
class ComponentType {
public:
    struct Field {
        // The error pointer must not be null: the codecs write through it without a check when a
        // value is rejected.
        std::function<bool(Component&, const nlohmann::json&, SceneContext&, std::string*)> read;
        std::function<void(Component&, const RefMap&)> remap;  // empty for value fields
    };
    struct Operation {
        ArgKind kind = ArgKind::None;
        std::function<void(Component&, const BindingArg&)> call;
    };

    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component&)> isInstance;
    std::map<std::string, Field> fields;
    std::map<std::string, Operation> operations;

    template <class C, class T> ComponentType& field(const std::string& fieldName, T C::*member);
    template <class C, class E>
    ComponentType& enumField(const std::string& fieldName, E C::*member, std::vector<std::pair<std::string, E>> values);
    template <class C> ComponentType& op(const std::string& opName, void (C::*method)());
    template <class C, class A> ComponentType& op(const std::string& opName, void (C::*method)(A));
    // A type's fields and operations include those of the type it extends.
    ComponentType& extends(const std::string& baseName);
};

// ---- Field readers -------------------------------------------------------------------------
// The readers of the core's own value types; the floors above add theirs beside their types
// (pictures in ui/SpriteField.h, sounds in audio/AudioClip.h, easing curves in anim/EaseField.h).

bool readFloat(const nlohmann::json& j, float& out, std::string* err);
// The buffer must have room for count floats.
bool readFloats(const nlohmann::json& j, float* out, size_t count, std::string* err);

template <> struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& v, SceneContext&, std::string* err) {
        if (!j.is_boolean()) { *err = "expected true or false"; return false; }
        v = j.get<bool>();
        return true;
    }
};
template <> struct FieldCodec<int> {
    static bool read(const nlohmann::json& j, int& v, SceneContext&, std::string* err) {
        // The test looks at how the number was written: 3 passes, while 3.0 is stored by the JSON
        // library as a float and is rejected.
        if (!j.is_number_integer()) { *err = "expected a whole number"; return false; }
        v = j.get<int>();
        return true;
    }
};
template <> struct FieldCodec<float> {
    static bool read(const nlohmann::json& j, float& v, SceneContext&, std::string* err) { return readFloat(j, v, err); }
};
template <> struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& v, SceneContext&, std::string* err) {
        if (!j.is_string()) { *err = "expected a string"; return false; }
        v = j.get<std::string>();
        return true;
    }
};
template <> struct FieldCodec<Vector2> {
    static bool read(const nlohmann::json& j, Vector2& v, SceneContext&, std::string* err) {
        // Reading into a local buffer keeps the member unchanged when the array is rejected.
        float f[2];
        if (!readFloats(j, f, 2, err)) return false;
        v = {f[0], f[1]};
        return true;
    }
};
template <> struct FieldCodec<Vector3> {
    static bool read(const nlohmann::json& j, Vector3& v, SceneContext&, std::string* err) {
        float f[3] = {0, 0, 0};
        // A two-element array is accepted for flat positions, and z keeps the zero from the
        // initializer: [4, 5] gives (4, 5, 0). Every other shape goes to the three-float read,
        // which supplies the error.
        if (j.is_array() && j.size() == 2) {
            if (!readFloats(j, f, 2, err)) return false;
        } else if (!readFloats(j, f, 3, err)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
};
template <> struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& v, SceneContext&, std::string* err);
};
template <> struct FieldCodec<GameObject*> {
    static constexpr bool isReference = true;
    static bool read(const nlohmann::json& j, GameObject*& v, SceneContext& ctx, std::string* err);
    // A null reference stays null and is not passed to the map.
    static void remap(GameObject*& v, const RefMap& map) { if (v) v = map(v); }
};
// A reference to a component: the object's name (its first component of the field's type), or
// {"object": name}.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool isReference = true;
    static bool read(const nlohmann::json& j, T*& v, SceneContext& ctx, std::string* err) {
        // JSON null is a valid value that clears the reference; it succeeds without calling the
        // resolver.
        if (j.is_null()) { v = nullptr; return true; }
        std::string ref;
        if (j.is_string()) ref = j.get<std::string>();
        else if (j.is_object() && j.contains("object") && j["object"].is_string()) ref = j["object"].get<std::string>();
        else { *err = "expected the name of an object"; return false; }
        // The resolver fills in the reason itself, so a failure is passed on without touching err.
        GameObject* o = ctx.resolve(ref, err);
        if (!o) return false;
        // The member is written before the check, so a missing component leaves it null rather
        // than at its former value.
        v = o->GetComponent<T>();
        if (!v) { *err = "object \"" + ref + "\" has no component of the field's type"; return false; }
        return true;
    }
    static void remap(T*& v, const RefMap& map) {
        if (!v || !v->gameObject()) return;
        GameObject* mapped = map(v->gameObject());
        // An object outside the copy maps to itself, and then the pointer is kept as it is instead
        // of being looked up again.
        if (mapped != v->gameObject()) v = mapped->GetComponent<T>();
    }
};
template <> struct FieldCodec<UiEvent> {
    static constexpr bool isReference = true;
    static bool read(const nlohmann::json& j, UiEvent& v, SceneContext& ctx, std::string* err);
    static void remap(UiEvent& v, const RefMap& map);
};
template <class T> struct FieldCodec<std::vector<T>> {
    static bool read(const nlohmann::json& j, std::vector<T>& v, SceneContext& ctx, std::string* err) {
        if (!j.is_array()) { *err = "expected an array"; return false; }
        // Items collect in a separate vector that replaces the member only after the last one is
        // read, so one bad item leaves the old contents in place.
        std::vector<T> out;
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            // The index is put in front of the inner reason, so nesting builds a path: reading
            // [["a"], ["b", 3]] as lists of strings gives "item 1: item 1: expected a string".
            if (!FieldCodec<T>::read(j[i], item, ctx, err)) { *err = "item " + std::to_string(i) + ": " + *err; return false; }
            out.push_back(std::move(item));
        }
        v = std::move(out);
        return true;
    }
    static void remapAll(std::vector<T>& v, const RefMap& map) {
        // This compiles to nothing when the element codec has no remap, as with floats or strings.
        if constexpr (requires(T& t) { FieldCodec<T>::remap(t, map); })
            for (auto& item : v) FieldCodec<T>::remap(item, map);
    }
};

template <class C, class T> ComponentType& ComponentType::field(const std::string& fieldName, T C::*member) {
    Field f;
    // The cast to C is unchecked, so the caller must pass a component that really is a C. The
    // closure holds only the member pointer.
    f.read = [member](Component& c, const nlohmann::json& j, SceneContext& ctx, std::string* err) {
        return FieldCodec<T>::read(j, static_cast<C&>(c).*member, ctx, err);
    };
    // Single references offer remap and vectors offer remapAll; a type with neither leaves the
    // closure empty. A vector of plain values still gets a closure, but it does nothing.
    if constexpr (requires(T& t, const RefMap& m) { FieldCodec<T>::remap(t, m); }) {
        f.remap = [member](Component& c, const RefMap& map) { FieldCodec<T>::remap(static_cast<C&>(c).*member, map); };
    } else if constexpr (requires(T& t, const RefMap& m) { FieldCodec<T>::remapAll(t, m); }) {
        f.remap = [member](Component& c, const RefMap& map) { FieldCodec<T>::remapAll(static_cast<C&>(c).*member, map); };
    }
    // Registering the same name again replaces the earlier entry.
    fields[fieldName] = std::move(f);
    return *this;
}

template <class C, class E>
ComponentType& ComponentType::enumField(const std::string& fieldName, E C::*member,
                                        std::vector<std::pair<std::string, E>> values) {
    Field f;
    // The value list is copied into the closure, which outlives this call. No remap is set,
    // because an enum holds no object pointer.
    f.read = [member, values](Component& c, const nlohmann::json& j, SceneContext&, std::string* err) {
        // Names must match exactly, including case, and the first match wins. Non-strings and
        // unknown names both fall through to the error, which lists the choices in registration
        // order, for example "expected one of Left, Right".
        if (j.is_string())
            for (auto& [n, v] : values)
                if (n == j.get<std::string>()) { static_cast<C&>(c).*member = v; return true; }
        std::string names;
        for (auto& [n, v] : values) names += (names.empty() ? "" : ", ") + n;
        *err = "expected one of " + names;
        return false;
    };
    fields[fieldName] = std::move(f);
    return *this;
}

template <class C> ComponentType& ComponentType::op(const std::string& opName, void (C::*method)()) {
    // The binding's argument is ignored, so a method without parameters can be bound whatever
    // value arrives.
    operations[opName] = {ArgKind::None, [method](Component& c, const BindingArg&) { (static_cast<C&>(c).*method)(); }};
    return *this;
}

// References and const are stripped before the kind is chosen, so a method taking const
// std::string& registers as String. The failing assertion depends on Arg, so it fires only for an
// argument type that matches no branch.
template <class C, class A> ComponentType& ComponentType::op(const std::string& opName, void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    Operation o;
    if constexpr (std::is_same_v<Arg, bool>) o.kind = ArgKind::Bool;
    else if constexpr (std::is_same_v<Arg, int>) o.kind = ArgKind::Int;
    else if constexpr (std::is_same_v<Arg, float>) o.kind = ArgKind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>) o.kind = ArgKind::String;
    else if constexpr (std::is_same_v<Arg, GameObject*>) o.kind = ArgKind::Object;
    else static_assert(sizeof(Arg) == 0, "unsupported operation argument");
    // The method is called even if the argument holds another type. Bool, string and object
    // parameters need an exact match and otherwise receive Arg{}: false, an empty string or a null
    // pointer.
    o.call = [method](Component& c, const BindingArg& arg) {
        if constexpr (std::is_same_v<Arg, float>) {
            // An int is widened, so 3 arrives as 3.0; any other held type becomes 0.
            float v = std::holds_alternative<float>(arg) ? std::get<float>(arg)
                      : std::holds_alternative<int>(arg) ? static_cast<float>(std::get<int>(arg)) : 0.0f;
            (static_cast<C&>(c).*method)(v);
        } else if constexpr (std::is_same_v<Arg, int>) {
            // A float is cut toward zero, so 2.9 arrives as 2 and -2.9 as -2; any other held type
            // becomes 0.
            int v = std::holds_alternative<int>(arg) ? std::get<int>(arg)
                    : std::holds_alternative<float>(arg) ? static_cast<int>(std::get<float>(arg)) : 0;
            (static_cast<C&>(c).*method)(v);
        } else {
            (static_cast<C&>(c).*method)(std::holds_alternative<Arg>(arg) ? std::get<Arg>(arg) : Arg{});
        }
    };
    operations[opName] = std::move(o);
    return *this;
}

} // namespace pw
