// The scene's indexed lookups (components by kind, colliders by place) against the plain walks they
// replace, over a scene that keeps changing between queries: same results, in the same order.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "platform/Canvas.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Ref.hpp"
#include "platform/UISystem.hpp"

namespace furrow {
namespace {

using testing::EngineFixture;

// The walks the scene did before it kept indexes: every object, every component, in creation order.
namespace walk {

// Visits enabled colliders on objects that are active together with their parents. The order,
// objects first and then each object's components, is the order the indexed queries are held to,
// so changing it here changes what every comparison expects.
template <class Fn>
void ForEachCollider(const Scene& scene, Fn&& fn) {
    for (const auto& object : scene.objects()) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->components())
            if (auto* collider = dynamic_cast<Collider2D*>(component.get()); collider && collider->enabled)
                fn(*collider);
    }
}

// An object's own active flag is not enough: a hidden parent hides its children's components too.
// Components that are disabled themselves are left out as well.
template <class T>
std::vector<T*> FindObjectsOfType(const Scene& scene) {
    std::vector<T*> found;
    for (const auto& o : scene.objects())
        if (o->ActiveInHierarchy())
            for (T* c : o->GetComponents<T>())
                if (c->enabled) found.push_back(c);
    return found;
}

std::vector<Collider2D*> OverlapPointAll(const Scene& scene, Vector2 point) {
    std::vector<Collider2D*> found;
    ForEachCollider(scene, [&](Collider2D& c) {
        if (c.OverlapPoint(point)) found.push_back(&c);
    });
    return found;
}

// When several colliders cover the point, the earliest in creation order wins.
Collider2D* OverlapPoint(const Scene& scene, Vector2 point) {
    const std::vector<Collider2D*> all = OverlapPointAll(scene, point);
    return all.empty() ? nullptr : all.front();
}

// Moves a circle along the direction in small steps and returns the first collider touched. Since
// every collider is tried before the next step, a nearer hit beats an earlier created collider,
// and creation order decides only between colliders touched at the same step.
RaycastHit2D CircleCast(const Scene& scene, Vector2 origin, float radius, Vector2 direction, float distance,
                        bool hitsStartInside) {
    // The distance of a hit is a multiple of this step or the clamped end of the cast. The test
    // compares distances for exact equality, so a different step here would make it fail.
    constexpr float kCastStep = 1.0f / 32.0f;
    auto touches = [radius](const Collider2D& c, Vector2 p) {
        return Vector2::Distance(c.ClosestPoint(p), p) <= radius;
    };
    std::vector<Collider2D*> colliders;
    // Without hitsStartInside, a collider already touched at the origin is dropped for the whole
    // cast, so it cannot be hit further along either.
    ForEachCollider(scene, [&](Collider2D& c) {
        if (hitsStartInside || !touches(c, origin)) colliders.push_back(&c);
    });
    const float len = direction.Magnitude();
    // A zero direction stays zero and gives a reach of 0 below, so only the origin is tested.
    const Vector2 dir = len > 0 ? direction * (1.0f / len) : Vector2{};
    float farthest = 0;
    for (const Collider2D* c : colliders) {
        const Rect r = c->WorldBounds();
        const float dx = std::max(std::fabs(r.xMin - origin.x), std::fabs(r.xMax - origin.x));
        const float dy = std::max(std::fabs(r.yMin - origin.y), std::fabs(r.yMax - origin.y));
        // Measures to the farthest corner of the bounds, which gives even an endless cast a finite
        // end. From (0, 0) with radius 0.25, bounds from (3, -1) to (5, 4) give dx 5 and dy 4, so
        // about 6.40 + 0.25 + 0.03 = 6.68. With no colliders it stays 0 and the loop ends after
        // one pass.
        farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy) + radius + kCastStep);
    }
    const float reach = len > 0 && distance > 0 ? std::min(distance, farthest) : 0.0f;
    for (uint64_t step = 0;; ++step) {
        // Clamping makes the last position fall exactly on the end of the cast. A reach of 0.05 is
        // tested at 0, 0.03125 and 0.05.
        const float t = std::min(float(step) * kCastStep, reach);
        const Vector2 p = origin + dir * t;
        for (Collider2D* c : colliders)
            if (touches(*c, p)) return {c, radius > 0 ? c->ClosestPoint(p) : p, t};
        if (t >= reach) return {};
    }
}

// Calls one hook on each enabled component of self. A null on either side means silence, so an
// object that no longer resolves neither hears nor is heard of.
void Send(GameObject* self, GameObject* other, void (Component::*hook)(GameObject&)) {
    if (!self || !other) return;
    // Goes by index and reads the size each time, because a hook may add components and so
    // invalidate iterators.
    for (size_t i = 0; i < self->components().size(); ++i) {
        Component* c = self->components()[i].get();
        if (c->enabled) (c->*hook)(*other);
    }
}

// Trigger contacts found by testing every body against every collider.
class TriggerContacts {
public:
    // Takes a snapshot of the colliders, collects the touching pairs, and compares them with those
    // of the previous call: known pairs stay, new ones enter, missing ones exit. It depends on its
    // own last result, so both trackers must be stepped equally often.
    void Step(Scene& scene) {
        struct Shape {
            Collider2D* collider;
            Rect bounds;
            bool isBody;
        };
        std::vector<Shape> all;
        std::vector<size_t> bodies;
        ForEachCollider(scene, [&](Collider2D& c) {
            // The rigidbody may sit on a parent, so a child's collider counts as a body too.
            const bool isBody = c.gameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
            if (isBody) bodies.push_back(all.size());
            all.push_back({&c, c.WorldBounds(), isBody});
        });
        std::vector<Contact> now;
        for (size_t bodyIndex : bodies) {
            Collider2D* a = all[bodyIndex].collider;
            const Rect& aBounds = all[bodyIndex].bounds;
            for (const auto& [b, bBounds, bIsBody] : all) {
                // Colliders of the same object never make a contact, and at least one of the pair
                // must be a trigger.
                if (&a->gameObject() == &b->gameObject() || !(a->isTrigger || b->isTrigger)) continue;
                // Two bodies meet twice in these loops, once from each side. Only the round where
                // a has the lower address is kept. A collider without a body is never a, so its
                // pairs come up once and need no such rule.
                if (bIsBody && b < a) continue;
                if (aBounds.Overlaps(bBounds) && a->Overlaps(*b))
                    now.push_back({a, b, a->gameObject().id(), b->gameObject().id()});
            }
        }
        const std::vector<Contact> before = std::move(contacts_);
        // Replaced before any hook runs. The loops below read the local lists, so whatever a hook
        // does to contacts_ cannot disturb them.
        contacts_ = now;
        for (const Contact& c : now) {
            auto hook = Known(before, c) ? &Component::OnTriggerStay2D : &Component::OnTriggerEnter2D;
            // Ids are resolved anew for each call, since the hook before it may have destroyed one
            // of the objects. Both sides hear of the contact, a's object first.
            Send(ObjectTable::Resolve(c.aObject), ObjectTable::Resolve(c.bObject), hook);
            Send(ObjectTable::Resolve(c.bObject), ObjectTable::Resolve(c.aObject), hook);
        }
        // Exits come after all enters and stays. The logs are compared in order, so this sequence
        // is part of the expected result.
        for (const Contact& c : before) {
            if (Known(now, c)) continue;
            Send(ObjectTable::Resolve(c.aObject), ObjectTable::Resolve(c.bObject),
                 &Component::OnTriggerExit2D);
            Send(ObjectTable::Resolve(c.bObject), ObjectTable::Resolve(c.aObject),
                 &Component::OnTriggerExit2D);
        }
    }
    // Sends the exits for objects that are going away. It has to run before the scene flushes its
    // destroys, while those objects can still be resolved and hear the hook.
    void EndContactsOfDestroyed() {
        std::vector<Contact> ending;
        std::erase_if(contacts_, [&](const Contact& c) {
            const GameObject* a = ObjectTable::Resolve(c.aObject);
            const GameObject* b = ObjectTable::Resolve(c.bObject);
            const bool ends = !a || !b || a->IsBeingDestroyed() || b->IsBeingDestroyed();
            if (ends) ending.push_back(c);
            return ends;
        });
        // The hooks run only after the erase has finished, so they never see a half-updated list.
        for (const Contact& c : ending) {
            Send(ObjectTable::Resolve(c.aObject), ObjectTable::Resolve(c.bObject),
                 &Component::OnTriggerExit2D);
            Send(ObjectTable::Resolve(c.bObject), ObjectTable::Resolve(c.aObject),
                 &Component::OnTriggerExit2D);
        }
    }

private:
    struct Contact {
        // The collider references identify the pair between steps, and the object ids find who to
        // notify.
        Ref<Collider2D> a, b;
        ObjectId aObject, bObject;
    };
    // Compares the pair in order: (a, b) does not match (b, a). The address rule in Step keeps two
    // bodies in the same order from step to step.
    static bool Known(const std::vector<Contact>& list, const Contact& c) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Contact& k) { return k.a == c.a && k.b == c.b; });
    }
    std::vector<Contact> contacts_;
};

}  // namespace walk

// Writes every contact it hears to whichever log is being filled.
class ContactLog : public ComponentOf<ContactLog> {
public:
    static constexpr std::string_view kClassName = "ContactLog";
    // Shared by all logs in the process. While it is null contacts are dropped, which keeps those
    // the engine reports during Frames out of both logs.
    static inline std::vector<std::string>* sink = nullptr;
    void OnTriggerEnter2D(GameObject& o) override { Write("enter", o); }
    void OnTriggerStay2D(GameObject& o) override { Write("stay", o); }
    void OnTriggerExit2D(GameObject& o) override { Write("exit", o); }

private:
    // The listener comes first: "O3 enter O7" means that O3 was told about O7.
    void Write(const char* what, const GameObject& other) {
        if (sink) sink->push_back(gameObject().name + " " + what + " " + other.name);
    }
};

// Makes failure messages readable, with entries such as "O3.ContactLog ".
template <class T>
std::string Names(const std::vector<T*>& components) {
    std::string names;
    for (const T* c : components) names += c->gameObject().name + "." + std::string(c->ClassName()) + " ";
    return names;
}

// A scene of boxes, circles and polygons (a few of them region-sized) under a changing hierarchy, and
// the changes a game makes to it: moves, scales, turns, new parents, hidden objects, disabled colliders,
// copies, destroys, added components, edited shapes.
class IndexedQueriesTest : public EngineFixture, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        build = [](Scene& s) {
            // The template has a child, so each copy made by Change brings in a small tree with
            // two colliders at once.
            GameObject& seed = s.CreateTemplate("Seed");
            seed.AddComponent<BoxCollider2D>().isTrigger = true;
            seed.AddComponent<ContactLog>();
            s.CreateTemplate("Sprout", &seed).AddComponent<CircleCollider2D>();
        };
        scene = &Load();
    }
    // The static pointer outlives the fixture, while the vectors it can point to do not.
    void TearDown() override { ContactLog::sink = nullptr; }

    // All random choices draw from the one generator, so a seed replays the same scene and
    // changes. One more draw anywhere shifts everything after it.
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // Gives 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    Vector3 SomePlace() { return {Uniform(-4, 44), Uniform(-4, 34), 0}; }

    // A live object or null; handles of destroyed objects drop out.
    GameObject* SomeObject() {
        std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
        return objects.empty() ? nullptr : objects[size_t(Pick(int(objects.size())))].Get();
    }
    Collider2D* SomeCollider(GameObject& o) {
        const std::vector<Collider2D*> all = o.GetComponents<Collider2D>();
        return all.empty() ? nullptr : all[size_t(Pick(int(all.size())))];
    }

    void AddCollider(GameObject& o) {
        switch (Pick(3)) {
            case 0: {
                auto& box = o.AddComponent<BoxCollider2D>();
                box.size = {Uniform(0.2f, 3), Uniform(0.2f, 3)};
                if (Chance(0.03f)) box.size.x = -box.size.x;  // bad data turns the bounds inside out
                box.offset = {Uniform(-1, 1), Uniform(-1, 1)};
                box.isTrigger = Chance(0.5f);
                break;
            }
            case 1: {
                auto& circle = o.AddComponent<CircleCollider2D>();
                circle.radius = Uniform(0.1f, 2);
                circle.isTrigger = Chance(0.5f);
                break;
            }
            default: {
                auto& polygon = o.AddComponent<PolygonCollider2D>();
                const float size = Chance(0.1f) ? Uniform(15, 30) : Uniform(0.5f, 3);  // some span regions
                const int corners = 3 + Pick(4);
                for (int i = 0; i < corners; ++i) {
                    // Corners are spread evenly around the circle and only their distance varies.
                    // Four corners lie at 0, 90, 180 and 270 degrees, so the outline goes round
                    // once without crossing itself.
                    const float angle = 6.2831853f * float(i) / float(corners);
                    const float r = size * Uniform(0.5f, 1);
                    polygon.points.push_back({r * std::cos(angle), r * std::sin(angle), 0});
                }
                polygon.isTrigger = true;
            }
        }
    }

    // Three in ten objects start as a child close to its parent, the others anywhere in the area.
    // An object gets 0 to 2 colliders, so some are only carriers of children or contact logs.
    void Create() {
        GameObject* parent = Chance(0.3f) ? SomeObject() : nullptr;
        GameObject& o = scene->CreateObject("O" + std::to_string(next++), parent);
        o.SetLocalPosition(parent ? Vector3{Uniform(-3, 3), Uniform(-3, 3), 0} : SomePlace());
        o.AddComponent<ContactLog>();
        if (Chance(0.15f)) o.AddComponent<Rigidbody2D>();
        const int colliders = Pick(3);
        for (int i = 0; i < colliders; ++i) AddCollider(o);
        objects.push_back(&o);
    }

    // An object counts as under itself, so the check in Change also refuses to make an object its
    // own parent.
    bool IsUnder(const GameObject* o, const GameObject* root) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    }

    // Applies one random change. If no object is left it creates one, so a run of destroys cannot
    // empty the scene for good.
    void Change() {
        GameObject* o = SomeObject();
        if (!o) return Create();
        switch (Pick(13)) {
            case 0:
                return Create();
            case 1:
                return o->SetLocalPosition(o->parent() ? Vector3{Uniform(-3, 3), Uniform(-3, 3), 0}
                                                       : SomePlace());
            case 2:
                return o->SetPosition(SomePlace());
            case 3: {
                // One scale in twenty is zero, which flattens shapes to a point, and one in ten is
                // mirrored by a negative x.
                const float k = Chance(0.05f) ? 0.0f : Uniform(0.3f, 2.5f);
                return o->SetLocalScale({Chance(0.1f) ? -k : k, k, 1});
            }
            case 4:
                return o->SetLocalRotation(Uniform(0, 360));
            case 5: {
                GameObject* parent = Chance(0.3f) ? nullptr : SomeObject();
                if (parent && IsUnder(parent, o)) parent = nullptr;  // no loops
                return o->SetParent(parent);
            }
            case 6:
                if (Collider2D* c = SomeCollider(*o)) c->enabled = !c->enabled;
                return;
            case 7:
                return o->SetActive(!o->activeSelf());
            case 8: {
                // Copies either the template or a live object with whatever it has gathered so
                // far. Only the root of the copy joins objects; its children change only through
                // it.
                const GameObject& original = Chance(0.4f) ? *scene->FindTemplate("Seed") : *o;
                GameObject* parent = Chance(0.2f) ? SomeObject() : nullptr;
                GameObject& copy = scene->Instantiate(original, SomePlace(), parent);
                // A fresh name, because two objects of the same name could not be told apart in
                // the logs.
                copy.name = "O" + std::to_string(next++);
                objects.push_back(&copy);
                return;
            }
            case 9:
                // The object is removed by a later Flush or frame, so the queries also run while
                // destroys are pending.
                return scene->Destroy(o);
            case 10:
                return Flush();
            case 11:
                // A new rigidbody also turns the colliders of the object's children into bodies,
                // which changes the pairs the trackers must test.
                if (Chance(0.2f))
                    o->AddComponent<Rigidbody2D>();
                else
                    AddCollider(*o);
                return;
            default:
                if (auto* circle = o->GetComponent<CircleCollider2D>()) {
                    circle->radius = Uniform(0.1f, 3);
                    // The radius is a plain field, so the edit is reported with this call; the box
                    // below does the same after its size and offset. An object with neither shape
                    // is left as it is.
                    circle->ShapeChanged();
                } else if (auto* box = o->GetComponent<BoxCollider2D>()) {
                    box->size = {Uniform(0.2f, 4), Uniform(0.2f, 4)};
                    box->offset = {Uniform(-2, 2), Uniform(-2, 2)};
                    box->ShapeChanged();
                }
        }
    }

    // Both trackers end their contacts first, each into its own log, and only then does the scene
    // remove the objects. Flushing earlier would lose the exits.
    void Flush() {
        ContactLog::sink = &expected;
        walked.EndContactsOfDestroyed();
        ContactLog::sink = &actual;
        indexed.EndContactsOfDestroyed();
        ContactLog::sink = nullptr;
        scene->FlushDestroys();
    }

    // Points anywhere, and points on and just beside the edges of shapes, where rounding decides.
    std::vector<Vector2> SomePoints() {
        std::vector<Vector2> points;
        for (int i = 0; i < 6; ++i) points.push_back(SomePlace().XY());
        for (int i = 0; i < 4; ++i)
            if (GameObject* o = SomeObject())
                if (Collider2D* c = SomeCollider(*o)) {
                    const Rect r = c->WorldBounds();
                    // Only gives nextafter its direction: the result is the neighbouring float,
                    // the smallest step past the edge.
                    const float far = std::numeric_limits<float>::infinity();
                    points.push_back({r.xMin, r.yMin});
                    points.push_back({r.xMax, (r.yMin + r.yMax) / 2});
                    points.push_back({std::nextafter(r.xMax, far), r.yMax});
                    points.push_back({(r.xMin + r.xMax) / 2, std::nextafter(r.yMin, -far)});
                    points.push_back(o->Position().XY());
                }
        return points;
    }

    // Compares the indexed answers with the walks for points, components by type, sometimes a
    // cast, and trigger contacts. Vectors must match in order as well as content. A failed ASSERT
    // leaves only this method, so the caller has to check for it.
    void ExpectSameAnswers() {
        const Scene& s = *scene;
        for (const Vector2 p : SomePoints()) {
            SCOPED_TRACE("point " + std::to_string(p.x) + ", " + std::to_string(p.y));
            const std::vector<Collider2D*> found = Physics2D::OverlapPointAll(s, p);
            const std::vector<Collider2D*> reference = walk::OverlapPointAll(s, p);
            ASSERT_EQ(found, reference) << Names(found) << "instead of " << Names(reference);
            ASSERT_EQ(Physics2D::OverlapPoint(s, p), walk::OverlapPoint(s, p));
        }
        ASSERT_EQ(s.FindObjectsOfType<Collider2D>(), walk::FindObjectsOfType<Collider2D>(s))
            << Names(s.FindObjectsOfType<Collider2D>()) << "instead of "
            << Names(walk::FindObjectsOfType<Collider2D>(s));
        ASSERT_EQ(s.FindObjectsOfType<CircleCollider2D>(), walk::FindObjectsOfType<CircleCollider2D>(s));
        ASSERT_EQ(s.FindObjectsOfType<Rigidbody2D>(), walk::FindObjectsOfType<Rigidbody2D>(s));
        ASSERT_EQ(s.FindObjectsOfType<ContactLog>(), walk::FindObjectsOfType<ContactLog>(s));

        if (Chance(0.2f)) {  // the old casts test every collider at every step: slow under the sanitizers
            const Vector2 from = SomePlace().XY(), direction{Uniform(-1, 1), Uniform(-1, 1)};
            const bool inside = Chance(0.5f);
            // Short and long casts read the colliders near their path; an endless one reads them all.
            const float reaches[] = {0, 4, 40, std::numeric_limits<float>::infinity()};
            // Truncation gives an index from 0 to 3, so 2.7 picks a distance of 40. The upper
            // limit stays below 4 to keep the index inside the array.
            const float distance = reaches[size_t(Uniform(0, 3.99f))];
            const float radius = Chance(0.5f) ? 0.25f : 0.0f;
            SCOPED_TRACE("cast of " + std::to_string(distance) + ", radius " + std::to_string(radius));
            const RaycastHit2D hit = Physics2D::CircleCast(s, from, radius, direction, distance, inside);
            const RaycastHit2D reference = walk::CircleCast(s, from, radius, direction, distance, inside);
            ASSERT_EQ(hit.collider, reference.collider);
            ASSERT_EQ(hit.distance, reference.distance);
        }

        ContactLog::sink = &expected;
        // Both trackers see the same scene, because the only hooks in it write to a log and change
        // nothing.
        walked.Step(*scene);
        ContactLog::sink = &actual;
        indexed.Step(*scene);
        ContactLog::sink = nullptr;
        // The logs are never cleared, so this compares the whole history, and a difference shows
        // up in the round where it first occurs.
        ASSERT_EQ(actual, expected) << "trigger contacts";
    }

    Scene* scene = nullptr;
    std::mt19937 rng;
    std::vector<Ref<GameObject>> objects;
    int next = 0;
    walk::TriggerContacts walked;
    TriggerContacts indexed;
    std::vector<std::string> expected, actual;
};

TEST_P(IndexedQueriesTest, AnswerAsTheWalksDidWhileTheSceneChanges) {
    rng.seed(GetParam());
    for (int i = 0; i < 40; ++i) Create();
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int changes = 1 + Pick(5);
        for (int i = 0; i < changes; ++i) Change();
        // Without this wrapper the test would carry on changing the scene after a mismatch and
        // bury the first failure under later ones.
        ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers());
        // True in rounds 24, 49, 74, 99, 124 and 149.
        if (round % 25 == 24) Frames(1);  // a whole frame: start steps, destroys, the engine's own contacts
    }
    // Two empty logs would also be equal, so this makes sure that the contact comparison had
    // something to compare.
    EXPECT_FALSE(expected.empty()) << "the scene had trigger contacts to compare";
}

INSTANTIATE_TEST_SUITE_P(Seeds, IndexedQueriesTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

class CanvasOrderTest : public EngineFixture {};

// HUD and Menu share sorting order 1, and HUD is older, so it goes first, followed by its child
// Clock, which has no canvas of its own. Popup has order 5 and comes last with Inner. Hidden is
// inactive and is left out.
TEST_F(CanvasOrderTest, CanvasesDrawBySortingOrderThenCreationWithTheirTrees) {
    Scene& s = Load();
    GameObject& hud = s.CreateObject("HUD");
    hud.AddComponent<Canvas>().sortingOrder = 1;
    s.CreateObject("Clock", &hud);
    GameObject& popup = s.CreateObject("Popup");
    popup.AddComponent<Canvas>().sortingOrder = 5;
    s.CreateObject("Inner", &popup).AddComponent<Canvas>();  // drawn with its parent, not on its own
    GameObject& hidden = s.CreateObject("Hidden");
    hidden.AddComponent<Canvas>();
    hidden.SetActive(false);
    GameObject& menu = s.CreateObject("Menu");
    hud.AddComponent<Canvas>();  // a second canvas on an older object: the object is still drawn once
    menu.AddComponent<Canvas>().sortingOrder = 1;

    std::vector<std::string> order;
    for (const GameObject* o : UISystem::DrawOrder(s)) order.push_back(o->name);
    EXPECT_EQ(order, (std::vector<std::string>{"HUD", "Clock", "Menu", "Popup", "Inner"}));
}

}  // namespace
}  // namespace furrow
