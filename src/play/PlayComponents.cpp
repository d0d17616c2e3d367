// Scene-file registration of the game screen's components.
#include "play/PlayComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/CompletionPicture.h"
#include "play/DailyPlay.h"
#include "play/DisplaySelectedText.h"
#include "play/Draggable.h"
#include "play/DropZone.h"
#include "play/FocusNavigator.h"
#include "play/ImageHider.h"
#include "play/KeyboardControls.h"
#include "play/LetterHandler.h"
#include "play/LetterPoolControls.h"
#include "play/Manager.h"
#include "play/SliderDrag.h"
#include "play/TilePriceShade.h"
#include "play/TutorialPointer.h"
#include "play/WrongAnswerShake.h"
#include "play/selectedButtonClicked.h"

namespace pw {

void registerPlayComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<Manager>()
        .field("soundSelectLetter", &Manager::soundSelectLetter)
        .field("soundEraseLetter", &Manager::soundEraseLetter)
        .field("soundPop", &Manager::soundPop)
        .field("soundError", &Manager::soundError)
        .field("soundCoin", &Manager::soundCoin)
        .field("soundLevelComplete", &Manager::soundLevelComplete)
        .field("audioSource", &Manager::audioSource)
        .field("glowButtonVFX", &Manager::glowButtonVFX)
        .op("toggleLevelComplete", &Manager::toggleLevelComplete)
        .op("claimAndMoveOn", &Manager::claimAndMoveOn)
        .op("loadLevel", &Manager::loadLevel)
        .op("CheatRemoveLetter", &Manager::CheatRemoveLetter)
        .op("CheatLockLetter", &Manager::CheatLockLetter)
        .op("cheatSkipLevel", &Manager::cheatSkipLevel)
        .op("CheatMoreReveals", &Manager::CheatMoreReveals)
        .op("incrementTutorial", &Manager::incrementTutorial)
        .op("resetTutorial", &Manager::resetTutorial)
        .op("LoadScene", &Manager::LoadScene)
        .op("playSoundSelectLetter", &Manager::playSoundSelectLetter)
        .op("playSoundEraseLetter", &Manager::playSoundEraseLetter)
        .op("playSoundPop", &Manager::playSoundPop)
        .op("playSoundError", &Manager::playSoundError)
        .op("playSoundCoin", &Manager::playSoundCoin)
        .op("playSoundLevelComplete", &Manager::playSoundLevelComplete)
        // The store, the menu and the bonus and advert flows (src/economy).
        .op("enableMenuPanel", &Manager::enableMenuPanel)
        .op("enableLocalizationPanel", &Manager::enableLocalizationPanel)
        .op("disableMenuPanel", &Manager::disableMenuPanel)
        .op("enableStoreCheatsPanel", &Manager::enableStoreCheatsPanel)
        .op("enableStoreCoinPanel", &Manager::enableStoreCoinPanel)
        .op("enableStorePanel", &Manager::enableStorePanel)
        .op("disableStorePanel", &Manager::disableStorePanel)
        .op("toggleStorePanel", &Manager::toggleStorePanel)
        .op("updateInteractableStatusStore", &Manager::updateInteractableStatusStore)
        .op("claimBonus", &Manager::claimBonus)
        .op("updateCurrentBonusProgress", &Manager::updateCurrentBonusProgress)
        .op("ShowRewardedVideo", &Manager::ShowRewardedVideo)
        .op("ShowIncreaseBonusAd", &Manager::ShowIncreaseBonusAd);
    r.add<DisplaySelectedText>()
        .field("slotTemplate", &DisplaySelectedText::slotTemplate)
        .field("sCorrectText", &DisplaySelectedText::sCorrectText)
        .field("selectedTextWinColor", &DisplaySelectedText::selectedTextWinColor)
        .op("iAmClicked", &DisplaySelectedText::iAmClicked)
        .op("ResetDisplayed", &DisplaySelectedText::ResetDisplayed);
    r.add<selectedButtonClicked>()
        .field("label", &selectedButtonClicked::label)
        .field("background", &selectedButtonClicked::background)
        .op("iAmClicked", &selectedButtonClicked::iAmClicked);
    r.add<LetterHandler>()
        .field("label", &LetterHandler::label)
        .field("background", &LetterHandler::background)
        .op("imAmClicked", &LetterHandler::imAmClicked);
    r.add<Draggable>().field("minimumDrag", &Draggable::minimumDrag);
    r.add<DropZone>();
    r.add<SliderDrag>();
    r.add<TutorialPointer>()
        .field("target", &TutorialPointer::target)
        .field("edge", &TutorialPointer::edge)
        .field("offset", &TutorialPointer::offset)
        .field("bobDistance", &TutorialPointer::bobDistance)
        .field("bobSeconds", &TutorialPointer::bobSeconds)
        .field("hasWide", &TutorialPointer::hasWide)
        .field("wideTarget", &TutorialPointer::wideTarget)
        .field("wideEdge", &TutorialPointer::wideEdge)
        .field("wideOffset", &TutorialPointer::wideOffset)
        .field("wideRotation", &TutorialPointer::wideRotation)
        .field("coverWidth", &TutorialPointer::coverWidth)
        .field("coverHeight", &TutorialPointer::coverHeight)
        .field("padding", &TutorialPointer::padding);
    r.add<ImageHider>()
        .field("smoothTime", &ImageHider::smoothTime)
        .field("target", &ImageHider::target)
        .op("RemoveObject", &ImageHider::RemoveObject)
        .op("RemoveObjectNoCheck", &ImageHider::RemoveObjectNoCheck)
        .op("ApplyCost", &ImageHider::ApplyCost)
        .op("RestoreAllHiders", &ImageHider::RestoreAllHiders);
    r.add<KeyboardControls>();
    r.add<DailyPlay>()
        .field("resultPanel", &DailyPlay::resultPanel)
        .field("grid", &DailyPlay::grid)
        .field("dateText", &DailyPlay::dateText)
        .field("statsText", &DailyPlay::statsText)
        .field("confirmText", &DailyPlay::confirmText)
        .field("marker", &DailyPlay::marker)
        .field("picture", &DailyPlay::picture)
        .field("answerText", &DailyPlay::answerText)
        .field("continueButton", &DailyPlay::continueButton)
        .field("menuEntryTitle", &DailyPlay::menuEntryTitle)
        .field("coveredColor", &DailyPlay::coveredColor)
        .field("openedColor", &DailyPlay::openedColor)
        .field("failedColor", &DailyPlay::failedColor)
        .op("Play", &DailyPlay::Play)
        .op("Share", &DailyPlay::Share)
        .op("Continue", &DailyPlay::Continue);
    r.add<LetterPoolControls>()
        .op("ShuffleLetters", &LetterPoolControls::shuffleLettersOp)
        .op("ClearAnswer", &LetterPoolControls::clearAnswerOp);
    r.add<FocusNavigator>()
        .field("ring", &FocusNavigator::ring)
        .field("tilePanel", &FocusNavigator::tilePanel)
        .field("ringPadding", &FocusNavigator::ringPadding);
    r.add<CompletionPicture>()
        .field("picture", &CompletionPicture::picture)
        .field("word", &CompletionPicture::word)
        .field("source", &CompletionPicture::source);
    r.add<TilePriceShade>().field("dimmedAlpha", &TilePriceShade::dimmedAlpha);
    r.add<WrongAnswerShake>()
        .field("duration", &WrongAnswerShake::duration)
        .field("amplitude", &WrongAnswerShake::amplitude)
        .field("cycles", &WrongAnswerShake::cycles)
        .field("tint", &WrongAnswerShake::tint)
        .op("Play", &WrongAnswerShake::Play);
}

} // namespace pw
