/*
 * Works out world transforms and activity by walking the parent chain on demand, so a parent's
 * change shows in its descendants at the next read. The local setters store a value and then
 * notify the scene; SetPosition converts to local space and ends in SetLocalPosition, which gives
 * the same notice. Children are plain pointers, while components are owned.
 */
#include "platform/GameObject.hpp"

#include <cmath>

#include "platform/Scene.hpp"

namespace furrow {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), id_(ObjectTable::Register(this)) {}

GameObject::~GameObject() {
    ObjectTable::Unregister(id_);
}

void GameObject::SetLocalPosition(Vector3 local) {
    localPosition_ = local;
    TransformChanged();
}

void GameObject::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    TransformChanged();
}

void GameObject::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    TransformChanged();
}

void GameObject::TransformChanged() {
    scene_->OnTransformChanged(*this);
}

// Scales, then rotates, then adds the parent's position: local (1, 0) under a parent at (10, 0)
// with scale 2 and rotation 90 lands at about (10, 2).
Vector3 GameObject::Position() const {
    if (!parent_) return localPosition_;
    const Vector3 s = parent_->LossyScale();
    const Vector3 scaled{localPosition_.x * s.x, localPosition_.y * s.y, localPosition_.z * s.z};
    return parent_->Position() + Rotate(scaled, parent_->Rotation());
}

void GameObject::SetPosition(Vector3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    const Vector3 s = parent_->LossyScale();
    // Undoes Position's steps in reverse order: offset, rotation, then scale.
    Vector3 local = Rotate(world - parent_->Position(), -parent_->Rotation());
    // An axis the parent scales to zero cannot be inverted, so its local value becomes 0 instead
    // of a division by zero.
    local.x = s.x != 0 ? local.x / s.x : 0;
    local.y = s.y != 0 ? local.y / s.y : 0;
    local.z = s.z != 0 ? local.z / s.z : 0;
    SetLocalPosition(local);
}

float GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

Vector3 GameObject::LossyScale() const {
    if (!parent_) return localScale_;
    const Vector3 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->isTemplate_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    // Read before the flag changes; under a hidden parent both readings are false, so the scene is
    // not told.
    const bool wasActive = ActiveInHierarchy();
    active_ = active;
    if (!wasActive && ActiveInHierarchy()) scene_->OnBecameActive(*this);
}

void GameObject::SetParent(GameObject* newParent) {
    assert(newParent != this && "an object cannot be its own parent");
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    TransformChanged();  // the subtree now follows another parent's transform
}

// Each step takes the first child with the next name; an empty path gives this object, an
// unmatched name null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : current->children_)
            if (child->name == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Component* GameObject::GetComponentByName(std::string_view className) const {
    for (const auto& c : components_)
        if (c->ClassName() == className) return c.get();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move empties the pointer; the scene is told only once the owner is set and
    // the component listed.
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_->OnComponentAdded(*this, added);
}

bool GameObject::SendMessage(std::string_view operation, std::string_view argument, GameObject* caller) {
    bool any = false;
    // Indexing and rereading the size keep the loop valid if an operation attaches a component; |=
    // does not stop at the first success.
    for (size_t i = 0; i < components_.size(); ++i)
        any |= components_[i]->Invoke(operation, argument, caller);
    return any;
}

}  // namespace furrow
