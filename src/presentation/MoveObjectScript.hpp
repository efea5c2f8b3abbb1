#pragma once
// The "+N" cloud of a picked-up item: it rises `distance` straight up at `speed`, fading as it goes,
// and removes itself on arrival. Its first child is the cloud; that child's first child shows the
// item's picture and its second the count.
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class Label;
class SpriteRenderer;

class MoveObjectScript : public ComponentOf<MoveObjectScript> {
public:
    static constexpr std::string_view kClassName = "MoveObjectScript";
    // Nearer the top than this, the cloud has arrived.
    static constexpr float kArrived = 0.05f;

    Vector2 startPos{};
    Vector2 endPos{};
    float distance = 0;  // world units
    float speed = 0;     // world units per second

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The rise starts at `startPosition` and ends `distance` above it.
    void SetTransforms(Vector2 startPosition);
    void ChangeImage(const Sprite* sprite);

private:
    SpriteRenderer* Backdrop() const;
    SpriteRenderer* Picture() const;
    Label* Text() const;
    void Fade(float opacity) const;
};

}  // namespace furrow
