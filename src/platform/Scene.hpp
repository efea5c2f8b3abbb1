#pragma once
// A scene owns its objects and its templates, and runs their steps in the frame's order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ColliderIndex.hpp"
#include "platform/ComponentIndex.hpp"
#include "platform/GameObject.hpp"

namespace furrow {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // A new object in the scene. While the scene is being built, creation steps wait for Awaken();
    // afterwards they run at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A stored object outside the scene, copied in with Instantiate.
    GameObject& CreateTemplate(std::string name, GameObject* parent = nullptr);
    GameObject* FindTemplate(std::string_view name) const;
    const std::vector<GameObject*>& templates() const { return templateRoots_; }

    // Copies a template or a live object (with its children) into the scene at a world position.
    // References inside the copied tree point at the copies. Creation steps run at once; start steps
    // run before the copies' first tick.
    GameObject& Instantiate(const GameObject& original, Vector3 position, GameObject* parent = nullptr);
    // Removes the object and its children at the end of the frame.
    void Destroy(GameObject* object);

    // Active objects only.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // An object by its path from a root ("Canvas/SleepConfirmation/Yes"), active or not.
    GameObject* Find(std::string_view path) const;
    // An object as data and dumps refer to it: its path in the scene, or "#Template/Child" for a part of a
    // template.
    GameObject* FindReferenced(std::string_view reference) const;
    std::vector<GameObject*> Roots() const;
    // Every live object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every enabled component of a kind (or a kind derived from it) on an active object, in creation
    // order of the objects, then of the components on each.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (Component* c : ComponentsOfKind<T>())
            if (c->enabled && c->gameObject().ActiveInHierarchy()) found.push_back(static_cast<T*>(c));
        return found;
    }
    // Every component of a kind on the scene's objects, enabled or not, active or not, in the same order.
    // The list is the index's own: adding a component or an object while walking it may move it.
    template <class T>
    const std::vector<Component*>& ComponentsOfKind() const {
        return components_.OfType<T>(objects_);
    }
    // The colliders by place, brought up to date with every move since the last query.
    const ColliderIndex& Colliders() const;

    // Problems its builder met in the data (the scene still holds what did load).
    void ReportProblem(std::string problem) { problems_.push_back(std::move(problem)); }
    const std::vector<std::string>& problems() const { return problems_; }

    // Ends the build: runs the creation step of every active object, in creation order.
    void Awaken();
    bool isAwake() const { return awake_; }

    // The frame's steps; the engine calls them in its documented order.
    void StartPending();
    void Tick();
    void LateTick();
    void FlushDestroys();

    // Called by objects and components.
    void OnBecameActive(GameObject& object);
    void OnComponentAdded(GameObject& object, Component& component);
    // The object's transform (or parent) changed: its colliders and its children's have moved.
    void OnTransformChanged(GameObject& object);
    // A collider's shape fields changed (see Collider2D::ShapeChanged).
    void OnShapeChanged(GameObject& object);

private:
    GameObject& NewObject(std::string name, GameObject* parent, bool isTemplate);
    GameObject& CopyTree(const GameObject& original, GameObject* parent, bool asTemplate,
                         std::vector<std::pair<ObjectId, GameObject*>>& copies);
    void AwakenTree(GameObject& object);
    void AwakenOwnComponents(GameObject& object);
    void MarkDestroyed(GameObject& object);
    template <class Fn>
    void ForEachRunning(Fn&& fn);
    // What the collider index must read again for an object.
    enum IndexDirt : uint8_t { kIndexed = 0, kOwnColliders = 1, kWholeTree = 2 };
    void Register(GameObject& object, size_t componentIndex);
    void MarkForIndex(GameObject& object, IndexDirt dirt);
    void Reindex(GameObject& object, bool wholeTree) const;
    void Unindex(const std::vector<GameObject*>& removed);

    Engine* engine_;
    std::string name_;
    bool awake_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> templateStore_;
    std::vector<GameObject*> templateRoots_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<std::string> problems_;
    uint64_t nextSerial_ = 1;
    // Lookups keep these current as they read them, so they change under a const scene.
    mutable ComponentIndex components_;
    mutable ColliderIndex colliders_;
    mutable std::vector<GameObject*> moved_;  // objects whose colliders the index must read again
};

}  // namespace furrow
