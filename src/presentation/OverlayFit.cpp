// Places an overlay on the safe area in design units, whatever its parent's scale.
#include "presentation/OverlayFit.h"

#include "platform/core/GameObject.h"
#include "presentation/ScreenShape.h"

namespace pw {

namespace {
// How many root-canvas layout units one unit of the object is.
float scaleInRoot(const GameObject* o) {
    // An object without a parent has nothing scaling it, so the factor is 1.
    if (!o) return 1.0f;
    const GameObject* root = o;
    while (root->parent()) root = root->parent();
    // Dividing by the root's scale leaves only the scaling between root and object: 3 over a root
    // of 2 gives 1.5.
    const float rootScale = root->lossyScale().x;
    return rootScale != 0.0f ? o->lossyScale().x / rootScale : 1.0f;
}

void stretch(GameObject* o, Vector2 size, Vector2 position) {
    if (!o) return;
    // With the anchors on the parent's corners, sizeDelta is what is added to the parent's size,
    // not the size itself.
    o->anchorMin = {0.0f, 0.0f};
    o->anchorMax = {1.0f, 1.0f};
    o->pivot = {0.5f, 0.5f};
    o->sizeDelta = size;
    o->anchoredPosition = position;
}
} // namespace

void OverlayFit::Fit(const ScreenShape& screen) {
    GameObject* o = gameObject();
    const float scale = screen.scale();
    const float parentScale = scaleInRoot(o->parent());
    // Cancels the parent's scale: a screen scale of 2 under a parent at 0.5 needs 4. A parent
    // scale of 0 can't be divided out, so the screen's scale is used alone.
    const float perParentUnit = parentScale != 0.0f ? scale / parentScale : scale;
    o->setLocalScale({perParentUnit, perParentUnit, 1.0f});
    const Vector2 size = screen.designSize();
    const Insets s = screen.designSafe();
    o->anchorMin = o->anchorMax = o->pivot = {0.5f, 0.5f};
    o->sizeDelta = {size.x - s.left - s.right, size.y - s.top - s.bottom};
    // The safe area's centre, off the screen's centre by half the difference of opposite insets:
    // 40 on the left and 0 on the right move it 20 right. The position counts in the parent's
    // units, hence the factor.
    o->anchoredPosition = Vector2{(s.left - s.right) * 0.5f, (s.bottom - s.top) * 0.5f} * perParentUnit;
    // Grows by the insets and shifts the opposite way, undoing the safe area for these objects.
    // This works for children that fill from the overlay itself.
    for (GameObject* c : cover) stretch(c, {s.left + s.right, s.top + s.bottom}, {(s.right - s.left) * 0.5f, (s.top - s.bottom) * 0.5f});
    // With a safe height of 700, a bottom inset of 30 and a header of 70, the height is 660 and
    // the centre -50: from 380 below the overlay's centre, the screen's edge, up to 280, just
    // under the header.
    for (GameObject* c : coverBelowHeader)
        stretch(c, {s.left + s.right, s.bottom - headerHeight}, {(s.right - s.left) * 0.5f, (-s.bottom - headerHeight) * 0.5f});
}

} // namespace pw
