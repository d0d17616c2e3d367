// Registers the presentation's component types with their configurable fields and operations.
#include "presentation/PresentationComponents.h"

#include "platform/anim/EaseField.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteField.h"
#include "platform/ui/Text.h"
#include "presentation/ChosenMark.h"
#include "presentation/ColumnLayout.h"
#include "presentation/ComfortSwitch.h"
#include "presentation/EditorOnly.h"
#include "presentation/GalleryView.h"
#include "presentation/IncreaseMoneyScript.h"
#include "presentation/MainMenu.h"
#include "presentation/MuteToggle.h"
#include "presentation/OfflinePictures.h"
#include "presentation/OnFinished.h"
#include "presentation/OverlayFit.h"
#include "presentation/PlayerControl.h"
#include "presentation/ScreenFitter.h"
#include "presentation/StartupManager.h"
#include "presentation/UI_VFX_FromTo.h"
#include "presentation/VFX_Effects.h"
#include "presentation/WideRect.h"
#include "presentation/setCamera.h"
#include "presentation/volumeSettings.h"

namespace pw {

void registerPresentationComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<volumeSettings>()
        .field("volumeSlider", &volumeSettings::volumeSlider)
        .field("volumeIconObject", &volumeSettings::volumeIconObject)
        .field("iconVolumeNone", &volumeSettings::iconVolumeNone)
        .field("iconVolume", &volumeSettings::iconVolume)
        .op("SetVolume", &volumeSettings::SetVolume)
        .op("updateIcon", &volumeSettings::updateIcon);
    r.add<GalleryView>()
        .field("menuCanvas", &GalleryView::menuCanvas)
        .field("mainPage", &GalleryView::mainPage)
        .field("page", &GalleryView::page)
        .field("categories", &GalleryView::categories)
        .field("thumbs", &GalleryView::thumbs)
        .field("pageText", &GalleryView::pageText)
        .field("picturePanel", &GalleryView::picturePanel)
        .field("pictureImage", &GalleryView::pictureImage)
        .field("pictureAnswer", &GalleryView::pictureAnswer)
        .field("previousButton", &GalleryView::previousButton)
        .field("nextButton", &GalleryView::nextButton)
        .field("emptyText", &GalleryView::emptyText)
        .field("categoryColor", &GalleryView::categoryColor)
        .field("chosenColor", &GalleryView::chosenColor)
        .op("Open", &GalleryView::Open)
        .op("Back", &GalleryView::Back)
        .op("ShowCategory", &GalleryView::ShowCategory)
        .op("NextPage", &GalleryView::NextPage)
        .op("PreviousPage", &GalleryView::PreviousPage)
        .op("OpenPicture", &GalleryView::OpenPicture)
        .op("ClosePicture", &GalleryView::ClosePicture);
    r.add<ComfortSwitch>().field("choice", &ComfortSwitch::choice).op("Toggle", &ComfortSwitch::Toggle);
    r.add<MuteToggle>()
        .field("settings", &MuteToggle::settings)
        .field("slider", &MuteToggle::slider)
        .op("Toggle", &MuteToggle::Toggle);
    r.add<MainMenu>()
        .field("levelButtonTemplate", &MainMenu::levelButtonTemplate)
        .field("levelButtonContainer", &MainMenu::levelButtonContainer)
        .field("cameraDesiredLookAt", &MainMenu::cameraDesiredLookAt)
        .op("SetLevelTiles", &MainMenu::SetLevelTiles)
        .op("ResetSavedProgress", &MainMenu::ResetSavedProgress)
        .op("LoadLevel", &MainMenu::LoadLevel)
        .op("LookAtMenu", &MainMenu::LookAtMenu);
    r.add<setCamera>();
    r.add<OnFinished>().field("state", &OnFinished::state);
    r.add<PlayerControl>();
    r.add<EditorOnly>().field("grow", &EditorOnly::grow).field("growBy", &EditorOnly::growBy);
    r.add<OfflinePictures>()
        .field("grow", &OfflinePictures::grow)
        .field("growBy", &OfflinePictures::growBy)
        .op("Keep", &OfflinePictures::Keep);
    r.add<ChosenMark>()
        .field("choice", &ChosenMark::choice)
        .field("value", &ChosenMark::value)
        .field("mark", &ChosenMark::mark);
    r.add<StartupManager>();
    r.add<ColumnLayout>()
        .field("letterGrid", &ColumnLayout::letterGrid)
        .field("headerBand", &ColumnLayout::headerBand)
        .field("header", &ColumnLayout::header)
        .field("reveals", &ColumnLayout::reveals)
        .field("pictureFrame", &ColumnLayout::pictureFrame)
        .field("picture", &ColumnLayout::picture)
        .field("tileGrid", &ColumnLayout::tileGrid)
        .field("answerRow", &ColumnLayout::answerRow)
        .field("letters", &ColumnLayout::letters)
        .field("bottomBar", &ColumnLayout::bottomBar)
        .field("pictureInset", &ColumnLayout::pictureInset);
    r.add<OverlayFit>()
        .field("cover", &OverlayFit::cover)
        .field("coverBelowHeader", &OverlayFit::coverBelowHeader)
        .field("headerHeight", &OverlayFit::headerHeight);
    r.add<ScreenFitter>().field("claimButton", &ScreenFitter::claimButton).field("claimBar", &ScreenFitter::claimBar);
    r.add<WideRect>()
        .field("anchorMin", &WideRect::anchorMin)
        .field("anchorMax", &WideRect::anchorMax)
        .field("pivot", &WideRect::pivot)
        .field("position", &WideRect::position)
        .field("size", &WideRect::size)
        .field("columns", &WideRect::columns);
    r.add<VFX_Effects>()
        .field("clickedVFX", &VFX_Effects::clickedVFX)
        .field("glowVFX", &VFX_Effects::glowVFX)
        .field("UIvfx", &VFX_Effects::UIvfx)
        .field("origin", &VFX_Effects::origin)
        .field("destination", &VFX_Effects::destination)
        .field("easeType", &VFX_Effects::easeType)
        .field("time", &VFX_Effects::time)
        .field("rate", &VFX_Effects::rate)
        .field("amount", &VFX_Effects::amount)
        .field("offset", &VFX_Effects::offset)
        .field("icon", &VFX_Effects::icon)
        .field("textObject", &VFX_Effects::textObject)
        .field("text", &VFX_Effects::text)
        .op("SpawnClickedVFX", &VFX_Effects::SpawnClickedVFX)
        .op("FromTo", &VFX_Effects::FromTo);
    r.add<UI_VFX_FromTo>()
        .field("moneyScript", &UI_VFX_FromTo::moneyScript)
        .field("clickedVFX", &UI_VFX_FromTo::clickedVFX)
        .field("glowVFX", &UI_VFX_FromTo::glowVFX)
        .field("UIvfx", &UI_VFX_FromTo::UIvfx)
        .field("origin", &UI_VFX_FromTo::origin)
        .field("destination", &UI_VFX_FromTo::destination)
        .field("easeType", &UI_VFX_FromTo::easeType)
        .field("time", &UI_VFX_FromTo::time)
        .field("rate", &UI_VFX_FromTo::rate)
        .field("amount", &UI_VFX_FromTo::amount)
        .field("offset", &UI_VFX_FromTo::offset)
        .op("SpawnClickedVFX", &UI_VFX_FromTo::SpawnClickedVFX)
        .op("FromTo", &UI_VFX_FromTo::FromTo);
    r.add<IncreaseMoneyScript>()
        .field("icon", &IncreaseMoneyScript::icon)
        .field("text", &IncreaseMoneyScript::text)
        .field("initialQuantity", &IncreaseMoneyScript::initialQuantity);
}

} // namespace pw
