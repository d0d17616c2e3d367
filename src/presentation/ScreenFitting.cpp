// The game screen controller's screen fitting: the fitting step that widens or narrows the listed
// objects by one scale, the authored sizes put back (kept by the screen's fitter) and the pointer
// conversion into layout units.
#include "platform/base/FloatChars.h"
#include "platform/base/Log.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "play/Manager.h"
#include "presentation/ScreenFitter.h"

#include <sstream>

namespace pw {

namespace {
std::string rectText(const Rect& r) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    s << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ")";
    return s.str();
}
} // namespace

void Manager::ScaleUI() {
    objectToMove = GameObject::Find("GameCanvas");
    if (!objectToMove) {
        Log::info("screen fitting: no \"GameCanvas\"");
        return;
    }
    Log::info(rectText(objectToMove->rect()));
    float h = objectToMove->height(), w = objectToMove->width();
    float H = static_cast<float>(Device::screenHeight()), W = static_cast<float>(Device::screenWidth());
    float designRatio = h / w + 0.1237857f;
    float screenRatio = H / W;
    float scale = designRatio / screenRatio;
    Log::info("old ratio" + floatText(designRatio) + " new ratio " + floatText(screenRatio) + " scale " + floatText(scale));
    auto widen = [&](GameObject* o) {
        if (o) o->sizeDelta = {scale * o->width(), o->height()};
    };
    widen(objectToMove);
    H = static_cast<float>(Device::screenHeight());
    W = static_cast<float>(Device::screenWidth());
    uiHeigth = 1.7777778f / (H / W);
    uiWidth = 0.5625f / (W / H);
    Log::info("width " + floatText(uiWidth) + " height" + floatText(uiHeigth));
    objectToMove = GameObject::Find("PlayerInput");
    widen(objectToMove);
    objectToMove = GameObject::Find(ScreenFitter::kWidenedGrid);
    if (auto* grid = objectToMove ? objectToMove->GetComponent<GridLayoutGroup>() : nullptr) {
        Vector2 cell = grid->cellSize, sp = grid->spacing;
        float pw = objectToMove->width();
        if (7.0f * (cell.x + sp.x) > pw) {
            grid->cellSize = {scale * cell.x, cell.y};
            grid->spacing = {scale * sp.x, sp.y};
        }
    }
    for (size_t i = ScreenFitter::kWidenedCompletionParts; i < ScreenFitter::kWidened.size(); ++i) {
        objectToMove = GameObject::FindIncludingInactive(ScreenFitter::kWidened[i]);
        widen(objectToMove);
    }
}

void Manager::restoreAuthoredLayout() {
    Engine* e = gameObject()->engine();
    if (ScreenFitter* fitter = e ? e->FindObjectOfType<ScreenFitter>(true) : nullptr) fitter->restoreAuthoredLayout();
}

Vector3 Manager::UnscaleEventDelta(Vector3 vec) const {
    float factor = static_cast<float>(Device::screenHeight()) / 870.0f;
    return {vec.x / factor, vec.y / factor, vec.z / factor};
}

} // namespace pw
