#pragma once
// The base of every component. The engine calls the hooks; the game's classes override what they use.
#include <memory>
#include <string_view>

#include "platform/FieldVisitor.hpp"
#include "platform/OperationList.hpp"

namespace furrow {

class GameObject;
class Scene;
class Engine;

class Component {
public:
    virtual ~Component() = default;
    virtual std::string_view ClassName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;

    // The public fields, by name (see FieldVisitor).
    virtual void Fields(FieldVisitor&) {}
    // The operations that buttons and animation events may call by name.
    virtual void Operations(OperationList&) {}

    // Creation step: once, when the object is created (or first shown, if created hidden).
    virtual void Awake() {}
    // Once, before the component's first tick.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Each time the object becomes active (after Awake on creation).
    virtual void OnEnable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(GameObject& other) {}
    virtual void OnTriggerStay2D(GameObject& other) {}
    virtual void OnTriggerExit2D(GameObject& other) {}

    // Calls the named operation; false when this component has none of that name. `caller` is the
    // object whose button or event makes the call, for operations that take one (see OperationList).
    bool Invoke(std::string_view operation, std::string_view argument = {}, GameObject* caller = nullptr);

    GameObject& gameObject() const { return *owner_; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    bool enabled = true;

protected:
    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
};

// Gives a component class its name and its copy operation.
template <class T>
class ComponentOf : public Component {
public:
    std::string_view ClassName() const override { return T::kClassName; }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace furrow

// Field adapters need Component complete; every component header gets them through this one.
#include "platform/FieldAdapters.hpp"
