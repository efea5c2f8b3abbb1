#include "platform/Scene.hpp"

#include <algorithm>
#include <cassert>

#include "platform/Collider2D.hpp"

namespace furrow {

namespace {

using CopyMap = std::vector<std::pair<ObjectId, GameObject*>>;

GameObject* CopyOf(const CopyMap& copies, const GameObject* original) {
    if (!original) return nullptr;
    for (const auto& [id, copy] : copies)
        if (id == original->id()) return copy;
    return nullptr;
}

// Points references that lead into the copied tree at the copies, as a copied prefab does.
class RemapVisitor final : public FieldVisitorBase {
public:
    explicit RemapVisitor(const CopyMap& copies) : copies_(copies) {}
    void Visit(std::string_view, RefField& ref) override {
        if (GameObject* copy = CopyOf(copies_, ref.Target())) ref.Assign(copy);
    }
    void Visit(std::string_view, RefListField& list) override {
        for (size_t i = 0; i < list.Size(); ++i)
            if (GameObject* copy = CopyOf(copies_, list.Target(i))) list.Assign(i, copy);
    }

private:
    const CopyMap& copies_;
};

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Children are owned by the same lists; clear links first so nothing dangles during teardown.
    for (auto& o : objects_) o->children_.clear();
    for (auto& o : templateStore_) o->children_.clear();
}

GameObject& Scene::NewObject(std::string name, GameObject* parent, bool isTemplate) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref.isTemplate_ = isTemplate;
    ref.serial_ = nextSerial_++;
    if (parent) ref.SetParent(parent);
    (isTemplate ? templateStore_ : objects_).push_back(std::move(object));
    if (isTemplate && !parent) templateRoots_.push_back(&ref);
    return ref;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    assert((!parent || !parent->isTemplate_) && "use CreateTemplate for parts of a template");
    return NewObject(std::move(name), parent, false);
}

GameObject& Scene::CreateTemplate(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, true);
}

GameObject* Scene::FindTemplate(std::string_view name) const {
    for (GameObject* t : templateRoots_)
        if (t->name == name) return t;
    return nullptr;
}

GameObject& Scene::CopyTree(const GameObject& original, GameObject* parent, bool asTemplate,
                            CopyMap& copies) {
    GameObject& copy = NewObject(original.name, parent, asTemplate);
    copies.emplace_back(original.id(), &copy);
    copy.tag = original.tag;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    copy.active_ = original.active_;
    for (const auto& component : original.components_) {
        auto clone = component->Clone();
        clone->owner_ = &copy;
        copy.components_.push_back(std::move(clone));
        Register(copy, copy.components_.size() - 1);
    }
    // Children are listed after their parent so a copied tree keeps its order.
    const std::vector<GameObject*> children = original.children_;
    for (const GameObject* child : children) CopyTree(*child, &copy, asTemplate, copies);
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Vector3 position, GameObject* parent) {
    CopyMap copies;
    // The copy joins its parent once whole: a parent inside the original's tree would otherwise be
    // copied into itself without end.
    GameObject& root = CopyTree(original, nullptr, false, copies);
    if (parent) root.SetParent(parent);
    for (const auto& entry : copies) {
        RemapVisitor remap(copies);
        for (const auto& component : entry.second->components_) component->Fields(remap);
    }
    root.SetPosition(position);
    if (awake_ && root.ActiveInHierarchy()) AwakenTree(root);
    return root;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    if (object->isTemplate_) return;  // templates are fixed for the life of the scene
    MarkDestroyed(*object);
    pendingDestroy_.push_back(object);
}

void Scene::MarkDestroyed(GameObject& object) {
    object.destroyPending_ = true;
    for (GameObject* child : object.children_) MarkDestroyed(*child);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_)
        if (o->tag == tag && o->ActiveInHierarchy()) found.push_back(o.get());
    return found;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->parent_ || o->name != rootName) continue;
        if (slash == std::string_view::npos) return o.get();
        if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* Scene::FindReferenced(std::string_view reference) const {
    if (reference.empty() || reference[0] != '#') return Find(reference);
    const std::string_view rest = reference.substr(1);
    const size_t slash = rest.find('/');
    GameObject* root = FindTemplate(rest.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(rest.substr(slash + 1));
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->parent_) roots.push_back(o.get());
    return roots;
}

void Scene::Awaken() {
    awake_ = true;
    // Index loop: creation steps may create more objects, which awaken as they are made. Every object
    // is in the list, so each is visited once and shown once (a tree walk from here would show a child
    // once per ancestor).
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        if (o.ActiveInHierarchy()) AwakenOwnComponents(o);
    }
}

void Scene::AwakenOwnComponents(GameObject& object) {
    // Components already awoken (shown by an earlier creation step) have had their OnEnable.
    std::vector<Component*> woken;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_) continue;
        c.awoken_ = true;
        c.Awake();
        woken.push_back(&c);
    }
    for (Component* c : woken)
        if (c->enabled) c->OnEnable();
}

void Scene::AwakenTree(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
    }
    for (size_t i = 0; i < object.components_.size(); ++i)
        if (object.components_[i]->enabled) object.components_[i]->OnEnable();
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) AwakenTree(*child);
}

void Scene::OnBecameActive(GameObject& object) {
    if (awake_) AwakenTree(object);
}

void Scene::OnComponentAdded(GameObject& object, Component& component) {
    Register(object, object.components_.size() - 1);
    if (awake_ && object.ActiveInHierarchy() && !component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        if (component.enabled) component.OnEnable();
    }
}

void Scene::Register(GameObject& object, size_t componentIndex) {
    if (object.isTemplate_) return;  // templates are never found by lookups
    Component& component = *object.components_[componentIndex];
    components_.Add(component, {object.serial_, uint32_t(componentIndex)});
    if (dynamic_cast<Collider2D*>(&component)) MarkForIndex(object, kOwnColliders);
}

void Scene::OnTransformChanged(GameObject& object) {
    MarkForIndex(object, kWholeTree);
}

void Scene::OnShapeChanged(GameObject& object) {
    MarkForIndex(object, kOwnColliders);
}

void Scene::MarkForIndex(GameObject& object, IndexDirt dirt) {
    if (object.isTemplate_) return;
    if (object.indexDirty_ == kIndexed) moved_.push_back(&object);
    object.indexDirty_ = std::max<uint8_t>(object.indexDirty_, dirt);
}

const ColliderIndex& Scene::Colliders() const {
    // Moves are only noted as they happen; the colliders are read again here, once however often
    // their objects moved since the last query.
    for (GameObject* o : moved_)
        if (o->indexDirty_ != kIndexed) Reindex(*o, o->indexDirty_ == kWholeTree);
    moved_.clear();
    return colliders_;
}

void Scene::Reindex(GameObject& object, bool wholeTree) const {
    if (object.isTemplate_) return;
    object.indexDirty_ = kIndexed;
    for (size_t k = 0; k < object.components_.size(); ++k)
        if (auto* collider = dynamic_cast<Collider2D*>(object.components_[k].get()))
            colliders_.Place(*collider, {object.serial_, uint32_t(k)});
    if (wholeTree)
        for (GameObject* child : object.children_) Reindex(*child, true);
}

void Scene::Unindex(const std::vector<GameObject*>& removed) {
    components_.Remove(removed);
    for (GameObject* o : removed)
        for (const auto& c : o->components_)
            if (auto* collider = dynamic_cast<Collider2D*>(c.get())) colliders_.Remove(*collider);
    std::erase_if(moved_, [](const GameObject* o) { return o->removing_; });
}

template <class Fn>
void Scene::ForEachRunning(Fn&& fn) {
    // Objects made during the step are appended and wait for their start step in the next frame.
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        if (!o.ActiveInHierarchy()) continue;
        for (size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (c.enabled && c.started_ && o.ActiveInHierarchy()) fn(c);
        }
    }
}

void Scene::StartPending() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.ActiveInHierarchy()) continue;
        for (size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (c.enabled && c.awoken_ && !c.started_) {
                c.started_ = true;
                c.Start();
            }
        }
    }
}

void Scene::Tick() {
    ForEachRunning([](Component& c) { c.Update(); });
}

void Scene::LateTick() {
    ForEachRunning([](Component& c) { c.LateUpdate(); });
}

void Scene::FlushDestroys() {
    // Destroy steps may destroy more objects; those go in the next round of the loop.
    while (!pendingDestroy_.empty()) {
        pendingDestroy_.clear();
        // Children made or moved under a doomed object after its Destroy go with it.
        for (const auto& o : objects_)
            if (o->destroyPending_ && !o->removing_) MarkDestroyed(*o);
        std::vector<GameObject*> doomed;
        for (const auto& o : objects_)
            if (o->destroyPending_ && !o->removing_) {
                o->removing_ = true;
                doomed.push_back(o.get());
            }
        for (GameObject* o : doomed)
            for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->OnDestroy();
        // Until here the doomed objects are found as before; their destroy steps have run.
        Unindex(doomed);
        for (GameObject* o : doomed)
            if (o->parent_ && !o->parent_->removing_) std::erase(o->parent_->children_, o);
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removing_; });
    }
}

}  // namespace furrow
