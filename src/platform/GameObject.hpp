#pragma once
// A scene object: name, tag, active flag, transform, parent and ordered children, and its components.
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/ObjectTable.hpp"

namespace furrow {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    // Transform, relative to the parent. Every change goes through a setter so the scene hears that
    // the colliders of this object and its children moved.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 local);
    // Degrees, counter-clockwise about the view axis.
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    Vector3 LossyScale() const;

    bool activeSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    // Shows or hides the object; showing runs pending creation steps and OnEnable.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // Re-parents keeping the local transform.
    void SetParent(GameObject* parent);
    // A descendant by a path of names relative to this object ("Panel/Yes").
    GameObject* Find(std::string_view path) const;
    // "Canvas/SleepConfirmation/Yes": the names from the root down.
    std::string Path() const;

    Scene& scene() const { return *scene_; }
    ObjectId id() const { return id_; }
    bool isTemplate() const { return isTemplate_; }
    // Its place in the scene's creation order (later objects have larger numbers).
    uint64_t creationSerial() const { return serial_; }
    bool IsBeingDestroyed() const { return destroyPending_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // The component on this object or the nearest parent that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;
    Component* GetComponentByName(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void Attach(std::unique_ptr<Component> component);

    // Calls the operation on every component that has it; false when none has. `caller` as for
    // Component::Invoke.
    bool SendMessage(std::string_view operation, std::string_view argument = {},
                     GameObject* caller = nullptr);

private:
    friend class Scene;
    void TransformChanged();

    Scene* scene_;
    ObjectId id_;
    uint64_t serial_ = 0;  // creation order within the scene
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    bool active_ = true;
    bool isTemplate_ = false;
    bool destroyPending_ = false;
    bool removing_ = false;
    uint8_t indexDirty_ = 0;  // Scene::IndexDirt: what the collider index must read again
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
        if (T* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace furrow
