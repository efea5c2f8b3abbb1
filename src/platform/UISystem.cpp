/*
 * Lays out UI objects from their parents' rectangles, and turns one pointer's presses, drags and
 * releases into actions on them. Step feeds Press, Drag and Release; Press asks HitTest what lies
 * under the point and stores the ids of the button or slider and the viewport concerned. Later
 * calls resolve those ids again, so an object gone in the meantime is skipped. Release clears
 * them, so a press left without one could carry into the next. HitTest walks DrawOrder backwards:
 * what is drawn last is tapped first.
 */
#include "platform/UISystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Button.hpp"
#include "platform/Canvas.hpp"
#include "platform/CanvasGroup.hpp"
#include "platform/Engine.hpp"
#include "platform/GridLayout.hpp"
#include "platform/Image.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Scene.hpp"
#include "platform/ScrollRect.hpp"
#include "platform/Slider.hpp"

namespace furrow {

namespace {

const Canvas* CanvasAbove(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

// A button or slider catches taps even when its image does not; an image with neither still
// catches them and so shields what lies beneath.
bool CatchesTaps(const GameObject& o) {
    if (const auto* image = o.GetComponent<Image>(); image && image->enabled && image->raycastTarget)
        return true;
    return o.GetComponent<Button>() || o.GetComponent<Slider>();
}

// One enabled group that lets taps through does so for its whole subtree; a group further in
// cannot undo it.
bool GroupsBlock(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled && !g->blocksRaycasts)
            return false;
    return true;
}

// HitTest does not ask this: a control in a group that is not interactable still catches the tap,
// and Press then passes it over.
bool GroupsInteractable(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled && !g->interactable) return false;
    return true;
}

// The cell of `object` among the shown children of a grid, in screen pixels.
Rect GridCell(const GameObject& object, const GridLayout& grid, const Rect& area, float scale) {
    // Hidden siblings take no cell, so later ones close up. With 3 columns, index 4 lands in
    // column 1, row 1.
    int index = 0;
    for (const GameObject* sibling : object.parent()->children()) {
        if (sibling == &object) break;
        if (sibling->activeSelf()) ++index;
    }
    const int columns = grid.columns < 1 ? 1 : grid.columns;
    const float w = grid.cellSize.x * scale, h = grid.cellSize.y * scale;
    const int column = index % columns, row = index / columns;
    const float left = area.xMin + float(column) * (w + grid.spacing.x * scale);
    const float top = area.yMin + float(row) * (h + grid.spacing.y * scale);
    return {left, top, left + w, top + h};
}

// A parent comes before its children, so they draw over it; an inactive object drops its whole
// subtree.
void AddTree(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.ActiveInHierarchy()) return;
    out.push_back(&o);
    for (GameObject* child : o.children()) AddTree(*child, out);
}

}  // namespace

float UISystem::ScaleFor(const GameObject& object, const Screen& screen) {
    const Canvas* canvas = CanvasAbove(object);
    if (!canvas || canvas->referenceHeight <= 0) return 1;
    // The short side is measured against the reference height, and the width can only lower the
    // result. A 1080 x 1920 screen with reference width 1920 and height 1080 gives min(1080 /
    // 1080, 1080 / 1920) = 0.5625.
    const float shortSide = float(std::min(screen.width, screen.height));
    const float scale = shortSide / canvas->referenceHeight;
    if (canvas->referenceWidth <= 0) return scale;
    return std::min(scale, float(screen.width) / canvas->referenceWidth);
}

Rect UISystem::ScreenRect(const GameObject& object, const Screen& screen) {
    const auto* rt = object.GetComponent<RectTransform>();
    const GameObject* parent = object.parent();
    if (!rt || !parent || object.GetComponent<Canvas>())
        return {0, 0, float(screen.width), float(screen.height)};
    const Rect p = ScreenRect(*parent, screen);
    const float scale = ScaleFor(object, screen);
    // In a grid the object's own anchors, size and pivot play no part.
    if (const auto* grid = parent->GetComponent<GridLayout>(); grid && grid->enabled)
        return GridCell(object, *grid, p, scale);
    const float w = p.xMax - p.xMin, h = p.yMax - p.yMin;
    const float x0 = p.xMin + rt->anchorMin.x * w, x1 = p.xMin + rt->anchorMax.x * w;
    const float y0 = p.yMin + rt->anchorMin.y * h, y1 = p.yMin + rt->anchorMax.y * h;
    // The size is the anchors' span plus sizeDelta. For a parent from 0 to 200 at scale 1, anchors
    // 0 and 1, sizeDelta -20 and pivot 0.5 give width 180 and pivot point 100, so 10 to 190.
    const float width = (x1 - x0) + rt->sizeDelta.x * scale, height = (y1 - y0) + rt->sizeDelta.y * scale;
    const float pivotX = x0 + (x1 - x0) * rt->pivot.x + rt->anchoredPosition.x * scale;
    const float pivotY = y0 + (y1 - y0) * rt->pivot.y + rt->anchoredPosition.y * scale;
    const float left = pivotX - width * rt->pivot.x, top = pivotY - height * rt->pivot.y;
    return {left, top, left + width, top + height};
}

std::optional<Rect> UISystem::ClipRect(const GameObject& object, const Screen& screen) {
    std::optional<Rect> clip;
    // Starts at the parent: a viewport does not clip itself, only what it holds.
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        const auto* view = p->GetComponent<ScrollRect>();
        if (!view || !view->enabled) continue;
        const Rect r = ScreenRect(*p, screen);
        clip = clip ? Rect{std::max(clip->xMin, r.xMin), std::max(clip->yMin, r.yMin),
                           std::min(clip->xMax, r.xMax), std::min(clip->yMax, r.yMax)}
                    : r;
    }
    return clip;
}

float UISystem::GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* p = &object; p; p = p->parent())
        if (const auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled) alpha *= g->alpha;
    return alpha;
}

std::vector<GameObject*> UISystem::DrawOrder(const Scene& scene) {
    std::vector<GameObject*> roots;
    // The scene's canvases in creation order, from its index of kinds; an object with two is seen once.
    for (const Component* canvas : scene.ComponentsOfKind<Canvas>()) {
        GameObject* o = &canvas->gameObject();
        // A canvas inside another is no root of its own, since AddTree reaches it through the
        // outer one's tree; adding it here would list it twice.
        if ((roots.empty() || roots.back() != o) && !(o->parent() && CanvasAbove(*o->parent())) &&
            o->ActiveInHierarchy())
            roots.push_back(o);
    }
    // Stable, so canvases of equal sorting order keep their creation order.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    std::vector<GameObject*> out;
    for (GameObject* root : roots) AddTree(*root, out);
    return out;
}

GameObject* UISystem::HitTest(const Scene& scene, Vector2 point) {
    const Screen& screen = scene.engine().screen;
    const std::vector<GameObject*> order = DrawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject& o = **it;
        if (!o.GetComponent<RectTransform>() || !CatchesTaps(o) || !GroupsBlock(o)) continue;
        // Without this, a row scrolled out of its viewport could be tapped where it is not seen.
        if (const auto clip = ClipRect(o, screen); clip && !clip->Contains(point)) continue;
        if (ScreenRect(o, screen).Contains(point)) return &o;
    }
    return nullptr;
}

void UISystem::Run(const std::vector<Call>& calls, GameObject& self) {
    for (const Call& call : calls) {
        // An index of 0 means the call names no target. A named target that no longer resolves is
        // skipped, not replaced by `self`.
        GameObject* target = call.target.id().index ? call.target.Object() : &self;
        if (!target) continue;
        if (call.component.empty()) {
            target->SendMessage(call.operation, call.argument, &self);
        } else if (Component* c = target->GetComponentByName(call.component)) {
            c->Invoke(call.operation, call.argument, &self);
        }
    }
}

void UISystem::Step(Scene& scene, const InputState& input) {
    // One pointer at a time: the mouse on a desktop, the first finger on a phone.
    if (input.touchSupported) {
        if (input.touches.empty()) return;
        const Touch& t = input.touches.front();
        if (t.phase == TouchPhase::Began)
            Press(scene, t.position);
        else if (t.phase == TouchPhase::Moved)
            Drag(scene, t.position);
        else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            Release(scene, t.position);
        return;
    }
    if (input.primaryDown) Press(scene, input.pointerPosition);
    if (input.primaryHeld && tracking_) Drag(scene, input.pointerPosition);
    if (input.primaryUp) Release(scene, input.pointerPosition);
}

void UISystem::Press(Scene& scene, Vector2 point) {
    tracking_ = true;
    GameObject* hit = HitTest(scene, point);
    // The nearest viewport is noted even when the press lands on a button in it: whether this is a
    // tap or a scroll is settled later, by the distance moved.
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* view = o->GetComponent<ScrollRect>(); view && view->enabled && view->content) {
            scrolledView_ = o->id();
            pressPoint_ = point;
            contentStartY_ = view->content->anchoredPosition.y;
            break;
        }
    // The hit may be a label or image inside the control, so the search climbs to the nearest
    // usable one and takes only that.
    for (GameObject* o = hit; o; o = o->parent()) {
        if (auto* slider = o->GetComponent<Slider>();
            slider && slider->interactable && GroupsInteractable(*o)) {
            draggedSlider_ = o->id();
            slider->dragging = true;
            Run(slider->onBeginDrag, *o);
            Drag(scene, point);
            return;
        }
        if (auto* button = o->GetComponent<Button>();
            button && button->interactable && GroupsInteractable(*o)) {
            pressedButton_ = o->id();
            button->pressed = true;
            return;
        }
    }
}

void UISystem::Scroll(Scene& scene, Vector2 point) {
    GameObject* o = ObjectTable::Resolve(scrolledView_);
    auto* view = o ? o->GetComponent<ScrollRect>() : nullptr;
    RectTransform* content = view ? view->content.Get() : nullptr;
    if (!content) return;
    const float dy = point.y - pressPoint_.y;
    if (!view->scrolling && std::abs(dy) <= view->dragThreshold) return;
    if (!view->scrolling) {
        view->scrolling = true;
        // Dropping the button keeps Release from clicking it at the end of a scroll.
        if (GameObject* b = ObjectTable::Resolve(pressedButton_)) b->GetComponent<Button>()->pressed = false;
        pressedButton_ = {};
    }
    const Screen& screen = scene.engine().screen;
    const float scale = ScaleFor(*o, screen);
    const Rect viewport = ScreenRect(*o, screen), list = ScreenRect(content->gameObject(), screen);
    // The lowest offset in canvas units: a 300 px viewport, a 500 px list and scale 2 give -100. A
    // list shorter than its viewport gives 0, so it cannot move.
    const float lowest = std::min(0.0f, ((viewport.yMax - viewport.yMin) - (list.yMax - list.yMin)) / scale);
    content->anchoredPosition.y = Clamp(contentStartY_ + dy / scale, lowest, 0);
}

void UISystem::Drag(Scene& scene, Vector2 point) {
    Scroll(scene, point);
    GameObject* o = ObjectTable::Resolve(draggedSlider_);
    if (!o) return;
    auto* slider = o->GetComponent<Slider>();
    const Rect r = ScreenRect(*o, scene.engine().screen);
    // With a slider from 100 to 300, a pointer at 150 gives 0.25. A rectangle without width is
    // passed over, as it would divide by zero.
    if (slider && r.xMax > r.xMin) slider->SetNormalizedValue((point.x - r.xMin) / (r.xMax - r.xMin));
}

void UISystem::Release(Scene& scene, Vector2 point) {
    tracking_ = false;
    if (GameObject* o = ObjectTable::Resolve(scrolledView_)) o->GetComponent<ScrollRect>()->scrolling = false;
    // Cleared before the Drag below, which then moves the slider without scrolling.
    scrolledView_ = {};
    if (GameObject* o = ObjectTable::Resolve(draggedSlider_)) {
        // The final value is set before onEndDrag runs, so its calls find it in place.
        Drag(scene, point);
        auto* slider = o->GetComponent<Slider>();
        slider->dragging = false;
        Run(slider->onEndDrag, *o);
    }
    draggedSlider_ = {};
    if (GameObject* o = ObjectTable::Resolve(pressedButton_)) {
        auto* button = o->GetComponent<Button>();
        button->pressed = false;
        // A tap clicks when it is released over the button it went down on.
        const GameObject* hit = HitTest(scene, point);
        // Climbs from the hit, so a release over the button's own label counts too.
        bool over = false;
        for (const GameObject* h = hit; h && !over; h = h->parent()) over = h == o;
        if (over && o->ActiveInHierarchy()) button->Click();
    }
    pressedButton_ = {};
}

}  // namespace furrow
