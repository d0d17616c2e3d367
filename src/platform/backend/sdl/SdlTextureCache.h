// Pictures decoded on first use into renderer textures in the target's pixel format, kept by path
// while they are drawn and freed once they have not been drawn for a while.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <unordered_map>

namespace pw {

class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: the picture could not be loaded
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel is fully opaque
        long lastUsed = 0;    // the frame it was last drawn in
    };

    // A picture not drawn in this many drawn frames is freed (a level's picture after the level
    // has changed); one drawn again later is decoded again.
    static constexpr long kUnusedFrames = 30;

    explicit SdlTextureCache(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture for a picture path (relative to the resources folder, or absolute; ".png" is
    // tried when the path has no extension). A picture that cannot load is logged once.
    const Entry& get(SDL_Renderer* renderer, const std::string& path);
    // Ends a drawn frame: frees the pictures that have not been drawn for kUnusedFrames frames.
    void endFrame();
    // Whether the frame just drawn held a picture whose content is still on its way (the browser
    // page fetches it): that frame must be drawn again, to ask for the picture once more.
    bool drewArriving() const { return drewArriving_; }
    // Tells which picture files are still on their way (the browser page fetches them); without
    // it every file is at hand.
    void setArrivingCheck(std::function<bool(const std::string& file)> check) { arrivingCheck_ = std::move(check); }
    // Frees every texture (before the renderer goes away).
    void clear();
    // The file a picture path resolves to, or empty when none exists.
    std::string resolve(const std::string& path) const;
    // Pictures known (those that could not load included).
    std::size_t size() const { return entries_.size(); }
    bool holds(const std::string& path) const { return entries_.count(path) > 0; }

private:
    std::string resourcesDir_;
    std::unordered_map<std::string, Entry> entries_;
    long frame_ = 0;
    std::function<bool(const std::string&)> arrivingCheck_;
    bool arriving_ = false;      // this frame asked for a picture still on its way
    bool drewArriving_ = false;  // the last ended frame did
};

} // namespace pw
