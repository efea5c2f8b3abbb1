#pragma once
// The black screen of a teleport. It hides itself on creation, so the level starts without it; the
// events of its fade animation call the two operations below.
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class TeleportScreen;

class FadeScreen : public ComponentOf<FadeScreen> {
public:
    static constexpr std::string_view kClassName = "FadeScreen";
    Ref<TeleportScreen> tScreen;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void Awake() override;

    // The animation's event at full black: forwards to TeleportPlayer.
    void CallingTeleportPlayer();
    // The animation's event when the fade-in has finished: forwards to EndFade.
    void CallingEndFunction();
};

}  // namespace furrow
