// Asset loading over the resources folder: path rules, picture indexes by name, sizes from headers,
// text files, clips.
#include "platform/storage/AssetLoader.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace pw {

namespace {
const std::vector<std::string> kPictureExtensions = {".png", ".jpg", ".jpeg"};
const std::vector<std::string> kTextExtensions = {".json", ".txt", ".bytes"};
const std::vector<std::string> kClipExtensions = {".wav", ".ogg"};

bool hasExtension(const fs::path& p, const std::vector<std::string>& exts) {
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(exts.begin(), exts.end(), e) != exts.end();
}

// Files directly in a folder with one of the extensions, as paths relative to root, sorted by
// name without extension (each name's key is made once, not at every comparison).
std::vector<std::string> listFolder(const std::string& root, const std::string& folder,
                                    const std::vector<std::string>& exts) {
    struct Named {
        std::string stem;
        std::string file;
    };
    std::vector<Named> found;
    std::error_code ec;
    fs::path dir = fs::path(root) / folder;
    if (!fs::is_directory(dir, ec)) return {};
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || !hasExtension(entry.path(), exts)) continue;
        found.push_back({entry.path().stem().string(), (fs::path(folder) / entry.path().filename()).generic_string()});
    }
    std::sort(found.begin(), found.end(), [](const Named& a, const Named& b) { return a.stem < b.stem; });
    std::vector<std::string> out;
    out.reserve(found.size());
    for (auto& n : found) out.push_back(std::move(n.file));
    return out;
}
} // namespace

AssetLoader::AssetLoader(std::string root) : root_(std::move(root)) {}

void AssetLoader::setRoot(std::string root) {
    root_ = std::move(root);
    sprites_.clear();
    folders_.clear();
}

const std::vector<SpriteRef>& AssetLoader::picturesIn(const std::string& normalized) {
    auto it = folders_.find(normalized);
    if (it != folders_.end()) return it->second;
    std::vector<SpriteRef> pictures;
    for (auto& file : listFolder(root_, normalized, kPictureExtensions)) pictures.push_back(spriteForFile(file));
    return folders_.emplace(normalized, std::move(pictures)).first->second;
}

std::optional<std::string> AssetLoader::normalize(const std::string& resourcePath) {
    std::string p = resourcePath;
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    while (!p.empty() && p.back() == '/') p.pop_back();
    std::stringstream parts(p);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part == "..") return std::nullopt;
    return p;
}

std::string AssetLoader::fullPath(const std::string& file) const { return (fs::path(root_) / file).string(); }

std::optional<std::string> AssetLoader::findWithExtension(const std::string& normalized,
                                                          const std::vector<std::string>& extensions) const {
    std::error_code ec;
    if (hasExtension(normalized, extensions) && fs::is_regular_file(fullPath(normalized), ec)) return normalized;
    for (const auto& ext : extensions)
        if (fs::is_regular_file(fullPath(normalized + ext), ec)) return normalized + ext;
    return std::nullopt;
}

std::string AssetLoader::resolveFile(const std::string& root, const std::string& path,
                                     const std::vector<std::string>& extensions) {
    std::string normalized = path;
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    fs::path p(normalized);
    if (p.is_relative()) p = fs::path(root) / p;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
    if (!p.has_extension())
        for (const auto& ext : extensions) {
            fs::path candidate = p;
            candidate += ext;
            if (fs::is_regular_file(candidate, ec)) return candidate.string();
        }
    return {};
}

bool AssetLoader::readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return false;
    width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    return width > 0 && height > 0;
}

std::pair<int, int> Sprite::size() const {
    if (!sizeRead_) {
        sizeRead_ = true;
        if (path.empty() || !AssetLoader::readPngSize(path, size_.first, size_.second)) size_ = {0, 0};
    }
    return size_;
}

SpriteRef AssetLoader::spriteForFile(const std::string& file) {
    auto it = sprites_.find(file);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->file = file;
    s->name = fs::path(file).stem().string();
    s->path = fullPath(file);
    sprites_[file] = s;
    return s;
}

SpriteRef AssetLoader::loadSprite(const std::string& resourcePath) {
    auto n = normalize(resourcePath);
    auto file = n ? findWithExtension(*n, kPictureExtensions) : std::nullopt;
    if (!file) {
        Log::info("picture not found: " + resourcePath);
        return nullptr;
    }
    return spriteForFile(*file);
}

std::vector<SpriteRef> AssetLoader::loadAllSprites(const std::string& folder) {
    std::vector<SpriteRef> out;
    auto n = normalize(folder);
    if (!n) return out;
    return picturesIn(*n);
}

std::optional<TextAsset> AssetLoader::loadText(const std::string& resourcePath) {
    auto n = normalize(resourcePath);
    auto file = n ? findWithExtension(*n, kTextExtensions) : std::nullopt;
    if (!file) {
        Log::info("text asset not found: " + resourcePath);
        return std::nullopt;
    }
    std::ifstream in(fullPath(*file), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return TextAsset{fs::path(*file).stem().string(), *file, ss.str()};
}

std::vector<TextAsset> AssetLoader::loadAllText(const std::string& folder) {
    std::vector<TextAsset> out;
    auto n = normalize(folder);
    if (!n) return out;
    for (auto& file : listFolder(root_, *n, kTextExtensions)) {
        std::ifstream in(fullPath(file), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        out.push_back({fs::path(file).stem().string(), file, ss.str()});
    }
    return out;
}

std::optional<std::string> AssetLoader::findClip(const std::string& resourcePath) {
    auto n = normalize(resourcePath);
    return n ? findWithExtension(*n, kClipExtensions) : std::nullopt;
}

} // namespace pw
