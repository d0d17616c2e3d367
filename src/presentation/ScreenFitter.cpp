// The game screen's one layout pass, run at start and whenever the engine tells of a new screen.
#include "presentation/ScreenFitter.h"

#include "platform/core/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiRenderer.h"
#include "play/DisplaySelectedText.h"
#include "play/Draggable.h"
#include "play/Manager.h"
#include "play/WrongAnswerShake.h"
#include "presentation/ColumnLayout.h"
#include "presentation/OverlayFit.h"
#include "presentation/WideRect.h"

#include <algorithm>

namespace pw {

void ScreenFitter::Awake() {
    engine_ = gameObject()->engine();
    if (engine_) listener_ = engine_->addScreenListener([this] { screenChanged(); });
}

void ScreenFitter::Start() { fit(); }

void ScreenFitter::OnDestroy() {
    if (engine_) engine_->removeScreenListener(listener_);
    engine_ = nullptr;
}

void ScreenFitter::screenChanged() {
    // Before the first fit the start lays the screen out anyway.
    if (fitted_ && engine_ && ScreenShape::of(*engine_) != fittedFor_) fit();
}

void ScreenFitter::fit() {
    Engine* e = gameObject()->engine();
    if (!e) return;
    const ScreenShape shape = ScreenShape::of(*e);
    // A claim button lifted onto the completion panel's canvas goes back under its bar while the
    // layout changes (its place is the bar's), and up again after.
    GameObject* liftedTo = claimButton && claimBar && claimButton->parent() != claimBar ? claimButton->parent() : nullptr;
    if (liftedTo) claimButton->SetParent(claimBar, true);
    // The root canvas at the screen's size now, so that places in pixels are those of this screen.
    UiRenderer::layout(*e);
    restoreAuthoredLayout();
    if (Manager* m = Manager::Instance()) m->ScaleUI();
    if (shape.wide())
        for (WideRect* w : e->FindObjectsOfType<WideRect>(true)) w->applyWide();
    if (ColumnLayout* board = e->FindObjectOfType<ColumnLayout>(true)) {
        board->Fit(shape);
        followBoard(*board);
    }
    for (OverlayFit* o : e->FindObjectsOfType<OverlayFit>(true)) o->Fit(shape);
    // The layout groups place their children now, so that a letter being dragged finds its new home.
    UiRenderer::layout(*e);
    for (Draggable* d : e->FindObjectsOfType<Draggable>()) d->relayout();
    if (liftedTo) claimButton->SetParent(liftedTo, true);
    fittedFor_ = shape;
    fitted_ = true;
}

void ScreenFitter::followBoard(const ColumnLayout& board) {
    GameObject* row = board.answerRow;
    if (!row) return;
    if (auto* shake = row->GetComponent<WrongAnswerShake>()) shake->rebase(row->anchoredPosition);
    if (auto* slots = row->GetComponent<DisplaySelectedText>()) {
        slots->slotWidthCap = std::max(40.0f, board.plan().finger);
        slots->fitSlots();
    }
}

void ScreenFitter::restoreAuthoredLayout() {
    Engine* e = gameObject()->engine();
    if (!e) return;
    // The wide places first: what they put back is what the fitting had made.
    for (WideRect* w : e->FindObjectsOfType<WideRect>(true)) w->restore();
    GridLayoutGroup* grid = nullptr;
    if (GameObject* panel = GameObject::FindIncludingInactive(kWidenedGrid)) grid = panel->GetComponent<GridLayoutGroup>();
    if (!authoredKept_) {
        for (const char* name : kWidened)
            if (GameObject* o = GameObject::FindIncludingInactive(name)) authoredSizes_.push_back({o->instanceId(), o->sizeDelta});
        if (grid) {
            authoredCell_ = grid->cellSize;
            authoredSpacing_ = grid->spacing;
        }
        authoredKept_ = true;
    } else {
        for (const AuthoredSize& a : authoredSizes_)
            if (GameObject* o = e->findByInstanceId(a.object)) o->sizeDelta = a.size;
        if (grid) {
            grid->cellSize = authoredCell_;
            grid->spacing = authoredSpacing_;
        }
    }
}

} // namespace pw
