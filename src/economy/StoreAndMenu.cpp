// The store and menu overlays of the game screen: opening, closing and switching their pages,
// the store's tab colours and its advert button.
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "play/Manager.h"
#include "services/AdsManager.h"

namespace pw {

namespace {
Canvas* canvasOf(GameObject* o) { return o ? o->GetComponent<Canvas>() : nullptr; }

void activate(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

void tint(GameObject* o, Color color) {
    if (Image* img = o ? o->GetComponent<Image>() : nullptr) img->color = color;
}

// The tab of the page shown also carries its check mark (its child "<tab>Chosen"), so that the
// choice reads without its colour.
void tabShown(GameObject* tab, Color color, bool shown) {
    tint(tab, color);
    if (GameObject* mark = tab ? tab->findChild(tab->name() + "Chosen") : nullptr) mark->SetActive(shown);
}

void showInScroller(GameObject* scroller, GameObject* page) {
    ScrollRect* view = scroller ? scroller->GetComponent<ScrollRect>() : nullptr;
    if (!view) return;
    view->content = page;
    view->setNormalizedPosition(0.0f, 1.0f);  // a page opens at its top
}
} // namespace

void Manager::enableMenuPanel() {
    Canvas::setEnabledOn(ContentMenu, true);
    activate(MenuObject, true);
    activate(LanguageObject, false);
    updateCurrencyText();
}

void Manager::enableLocalizationPanel() {
    Canvas::setEnabledOn(ContentMenu, true);
    activate(MenuObject, false);
    activate(LanguageObject, true);
}

void Manager::disableMenuPanel() { Canvas::setEnabledOn(ContentMenu, false); }

void Manager::enableStoreCheatsPanel() {
    activate(ContentHints, true);
    activate(ContentCoins, false);
    showInScroller(ShopContentScroller, ContentHints);
    // The tab of the page shown is the bright one.
    tabShown(ContentHintsTab, enableddShopTabColor, true);
    tabShown(ContentCoinsTab, disabledShopTabColor, false);
    enableStorePanel();
}

void Manager::enableStoreCoinPanel() {
    activate(ContentHints, false);
    activate(ContentCoins, true);
    showInScroller(ShopContentScroller, ContentCoins);
    tabShown(ContentCoinsTab, enableddShopTabColor, true);
    tabShown(ContentHintsTab, disabledShopTabColor, false);
    updateInteractableStatusStore();
    enableStorePanel();
}

void Manager::enableStorePanel() {
    Canvas::setEnabledOn(cheatCanvas, true);
    updateCurrencyText();
}

void Manager::disableStorePanel() { Canvas::setEnabledOn(cheatCanvas, false); }

void Manager::toggleStorePanel() {
    storeShow = !storeShow;
    Canvas::setEnabledOn(cheatCanvas, storeShow);
}

void Manager::updateInteractableStatusStore() {
    GameObject* adButton = GameObject::Find("DisplayAdButton");
    Button* button = adButton ? adButton->GetComponent<Button>() : nullptr;
    if (!button) return;  // the coins page is not active: brought up to date when it opens
    AdsManager* ads = AdsManager::Instance();
    button->interactable = ads && ads->rewardedVideoLoaded();
    // Without a loaded video the card beside the dimmed button says why it does nothing (the
    // button is too small for the words). The label's own localized text is set when it starts,
    // which may come after this (the page just opened).
    GameObject* cardText = GameObject::Find("ShopPanelCardVideoText");
    const char* key = button->interactable ? "CoinsVideoText" : "CoinsVideoNone";
    if (auto* label = cardText ? cardText->GetComponent<LocalizedText>() : nullptr) label->key = key;
    if (auto* t = cardText ? cardText->GetComponent<Text>() : nullptr) t->text = LocalizationManager::localized(key);
}

bool Manager::storeVisible() const {
    Canvas* c = canvasOf(cheatCanvas);
    return c && c->enabled() && cheatCanvas->activeInHierarchy();
}

bool Manager::menuVisible() const {
    Canvas* c = canvasOf(ContentMenu);
    return c && c->enabled() && ContentMenu->activeInHierarchy();
}

} // namespace pw
