/*
 * Sets a camera's zoom from a slider, and fades the slider once it has been left alone for a
 * while. StartDrag and ButtonClick refill the counter that SetZoomSlider runs down, and
 * `isTouching` decides whether SetZoomSlider zooms or counts.
 */
#include "player/CameraZoomScript.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

namespace furrow {

void CameraZoomScript::Fields(FieldVisitor& v) {
    v("sliderObject", sliderObject);
    v("cameraSlider", cameraSlider);
    v("fillArea", fillArea);
    v("sliderTouchCounter", sliderTouchCounter);
    v("sliderTouchTime", sliderTouchTime);
    v("isTouching", isTouching);
    v("maxZoom", maxZoom);
    v("minZoom", minZoom);
    v("cVCam", cVCam);
    v("cGroup", cGroup);
}

void CameraZoomScript::Operations(OperationList& ops) {
    ops("ButtonClick", this, &CameraZoomScript::ButtonClick);
    ops("StartDrag", this, &CameraZoomScript::StartDrag);
    ops("EndDrag", this, &CameraZoomScript::EndDrag);
}

void CameraZoomScript::SetZoomSlider() {
    if (isTouching) {
        // A slider value of 0 gives minZoom and 1 gives maxZoom; 0.5 between 4 and 8 gives 6.
        if (cVCam && cameraSlider)
            cVCam->orthographicSize = minZoom + cameraSlider->value * (maxZoom - minZoom);
        if (cGroup) cGroup->alpha = 1;
        return;
    }
    // Takes off one frame's time per call, so the delay holds only if this runs once a frame.
    sliderTouchCounter -= GetEngine().time.deltaTime;
    if (sliderTouchCounter <= 0 && cGroup) cGroup->alpha = 0.25f;
    if (fillArea) fillArea->SetActive(false);
}

void CameraZoomScript::ButtonClick() {
    GameObject* slider = sliderObject.Get();
    if (!slider) return;
    if (slider->activeSelf()) {
        slider->SetActive(false);
        return;
    }
    slider->SetActive(true);
    // A full counter keeps the next SetZoomSlider from fading the slider at once.
    sliderTouchCounter = sliderTouchTime;
    // The button counts as a touch of the slider: it shows bright, not left faded from before.
    if (cGroup) cGroup->alpha = 1;
}

void CameraZoomScript::StartDrag() {
    isTouching = true;
    sliderTouchCounter = sliderTouchTime;
    if (fillArea) fillArea->SetActive(true);
}

}  // namespace furrow
