#pragma once
// The teleport between places: the screen fades to black showing the name of the place ahead, the
// character is put at the destination while the screen is black, and the level runs again once the
// screen has faded back in. The object's first child is the fade screen; its animation calls back
// at full black and at the end (see FadeScreen).
#include <string>

#include "platform/Animator.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Label.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class TeleportScreen : public ComponentOf<TeleportScreen> {
public:
    static constexpr std::string_view kClassName = "TeleportScreen";
    Ref<GameObject> telepos;     // the destination: the character is put at its position
    Ref<Animator> anim;          // the fade screen's animator, with the boolean "Fade"
    Ref<GameObject> fadeScreen;  // kept for the designer; the screen faded is always the first child
    Ref<Label> locationText;     // shows the destination's name

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;

    // Begins a teleport showing `x` as the place name: the fade screen is shown and fades out.
    void StartFade(const std::string& x);
    // At full black: the character stands at the destination and stops walking.
    void TeleportPlayer();
    // After the fade-in: the level runs again (whatever paused it) and the fade screen is hidden.
    void EndFade();
    // True from StartFade until EndFade.
    bool IsFading() const;

private:
    GameObject* FadeScreenObject() const;
};

}  // namespace furrow
