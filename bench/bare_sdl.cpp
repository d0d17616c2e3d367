// The yardstick for start-up and memory: a bare SDL2 program that opens an offscreen renderer and
// draws the frame of a frame file (GameFrame.h writes one from the game's first level; the fixed
// one under bench/frames names its files inside the resource folder given as the third argument):
// every picture decoded, every text rendered once with SDL2_ttf, then the frame drawn the given
// number of times (default 1). A picture or font that cannot be loaded fails the run, so that a
// yardstick never gets cheaper by drawing less. Run as a whole process by StartupBench and
// PeakMemoryBench.
#include "FrameFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace {

// Paints one recorded frame into a memory surface with SDL's software renderer. main reads the
// item list and, for each pass, walks the items in order; textureOf builds a picture or text on
// first use and returns the stored one afterwards, so decoding is paid once and copying is paid
// per frame. A failed load is stored as well, as a Texture with a null handle, and drawn as a
// filled box. The maps hold textures and fonts until the end, when they are released before the
// renderer and the libraries.
struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

// Takes ownership of the surface and frees it, so the result of IMG_Load can be passed straight
// in. A null surface gives an empty Texture; the size is read before the surface goes.
Texture textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
    Texture t;
    if (!surface) return t;
    t.texture = SDL_CreateTextureFromSurface(renderer, surface);
    t.w = surface->w;
    t.h = surface->h;
    SDL_FreeSurface(surface);
    return t;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_sdl FRAME_FILE [FRAMES [RESOURCES]]\n");
        return 2;
    }
    pw::bench::Frame frame;
    if (!pw::bench::readFrameFile(argv[1], frame, argc > 3 ? argv[3] : "")) {
        std::fprintf(stderr, "bare_sdl: cannot read %s\n", argv[1]);
        return 1;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    std::map<std::string, Texture> pictures;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int, std::string>, Texture> texts;
    bool missing = false;
    auto textureOf = [&](const pw::bench::FrameItem& i) -> const Texture* {
        using Kind = pw::bench::FrameItem::Kind;
        if (i.kind == Kind::Picture) {
            auto it = pictures.find(i.file);
            if (it == pictures.end()) {
                it = pictures.emplace(i.file, textureFrom(renderer, IMG_Load(i.file.c_str()))).first;
                if (!it->second.texture) {
                    std::fprintf(stderr, "bare_sdl: cannot load %s\n", i.file.c_str());
                    missing = true;
                }
            }
            return &it->second;
        }
        if (i.kind != Kind::Text || i.text.empty()) return nullptr;
        const int wrap = i.wrap ? std::max(1, i.w) : 0;
        const auto key = std::make_tuple(i.file, i.size, wrap, i.text);
        auto it = texts.find(key);
        if (it != texts.end()) return &it->second;
        TTF_Font*& font = fonts[{i.file, i.size}];
        if (!font) font = TTF_OpenFont(i.file.c_str(), i.size);
        if (!font) {
            std::fprintf(stderr, "bare_sdl: cannot open font %s\n", i.file.c_str());
            missing = true;
        }
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = font ? TTF_RenderUTF8_Blended_Wrapped(font, i.text.c_str(), white, static_cast<Uint32>(wrap))
                              : nullptr;
        return &texts.emplace(key, textureFrom(renderer, s)).first->second;
    };
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(renderer, 240, 244, 250, 255);
        SDL_RenderClear(renderer);
        for (const pw::bench::FrameItem& i : frame.items) {
            if (i.a == 0) continue;
            const Texture* t = textureOf(i);
            if (i.kind == pw::bench::FrameItem::Kind::Rect || (t && !t->texture)) {
                SDL_SetRenderDrawBlendMode(renderer, i.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i.r), static_cast<Uint8>(i.g),
                                       static_cast<Uint8>(i.b), static_cast<Uint8>(i.a));
                const SDL_Rect box{i.x, i.y, i.w, i.h};
                SDL_RenderFillRect(renderer, &box);
                continue;
            }
            if (!t) continue;
            SDL_SetTextureColorMod(t->texture, static_cast<Uint8>(i.r), static_cast<Uint8>(i.g), static_cast<Uint8>(i.b));
            SDL_SetTextureAlphaMod(t->texture, static_cast<Uint8>(i.a));
            const SDL_Rect dst = i.kind == pw::bench::FrameItem::Kind::Text
                                     ? SDL_Rect{i.x + (i.w - t->w) / 2, i.y + (i.h - t->h) / 2, t->w, t->h}
                                     : SDL_Rect{i.x, i.y, i.w, i.h};
            SDL_RenderCopy(renderer, t->texture, nullptr, &dst);
        }
        SDL_RenderPresent(renderer);
    }
    for (auto& [k, t] : pictures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
    SDL_Quit();
    return missing ? 1 : 0;
}
