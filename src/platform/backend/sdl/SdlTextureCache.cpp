// Pictures decoded on first use into renderer textures in the target's pixel format, kept by path
// while they are drawn and freed once they have not been drawn for a while.
#include "platform/backend/sdl/SdlTextureCache.h"

#include "platform/base/Log.h"
#include "platform/storage/AssetLoader.h"

#include <SDL_image.h>

#include <utility>

namespace pw {

namespace {

// Whether every pixel of an ARGB8888 surface has full alpha.
bool allOpaque(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

} // namespace

SdlTextureCache::~SdlTextureCache() { clear(); }

void SdlTextureCache::clear() {
    for (auto& [path, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

void SdlTextureCache::endFrame() {
    ++frame_;
    drewArriving_ = std::exchange(arriving_, false);
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A picture that could not load stays known, so that it is reported once.
        if (it->second.texture && frame_ - it->second.lastUsed > kUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::string SdlTextureCache::resolve(const std::string& path) const {
    return AssetLoader::resolveFile(resourcesDir_, path, {".png"});
}

const SdlTextureCache::Entry& SdlTextureCache::get(SDL_Renderer* renderer, const std::string& path) {
    auto it = entries_.find(path);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    Entry entry;
    entry.lastUsed = frame_;
    const std::string file = resolve(path);
    if (!file.empty() && arrivingCheck_ && arrivingCheck_(file)) {
        // Its content is still on the way: nothing to draw yet, and nothing kept, so that the next
        // frame looks again.
        arriving_ = true;
        static const Entry arriving;
        return arriving;
    }
    if (file.empty()) {
        Log::error("Picture not found: " + path);
    } else if (SDL_Surface* decoded = IMG_Load(file.c_str())) {
        // Converted once to the format the frame is drawn in, so that drawing copies without
        // converting every pixel again.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(decoded);
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            entry.opaque = allOpaque(surface);
            SDL_FreeSurface(surface);
        }
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        } else {
            Log::error("Picture could not be made a texture: " + path + ": " + SDL_GetError());
        }
    } else {
        Log::error("Picture could not be decoded: " + path + ": " + IMG_GetError());
    }
    return entries_.emplace(path, entry).first->second;
}

} // namespace pw
