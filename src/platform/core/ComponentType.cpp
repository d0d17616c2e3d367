// A component type's inheritance and the readers for fields that need the scene (references, assets).
#include "platform/core/ComponentType.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"

namespace pw {

// Turns JSON values from a scene into typed component fields, and lets one component type take
// over another's fields and operations. Each reader returns false and puts the reason in *err, so
// err must point to a string. Plain values are checked in place, while pictures, sounds and
// objects are looked up through the SceneContext. The UiEvent reader also consults the registry,
// so the component types it names must be registered before it runs.
ComponentType& ComponentType::extends(const std::string& baseName) {
    const ComponentType* base = ComponentRegistry::instance().find(baseName);
    if (!base) return *this;
    // emplace keeps an entry that is already there, so a field the type has registered under the
    // same name wins over the base's. This is a copy made now: entries added to the base later do
    // not reach this type.
    for (auto& [n, f] : base->fields) fields.emplace(n, f);
    for (auto& [n, o] : base->operations) operations.emplace(n, o);
    return *this;
}

bool readFloat(const nlohmann::json& j, float& out, std::string* err) {
    if (!j.is_number()) { *err = "expected a number"; return false; }
    out = j.get<float>();
    return true;
}

bool readFloats(const nlohmann::json& j, float* out, size_t count, std::string* err) {
    // The length must match exactly. If a later element is no number, the elements before it have
    // already been written to out.
    if (!j.is_array() || j.size() != count) {
        *err = "expected an array of " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        if (!readFloat(j[i], out[i], err)) return false;
    return true;
}

bool FieldCodec<Color>::read(const nlohmann::json& j, Color& v, SceneContext&, std::string* err) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        // Checking every digit first means std::stoi below cannot throw.
        if ((s.size() == 6 || s.size() == 8) && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16); };
            // "#FF8000" gives 255, 128, 0 and, with no alpha digits, 255.
            v = Color::from255(byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 255);
            return true;
        }
        *err = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    // The numbers go into a local array so that v is unchanged on failure. The fourth element
    // stays 1 for a three-number colour, which makes it opaque.
    float f[4] = {1, 1, 1, 1};
    if (j.is_array() && j.size() == 3) {
        if (!readFloats(j, f, 3, err)) return false;
    } else if (!readFloats(j, f, 4, err)) {
        *err = "expected a colour [r, g, b, a] in 0..1 or \"#RRGGBB\"";
        return false;
    }
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool FieldCodec<GameObject*>::read(const nlohmann::json& j, GameObject*& v, SceneContext& ctx, std::string* err) {
    if (j.is_null()) { v = nullptr; return true; }
    if (!j.is_string()) { *err = "expected the name of an object"; return false; }
    // v becomes null when the name cannot be resolved, and that null is also the failure result.
    v = ctx.resolve(j.get<std::string>(), err);
    return v != nullptr;
}

bool FieldCodec<UiEvent>::read(const nlohmann::json& j, UiEvent& v, SceneContext& ctx, std::string* err) {
    if (!j.is_array()) { *err = "expected an array of calls"; return false; }
    const auto& registry = ComponentRegistry::instance();
    // Each entry is checked in full before it is added, so an unknown target, operation or
    // argument kind shows up at load and not when the event fires. Calls are appended to v, and
    // those read before a failing entry stay there.
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& c = j[i];
        std::string where = "call " + std::to_string(i) + ": ";
        if (!c.is_object() || !c.contains("object") || !c.contains("component") || !c.contains("call") ||
            !c["object"].is_string() || !c["component"].is_string() || !c["call"].is_string()) {
            *err = where + "needs \"object\", \"component\" and \"call\"";
            return false;
        }
        std::string objName = c["object"], typeName = c["component"], opName = c["call"];
        // The reason is collected apart from *err so that the call's index can be put in front of
        // it.
        std::string why;
        GameObject* o = objName == "$self" ? ctx.self : ctx.resolve(objName, &why);
        if (!o) { *err = where + why; return false; }
        const ComponentType* t = registry.find(typeName);
        if (!t) { *err = where + "unknown component type \"" + typeName + "\""; return false; }
        // The match may be a type that extends typeName. The operation is checked against
        // typeName's table, but invoke looks in the target's own one; extends makes both agree by
        // copying the operations.
        Component* target = registry.componentOf(*o, typeName);
        if (!target) { *err = where + "object \"" + objName + "\" has no " + typeName; return false; }
        auto op = t->operations.find(opName);
        if (op == t->operations.end()) { *err = where + typeName + " has no operation \"" + opName + "\""; return false; }
        BoundCall call{target, opName, std::monostate{}};
        // The argument starts as monostate. Without "arg" it stays so for the None, Int and Float
        // kinds, while Object, String and Bool are refused below.
        if (c.contains("arg")) {
            const auto& a = c["arg"];
            switch (op->second.kind) {
            case ArgKind::None: *err = where + opName + " takes no argument"; return false;
            case ArgKind::Bool:
                if (!a.is_boolean()) { *err = where + "argument must be true or false"; return false; }
                call.argument = a.get<bool>();
                break;
            case ArgKind::Int:
                // 3 is accepted, but 3.0 is refused because JSON parsing stores it as a
                // floating-point value.
                if (!a.is_number_integer()) { *err = where + "argument must be a whole number"; return false; }
                call.argument = a.get<int>();
                break;
            case ArgKind::Float:
                // Whole numbers pass too, so 2 is read as 2.0.
                if (!a.is_number()) { *err = where + "argument must be a number"; return false; }
                call.argument = a.get<float>();
                break;
            case ArgKind::String:
                if (!a.is_string()) { *err = where + "argument must be a string"; return false; }
                call.argument = a.get<std::string>();
                break;
            case ArgKind::Object: {
                if (!a.is_string()) { *err = where + "argument must be an object name or \"$self\""; return false; }
                GameObject* argObj = a == "$self" ? ctx.self : ctx.resolve(a.get<std::string>(), &why);
                if (!argObj) { *err = where + why; return false; }
                call.argument = argObj;
                break;
            }
            }
        } else if (op->second.kind == ArgKind::Object || op->second.kind == ArgKind::String ||
                   op->second.kind == ArgKind::Bool) {
            *err = where + opName + " needs an \"arg\"";
            return false;
        }
        v.calls.push_back(std::move(call));
    }
    return true;
}

void FieldCodec<UiEvent>::remap(UiEvent& v, const RefMap& map) {
    for (auto& call : v.calls) {
        if (call.target && call.target->gameObject()) {
            GameObject* mapped = map(call.target->gameObject());
            // An object that maps to itself keeps its target. Otherwise the component is looked up
            // again by type name on the mapped object, since the old pointer still belongs to the
            // source object.
            if (mapped != call.target->gameObject())
                call.target = ComponentRegistry::instance().componentOf(*mapped, call.target->typeName());
        }
        // get_if gives null unless the argument is an object. A null object pointer still goes
        // through map, so map has to accept one.
        if (auto* o = std::get_if<GameObject*>(&call.argument)) *o = map(*o);
    }
}

} // namespace pw
