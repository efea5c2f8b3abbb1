#pragma once
// What the two shake components share: their fields, the offset step and the run-down of the
// counter. A shake moves its object to a random point near its rest position each tick while the
// counter is above 0, and puts it back exactly on its rest position on the tick the counter runs out.
#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

namespace furrow {

template <class T>
class ShakeComponent : public ComponentOf<T> {
public:
    float vibrateX = 0.1f;  // largest offset on each axis, world units
    float vibrateY = 0.1f;
    Vector2 originalPos{};     // the rest position
    bool isVirbating = false;  // a scene flag; see VibrateGameObjScript
    float vibrateTime = 0.1f;  // what the counter starts from
    float vibrateCounter = 0;  // the shake runs while this is above 0
    float timeReductionSpeed = 0;

    void Fields(FieldVisitor& v) override {
        v("vibrateX", vibrateX);
        v("vibrateY", vibrateY);
        v("originalPos", originalPos);
        v("isVirbating", isVirbating);
        v("vibrateTime", vibrateTime);
        v("vibrateCounter", vibrateCounter);
        v("timeReductionSpeed", timeReductionSpeed);
    }

    // One offset step: the object jumps to a random point within the shake's reach of its rest.
    void VibrateObj() {
        Random& random = this->GetEngine().random;
        const float dx = random.Range(-vibrateX, vibrateX);
        const float dy = random.Range(-vibrateY, vibrateY);
        this->gameObject().SetPosition({originalPos.x + dx, originalPos.y + dy, 0});
    }

protected:
    bool IsShaking() const { return vibrateCounter > 0; }
    void TakeRestPosition() { originalPos = this->gameObject().Position().XY(); }

    // One tick of a running shake: an offset step, then the counter runs down. True on the tick the
    // shake ends, with the object back on its rest position.
    bool ShakeStep() {
        VibrateObj();
        vibrateCounter -= this->GetEngine().time.deltaTime * timeReductionSpeed;
        if (IsShaking()) return false;
        this->gameObject().SetPosition({originalPos.x, originalPos.y, 0});
        return true;
    }
};

}  // namespace furrow
