// The screen reader's view of the game screen: labels from the game's own texts and the
// localization store, controls in the keyboard's Tab order, announcements from what changed.
#include "play/ScreenReaderView.h"

#include "economy/HintCard.h"
#include "localization/LocalizationManager.h"
#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/DisplaySelectedText.h"
#include "play/FocusNavigator.h"
#include "play/LetterHandler.h"
#include "play/Manager.h"
#include "play/OverlayBack.h"
#include "play/selectedButtonClicked.h"
#include "presentation/ChosenMark.h"
#include "presentation/MuteToggle.h"
#include "state/TileName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace pw {

namespace {

// A localized text with {0}, {1}, ... filled in.
std::string say(const std::string& key, const std::vector<std::string>& values = {}) {
    std::string text = LocalizationManager::localized(key);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// A label's text as read aloud: rich-text tags left out, line breaks and runs of spaces as one space.
std::string plain(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) {
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
            if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The texts shown on an object and under it, in drawing order, joined by spaces.
std::string shownText(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return "";
    std::string out;
    for (const Text* t : object->GetComponentsInChildren<Text>()) {
        if (!t->enabled()) continue;
        std::string part = plain(t->text);
        if (part.empty()) continue;
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

std::string shownText(Engine& engine, const char* name) { return shownText(engine.find(name)); }

// The number at the start of the reveals counter ("9 / 12").
std::string revealsLeft(Engine& engine) {
    std::string text = shownText(engine, "DisplayRevealsText");
    return text.substr(0, text.find(' '));
}

// Controls with a label of their own words (icons, a dim behind a panel, a close cross).
const std::map<std::string, std::string>& namedLabels() {
    static const std::map<std::string, std::string> labels = {
        {"ShuffleLetters", "ReaderShuffle"},   {"ClearAnswer", "ReaderClearAnswer"},
        {"StoreObjectDim", "ReaderClose"},     {"ContentMenuDim", "ReaderClose"},
        {"StoreClose", "ReaderClose"},         {"MenuClose", "ReaderClose"},
        {"RateUsClose", "ReaderClose"},        {"HouseAdvertClose", "ReaderClose"},
        {"GalleryPicture", "ReaderClosePicture"}, {"MuteButton", "ReaderSound"},
        {"GalleryBack", "Back"},
    };
    return labels;
}

// Panels announced as they open, each by the texts of its title objects.
struct Panel {
    const char* name;
    std::vector<const char*> titles;  // empty: every text of the panel
};
const std::vector<Panel>& panels() {
    static const std::vector<Panel> list = {
        {"LevelCompleteCanvas", {"LevelCompletedText", "LevelCompleteRewards"}},
        {"DailyResult", {"DailyResultTitle"}},
        {"StoreObject", {"StoreTitle"}},
        {"MenuObject", {"MenuTitle"}},
        {"LanguageObject", {"LanguageTitle"}},
        {"MenuGallery", {"GalleryTitle"}},
        {"GalleryPicture", {"GalleryPictureAnswer"}},
        {"PrivacyDialog", {"PrivacyTitle"}},
        {"RateUsDialog", {"RateUsTitle"}},
        {"HouseAdvert", {"HouseAdvertPages"}},
        {"Tutorial_1_OpenImage", {}},
        {"Tutorial_2_ChooseLetters", {}},
        {"Tutorial_4_OutOfOpeners", {}},
        {"Tutorial_6_OutOfCredits", {}},
    };
    return list;
}

std::string panelText(Engine& engine, const Panel& panel, GameObject& object) {
    if (panel.titles.empty()) return shownText(&object);
    std::string out;
    for (const char* title : panel.titles) {
        std::string part = shownText(engine, title);
        if (part.empty()) continue;
        // Titles read as sentences: a full stop between them where the first has no mark of its own.
        if (!out.empty()) out += std::string(std::strchr(".!?:", out.back()) ? " " : ". ");
        out += part;
    }
    return out;
}

// The answer row's letters as read aloud: a blank for each empty slot.
std::string rowText(const DisplaySelectedText& row) {
    std::string out;
    for (int i = 0; i < row.slotCount(); ++i) {
        std::string slot = row.slotText(i);
        if (slot == " ") continue;  // a space of the answer
        if (!out.empty()) out += ' ';
        out += slot.empty() ? LocalizationManager::localized("ReaderBlank") : slot;
    }
    return out;
}

// Whether a toggle is on: the sound, the store's tab of the page shown, or a choice's entry that
// is in force. Empty: no toggle.
std::optional<bool> pressedState(Engine& engine, GameObject& o) {
    static const std::map<std::string, std::string> tabs = {{"SelectCredits", "ContentHints"},
                                                            {"SelectHint", "ContentCoins"}};
    if (auto tab = tabs.find(o.name()); tab != tabs.end()) {
        GameObject* page = engine.find(tab->second);
        return page && page->activeInHierarchy();
    }
    if (o.name() == "MuteButton")
        if (auto* mute = o.engine() ? o.engine()->FindObjectOfType<MuteToggle>() : nullptr) return !mute->muted();
    if (auto* chosen = o.GetComponent<ChosenMark>(); chosen && chosen->mark) return chosen->mark->activeSelf();
    return std::nullopt;
}

} // namespace

std::string ScreenReaderView::labelOf(Engine& engine, GameObject& o) {
    auto* navigator = engine.FindObjectOfType<FocusNavigator>();
    if (navigator && navigator->tilePanel && o.parent() == navigator->tilePanel)
        return say("ReaderTile", {std::to_string(TileName::number(o.name())), shownText(&o)});
    if (auto* letter = o.GetComponent<LetterHandler>()) return say("ReaderLetter", {utf8::encode(letter->letter)});
    DisplaySelectedText* row = DisplaySelectedText::Instance();
    if (row && o.GetComponent<selectedButtonClicked>()) {
        for (int i = 0; i < row->slotCount(); ++i) {
            if (row->letterVisuals[static_cast<size_t>(i)].get() != &o) continue;
            const std::string slot = row->slotText(i);
            const std::vector<std::string> where = {std::to_string(i + 1), std::to_string(row->slotCount())};
            return slot.empty() ? say("ReaderSlotEmpty", where) : say("ReaderSlotFilled", {where[0], where[1], slot});
        }
    }
    if (row && o.GetComponent<DisplaySelectedText>() == row) return say("ReaderAnswerRow", {rowText(*row)});
    if (o.name() == "displayCurrency") return say("ReaderCoins", {shownText(&o)});
    if (o.name() == "displayReveals") return say("ReaderRevealsLeft", {revealsLeft(engine)});
    if (auto found = namedLabels().find(o.name()); found != namedLabels().end()) return say(found->second);
    if (const HintCard* card = o.parent() ? o.parent()->GetComponent<HintCard>() : nullptr) {
        std::string label = say("ReaderHint", {shownText(engine.find(o.parent()->name() + "Title")), shownText(&o)});
        return card->affordable() ? label : label + ", " + LocalizationManager::localized("ReaderShortOfCoins");
    }
    std::string text = shownText(&o);
    return text.empty() ? o.name() : text;
}

std::vector<ScreenReaderView::Control> ScreenReaderView::controls(Engine& engine) {
    std::vector<Control> out;
    auto* navigator = engine.FindObjectOfType<FocusNavigator>();
    if (!navigator) return out;
    std::map<std::string, int> seen;
    for (GameObject* o : navigator->focusables()) {
        int n = ++seen[o->name()];
        out.push_back({n == 1 ? o->name() : o->name() + "#" + std::to_string(n), o});
    }
    return out;
}

ScreenReaderView::Update ScreenReaderView::look(Engine& engine) {
    Update update;
    nlohmann::json list = nlohmann::json::array();
    const float height = static_cast<float>(engine.screenHeight());
    for (const Control& c : controls(engine)) {
        Vector3 corners[4];
        c.object->worldCorners(corners);
        nlohmann::json entry = {{"key", c.key},
                                {"label", labelOf(engine, *c.object)},
                                {"x", std::lround(corners[0].x)},
                                {"y", std::lround(height - corners[2].y)},
                                {"w", std::lround(corners[2].x - corners[0].x)},
                                {"h", std::lround(corners[2].y - corners[0].y)}};
        if (auto pressed = pressedState(engine, *c.object)) entry["pressed"] = *pressed;
        list.push_back(std::move(entry));
    }
    nlohmann::json all = {{"lang", LocalizationManager::localized("ReaderLanguageTag")},
                          {"overlay", OverlayBack::topOverlay(engine)},
                          {"width", engine.screenWidth()},
                          {"height", engine.screenHeight()},
                          {"controls", std::move(list)}};
    std::string text = all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text != lastControls_) {
        lastControls_ = text;
        update.controls = std::move(text);
    }
    announce(engine);
    update.announcements.swap(pending_);
    return update;
}

void ScreenReaderView::announce(Engine& engine) {
    Manager* manager = Manager::Instance();
    DisplaySelectedText* row = DisplaySelectedText::Instance();
    if (!manager || !row || !manager->gameObject() || manager->gameObject()->engine() != &engine) {
        seen_ = false;
        panels_.clear();
        return;
    }
    // The level and its category, and the reveals of a level that begins.
    std::string level = shownText(manager->displayLevel);
    const std::string category = shownText(manager->displayCategoryText);
    if (!category.empty()) level += (level.empty() ? "" : ", ") + category;
    const bool newLevel = !seen_ || level != level_;
    if (newLevel && !level.empty()) pending_.push_back(level);

    // Letters placed and taken back (not while a new level sets its row up).
    std::vector<std::string> slots;
    for (int i = 0; i < row->slotCount(); ++i) slots.push_back(row->slotText(i));
    if (seen_ && !newLevel && slots.size() == slots_.size()) {
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == slots_[i] || slots[i] == " " || slots_[i] == " ") continue;
            if (!slots_[i].empty()) pending_.push_back(say("ReaderLetterTakenBack", {slots_[i]}));
            if (!slots[i].empty()) pending_.push_back(say("ReaderLetterPlaced", {slots[i]}));
        }
    }

    // A full row that is not the answer.
    const bool wrong = row->slotCount() > 0 && row->isFull() && !row->levelComplete && !manager->currentLevelComplete &&
                       !manager->levelCompleteShow;
    if (seen_ && wrong && !wrong_) pending_.push_back(LocalizationManager::localized("ReaderWrongAnswer"));

    // The reveals left, as they change and as a level begins.
    const std::string reveals = revealsLeft(engine);
    if (!reveals.empty() && (newLevel || reveals != reveals_)) pending_.push_back(say("ReaderRevealsLeft", {reveals}));

    // The panels that opened since the last look.
    std::vector<std::string> open;
    for (const Panel& panel : panels()) {
        GameObject* object = engine.find(panel.name);
        if (!object || !OverlayBack::shown(*object)) continue;
        open.push_back(panel.name);
        if (std::find(panels_.begin(), panels_.end(), panel.name) == panels_.end()) {
            std::string text = panelText(engine, panel, *object);
            if (!text.empty()) pending_.push_back(text);
        }
    }

    seen_ = true;
    level_ = level;
    reveals_ = reveals;
    slots_ = std::move(slots);
    wrong_ = wrong;
    panels_ = std::move(open);
}

bool ScreenReaderView::press(Engine& engine, const std::string& key) {
    auto* navigator = engine.FindObjectOfType<FocusNavigator>();
    if (!navigator) return false;
    for (const Control& c : controls(engine)) {
        if (c.key != key) continue;
        navigator->press(c.object);
        return true;
    }
    return false;
}

} // namespace pw
