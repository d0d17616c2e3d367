// Pictures decoded on first use into renderer textures, kept by path for the renderer's life.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace pw {

class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: the picture could not be loaded
        int width = 0;
        int height = 0;
    };

    explicit SdlTextureCache(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture for a picture path (relative to the resources folder, or absolute; ".png" is
    // tried when the path has no extension). A picture that cannot load is logged once.
    const Entry& get(SDL_Renderer* renderer, const std::string& path);
    // Frees every texture (before the renderer goes away).
    void clear();
    // The file a picture path resolves to, or empty when none exists.
    std::string resolve(const std::string& path) const;

private:
    std::string resourcesDir_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace pw
