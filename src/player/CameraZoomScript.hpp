#pragma once
// The zoom slider: dragging sets the camera's size between its ends; it fades when left alone.
#include "platform/Camera.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Component.hpp"
#include "platform/Slider.hpp"

namespace furrow {

class CameraZoomScript : public ComponentOf<CameraZoomScript> {
public:
    static constexpr std::string_view kClassName = "CameraZoomScript";
    Ref<GameObject> sliderObject;
    Ref<Slider> cameraSlider;
    Ref<GameObject> fillArea;
    float sliderTouchCounter = 0;
    float sliderTouchTime = 0;
    bool isTouching = false;
    float maxZoom = 0;
    float minZoom = 0;
    Ref<VirtualCamera> cVCam;
    Ref<CanvasGroup> cGroup;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void Update() override { SetZoomSlider(); }

    void SetZoomSlider();
    // The zoom button: shows or hides the slider.
    void ButtonClick();
    // The slider's drag begin and end.
    void StartDrag();
    void EndDrag() { isTouching = false; }
};

}  // namespace furrow
