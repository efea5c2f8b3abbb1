/*
 * Takes the rest position once and steps the shake only while one runs, so an idle object stays
 * untouched.
 */
#include "presentation/VibrateGameObjScript.hpp"

namespace furrow {

void VibrateGameObjScript::Operations(OperationList& ops) {
    ops("ResetVibrateTime", this, &VibrateGameObjScript::ResetVibrateTime);
}

void VibrateGameObjScript::Awake() {
    TakeRestPosition();
}

void VibrateGameObjScript::Update() {
    if (IsShaking()) ShakeStep();
}

}  // namespace furrow
