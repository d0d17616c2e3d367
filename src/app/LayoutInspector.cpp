// The layout rules, checked on the frame as drawn: texts by the renderer's own extents, their size
// and their contrast against the frame drawn without texts, controls by their rectangles, hit
// tests and the colours either side of their edges, the board by the gaps between its parts, the
// tutorial by what its cards and arrows cover.
#include "app/LayoutInspector.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RenderBackend.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include "play/DisplaySelectedText.h"
#include "play/TutorialPointer.h"
#include "state/GameGlobalManger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace pw {

namespace {

// Measures one drawn frame and reports each broken layout rule as a LayoutFault. inspect() fills a
// Context with the screen, the safe area and the graphics in draw order, then passes it through
// the text, control, board and tutorial rules, which append to its faults. The text rules must
// come before the tutorial rules, which read the glyph rectangles gathered there. Rectangles are
// in device pixels with y growing downwards, as screenBox() returns them; sizes meant for fingers
// and gaps are compared in CSS pixels or scaled by the ratio.
constexpr float kTolerance = 1.0f;  // pixels: rounding of text and rectangles

// Rectangles that lie apart give a width or height of 0, never a negative one: spans 0..10 and
// 8..20 overlap by 2, spans 0..10 and 15..20 by 0.
Rect overlapOf(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether a reaches into b by more than the tolerance both ways.
bool covers(const Rect& a, const Rect& b) {
    const Rect o = overlapOf(a, b);
    return o.width > kTolerance && o.height > kTolerance;
}

// A positive tolerance lets inner stick out by that much on each side; 0 asks for full
// containment.
bool inside(const Rect& inner, const Rect& outer, float tolerance = kTolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.xMax() <= outer.xMax() + tolerance && inner.yMax() <= outer.yMax() + tolerance;
}

// An empty a is the start value of a running union and is ignored, so its corner at 0,0 does not
// stretch the result. b is not tested this way.
Rect unite(const Rect& a, const Rect& b) {
    if (a.width <= 0.0f && a.height <= 0.0f) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string describe(const Rect& r) {
    return number(r.width) + "x" + number(r.height) + " at (" + number(r.x) + "," + number(r.y) + ")";
}

// The topmost ancestor is left out: an object Tile under Board under a root reads "Board/Tile".
std::string pathOf(const GameObject& o) {
    std::string out = o.name();
    for (const GameObject* p = o.parent(); p && p->parent(); p = p->parent()) out = p->name() + "/" + out;
    return out;
}

// Whether a tap or a drag on the object does something: a pointer handler other than a button, or a
// button with something bound to its click.
bool isControl(const GameObject& o) {
    bool handler = false;
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        // A button is judged by its click bindings alone; the continue keeps it from the handler
        // tests below, so one with nothing bound is no control.
        if (auto* b = dynamic_cast<const Button*>(c.get())) {
            if (!b->onClick.calls.empty() || b->onClick.listenerCount() > 0) handler = true;
            continue;
        }
        if (dynamic_cast<const IPointerClickHandler*>(c.get()) || dynamic_cast<const IBeginDragHandler*>(c.get()) ||
            dynamic_cast<const IPointerDownHandler*>(c.get()))
            handler = true;
    }
    return handler;
}

// A plain colour or a panel picture drawn at least that opaque over what lies under it.
bool covers(const DrawnGraphic& g, float opacity) {
    const auto* image = dynamic_cast<const Image*>(g.graphic);
    if (!image) return false;
    if (image->sprite && image->type != Image::Type::Sliced) return false;
    return image->drawColor(g.alpha).a >= opacity;
}

// A graphic that hides what lies under it: drawn (nearly) opaque.
bool hides(const DrawnGraphic& g) { return covers(g, 0.9f); }

// Whether the object is part of a control that cannot be used now (a button not interactable): its
// look says so, and its contrast is not held to the rules of what can be read and pressed.
bool inactive(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* b = p->GetComponent<Button>()) return !b->IsInteractable();
    return false;
}

// A graphic drawn over others that dims or hides them: a backdrop or a panel.
bool dims(const DrawnGraphic& g) { return covers(g, 0.2f); }

// Relative luminance of an sRGB colour 0xRRGGBB.
float luminance(uint32_t rgb) {
    auto channel = [](uint32_t v) {
        const float c = static_cast<float>(v & 0xFFu) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(rgb >> 16) + 0.7152f * channel(rgb >> 8) + 0.0722f * channel(rgb);
}

// A colour drawn with its alpha over an opaque one.
uint32_t over(const Color& top, uint32_t under) {
    auto mix = [&](float t, uint32_t u) {
        const float v = std::clamp(t, 0.0f, 1.0f) * 255.0f * top.a + static_cast<float>(u & 0xFFu) * (1.0f - top.a);
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    return mix(top.r, under >> 16) << 16 | mix(top.g, under >> 8) << 8 | mix(top.b, under);
}

std::string hex(uint32_t rgb) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFFu);
    return buf;
}

std::string ratioText(float r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f:1", r);
    return buf;
}

} // namespace

float LayoutInspector::contrast(uint32_t a, uint32_t b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct LayoutInspector::Context {
    std::string state;
    std::vector<LayoutFault> faults;
    float width = 0, height = 0, ratio = 1;
    Rect screen, safe;
    std::vector<DrawnGraphic> drawn;
    // The texts seen on the screen and where their glyphs are.
    std::vector<std::pair<const GameObject*, Rect>> texts;
    // The frame drawn without its texts (what lies behind each text and each control's edge), as
    // 0xAARRGGBB rows from the top; empty when the backend keeps no picture.
    std::vector<uint32_t> behind;
    int pixelsWide = 0, pixelsHigh = 0;

    uint32_t pixel(int x, int y) const {
        x = std::clamp(x, 0, pixelsWide - 1);
        y = std::clamp(y, 0, pixelsHigh - 1);
        return behind[static_cast<size_t>(y) * static_cast<size_t>(pixelsWide) + static_cast<size_t>(x)] & 0xFFFFFFu;
    }
    bool onPicture(float x, float y) const { return x >= 0 && y >= 0 && x < pixelsWide && y < pixelsHigh; }

    void fault(const GameObject& o, const std::string& rule, const std::string& detail) {
        faults.push_back({state, pathOf(o), rule, detail});
    }
    // At a ratio of 2.75, 110 device pixels are 40 CSS pixels.
    float css(float px) const { return px / ratio; }
};

LayoutInspector::LayoutInspector(Engine& engine, RenderBackend& render) : engine_(engine), render_(render) {}

// Takes the upright rectangle around the four world corners, so a turned object gets a box larger
// than itself. World y grows upwards and is flipped: on a screen 844 high, corners from y 700 to
// 800 give a box at y 44 with height 100.
Rect LayoutInspector::screenBox(const GameObject& object) const {
    Vector3 c[4];
    object.worldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const float h = static_cast<float>(engine_.screenHeight());
    return {x0, h - y1, x1 - x0, y1 - y0};
}

std::vector<LayoutFault> LayoutInspector::inspect(const std::string& state) const {
    Context c;
    c.state = state;
    c.width = static_cast<float>(engine_.screenWidth());
    c.height = static_cast<float>(engine_.screenHeight());
    c.ratio = engine_.pixelRatio();
    c.screen = {0, 0, c.width, c.height};
    const Insets& s = engine_.safeArea();
    c.safe = {s.left, s.top, c.width - s.left - s.right, c.height - s.top - s.bottom};
    c.drawn = UiRenderer::drawOrder(engine_);
    pictures(c);
    texts(c);
    controls(c);
    edges(c);
    board(c);
    tutorial(c);
    return c.faults;
}

void LayoutInspector::pictures(Context& c) const {
    DrawList bare;
    engine_.buildDrawList(bare);
    DrawList frame = bare;
    std::erase_if(bare.commands, [](const DrawCommand& d) { return d.kind == DrawCommand::Kind::Text; });
    render_.render(bare);
    if (!render_.readPixels(c.behind, c.pixelsWide, c.pixelsHigh) || c.pixelsWide <= 0 || c.pixelsHigh <= 0 ||
        c.behind.size() != static_cast<size_t>(c.pixelsWide) * static_cast<size_t>(c.pixelsHigh))
        c.behind.clear();
    // The frame as the game drew it, back on the screen (for the screenshots taken after).
    render_.render(frame);
}

void LayoutInspector::readable(Context& c, size_t order, const Rect& glyphs) const {
    const DrawnGraphic& g = c.drawn[order];
    auto* label = dynamic_cast<Text*>(g.graphic);
    DrawList list;
    UiDrawContext ctx{list, g.alpha, engine_.screenHeight()};
    label->draw(ctx);
    const DrawCommand& cmd = list.commands[0];
    const GameObject& o = *label->gameObject();
    const std::string quoted = " (\"" + cmd.text.substr(0, 40) + "\")";
    const float size = c.css(cmd.fontSize);
    if (size < kSmallestTextCss - 0.05f)
        c.fault(o, "text too small to read", decimal(size) + " CSS px, needs " + number(kSmallestTextCss) + quoted);
    if (c.behind.empty() || inactive(o)) return;
    // A text under a backdrop (a panel open over it) is not what the player reads now.
    for (size_t k = order + 1; k < c.drawn.size(); ++k)
        if (dims(c.drawn[k]) && inside(glyphs, screenBox(*c.drawn[k].graphic->gameObject()), 0.0f)) return;
    // What is drawn over a part of the text (a coin, a line through a price) lies on it, not
    // behind it: those parts are left out.
    std::vector<Rect> onTop;
    for (size_t k = order + 1; k < c.drawn.size(); ++k)
        if (dynamic_cast<const Image*>(c.drawn[k].graphic) && c.drawn[k].alpha > 0.05f)
            if (const Rect r = screenBox(*c.drawn[k].graphic->gameObject()); covers(r, glyphs)) onTop.push_back(r);
    // Every pixel behind the glyphs' box, one a CSS pixel: the contrast that nine in ten reach.
    const int step = std::max(1, static_cast<int>(std::lround(c.ratio)));
    std::vector<std::pair<float, uint32_t>> seen;
    for (float y = glyphs.y + 0.5f; y < glyphs.yMax(); y += static_cast<float>(step))
        for (float x = glyphs.x + 0.5f; x < glyphs.xMax(); x += static_cast<float>(step)) {
            if (!c.onPicture(x, y)) continue;
            if (std::any_of(onTop.begin(), onTop.end(), [&](const Rect& r) {
                    return x >= r.x && x < r.xMax() && y >= r.y && y < r.yMax();
                }))
                continue;
            const uint32_t back = c.pixel(static_cast<int>(x), static_cast<int>(y));
            seen.emplace_back(contrast(over(cmd.color, back), back), back);
        }
    if (seen.empty()) return;
    std::sort(seen.begin(), seen.end());
    const auto [reached, back] = seen[seen.size() / 10];
    const float needed = size >= kLargeTextCss - 0.05f ? kLargeTextContrast : kTextContrast;
    if (reached < needed - 0.005f)
        c.fault(o, "text contrast too low", ratioText(reached) + " (" + hex(over(cmd.color, back)) + " on " + hex(back) +
                                                ", " + number(size) + " CSS px), needs " + ratioText(needed) + quoted);
}

void LayoutInspector::edges(Context& c) const {
    if (c.behind.empty()) return;
    EventSystem& events = EventSystem::of(engine_);
    for (size_t i = 0; i < c.drawn.size(); ++i) {
        const DrawnGraphic& g = c.drawn[i];
        const auto* image = dynamic_cast<const Image*>(g.graphic);
        if (!image || image->drawColor(g.alpha).a < 0.05f) continue;
        const GameObject& o = *image->gameObject();
        if (!isControl(o) || !events.isHitTestable(o) || inactive(o)) continue;
        const Rect box = screenBox(o);
        if (inside(c.safe, box, 0.0f) || box.width < 4.0f || box.height < 4.0f) continue;
        bool dimmed = false;
        for (size_t k = i + 1; k < c.drawn.size() && !dimmed; ++k)
            dimmed = dims(c.drawn[k]) && c.drawn[k].graphic->gameObject() != &o &&
                     inside(box, screenBox(*c.drawn[k].graphic->gameObject()), 0.0f);
        if (dimmed) continue;
        // Along the middle half of each side: the colour just outside the edge against the ones
        // across the edge's band inside (an outline counts, and so does a round picture's edge a
        // little in from its box), the one that stands out most.
        const float d = std::max(2.0f, 3.0f * c.ratio);
        const float band = std::max(d, 0.12f * std::min(box.width, box.height));
        std::vector<std::pair<float, std::pair<uint32_t, uint32_t>>> pairs;
        auto sample = [&](float x, float y, float dx, float dy) {
            const float xo = x - dx * d, yo = y - dy * d;
            if (!c.onPicture(xo, yo)) return;
            const uint32_t out = c.pixel(static_cast<int>(xo), static_cast<int>(yo));
            std::pair<float, std::pair<uint32_t, uint32_t>> best{0.0f, {out, out}};
            for (float k = 0.5f; k <= band; k += 1.0f) {
                const float xi = x + dx * k, yi = y + dy * k;
                if (!c.onPicture(xi, yi)) continue;
                const uint32_t in = c.pixel(static_cast<int>(xi), static_cast<int>(yi));
                if (const float r = contrast(in, out); r > best.first) best = {r, {in, out}};
            }
            if (best.first > 0.0f) pairs.push_back(best);
        };
        for (int k = 0; k <= 8; ++k) {
            const float t = 0.25f + 0.5f * static_cast<float>(k) / 8.0f;
            const float x = box.x + t * box.width, y = box.y + t * box.height;
            sample(x, box.y, 0.0f, 1.0f);
            sample(x, box.yMax(), 0.0f, -1.0f);
            sample(box.x, y, 1.0f, 0.0f);
            sample(box.xMax(), y, -1.0f, 0.0f);
        }
        if (pairs.empty()) continue;
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto& [ratio, colours] = pairs[pairs.size() / 2];
        if (ratio < kEdgeContrast - 0.005f)
            c.fault(o, "control's edge too faint", ratioText(ratio) + " (" + hex(colours.first) + " inside, " +
                                                       hex(colours.second) + " around), needs " + ratioText(kEdgeContrast));
    }
}

void LayoutInspector::texts(Context& c) const {
    struct Shown {
        size_t order;
        const GameObject* object;
        Rect glyphs;
    };
    std::vector<Shown> shown;
    for (size_t i = 0; i < c.drawn.size(); ++i) {
        const DrawnGraphic& g = c.drawn[i];
        auto* label = dynamic_cast<Text*>(g.graphic);
        if (!label || g.alpha < 0.05f) continue;
        DrawList list;
        UiDrawContext ctx{list, g.alpha, engine_.screenHeight()};
        label->draw(ctx);
        if (list.commands.empty() || list.commands[0].color.a < 0.05f) continue;
        const DrawCommand& cmd = list.commands[0];
        const Rect glyphs = render_.textBounds(cmd);
        if (glyphs.width <= 0.0f || glyphs.height <= 0.0f) continue;
        const GameObject& o = *label->gameObject();
        // A text that something drawn over it hides (a panel, an advert's backdrop) is not seen.
        bool covered = false;
        for (size_t k = i + 1; k < c.drawn.size() && !covered; ++k)
            covered = hides(c.drawn[k]) && inside(glyphs, screenBox(*c.drawn[k].graphic->gameObject()), 0.0f);
        if (covered) continue;
        const Rect box = screenBox(o);
        const bool upright = std::fabs(cmd.corners[0].y - cmd.corners[1].y) < 0.5f;
        if (upright && !inside(glyphs, box))
            c.fault(o, "text outside its box", "text " + describe(glyphs) + ", box " + describe(box) +
                                                   " (\"" + cmd.text.substr(0, 40) + "\")");
        if (!inside(glyphs, c.safe))
            c.fault(o, c.safe == c.screen || !inside(glyphs, c.screen) ? "text cut by the screen's edge"
                                                                        : "text in the screen's unsafe area",
                    "text " + describe(glyphs) + ", screen " + describe(c.safe));
        readable(c, i, glyphs);
        shown.push_back({i, &o, glyphs});
        c.texts.emplace_back(&o, glyphs);
    }
    for (size_t a = 0; a < shown.size(); ++a) {
        for (size_t b = a + 1; b < shown.size(); ++b) {
            const Rect o = overlapOf(shown[a].glyphs, shown[b].glyphs);
            if (o.width <= kTolerance || o.height <= kTolerance) continue;
            bool hidden = false;
            for (size_t k = shown[a].order + 1; k < shown[b].order && !hidden; ++k)
                hidden = hides(c.drawn[k]) && inside(o, screenBox(*c.drawn[k].graphic->gameObject()), 0.0f);
            if (!hidden)
                c.fault(*shown[b].object, "text over another text",
                        "over " + pathOf(*shown[a].object) + ", overlap " + describe(o));
        }
    }
}

void LayoutInspector::controls(Context& c) const {
    EventSystem& events = EventSystem::of(engine_);
    engine_.visitAll([&](GameObject& o) {
        if (!isControl(o) || !events.isHitTestable(o)) return true;
        const Rect box = screenBox(o);
        if (inside(c.safe, box, 0.0f)) return true;  // a backdrop that takes the taps around a panel
        if (!inside(box, c.safe, 0.5f))
            c.fault(o, c.safe == c.screen || !inside(box, c.screen, 0.5f) ? "control cut by the screen's edge"
                                                                         : "control in the screen's unsafe area",
                    "control " + describe(box) + ", screen " + describe(c.safe));
        float needed = kFingerCss;
        // The answer slots share the row: as wide as the row allows up to a finger's width.
        if (const GameObject* row = o.parent(); row && row->GetComponent<DisplaySelectedText>()) {
            const int slots = row->GetComponent<DisplaySelectedText>()->slotCount();
            const float share = c.css(screenBox(*row).width) / static_cast<float>(slots + 1);
            needed = std::min(needed, share);
            if (c.css(box.height) < kFingerCss - 0.25f)
                c.fault(o, "control too small for a finger", number(c.css(box.height)) + " CSS px high, needs " +
                                                                 number(kFingerCss));
            if (c.css(box.width) < needed - 0.25f)
                c.fault(o, "control too small for a finger", number(c.css(box.width)) + " CSS px wide, the row allows " +
                                                                 number(needed));
            return true;
        }
        const float side = c.css(std::min(box.width, box.height));
        if (side < needed - 0.25f)
            c.fault(o, "control too small for a finger",
                    number(c.css(box.width)) + "x" + number(c.css(box.height)) + " CSS px, needs " + number(needed) +
                        " on the short side");
        return true;
    }, false);
}

void LayoutInspector::board(Context& c) const {
    GameObject* picture = engine_.find("PictureFrame");
    GameObject* header = engine_.find("Header");
    GameObject* reveals = engine_.find("displayReveals");
    GameObject* row = engine_.find("SelectedText");
    GameObject* bar = engine_.find("ControlBar");
    // A state without the complete board, or with the picture switched off, has nothing to check
    // here.
    if (!picture || !header || !reveals || !row || !bar || !picture->activeInHierarchy()) return;
    Rect letters;
    for (int i = 1; i <= 14; ++i)
        if (GameObject* l = engine_.find("Letter (" + std::to_string(i) + ")"); l && l->activeInHierarchy())
            letters = unite(letters, screenBox(*l));
    const Rect p = screenBox(*picture);
    const float headerBottom = screenBox(*header).yMax();
    const float band = kBandCss * c.ratio, small = 12.0f * c.ratio;
    const bool wide = c.width > c.height;
    const std::vector<std::pair<const char*, Rect>> parts{{"displayReveals", screenBox(*reveals)},
                                                          {"PictureFrame", p},
                                                          {"SelectedText", screenBox(*row)},
                                                          {"letters", letters},
                                                          {"ControlBar", screenBox(*bar)}};
    // Parts of one column must not overlap.
    for (size_t a = 0; a < parts.size(); ++a)
        for (size_t b = a + 1; b < parts.size(); ++b)
            if (covers(parts[a].second, parts[b].second))
                c.fault(*picture, "board parts overlap", std::string(parts[a].first) + " and " + parts[b].first);
    // A band: a strip across the whole screen, under the header, in which no part of the board lies.
    std::vector<std::pair<float, float>> spans;
    // Sorted by top edge, the spans can be swept downwards once. Parts side by side on a wide
    // screen overlap in height and so leave no band between them.
    for (const auto& part : parts) spans.emplace_back(part.second.y, part.second.yMax());
    std::sort(spans.begin(), spans.end());
    float reached = headerBottom, spare = 0.0f;
    // reached is the lowest edge met so far. Beyond the band test, whatever a gap has over 12 CSS
    // pixels is added to spare, the height the picture could still take: at ratio 1 a gap of 30
    // adds 18, a gap of 10 adds nothing.
    auto gap = [&](float to, const std::string& where) {
        const float g = to - reached;
        if (g > band) c.fault(*picture, "empty band in the board", number(c.css(g)) + " CSS px empty " + where);
        spare += std::max(0.0f, g - small);
    };
    for (size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].first > reached) gap(spans[i].first, "from " + number(c.css(reached)) + " CSS px down");
        // The maximum is needed because a part that starts lower may end higher than an earlier
        // one.
        reached = std::max(reached, spans[i].second);
    }
    gap(c.safe.yMax(), "above the screen's bottom");
    // The picture as large as the room allows: across the column's width, or with no more room in
    // the height than small gaps.
    float room = 0.0f;
    if (!wide) {
        // Height left over counts as width, since the picture is taken to grow equally both ways.
        // At ratio 1 with a safe width of 390, a picture 300 wide and 30 spare: min(351, 330)
        // gives room for 330.
        room = std::min(0.9f * c.safe.width, p.width + spare);
    } else {
        // On a wide screen the letters stand beside the picture, so it is bound by the height
        // under the header and by the width the letters leave. With the header ending at 50, a
        // bottom at 390 and gaps of 12, tall is 316.
        const float tall = c.safe.yMax() - headerBottom - 2.0f * small;
        const float across = c.safe.width - letters.width - 3.0f * small;
        room = 0.9f * std::min(tall, across);
    }
    // The slack is 2 percent of the room but at least 2 pixels: with room for 330, a picture under
    // 323.4 is a fault.
    if (p.width < room - std::max(2.0f, 0.02f * room))
        c.fault(*picture, "board smaller than the room allows",
                "picture " + number(c.css(p.width)) + " CSS px, room for " + number(c.css(room)));
}

void LayoutInspector::tutorial(Context& c) const {
    GameGlobalManger* store = GameGlobalManger::Instance();
    const int step = store ? store->tutorialGame : 0;
    EventSystem& events = EventSystem::of(engine_);
    std::vector<const TutorialPointer*> pointers;
    for (TutorialPointer* t : engine_.FindObjectsOfType<TutorialPointer>()) {
        const GameObject& o = *t->gameObject();
        GameObject* to = t->currentTarget();
        if (!TutorialPointer::shown(o) || !to || !TutorialPointer::shown(*to)) continue;
        pointers.push_back(t);
    }
    if (pointers.empty()) return;
    // What the shown panel points at and asks the player to use.
    std::set<const GameObject*> guarded;
    auto guard = [&](const std::string& name) {
        if (GameObject* g = engine_.find(name); g && g->activeInHierarchy() && events.isHitTestable(*g)) guarded.insert(g);
    };
    // A ring: a pointer without text drawn around its target (as large as the target and more),
    // whose open middle leaves the target in view.
    auto isRing = [](const TutorialPointer* t) {
        return !t->gameObject()->GetComponentInChildren<Text>() && t->coverWidth && t->coverHeight;
    };
    for (const TutorialPointer* t : pointers)
        if (!t->gameObject()->GetComponentInChildren<Text>() && !isRing(t)) guarded.insert(t->currentTarget());
    auto guardAll = [&](const char* stem, int count) {
        for (int i = 1; i <= count; ++i) guard(std::string(stem) + " (" + std::to_string(i) + ")");
    };
    if (step == 1 || step == 4) guardAll("Tile", 25);
    if (step == 2 || step == 4) guardAll("Letter", 14);
    if (step == 2) guard("SelectedText");
    if (step == 4) guard("StoreButton");
    // The icons of the controls a tap reaches now: the pictures drawn on a button, its own
    // background aside, and not those a card of the panel lies over already.
    std::vector<Rect> cards;
    for (const TutorialPointer* t : pointers)
        if (t->gameObject()->GetComponentInChildren<Text>()) cards.push_back(screenBox(*t->gameObject()));
    std::vector<const GameObject*> icons;
    for (Button* b : engine_.FindObjectsOfType<Button>()) {
        const GameObject& control = *b->gameObject();
        if (!control.activeInHierarchy() || !events.isHitTestable(control)) continue;
        for (Image* img : control.GetComponentsInChildren<Image>()) {
            const GameObject& icon = *img->gameObject();
            if (&icon == &control || !img->sprite || !img->enabled() || !icon.activeInHierarchy()) continue;
            const Rect box = screenBox(icon);
            if (std::none_of(cards.begin(), cards.end(), [&](const Rect& card) { return inside(box, card); }))
                icons.push_back(&icon);
        }
    }
    GameObject* header = engine_.find("Header");
    for (const TutorialPointer* t : pointers) {
        const GameObject& o = *t->gameObject();
        const bool card = o.GetComponentInChildren<Text>() != nullptr;
        const bool ring = isRing(t);
        Rect box = screenBox(o);
        if (!card) {
            const Vector2 r = t->reach();
            box = unite(box, {box.x + r.x, box.y - r.y, box.width, box.height});
        }
        const std::string what = card ? "tutorial card" : "tutorial arrow";
        if (!inside(box, c.safe))
            c.fault(o, what + " outside the screen", describe(box) + ", screen " + describe(c.safe));
        if (header && covers(box, screenBox(*header)))
            c.fault(o, what + " over the header", describe(overlapOf(box, screenBox(*header))));
        for (const GameObject* g : guarded)
            if ((!ring || g != t->currentTarget()) && covers(box, screenBox(*g)))
                c.fault(o, what + " over what it asks for", "covers " + pathOf(*g) + " by " +
                                                                describe(overlapOf(box, screenBox(*g))));
        // An arrow hides no text and no control's icon (a ring leaves its own target's in view).
        auto ownTarget = [&](const GameObject& g) {
            return ring && (&g == t->currentTarget() || g.isChildOf(t->currentTarget()));
        };
        if (!card)
            for (const auto& [label, glyphs] : c.texts)
                if (!ownTarget(*label) && covers(box, glyphs))
                    c.fault(o, "tutorial arrow over a text", "covers " + pathOf(*label));
        if (!card)
            for (const GameObject* icon : icons)
                if (!ownTarget(*icon) && covers(box, screenBox(*icon)))
                    c.fault(o, "tutorial arrow over a control's icon", "covers " + pathOf(*icon));
        // An arrow keeps off every answer slot.
        if (!card)
            if (GameObject* row = engine_.find("SelectedText"))
                for (const auto& slot : row->children())
                    if (slot->activeInHierarchy() && covers(box, screenBox(*slot)))
                        c.fault(o, "tutorial arrow over an answer slot", "covers " + pathOf(*slot));
    }
}

} // namespace pw
