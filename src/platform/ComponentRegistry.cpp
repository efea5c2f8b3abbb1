/*
 * Maps class names to factories and hands out a registry already filled with the platform's
 * component classes. Make runs the stored factory, so each call yields a separate new component
 * owned by the caller.
 */
#include "platform/ComponentRegistry.hpp"

#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Canvas.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Collider2D.hpp"
#include "platform/GridLayout.hpp"
#include "platform/Image.hpp"
#include "platform/Label.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEffect.hpp"
#include "platform/RectTransform.hpp"
#include "platform/ScrollRect.hpp"
#include "platform/Slider.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

// An unregistered name gives null rather than an error, so the caller has to check the result.
std::unique_ptr<Component> ComponentRegistry::Make(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

// The names come out sorted, since the map is ordered by key, not in order of registration.
std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

// The registry is returned by value, so a caller can add further classes to its own copy. A
// component class left out here is unknown to Make until someone adds it.
ComponentRegistry ComponentRegistry::WithEngineComponents() {
    ComponentRegistry r;
    r.Add<Animator>();
    r.Add<AudioSource>();
    r.Add<Button>();
    r.Add<Camera>();
    r.Add<VirtualCamera>();
    r.Add<Canvas>();
    r.Add<CanvasGroup>();
    r.Add<BoxCollider2D>();
    r.Add<CircleCollider2D>();
    r.Add<PolygonCollider2D>();
    r.Add<Rigidbody2D>();
    r.Add<GridLayout>();
    r.Add<Image>();
    r.Add<Label>();
    r.Add<Light2D>();
    r.Add<ParticleEffect>();
    r.Add<RectTransform>();
    r.Add<ScrollRect>();
    r.Add<Slider>();
    r.Add<SpriteRenderer>();
    r.Add<Tilemap>();
    return r;
}

}  // namespace furrow
