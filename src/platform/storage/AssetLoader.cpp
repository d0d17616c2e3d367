// Asset loading over the resources folder: path rules, picture indexes by name, sizes from headers,
// text files, clips.
#include "platform/storage/AssetLoader.h"

#include "platform/base/Log.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace pw {

namespace {
const std::vector<std::string> kPictureExtensions = {".png", ".jpg", ".jpeg"};
const std::vector<std::string> kTextExtensions = {".json", ".txt", ".bytes"};
const std::vector<std::string> kClipExtensions = {".wav", ".ogg"};

// Whether a file name ends in one of the extensions (lower case, with their dots), in any case; a
// leading dot starts a name, not an extension.
bool hasExtension(std::string_view name, const std::vector<std::string>& exts) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return false;
    const std::string_view e = name.substr(dot);
    for (const std::string& x : exts)
        if (x.size() == e.size() &&
            std::equal(e.begin(), e.end(), x.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
            }))
            return true;
    return false;
}

// A file of a folder listing: its name without extension and its path relative to the root.
struct Listed {
    std::string stem;
    std::string file;
};

// Whether a folder entry is a regular file (following a link), from the type the listing gives
// where it gives one.
bool isRegularFile(const std::string& dir, const dirent& e) {
    if (e.d_type == DT_REG) return true;
    if (e.d_type != DT_LNK && e.d_type != DT_UNKNOWN) return false;
    struct stat st {};
    return ::stat((dir + "/" + e.d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Files directly in a folder with one of the extensions, sorted by name without extension. The
// folder is read with the system's own listing and each name cut as plain text: a folder may hold
// thousands of pictures, and the path library's objects cost many times more per entry.
std::vector<Listed> listFolder(const std::string& root, const std::string& folder,
                               const std::vector<std::string>& exts) {
    const std::string dir = folder.empty() ? root : root + "/" + folder;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return {};
    std::vector<Listed> found;
    const std::string prefix = folder.empty() ? std::string() : folder + "/";
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (!hasExtension(name, exts) || !isRegularFile(dir, *e)) continue;
        std::string file = prefix;
        file += name;
        found.push_back({std::string(name.substr(0, name.rfind('.'))), std::move(file)});
    }
    ::closedir(d);
    // Sorted by keys of each name's first eight bytes (in byte order, as names compare), the whole
    // names compared only where those are equal: comparing is the work in a large folder.
    struct Key {
        uint64_t head;
        uint32_t index;
    };
    std::vector<Key> keys(found.size());
    for (uint32_t i = 0; i < keys.size(); ++i) {
        uint64_t head = 0;
        const std::string& stem = found[i].stem;
        for (size_t b = 0; b < 8; ++b)
            head = (head << 8) | (b < stem.size() ? static_cast<unsigned char>(stem[b]) : 0u);
        keys[i] = {head, i};
    }
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        return a.head != b.head ? a.head < b.head : found[a.index].stem < found[b.index].stem;
    });
    std::vector<Listed> sorted;
    sorted.reserve(found.size());
    for (const Key& k : keys) sorted.push_back(std::move(found[k.index]));
    return sorted;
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
    std::vector<Listed> listed = listFolder(root_, normalized, kPictureExtensions);
    pictures.reserve(listed.size());
    for (Listed& l : listed) pictures.push_back(spriteFor(std::move(l.file), std::move(l.stem)));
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

std::string AssetLoader::joinPath(const std::string& folder, const std::string& file) {
    // As the path library joins them, written out.
    if (folder.empty() || (!file.empty() && file.front() == '/')) return file;
    return folder.back() == '/' ? folder + file : folder + "/" + file;
}

std::optional<std::string> AssetLoader::findWithExtension(const std::string& normalized,
                                                          const std::vector<std::string>& extensions) const {
    std::error_code ec;
    if (hasExtension(fs::path(normalized).filename().string(), extensions) && fs::is_regular_file(fullPath(normalized), ec))
        return normalized;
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
        if (!root || !AssetLoader::readPngSize(AssetLoader::joinPath(*root, file), size_.first, size_.second))
            size_ = {0, 0};
    }
    return size_;
}

SpriteRef AssetLoader::spriteFor(std::string file, std::string name) {
    auto it = sprites_.find(file);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    if (!sharedRoot_ || *sharedRoot_ != root_) sharedRoot_ = std::make_shared<const std::string>(root_);
    s->root = sharedRoot_;
    s->name = std::move(name);
    s->file = std::move(file);
    sprites_.emplace(std::string_view(s->file), s);
    return s;
}

SpriteRef AssetLoader::loadSprite(const std::string& resourcePath) {
    auto n = normalize(resourcePath);
    auto file = n ? findWithExtension(*n, kPictureExtensions) : std::nullopt;
    if (!file) {
        Log::info("picture not found: " + resourcePath);
        return nullptr;
    }
    return spriteFor(*file, fs::path(*file).stem().string());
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
    for (auto& [stem, file] : listFolder(root_, *n, kTextExtensions)) {
        std::ifstream in(fullPath(file), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        out.push_back({stem, file, ss.str()});
    }
    return out;
}

std::optional<std::string> AssetLoader::findClip(const std::string& resourcePath) {
    auto n = normalize(resourcePath);
    return n ? findWithExtension(*n, kClipExtensions) : std::nullopt;
}

} // namespace pw
