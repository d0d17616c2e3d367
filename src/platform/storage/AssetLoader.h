// Loads the game's assets from the resources folder by resource path ("Levels\1_Fruits", "sounds/pop").
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pw {

// A picture: its file, and its size, read from the file's header when first asked for (a folder's
// index reads names only). The pixels are decoded by the backend when first drawn.
struct Sprite {
    std::string name;   // file name without extension ("7_BANANA")
    std::string file;   // path relative to the resources folder, with extension
    // The resources folder the size is read from (shared by a loader's pictures; null: no size).
    std::shared_ptr<const std::string> root;

    // Size in pixels; 0 when the file is not a PNG. Asked on the main thread.
    int width() const { return size().first; }
    int height() const { return size().second; }

private:
    std::pair<int, int> size() const;
    mutable bool sizeRead_ = false;
    mutable std::pair<int, int> size_{0, 0};
};
using SpriteRef = std::shared_ptr<const Sprite>;

struct TextAsset {
    std::string name;  // file name without extension
    std::string file;  // path relative to the resources folder
    std::string text;
};

class AssetLoader {
public:
    explicit AssetLoader(std::string root);

    const std::string& root() const { return root_; }
    void setRoot(std::string root);

    // A resource path uses "/" or "\" between folders and has no extension; ".." is refused.
    static std::optional<std::string> normalize(const std::string& resourcePath);

    // One picture (".png", ".jpg"), or nullptr with a log line.
    SpriteRef loadSprite(const std::string& resourcePath);
    // Every picture directly under a folder, sorted by file name. The folder is read once; the
    // resources do not change while the game runs.
    std::vector<SpriteRef> loadAllSprites(const std::string& folder);
    // One text asset (".json", ".txt"), or nothing with a log line.
    std::optional<TextAsset> loadText(const std::string& resourcePath);
    // Every text asset directly under a folder, sorted by file name.
    std::vector<TextAsset> loadAllText(const std::string& folder);
    // A sound clip file (".wav", ".ogg"), relative to the resources folder, or nothing.
    std::optional<std::string> findClip(const std::string& resourcePath);
    // Full file-system path of a file relative to the resources folder.
    std::string fullPath(const std::string& file) const { return joinPath(root_, file); }
    // A folder and a path relative to it, joined (an absolute path stays as it is).
    static std::string joinPath(const std::string& folder, const std::string& file);

    // The file-system path of a file given relative to root (or absolute), "\" or "/" between
    // folders, trying each extension when it has none; empty when there is no such file.
    static std::string resolveFile(const std::string& root, const std::string& path,
                                   const std::vector<std::string>& extensions);

    // Reads width and height from a PNG header (no decoding); false when it is not a PNG.
    static bool readPngSize(const std::string& fullPath, int& width, int& height);

private:
    std::optional<std::string> findWithExtension(const std::string& normalized,
                                                 const std::vector<std::string>& extensions) const;
    // The picture of a file (relative to the root) named name, made once.
    SpriteRef spriteFor(std::string file, std::string name);
    const std::vector<SpriteRef>& picturesIn(const std::string& normalizedFolder);

    std::string root_;
    std::shared_ptr<const std::string> sharedRoot_;  // root_, for the pictures
    std::unordered_map<std::string_view, SpriteRef> sprites_;  // by file (the key views the sprite's own)
    std::map<std::string, std::vector<SpriteRef>> folders_;  // the index of each folder read
};

} // namespace pw
