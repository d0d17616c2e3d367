// The menu's gallery page: every category with its solved count (the chosen one marked), the solved
// pictures of one category as thumbnails with their answers (a page at a time, paged both ways, a
// page button dimmed where there is no page that way), a word where there is none, and a thumbnail
// opened large.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pw {

class GalleryView : public ComponentOf<GalleryView> {
public:
    static constexpr const char* kTypeName = "GalleryView";

    // Configured.
    GameObject* menuCanvas = nullptr;   // the menu overlay, whose canvas shows it
    GameObject* mainPage = nullptr;     // the menu's main page
    GameObject* page = nullptr;         // "MenuGallery"
    GameObject* categories = nullptr;   // one button per category, in category order from 1
    GameObject* thumbs = nullptr;       // the thumbnail buttons of a page
    GameObject* pageText = nullptr;     // the category's name, solved count and page
    GameObject* picturePanel = nullptr; // the large picture
    GameObject* pictureImage = nullptr;
    GameObject* pictureAnswer = nullptr;
    GameObject* previousButton = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* emptyText = nullptr;  // shown in the thumbnails' place while the category has none
    Color categoryColor = Color::from255(29, 124, 167);
    Color chosenColor = Color::from255(59, 178, 115);

    void Update() override;

    void Open();
    void Back();
    void ShowCategory(int categoryIdx);
    // One page on or back; nothing past the first or the last page.
    void NextPage();
    void PreviousPage();
    // The page shown (from 0) and how many there are (at least 1).
    int pageShown() const { return page_; }
    int pageCount() const;
    void OpenPicture(GameObject* thumb);
    void ClosePicture();

    // The solved levels of a category shown now, in level order.
    const std::vector<int>& shownLevels() const { return shown_; }

private:
    void fillPage();
    static std::string answerOf(const std::string& pictureName);
    int category_ = 1;
    int page_ = 0;
    std::vector<int> shown_;        // combined numbers of the category's solved pictures
    std::vector<int> onPage_;       // those on the page, thumbnail by thumbnail
};

} // namespace pw
