// Scene files: template expansion ("use", each template expanded once and objects read in place),
// object construction, field and binding resolution.
#include "platform/core/SceneLoader.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/UiPasses.h"
#include "platform/storage/AssetLoader.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace pw {

namespace {

using json = nlohmann::json;

// Turns a scene's JSON into object trees and hands them to the engine. parse loads the text and
// build runs a Builder over it. Template uses are checked for circles first; then buildObject
// expands each description, creates its objects and components, and queues each component with its
// JSON. Fields are set only when all trees exist, because a reference may name an object that
// comes later in the file. The first failure ends the build with a message. instantiate puts
// finished trees into the engine, and remapReferences redirects references after a copy.
struct PendingComponent {
    GameObject* object;
    Component* component;
    const json* data;  // in the document or in the builder's expansions, both alive until the end
    std::string path;
};

// Objects nest at most this deep (the game's screens use fewer than ten levels); deeper files are
// refused before their expansion can exhaust the stack or the memory.
constexpr int kMaxNesting = 64;

// Templates may use templates this deep (circles are refused before any expansion).
constexpr int kMaxTemplateDepth = 16;

// State shared by all steps of one build. Its object pointers are borrowed: the trees belong to
// the unique_ptrs that buildObject returns. Templates and scene objects share the same maps, since
// both go through buildObject.
struct Builder {
    Builder(Engine& e, std::string name) : engine(e), sceneName(std::move(name)) {}

    Engine& engine;
    std::string sceneName;
    std::map<std::string, const json*> templateDefs;  // into the document
    // A template's expansion, made at its first use: the JSON an object that uses it starts from,
    // and how deep the templates it went through nest (below the template itself).
    struct Expanded {
        // Points at the template's own JSON in the document when that template has no "use",
        // otherwise at an element of expansions.
        const json* value;
        // If A uses B and B uses C, then C has 0, B has 1 and A has 2.
        int depth;
    };
    std::map<std::string, Expanded> expandedTemplates;
    // Every expansion made; objects, their children and their pending components point into them.
    std::deque<json> expansions;
    std::vector<PendingComponent> pending;
    // A multimap because names may repeat across the scene; resolve picks among the matches.
    std::multimap<std::string, GameObject*> byName;
    // Names joined by slashes from the root down, such as "Panel/Row/Icon". Paths need not be
    // unique, because a template and a scene object may share one.
    std::map<GameObject*, std::string> pathOf;
    // Tells trees apart when their paths look alike. A root maps to itself.
    std::map<GameObject*, GameObject*> rootOf;
    std::string error;
    // Where the builder is at, for a failure that has no message of its own.
    std::string at;

    // Returns false so that a failing step can report and leave in one statement; steps that
    // return a pointer add ", nullptr" after the call.
    bool fail(const std::string& where, const std::string& what) {
        error = "scene \"" + sceneName + "\"" + (where.empty() ? "" : ", " + where) + ": " + what;
        return false;
    }

    bool tooDeep(const std::string& where) {
        return fail(where, "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
    }

    bool templatesTooDeep(const std::string& where) {
        return fail(where, "templates use each other more than " + std::to_string(kMaxTemplateDepth) + " deep");
    }

    // An object description after its template ("use"): the description itself when it uses none
    // (nothing is copied), otherwise the template's expansion with the object's keys over it (keys
    // replace, components merge by type, children by name), kept in expansions. reached is how
    // deep the templates it went through nest below it; nullptr on a failure.
    const json* expand(const json& in, int depth, const std::string& where, int& reached) {
        reached = 0;
        // Depth 16 still passes and 17 is refused. buildObject starts at 0, and following a "use"
        // or merging a named child adds one.
        if (depth > kMaxTemplateDepth) return templatesTooDeep(where), nullptr;
        if (!in.is_object()) return fail(where, "an object description must be a JSON object"), nullptr;
        if (!in.contains("use")) return &in;
        if (!in["use"].is_string()) return fail(where, "\"use\" names a template"), nullptr;
        const std::string& used = in["use"].get_ref<const std::string&>();
        const Expanded* base = expandedTemplate(used, depth + 1, where);
        if (!base) return nullptr;
        reached = base->depth + 1;
        // The template's JSON is copied because other users start from the same one. expansions
        // must stay a deque: the nested expand call below may append to it, and references to
        // existing elements survive that, which a vector would not guarantee.
        json& result = expansions.emplace_back(*base->value);
        // The object's own "name" replaces the template's like any other key, so a bare {"use":
        // "Card"} yields an object with the name written in that template.
        for (auto& [key, value] : in.items()) {
            if (key == "use") continue;
            if (key == "components" && result.contains("components") && value.is_array()) {
                json& merged = result["components"];
                // With a template component {"type": "Text", "a": 1, "b": 2} and an object's
                // {"type": "Text", "b": 3}, the result keeps a = 1 and takes b = 3. Types not
                // found are appended, and a second entry of such a type then merges into the
                // first.
                for (auto& c : value) {
                    bool done = false;
                    for (auto& m : merged)
                        if (c.is_object() && m.is_object() && c.value("type", "") == m.value("type", "")) {
                            m.update(c);
                            done = true;
                            break;
                        }
                    if (!done) merged.push_back(c);
                }
            } else if (key == "children" && result.contains("children") && value.is_array()) {
                json& merged = result["children"];
                for (auto& c : value) {
                    bool done = false;
                    // A child without a name cannot be matched, so it is appended as a new child.
                    if (c.is_object() && c.contains("name"))
                        for (auto& m : merged)
                            if (m.is_object() && m.value("name", "") == c["name"]) {
                                int below = 0;
                                // The child's own "use" is resolved before the merge, so that what
                                // its template supplies also goes over the matching child. An
                                // unmatched child keeps its "use" until buildObject reaches it.
                                const json* over = expand(c, depth + 1, where, below);
                                if (!over) return nullptr;
                                reached = std::max(reached, below + 1);
                                mergeShallow(m, *over);
                                done = true;
                                break;
                            }
                    if (!done) merged.push_back(c);
                }
            } else {
                result[key] = value;
            }
        }
        return &result;
    }

    // The named template's expansion, made once; an object at depth that uses it fails as
    // expanding it there would have when its templates then nest too deep.
    const Expanded* expandedTemplate(const std::string& name, int depth, const std::string& where) {
        auto made = expandedTemplates.find(name);
        if (made != expandedTemplates.end()) {
            // A cached expansion must fail exactly where a fresh one would: used at depth 15 with
            // a stored depth of 2, it reaches 17 and is refused.
            if (depth + made->second.depth > kMaxTemplateDepth) return templatesTooDeep(where), nullptr;
            return &made->second;
        }
        auto def = templateDefs.find(name);
        if (def == templateDefs.end()) return fail(where, "no template \"" + name + "\""), nullptr;
        int reached = 0;
        // May come back here for further templates. checkTemplateCircles has to run first, because
        // the cache entry is added only after this call returns and so cannot stop a circle.
        const json* value = expand(*def->second, depth, where, reached);
        if (!value) return nullptr;
        // Map entries do not move when others are inserted, so callers may keep the returned
        // pointer.
        return &expandedTemplates.emplace(name, Expanded{value, reached}).first->second;
    }

    // Every template that an object or its descendants name with "use" (a template that reaches
    // itself this way would expand forever, however the circle runs through children); fails when
    // the objects nest deeper than kMaxNesting.
    bool collectUses(const json& o, const std::string& path, int depth,
                     std::vector<std::pair<std::string, std::string>>& uses) {
        // Callers start at 1, so level 64 passes and level 65 fails. Testing before the descent
        // also bounds this recursion.
        if (depth > kMaxNesting) return tooDeep("object \"" + path + "\"");
        if (!o.is_object()) return true;
        // A "use" that is not a string is passed over here; expand reports it.
        if (o.contains("use") && o["use"].is_string()) uses.emplace_back(o["use"].get<std::string>(), path);
        if (o.contains("children") && o["children"].is_array())
            for (const json& child : o["children"]) {
                const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                             ? child["name"].get<std::string>() : std::string("?");
                if (!collectUses(child, path + "/" + name, depth + 1, uses)) return false;
            }
        return true;
    }

    // Depth-first over the templates' uses; fails naming the object whose "use" closes a circle.
    bool checkTemplateCircles() {
        std::map<std::string, std::vector<std::pair<std::string, std::string>>> usesOf;
        // Indexing usesOf creates an entry even for a template without uses.
        for (auto& [name, def] : templateDefs)
            if (!collectUses(*def, name, 1, usesOf[name])) return false;
        // Open means the template is on the current chain, so meeting it again closes a circle.
        // Done means all its uses were followed without finding one, so it need not be visited
        // again.
        enum class Mark { Open, Done };
        std::map<std::string, Mark> marks;
        std::vector<std::string> chain;
        std::function<bool(const std::string&)> visit = [&](const std::string& name) {
            marks[name] = Mark::Open;
            chain.push_back(name);
            for (auto& [used, where] : usesOf[name]) {
                if (!templateDefs.count(used)) continue;  // reported where the object is built
                auto mark = marks.find(used);
                if (mark != marks.end() && mark->second == Mark::Open) {
                    std::string circle;
                    // The chain may begin before the circle does. With chain A, B, C and C using
                    // B, the message starts at B and reads "B" -> "C" -> "B".
                    auto start = std::find(chain.begin(), chain.end(), used);
                    for (auto it = start; it != chain.end(); ++it) circle += "\"" + *it + "\" -> ";
                    return fail("template \"" + name + "\", object \"" + where + "\"",
                                "templates use each other in a circle: " + circle + "\"" + used + "\"");
                }
                if (mark == marks.end() && !visit(used)) return false;
            }
            chain.pop_back();
            marks[name] = Mark::Done;
            return true;
        };
        for (auto& [name, def] : templateDefs)
            if (!marks.count(name) && !visit(name)) return false;
        return true;
    }

    // A template's child with the object's child of that name over it: keys replace, components
    // merge by type.
    static void mergeShallow(json& base, const json& over) {
        for (auto& [k, v] : over.items()) {
            if (k == "components" && base.contains("components")) {
                for (auto& c : v) {
                    bool done = false;
                    for (auto& m : base["components"])
                        if (m.value("type", "") == c.value("type", "")) { m.update(c); done = true; break; }
                    if (!done) base["components"].push_back(c);
                }
            } else {
                // A "children" list lands here too and replaces the template child's list whole;
                // children merge by name only at the level expand handles.
                base[k] = v;
            }
        }
    }

    bool readVec2(const json& o, const char* key, Vector2& v, const std::string& where) {
        // A missing key is no error and leaves v as it was, either the object's default or what
        // "stretch" has set.
        if (!o.contains(key)) return true;
        float f[2];
        std::string err;
        if (!readFloats(o[key], f, 2, &err)) return fail(where, std::string("\"") + key + "\": " + err);
        v = {f[0], f[1]};
        return true;
    }

    std::unique_ptr<GameObject> buildObject(const json& raw, const std::string& parentPath, GameObject* root,
                                            int depth = 1) {
        // Needed although the written file was checked already: expansion can hang a template's
        // subtree below an already deep object.
        if (depth > kMaxNesting) {
            tooDeep("under \"" + parentPath + "\"");
            return nullptr;
        }
        // Kept up to date for build, which uses it to place a JSON exception that carries no scene
        // position.
        at = parentPath.empty() ? "top level" : "under \"" + parentPath + "\"";
        int reached = 0;
        const std::string site = at;
        const json* expanded = expand(raw, 0, site, reached);
        if (!expanded) return nullptr;
        const json& o = *expanded;
        if (!o.contains("name") || !o["name"].is_string()) {
            fail(parentPath.empty() ? "top level" : "under \"" + parentPath + "\"", "an object needs a \"name\"");
            return nullptr;
        }
        std::string name = o["name"];
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        std::string where = "object \"" + path + "\"";
        at = where;
        // "use" is not listed because expand has already dropped it from the description.
        static const std::set<std::string> known = {"name", "active", "anchorMin", "anchorMax", "pivot", "pos", "size",
                                                    "z", "scale", "rotation", "stretch", "components", "children"};
        for (auto& [k, v] : o.items())
            if (!known.count(k)) { fail(where, "unknown key \"" + k + "\""); return nullptr; }

        auto obj = std::make_unique<GameObject>(name);
        GameObject* self = obj.get();
        if (!root) root = self;
        if (o.contains("active")) {
            if (!o["active"].is_boolean()) { fail(where, "\"active\" must be true or false"); return nullptr; }
            obj->SetActive(o["active"].get<bool>());
        }
        if (o.contains("stretch") && !o["stretch"].is_boolean()) {
            fail(where, "\"stretch\" must be true or false");
            return nullptr;
        }
        // Applied before the explicit keys so that they can override it: "stretch" with "size":
        // [-20, -10] keeps the anchors at 0 and 1 and changes only sizeDelta.
        if (o.value("stretch", false)) {
            obj->anchorMin = {0, 0};
            obj->anchorMax = {1, 1};
            obj->sizeDelta = {0, 0};
        }
        if (!readVec2(o, "anchorMin", obj->anchorMin, where) || !readVec2(o, "anchorMax", obj->anchorMax, where) ||
            !readVec2(o, "pivot", obj->pivot, where) || !readVec2(o, "pos", obj->anchoredPosition, where) ||
            !readVec2(o, "size", obj->sizeDelta, where))
            return nullptr;
        std::string err;
        if (o.contains("z") && !readFloat(o["z"], obj->positionZ, &err)) { fail(where, "\"z\": " + err); return nullptr; }
        if (o.contains("scale")) {
            // The ones are defaults for axes not given: 2 becomes (2, 2, 1), [2, 3] becomes (2, 3,
            // 1), and three numbers set every axis.
            float f[3] = {1, 1, 1};
            if (o["scale"].is_number()) f[0] = f[1] = o["scale"].get<float>();
            else if (o["scale"].is_array() && o["scale"].size() == 2 && readFloats(o["scale"], f, 2, &err)) {}
            else if (!readFloats(o["scale"], f, 3, &err)) { fail(where, "\"scale\": " + err); return nullptr; }
            obj->setLocalScale({f[0], f[1], f[2]});
        }
        if (o.contains("rotation")) {
            float deg = 0;
            if (!readFloat(o["rotation"], deg, &err)) { fail(where, "\"rotation\": " + err); return nullptr; }
            obj->setLocalRotation(Quaternion::Euler(0, 0, deg));
        }
        if (o.contains("components")) {
            if (!o["components"].is_array()) { fail(where, "\"components\" must be an array"); return nullptr; }
            for (auto& c : o["components"]) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    fail(where, "a component needs a \"type\"");
                    return nullptr;
                }
                std::string type = c["type"];
                const ComponentType* t = ComponentRegistry::instance().find(type);
                if (!t) { fail(where, "unknown component type \"" + type + "\""); return nullptr; }
                Component* comp = obj->addComponent(t->create());
                // Only queued here, since the fields may refer to objects not built yet. The
                // address of c stays good because an expansion is not changed once expand has
                // returned it.
                pending.push_back({self, comp, &c, path});
            }
        }
        byName.emplace(name, self);
        pathOf[self] = path;
        rootOf[self] = root;
        if (o.contains("children")) {
            if (!o["children"].is_array()) { fail(where, "\"children\" must be an array"); return nullptr; }
            for (auto& ch : o["children"]) {
                // A failed child abandons the whole tree; what was built so far is freed by its
                // unique_ptrs.
                auto child = buildObject(ch, path, root, depth + 1);
                if (!child) return nullptr;
                attachChild(*obj, std::move(child));
            }
        }
        return obj;
    }

    static void attachChild(GameObject& parent, std::unique_ptr<GameObject> child) {
        parent.adoptDetachedChild(std::move(child));
    }

    // Names resolve to the nearest match: within the referring object's own subtree first, then
    // its parent's, and so on up to the whole scene; "$self" is the referring object.
    GameObject* resolve(const std::string& ref, GameObject* self, std::string* why) {
        if (ref == "$self" && self) return self;
        std::vector<GameObject*> matches;
        // A reference with a slash matches whole names at the end of a path: "Row/Icon" fits
        // "Panel/Row/Icon" but not "Panel/ArrowRow/Icon", because a slash must come just before
        // the match.
        if (ref.find('/') != std::string::npos) {
            for (auto& [obj, p] : pathOf)
                if (p == ref || (p.size() > ref.size() && p.compare(p.size() - ref.size(), ref.size(), ref) == 0 &&
                                 p[p.size() - ref.size() - 1] == '/'))
                    matches.push_back(obj);
        } else {
            auto range = byName.equal_range(ref);
            for (auto it = range.first; it != range.second; ++it) matches.push_back(it->second);
        }
        // True when m is scope or lies below it. The slash test keeps "Panel/Row2" out of
        // "Panel/Row", and the root test keeps equal paths in different trees apart.
        auto within = [&](GameObject* m, GameObject* scope) {
            const std::string& sp = pathOf[scope];
            const std::string& mp = pathOf[m];
            return rootOf[m] == rootOf[scope] && (mp == sp || (mp.size() > sp.size() && mp.compare(0, sp.size(), sp) == 0 && mp[sp.size()] == '/'));
        };
        // Climbs only while the name is ambiguous; a single match is taken wherever it lies. With
        // a "Label" under both "Shop/RowA" and "Shop/RowB", a component on RowA gets its own,
        // while one on Shop sees two and fails.
        for (GameObject* scope = self; scope && matches.size() > 1; scope = scope->parent()) {
            std::vector<GameObject*> local;
            for (auto* m : matches)
                if (within(m, scope)) local.push_back(m);
            if (local.size() == 1) return local[0];
            if (local.size() > 1) {
                // Wider scopes could only add matches, so the search stops and the message counts
                // just these.
                matches = local;
                break;
            }
        }
        if (matches.size() == 1) return matches[0];
        if (matches.size() > 1) {
            *why = "\"" + ref + "\" names " + std::to_string(matches.size()) + " objects; use a path such as \"" +
                   pathOf[matches[0]] + "\"";
            return nullptr;
        }
        // Reached only when nothing in this build matches, so the scene's own objects win over
        // those the engine finds.
        if (GameObject* persistent = engine.find(ref, true)) return persistent;
        *why = "no object \"" + ref + "\"";
        return nullptr;
    }

    bool applyFields() {
        for (auto& p : pending) {
            const ComponentType* t = ComponentRegistry::instance().find(p.component->typeName());
            std::string where = "object \"" + p.path + "\", component " + p.component->typeName();
            at = where;
            SceneContext ctx;
            ctx.engine = &engine;
            ctx.assets = &engine.assets();
            ctx.self = p.object;
            GameObject* self = p.object;
            // Bound to this component's object, so the same name can resolve differently for two
            // components.
            ctx.resolve = [this, self](const std::string& ref, std::string* why) { return resolve(ref, self, why); };
            for (auto& [key, value] : p.data->items()) {
                if (key == "type") continue;
                // Handled here for every component type, so it never reaches the type's field
                // table.
                if (key == "enabled") {
                    if (!value.is_boolean()) return fail(where, "\"enabled\" must be true or false");
                    p.component->setEnabled(value.get<bool>());
                    continue;
                }
                auto f = t->fields.find(key);
                if (f == t->fields.end()) return fail(where, "unknown field \"" + key + "\"");
                std::string err;
                if (!f->second.read(*p.component, value, ctx, &err)) return fail(where + ", field \"" + key + "\"", err);
            }
        }
        return true;
    }
};

// The scene from a document, every check in the builder.
std::optional<SceneLoader::Scene> buildScene(Builder& b, const json& doc, std::string* error) {
    const std::string& name = b.sceneName;
    SceneLoader::Scene scene;
    // The scene takes the name passed by the caller; a "name" key in the document is accepted but
    // not read.
    scene.name = name;
    auto failed = [&]() -> std::optional<SceneLoader::Scene> {
        *error = b.error;
        return std::nullopt;
    };
    if (!doc.is_object()) {
        b.fail("", "the file must hold an object with \"objects\"");
        return failed();
    }
    for (auto& [k, v] : doc.items())
        if (k != "objects" && k != "templates" && k != "name") {
            b.fail("", "unknown key \"" + k + "\"");
            return failed();
        }
    if (doc.contains("templates")) {
        if (!doc["templates"].is_array()) { b.fail("", "\"templates\" must be an array"); return failed(); }
        for (auto& t : doc["templates"]) {
            if (!t.is_object() || !t.contains("name") || !t["name"].is_string()) { b.fail("templates", "a template needs a \"name\""); return failed(); }
            // For a repeated name the later entry is the one that "use" finds. All entries are
            // stored before any is expanded, so templates may use ones written further down.
            b.templateDefs[t["name"].get<std::string>()] = &t;
        }
        // Must come before the first buildObject, since expansion relies on there being no circle.
        if (!b.checkTemplateCircles()) return failed();
        for (auto& t : doc["templates"]) {
            auto obj = b.buildObject(t, "", nullptr);
            if (!obj) return failed();
            scene.templates.push_back(std::move(obj));
        }
    }
    if (!doc.contains("objects") || !doc["objects"].is_array()) {
        b.fail("", "\"objects\" must be an array");
        return failed();
    }
    // Nesting is checked on the file as written, before any expansion copies a deep tree.
    for (auto& o : doc["objects"]) {
        // The collected uses are dropped; the call serves only for its depth check.
        std::vector<std::pair<std::string, std::string>> uses;
        const std::string name = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "?";
        if (!b.collectUses(o, name, 1, uses)) return failed();
    }
    for (auto& o : doc["objects"]) {
        auto obj = b.buildObject(o, "", nullptr);
        if (!obj) return failed();
        scene.roots.push_back(std::move(obj));
    }
    // Runs last, over templates and scene objects alike, when every name is registered.
    if (!b.applyFields()) return failed();
    return scene;
}

} // namespace

std::optional<SceneLoader::Scene> SceneLoader::parse(Engine& engine, const std::string& name, std::string* error) {
    auto safe = AssetLoader::normalize(name);
    // Slashes are refused after normalizing, so a name cannot point into a subfolder.
    if (!safe || safe->empty() || safe->find('/') != std::string::npos) {
        *error = "\"" + name + "\" is not a scene name";
        return std::nullopt;
    }
    auto text = engine.assets().loadText("scenes/" + *safe);
    if (!text) {
        *error = "scene \"" + name + "\" does not exist (no such scene under " + engine.assets().fullPath("scenes") + ")";
        return std::nullopt;
    }
    // The false turns exceptions off, so malformed text gives a discarded value that is tested
    // next.
    json doc = json::parse(text->text, nullptr, false);
    if (doc.is_discarded()) {
        *error = "scene \"" + name + "\": " + text->file + " is not valid JSON";
        return std::nullopt;
    }
    // doc has to live only until build returns, because the Builder that points into it ends
    // there.
    return build(engine, name, doc, error);
}

std::optional<SceneLoader::Scene> SceneLoader::build(Engine& engine, const std::string& name, const json& doc,
                                                     std::string* error) {
    // Declared outside the try block so that its position and error can still be read in the
    // handler.
    Builder b(engine, name);
    // A value of another JSON type than the one read somewhere below is a broken file, not a
    // reason to stop the program.
    try {
        // For example, a numeric "type" in a component being merged with a template's makes
        // json::value throw. Only JSON exceptions are caught; others pass through.
        return buildScene(b, doc, error);
    } catch (const json::exception& e) {
        b.fail(b.at, std::string("a value has the wrong type (") + e.what() + ")");
        *error = b.error;
        return std::nullopt;
    }
}


void SceneLoader::instantiate(Engine& engine, Scene scene) {
    std::vector<GameObject*> roots;
    for (auto& t : scene.templates) engine.addTemplate(std::move(t));
    for (auto& r : scene.roots) {
        roots.push_back(r.get());
        engine.adoptRoot(std::move(r));
    }
    if (UiPasses* ui = UiPasses::registered()) ui->layout(engine);
    // Every creation step of the scene runs before any start step (starts run in the next frame).
    for (GameObject* r : roots)
        if (!r->isDestroyed()) engine.awakeTree(*r);
}

void SceneLoader::remapReferences(const std::vector<std::pair<const GameObject*, GameObject*>>& map) {
    // An object that is not in the map, or null, is returned unchanged. When a card with an icon
    // is copied, the copy's reference to the icon moves to the new icon, while one to an object
    // outside the card stays.
    std::unordered_map<const GameObject*, GameObject*> lookup(map.begin(), map.end());
    RefMap f = [&](GameObject* o) -> GameObject* {
        auto it = lookup.find(o);
        return it == lookup.end() ? o : it->second;
    };
    // Only components of the copies are rewritten; the originals keep their references.
    for (auto& [src, copy] : map)
        for (auto& c : copy->components()) ComponentRegistry::instance().remap(*c, f);
}

} // namespace pw
