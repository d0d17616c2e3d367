// Gallery page: solved counts per category, thumbnails of solved pictures by pages, the large view.
#include "presentation/GalleryView.h"

#include "localization/LocalizationManager.h"
#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameGlobalManger.h"
#include "state/PlayerComfort.h"
#include "state/SolvedPictures.h"

namespace pw {

namespace {

// Depth first: the object's own Text wins, then the first one found under its children in order.
// Null when there is none, so callers test the result before writing.
Text* textIn(GameObject* o) {
    if (!o) return nullptr;
    if (auto* t = o->GetComponent<Text>()) return t;
    for (int i = 0; i < o->childCount(); ++i)
        if (auto* t = textIn(o->GetChild(i))) return t;
    return nullptr;
}

std::set<int> solvedHere() {
    return SolvedPictures(PreferenceStore::current(), GameGlobalManger::language()).solved();
}

// A category outside categoryPaths gives an empty list, which callers show as no pictures.
std::vector<SpriteRef> picturesOf(int categoryIdx) {
    Engine* e = Engine::current();
    if (!e || categoryIdx < 0 || categoryIdx >= static_cast<int>(GameGlobalManger::categoryPaths.size())) return {};
    return e->assets().loadAllSprites("Levels\\" + GameGlobalManger::categoryPaths[static_cast<size_t>(categoryIdx)]);
}

// A thumbnail's answer as it can be read: the whole word where it fits its label at the smallest
// readable size on this screen, else cut with an ellipsis (the large picture shows it whole).
std::string readableCaption(const Text& label, const std::string& word) {
    const GameObject* o = label.gameObject();
    Engine* e = o ? o->engine() : nullptr;
    const float scale = o ? o->lossyScale().x : 0.0f;
    if (!e || scale <= 0.0f) return word;
    const float smallest = PlayerComfort::kSmallestTextCss * e->pixelRatio();
    const float room = o->width() * scale;
    auto fits = [&](const std::string& s) { return e->measureText(label.font, smallest, s).x <= room; };
    if (fits(word)) return word;
    std::u32string letters = utf8::decode(word);
    while (letters.size() > 1) {
        letters.pop_back();
        const std::string cut = utf8::encode(letters) + "\u2026";
        if (fits(cut)) return cut;
    }
    return word;
}

// The digits before the first underscore: "12_apple" gives 12. A name without an underscore is
// parsed whole, and one that doesn't start with a number gives 0 instead of an exception.
int numberOf(const SpriteRef& picture) {
    try {
        return std::stoi(picture->name.substr(0, picture->name.find('_')));
    } catch (...) {
        return 0;
    }
}

} // namespace

std::string GalleryView::answerOf(const std::string& pictureName) {
    const size_t cut = pictureName.find('_');
    return cut == std::string::npos ? "" : LocalizationManager::localized(pictureName.substr(cut + 1));
}

void GalleryView::Update() {
    // The menu closed while the gallery was open: the next opening shows the main page.
    auto* canvas = menuCanvas ? menuCanvas->GetComponent<Canvas>() : nullptr;
    // Back switches the page off, so this condition is false on the next frame and the reset runs
    // once per closing.
    if (page && page->activeSelf() && canvas && !canvas->enabled()) Back();
}

void GalleryView::Open() {
    if (mainPage) mainPage->SetActive(false);
    if (page) page->SetActive(true);
    const std::set<int> solved = solvedHere();
    for (int i = 0; categories && i < categories->childCount(); ++i) {
        const int categoryIdx = i + 1;
        const auto pictures = picturesOf(categoryIdx);
        int count = 0;
        for (const auto& p : pictures) count += solved.count(categoryIdx * 100 + numberOf(p)) ? 1 : 0;
        if (Text* t = textIn(categories->GetChild(i)))
            t->text = LocalizationManager::localized(GameGlobalManger::getCategoryNameFromPath(
                          GameGlobalManger::categoryPaths[static_cast<size_t>(categoryIdx)])) +
                      "\n" + std::to_string(count) + " / " + std::to_string(pictures.size());
    }
    ShowCategory(category_);
}

void GalleryView::Back() {
    // Open doesn't touch the large picture, so it has to be closed here or it would still cover
    // the page at the next opening.
    ClosePicture();
    if (page) page->SetActive(false);
    if (mainPage) mainPage->SetActive(true);
}

void GalleryView::ShowCategory(int categoryIdx) {
    category_ = categoryIdx;
    for (int i = 0; categories && i < categories->childCount(); ++i)
        if (auto* img = categories->GetChild(i)->GetComponent<Image>())
            img->color = i + 1 == categoryIdx ? chosenColor : categoryColor;
    page_ = 0;
    const std::set<int> solved = solvedHere();
    shown_.clear();
    for (const auto& p : picturesOf(categoryIdx)) {
        const int combined = categoryIdx * 100 + numberOf(p);
        if (solved.count(combined)) shown_.push_back(combined);
    }
    fillPage();
}

int GalleryView::pageCount() const {
    const int perPage = thumbs ? thumbs->childCount() : 0;
    return perPage > 0 ? std::max(1, (static_cast<int>(shown_.size()) + perPage - 1) / perPage) : 1;
}

void GalleryView::NextPage() {
    if (page_ + 1 >= pageCount()) return;
    ++page_;
    fillPage();
}

void GalleryView::PreviousPage() {
    if (page_ == 0) return;
    --page_;
    fillPage();
}

void GalleryView::fillPage() {
    const int perPage = thumbs ? thumbs->childCount() : 0;
    const auto pictures = picturesOf(category_);
    onPage_.clear();
    for (int i = 0; i < perPage; ++i) {
        GameObject* thumb = thumbs->GetChild(i);
        const size_t k = static_cast<size_t>(page_ * perPage + i);
        SpriteRef picture;
        if (k < shown_.size())
            for (const auto& p : pictures)
                if (category_ * 100 + numberOf(p) == shown_[k]) picture = p;
        thumb->SetActive(picture != nullptr);
        if (!picture) continue;
        onPage_.push_back(shown_[k]);
        if (thumb->childCount() > 0)
            if (auto* img = thumb->GetChild(0)->GetComponent<Image>()) img->sprite = picture;
        if (Text* t = textIn(thumb)) t->text = readableCaption(*t, answerOf(picture->name));
    }
    const int pages = pageCount();
    const std::string name = LocalizationManager::localized(
        GameGlobalManger::getCategoryNameFromPath(GameGlobalManger::categoryPaths[static_cast<size_t>(category_)]));
    // An empty category has no pages to count: its name, and the word that there is nothing yet.
    if (Text* t = textIn(pageText))
        t->text = shown_.empty() ? name : name + "  " + std::to_string(page_ + 1) + " / " + std::to_string(pages);
    if (emptyText) emptyText->SetActive(shown_.empty());
    if (auto* b = previousButton ? previousButton->GetComponent<Button>() : nullptr) b->interactable = page_ > 0;
    if (auto* b = nextButton ? nextButton->GetComponent<Button>() : nullptr) b->interactable = page_ + 1 < pages;
}

void GalleryView::OpenPicture(GameObject* thumb) {
    if (!thumb || !thumbs || !picturePanel) return;
    // Bounded by onPage_ as well, so a thumbnail without a picture opens nothing.
    for (int i = 0; i < thumbs->childCount() && i < static_cast<int>(onPage_.size()); ++i) {
        if (thumbs->GetChild(i) != thumb) continue;
        for (const auto& p : picturesOf(category_)) {
            if (category_ * 100 + numberOf(p) != onPage_[static_cast<size_t>(i)]) continue;
            if (auto* img = pictureImage ? pictureImage->GetComponent<Image>() : nullptr) img->sprite = p;
            if (Text* t = textIn(pictureAnswer)) t->text = answerOf(p->name);
        }
        // Shown only after the image and answer are set, so the previous picture doesn't appear
        // first.
        picturePanel->SetActive(true);
        return;
    }
}

void GalleryView::ClosePicture() {
    if (picturePanel) picturePanel->SetActive(false);
}

} // namespace pw
