// Pictures decoded on first use into renderer textures, kept by path for the renderer's life.
#include "platform/backend/sdl/SdlTextureCache.h"

#include "platform/AssetLoader.h"
#include "platform/Log.h"
#include "platform/backend/sdl/BrowserPage.h"

#include <SDL_image.h>

#include <filesystem>

namespace pw {

SdlTextureCache::~SdlTextureCache() { clear(); }

void SdlTextureCache::clear() {
    for (auto& [path, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

std::string SdlTextureCache::resolve(const std::string& path) const {
    return AssetLoader::resolveFile(resourcesDir_, path, {".png"});
}

const SdlTextureCache::Entry& SdlTextureCache::get(SDL_Renderer* renderer, const std::string& path) {
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second;
    Entry entry;
    const std::string file = resolve(path);
    if (!file.empty() && BrowserPage::pictureArriving(file)) {
        // Its content is still on the way: nothing to draw yet, and nothing kept, so that the next
        // frame looks again.
        static const Entry arriving;
        return arriving;
    }
    if (file.empty()) {
        Log::error("Picture not found: " + path);
    } else if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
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
