// CPU per frame of the game screen on the offscreen SDL renderer, next to a bare SDL2 drawing of
// the same draw list in the same run, and the cost of an idle frame (nothing on screen changes)
// next to a full one. Times are thread CPU time.
#include "HeadlessGame.h"
#include "Ratio.h"
#include "platform/core/Engine.h"
#include "platform/storage/AssetLoader.h"
#include "play/Manager.h"
#include "state/GameGlobalManger.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// The draw list with plain SDL calls: pictures loaded and text rendered once up front, then each
// frame a clear and one copy or fill per command (nine copies for a bordered picture).
class BareDrawer {
public:
    // The software renderer paints into the surface, so the surface has to exist first. TTF_Init
    // comes before any font is opened in text().
    BareDrawer(std::string resources, int width, int height) : resources_(std::move(resources)) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        TTF_Init();
    }
    // Textures go before the renderer that made them, because destroying a renderer also frees its
    // textures. The surface goes last, since the renderer draws into it.
    ~BareDrawer() {
        for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Fills the caches that draw() reads. Anything not prepared here would be loaded or rendered
    // inside the first timed draw() and counted as drawing cost.
    void prepare(const pw::DrawList& list) {
        for (const auto& c : list.commands) {
            if (c.kind == pw::DrawCommand::Kind::Quad && !c.texture.empty()) picture(c.texture);
            if (c.kind == pw::DrawCommand::Kind::Text && !c.text.empty()) text(c);
        }
    }

    void draw(const pw::DrawList& list) {
        SDL_SetRenderDrawColor(renderer_, 240, 244, 250, 255);
        SDL_RenderClear(renderer_);
        for (const auto& c : list.commands) {
            // Fully transparent commands leave no mark, so they cost no SDL call.
            if (c.color.a <= 0.0f) continue;
            const SDL_Rect box = bounds(c);
            const Uint8 r = channel(c.color.r), g = channel(c.color.g), b = channel(c.color.b), a = channel(c.color.a);
            if (c.kind == pw::DrawCommand::Kind::Text) {
                if (c.text.empty()) continue;
                const Tex& t = text(c);
                if (!t.texture) continue;
                SDL_SetTextureColorMod(t.texture, r, g, b);
                SDL_SetTextureAlphaMod(t.texture, a);
                // The text keeps its rendered size and is centred in the box: a texture 60 wide in
                // a box 100 wide starts 20 pixels in. Text larger than the box sticks out equally
                // on both sides.
                const SDL_Rect dst{box.x + (box.w - t.w) / 2, box.y + (box.h - t.h) / 2, t.w, t.h};
                SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
                continue;
            }
            const float fill = std::clamp(c.fillAmount, 0.0f, 1.0f);
            SDL_Rect dst = box;
            // A partial fill keeps the left edge and cuts the width: a box 200 wide at 0.25
            // becomes 50 wide.
            dst.w = static_cast<int>(std::lround(box.w * fill));
            if (c.texture.empty()) {
                // Opaque rectangles overwrite the pixels without blending; only translucent ones
                // need to mix with what lies below.
                SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, r, g, b, a);
                SDL_RenderFillRect(renderer_, &dst);
                continue;
            }
            const Tex& t = picture(c.texture);
            if (!t.texture) continue;
            SDL_SetTextureColorMod(t.texture, r, g, b);
            SDL_SetTextureAlphaMod(t.texture, a);
            const bool bordered = c.border[0] + c.border[1] + c.border[2] + c.border[3] > 0.0f;
            if (!bordered) {
                // The source is cut by the same fraction as the target, so a half-filled picture
                // shows its left half instead of being squeezed.
                SDL_Rect src{0, 0, static_cast<int>(std::lround(t.w * fill)), t.h};
                SDL_RenderCopy(renderer_, t.texture, &src, &dst);
                continue;
            }
            // The border is stored as left, bottom, right, top, in texture pixels. On screen each
            // side is multiplied by borderScale, so the source cuts and the target cuts are
            // computed separately.
            const int l = static_cast<int>(c.border[0]), bt = static_cast<int>(c.border[1]);
            const int rt = static_cast<int>(c.border[2]), tp = static_cast<int>(c.border[3]);
            const int sl = static_cast<int>(std::lround(l * c.borderScale)), sr = static_cast<int>(std::lround(rt * c.borderScale));
            const int st = static_cast<int>(std::lround(tp * c.borderScale)), sb = static_cast<int>(std::lround(bt * c.borderScale));
            const int sx[4] = {0, l, t.w - rt, t.w}, sy[4] = {0, tp, t.h - bt, t.h};
            // The columns are laid out on the full box.w, not on the filled width, so the borders
            // stay in place as the fill changes.
            const int dx[4] = {dst.x, dst.x + sl, dst.x + box.w - sr, dst.x + box.w};
            const int dy[4] = {dst.y, dst.y + st, dst.y + box.h - sb, dst.y + box.h};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    const SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                    // The fill edge clips here. With a box 100 wide, side borders of 10 and a fill
                    // of 0.5, the middle column shrinks from 80 to 40, and the right column gets a
                    // width of -40, which the check below drops.
                    const SDL_Rect d{dx[i], dy[j], std::min(dx[i + 1], dst.x + dst.w) - dx[i], dy[j + 1] - dy[j]};
                    if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) SDL_RenderCopy(renderer_, t.texture, &s, &d);
                }
        }
        // SDL may queue render commands. Flushing carries them out inside this call, so that their
        // cost falls within the timed frame.
        SDL_RenderFlush(renderer_);
    }

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // Clamps before scaling so that out-of-range colours cannot wrap around in the 8-bit result;
    // 0.5 gives 127.5, rounded to 128.
    static Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
    // The upright box around the corners. The size is rounded from the exact difference, not from
    // the rounded edges: 0.4 to 10.6 gives x 0 and width 10.
    static SDL_Rect bounds(const pw::DrawCommand& c) {
        float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
        for (const auto& p : c.corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1 - x0)),
                static_cast<int>(std::lround(y1 - y0))};
    }
    // A picture that cannot be found or loaded is cached too, with a null texture, so it is tried
    // once and draw() skips it. The returned reference stays valid as the map grows, because
    // std::map does not move its entries.
    const Tex& picture(const std::string& path) {
        auto it = pictures_.find(path);
        if (it != pictures_.end()) return it->second;
        Tex t;
        const std::string file = pw::AssetLoader::resolveFile(resources_, path, {".png"});
        if (SDL_Surface* s = file.empty() ? nullptr : IMG_Load(file.c_str())) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        return pictures_.emplace(path, t).first->second;
    }
    const Tex& text(const pw::DrawCommand& c) {
        const int size = std::max(1, static_cast<int>(std::lround(c.fontSize)));
        const std::string font = c.font.empty() ? "fonts/Comfortaa-Bold.ttf" : c.font;
        const auto key = std::make_tuple(font, size, c.text);
        auto it = texts_.find(key);
        if (it != texts_.end()) return it->second;
        // A reference to the map's slot, so a newly opened font is kept for later texts of the
        // same file and size.
        TTF_Font*& f = fonts_[{font, size}];
        if (!f) f = TTF_OpenFont((fs::path(resources_) / font).string().c_str(), size);
        Tex t;
        const SDL_Rect box = bounds(c);
        // Rendered in white, so the colour modulation in draw() yields the command's own colour
        // and one texture serves every colour of the same text.
        if (SDL_Surface* s = f ? TTF_RenderUTF8_Blended_Wrapped(f, c.text.c_str(), {255, 255, 255, 255},
                                                               static_cast<Uint32>(std::max(1, box.w)))
                               : nullptr) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        return texts_.emplace(key, t).first->second;
    }

    std::string resources_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, Tex> pictures_;
    std::map<std::tuple<std::string, int, std::string>, Tex> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

} // namespace

// Optional arguments are the rounds and the calls, both handed to each comparison.
int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const int calls = argc > 2 ? std::atoi(argv[2]) : 20;
    std::string error;
    pw::bench::HeadlessGame game(error);
    if (!game.started()) {
        std::fprintf(stderr, "FrameBench: %s\n", error.c_str());
        return 1;
    }
    pw::SdlApp& app = game.app();
    // Into the game and past the level's entrance animations.
    for (int i = 0; i < 240; ++i) app.step();
    pw::Manager* manager = pw::Manager::Instance();
    pw::GameGlobalManger* store = pw::GameGlobalManger::Instance();
    if (!manager || !store) {
        std::fprintf(stderr, "FrameBench: the game screen did not start\n");
        return 1;
    }
    // A frame in play: the reveals counter and its gauge change, as after a tile tap.
    int flip = 0;
    // Alternates the counter between 12 and 11, so each call really changes the value; setting the
    // same number twice could leave nothing to redraw.
    auto change = [&] {
        store->remainingReveals = 12 - (flip++ & 1);
        manager->updateCurrentReveals();
    };
    // One list for each counter value: 12 in the first, 11 in the second.
    pw::DrawList lists[2];
    for (auto& list : lists) {
        change();
        app.step();
        app.engine().buildDrawList(list);
    }
    BareDrawer bare(pw::bench::HeadlessGame::resources(), lists[0].screenWidth, lists[0].screenHeight);
    bare.prepare(lists[0]);
    bare.prepare(lists[1]);
    int bareFlip = 0;
    auto play = [&] {
        change();
        app.step();
    };
    // Alternates the two captured lists, so the bare drawing changes its content from frame to
    // frame as the game does.
    auto bareFrame = [&] { bare.draw(lists[bareFlip++ & 1]); };
    const pw::bench::Pair inPlay = pw::bench::compare(play, bareFrame, rounds, calls, pw::bench::Clock::ThreadCpu);
    auto idle = [&] { app.step(); };
    // One step without a change, so that the idle comparison does not begin right after a changed
    // frame.
    app.step();
    const pw::bench::Pair idleVsFull = pw::bench::compare(idle, play, rounds, calls, pw::bench::Clock::ThreadCpu);
    std::printf("draw list: %zu commands\n", lists[0].commands.size());
    // The factor 1e3 turns seconds into the milliseconds named in the label.
    pw::bench::print("frame in play", "game", "bare SDL", inPlay, 1e3, "ms CPU");
    pw::bench::print("idle frame", "idle", "full frame", idleVsFull, 1e3, "ms CPU");
    // Succeeds only when both times of the in-play comparison are positive; the idle comparison
    // does not affect the exit status.
    return inPlay.project > 0 && inPlay.floor > 0 ? 0 : 1;
}
