/*
 * Every frame, gives three face images their sprite's native size and pins two of them to a fixed
 * height, so a changed sprite is corrected at the next update.
 */
#include "editor/FaceParts.h"

#include "engine/render/Graphic.h"

namespace pelora {

namespace {
void Align(engine::Image* image, engine::GameObject* trf, bool place, float y) {
    if (!image || !image->sprite) return;
    image->SetNativeSize();
    if (place && trf) {
        const auto p = trf->LocalPosition();
        // x returns to 0, while z is kept.
        trf->SetLocalPosition({0, y, p.z});
    }
}
}  // namespace

void SetProper::Update() {
    Align(image_Eyebrow, image_EyebrowTrf, true, kEyebrowY);
    Align(image_Mouth, image_MouthTrf, true, kMouthY);
    Align(image_FaceAdorment, image_FaceAdormentTrf, false, 0);
}

}  // namespace pelora
