// Text from a glyph atlas: FreeType faces by file and size, layouts and sizes cached per string,
// and the choice of the size an animated text's glyphs come from.
#include "platform/backend/sdl/SdlTextRenderer.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace pw {

namespace {

// Sizes a text whose size changes is drawn from, about a factor of the square root of two apart:
// a glyph is never drawn smaller than about seven tenths of the size it was rendered at.
constexpr int kStepSizes[] = {8, 11, 16, 23, 32, 45, 64, 90, 128, 181, 256};

// Sizes kept of single-line texts before the table starts again.
constexpr std::size_t kSizeLimit = 4096;

// The text comes last, so separators inside it cannot make two different keys equal: font 0 in
// bold with "Hi" gives "0b", the separator, then "Hi".
std::string textKey(int fontId, bool bold, const std::string& text) {
    return std::to_string(fontId) + (bold ? "b\x1f" : "\x1f") + text;
}

} // namespace

SdlTextRenderer::SdlTextRenderer(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)) {
    // A failed start leaves library_ null; fontFile then returns nullptr, so prepare reports
    // nothing to draw and measure gives zero.
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        Log::error("Text rendering unavailable: FreeType could not start");
    }
}

// Faces have to close while their library still exists. Left to member destruction, they would go
// only after FT_Done_FreeType had run.
SdlTextRenderer::~SdlTextRenderer() {
    clear();
    faces_.clear();
    if (library_) FT_Done_FreeType(library_);
}

// Layout pointers handed out by prepare are invalid after this. Font files, open faces and
// measured sizes stay, so texts can be prepared again at once.
void SdlTextRenderer::clear() {
    atlas_.clear();
    lru_.clear();
    index_.clear();
}

int SdlTextRenderer::stepSizeFor(int sizePx) {
    // The steps ascend, so the first match is the smallest that fits: 20 gives 23, while 300 falls
    // through to 256 and is drawn enlarged.
    for (int s : kStepSizes)
        if (s >= sizePx) return s;
    return kStepSizes[std::size(kStepSizes) - 1];
}

// Looks a font up by name and reads it on first use. A font that failed is kept too, with null
// bytes, so later calls return nullptr without trying the disk again.
const SdlTextRenderer::FontFile* SdlTextRenderer::fontFile(const std::string& font) {
    if (!library_) return nullptr;
    const std::string name = font.empty() ? kDefaultFont : font;
    auto it = fonts_.find(name);
    if (it == fonts_.end()) {
        std::filesystem::path file(name);
        if (file.is_relative()) file = std::filesystem::path(resourcesDir_) / file;
        FontFile entry;
        // Ids count up from 0 in step with filesById_, which glyph indexes by them.
        entry.id = static_cast<int>(fonts_.size());
        auto bytes = std::make_shared<std::vector<uint8_t>>();
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        if (in) {
            // The stream was opened at its end, so tellg is the file's size; a failed tellg gives
            // -1, which is raised to 0.
            bytes->resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
            in.seekg(0);
            if (!in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size())))
                bytes->clear();
        }
        // This face only proves that the bytes are a font. FreeType reads a memory face from the
        // caller's buffer, so the bytes must outlive each face opened on them.
        FT_Face probe = nullptr;
        if (!bytes->empty() &&
            FT_New_Memory_Face(library_, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &probe) == 0) {
            FT_Done_Face(probe);
            entry.bytes = std::move(bytes);
        } else {
            // Said once per file, not once per size.
            Log::error("Font could not be opened: " + file.string() +
                       (bytes->empty() ? ": no such file or nothing in it" : ": not a font"));
        }
        it = fonts_.emplace(name, entry).first;
        // Map nodes do not move when other fonts are added, so this pointer stays valid.
        filesById_.push_back(&it->second);
    }
    return it->second.bytes ? &it->second : nullptr;
}

SdlFontFace* SdlTextRenderer::face(const FontFile& file, int sizePx) {
    // The file id fills the upper 32 bits and the size the lower: file 2 at 32 px gives
    // 0x200000020.
    const uint64_t key = (static_cast<uint64_t>(file.id) << 32) | static_cast<uint32_t>(sizePx);
    for (auto it = faces_.begin(); it != faces_.end(); ++it)
        if (it->key == key) {
            // Splicing relinks the list node without moving the face, so pointers to it stay good
            // until it is pushed out.
            faces_.splice(faces_.begin(), faces_, it);
            return faces_.front().face.get();
        }
    std::string error;
    auto opened = SdlFontFace::open(library_, file.bytes, sizePx, error);
    if (!opened) return nullptr;
    // Opening a face can close the least recently used one, so a face pointer should not be held
    // across requests for other faces.
    faces_.push_front({key, std::move(opened)});
    while (faces_.size() > kFaceLimit) faces_.pop_back();
    return faces_.front().face.get();
}

const SdlTextLayout& SdlTextRenderer::layout(SdlFontFace& face, const FontFile& file, bool bold,
                                             const std::string& text, bool wrapped, int wrapLength, int wrapAlign) {
    // Everything that changes the layout is in the key; "-" marks a single line, which has no wrap
    // length or alignment.
    std::string key = std::to_string(file.id) + '\x1f' + std::to_string(face.sizePx()) + (bold ? "b" : "") + '\x1f' +
                      (wrapped ? std::to_string(wrapLength) + '\x1f' + std::to_string(wrapAlign) : "-") + '\x1f' + text;
    auto hit = index_.find(key);
    if (hit != index_.end()) {
        lru_.splice(lru_.begin(), lru_, hit->second);
        return hit->second->layout;
    }
    // A layout that comes out empty is cached as well, so a text that cannot be laid out is not
    // tried again on each draw.
    SdlTextLayout made = wrapped ? SdlTextLayout::wrapped(face, bold, text, wrapLength, wrapAlign)
                                 : SdlTextLayout::line(face, bold, text);
    lru_.push_front({key, std::move(made)});
    index_.emplace(std::move(key), lru_.begin());
    while (lru_.size() > kCacheLimit) {
        // The index entry goes first because its key is read from the list node that pop_back
        // destroys.
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return lru_.front().layout;
}

Vector2 SdlTextRenderer::measure(const FontFile& file, int sizePx, bool bold, const std::string& text) {
    std::string key = std::to_string(sizePx) + '\x1f' + textKey(file.id, bold, text);
    auto hit = sizes_.find(key);
    if (hit != sizes_.end()) return hit->second;
    SdlFontFace* f = face(file, sizePx);
    // A face that cannot be opened is not remembered in sizes_, unlike a text whose measuring
    // fails, which is stored as zero.
    if (!f) return {};
    Vector2 size;
    int w = 0, h = 0;
    if (text.empty()) size = {0.0f, static_cast<float>(f->height())};
    else if (SdlTextLayout::size(*f, bold, text, w, h)) size = {static_cast<float>(w), static_cast<float>(h)};
    // The whole table is dropped at the limit; sizes are returned by value, so no caller holds a
    // reference into it.
    if (sizes_.size() >= kSizeLimit) sizes_.clear();
    sizes_.emplace(std::move(key), size);
    return size;
}

Vector2 SdlTextRenderer::measure(const std::string& font, int sizePx, bool bold, const std::string& text) {
    const FontFile* file = sizePx > 0 ? fontFile(font) : nullptr;
    return file ? measure(*file, sizePx, bold, text) : Vector2{};
}

// Call this between beginFrame and endFrame, which keep the size history it relies on. On false,
// out is left at its defaults with a null layout.
bool SdlTextRenderer::prepare(const std::string& font, int sizePx, bool bold, const std::string& text, bool wrap,
                              float boxWidth, int wrapAlign, Shown& out) {
    out = Shown{};
    const FontFile* file = text.empty() || sizePx <= 0 ? nullptr : fontFile(font);
    if (!file) return false;
    // A text drawn in the last frame at other sizes only is changing size: its glyphs come from a
    // step size, so that an animation renders no glyphs of its passing sizes.
    const std::string key = textKey(file->id, bold, text);
    auto before = drawnBefore_.find(key);
    // A text at 30 px last frame and 31 now is drawn from 32 at scale 0.96875; if it is still 31
    // next frame, it is drawn at 31. A text not drawn last frame counts as steady.
    const bool changing = before != drawnBefore_.end() &&
                          std::find(before->second.begin(), before->second.end(), sizePx) == before->second.end();
    // The asked size is recorded, not the step size, since the next frame compares asked sizes.
    std::vector<int>& now = drawnNow_[key];
    if (std::find(now.begin(), now.end(), sizePx) == now.end()) now.push_back(sizePx);
    const int drawnSize = changing ? stepSizeFor(sizePx) : sizePx;
    const float scale = static_cast<float>(sizePx) / static_cast<float>(drawnSize);
    if (drawnSize != sizePx) scaledThisFrame_ = true;
    SdlFontFace* f = face(*file, drawnSize);
    if (!f) return false;
    // Wrapping happens at the drawn size, within the box as it is there.
    const float box = boxWidth / scale;
    // At scale 0.96875 a 200 px box becomes 206 px here. The minimum is 1 because a length of 0
    // means breaking at newlines only.
    const int length = wrap ? std::max(1, static_cast<int>(box)) : 0;
    // This measures with the same file and size as f, so it cannot push f out of the face list.
    const bool wrapped = text.find('\n') != std::string::npos || (wrap && measure(*file, drawnSize, bold, text).x > box);
    const SdlTextLayout& laid = layout(*f, *file, bold, text, wrapped, length, wrapAlign);
    if (laid.empty()) return false;
    // The layout pointer leads into the cache and lasts until that entry is evicted or clear runs.
    out = {&laid, file->id, drawnSize, bold, scale};
    return true;
}

const SdlGlyphAtlas::Entry* SdlTextRenderer::glyph(SDL_Renderer* renderer, const Shown& shown, unsigned glyph) {
    if (shown.fontId < 0 || static_cast<size_t>(shown.fontId) >= filesById_.size()) return nullptr;
    // The face is looked up again by id and size, so one closed since prepare is simply reopened.
    SdlFontFace* f = face(*filesById_[static_cast<size_t>(shown.fontId)], shown.sizePx);
    return f ? atlas_.get(renderer, *f, shown.fontId, glyph, shown.bold) : nullptr;
}

void SdlTextRenderer::beginFrame() {
    drawnNow_.clear();
    scaledThisFrame_ = false;
}

bool SdlTextRenderer::endFrame() {
    // This frame's sizes become the last frame's, and texts not drawn in it are forgotten.
    drawnBefore_.swap(drawnNow_);
    drawnNow_.clear();
    return scaledThisFrame_;
}

} // namespace pw
