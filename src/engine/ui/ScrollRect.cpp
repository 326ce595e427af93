/*
 * Turns drags, wheel steps and requested normalized positions into a target local position for the
 * content and sends each through MoveContentTo, which clamps, moves and notifies. Clamping
 * compares world rectangles while positions are in the parent's units, so values are converted by
 * the parent's scale both ways. OnBeginDrag must come before OnDrag, because it records the start
 * that the drag is measured from. LateUpdate clamps again whenever no drag is running.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Mask.h"

namespace engine {

namespace {

// The content's rectangle, grown to at least the viewport's size around its pivot, as clamped scrolling
// treats it.
Rect AdjustedBounds(const GameObject& content, const Rect& view) {
    Rect b = content.WorldRect();
    Vec2 pivot = content.Pivot();
    // The pivot point stays fixed: content 60 wide at x 20 with pivot 0.5 in a view 100 wide
    // becomes 100 wide at x 0, with its pivot still at 50.
    if (b.w < view.w) {
        b.x -= (view.w - b.w) * pivot.x;
        b.w = view.w;
    }
    if (b.h < view.h) {
        b.y -= (view.h - b.h) * pivot.y;
        b.h = view.h;
    }
    return b;
}

float AxisOffset(float min, float max, float viewMin, float viewMax) {
    float minOffset = viewMin - min;  // negative: content starts after the view's start
    float maxOffset = viewMax - max;  // positive: content ends before the view's end
    if (minOffset < -0.001f) return minOffset;
    if (maxOffset > 0.001f) return maxOffset;
    return 0;
}

Vec2 ParentScale(const GameObject& o) {
    return o.Parent() ? o.Parent()->WorldScale() : Vec2{1, 1};
}

}  // namespace

void ScrollRect::Awake() {
    if (!View()->GetComponent<Mask>()) View()->AddComponent<Mask>();
}

Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
    Rect view = View()->WorldRect();
    Rect b = AdjustedBounds(*content, view);
    Vec2 off;
    if (horizontal) off.x = AxisOffset(b.x + delta.x, b.x + b.w + delta.x, view.x, view.x + view.w);
    if (vertical) off.y = AxisOffset(b.y + delta.y, b.y + b.h + delta.y, view.y, view.y + view.h);
    return off;
}

void ScrollRect::MoveContentTo(Vec2 local) {
    Vec3 now = content->LocalPosition();
    if (!horizontal) local.x = now.x;
    if (!vertical) local.y = now.y;
    Vec2 s = ParentScale(*content);
    Vec2 worldDelta{(local.x - now.x) * s.x, (local.y - now.y) * s.y};
    Vec2 off = ClampOffset(worldDelta);
    local.x += s.x != 0 ? off.x / s.x : 0;
    local.y += s.y != 0 ? off.y / s.y : 0;
    // LateUpdate passes in the current position, so without this return listeners would be called
    // when nothing had moved.
    if (local.x == now.x && local.y == now.y) return;
    content->SetLocalPosition(Vec3{local.x, local.y, now.z});
    onValueChanged.Invoke(GetNormalizedPosition());
}

Vec2 ScrollRect::GetNormalizedPosition() const {
    if (!content) return {};
    Rect view = View()->WorldRect();
    Rect b = AdjustedBounds(*content, view);
    Vec2 n;
    // Content 300 wide that starts 50 left of a 100-wide view gives 50 / 200 = 0.25; content that
    // fits has no travel and gives 0.
    n.x = b.w > view.w ? Clamp01((view.x - b.x) / (b.w - view.w)) : 0;
    n.y = b.h > view.h ? Clamp01((view.y - b.y) / (b.h - view.h)) : 0;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    if (!content) return;
    Rect view = View()->WorldRect();
    Rect b = AdjustedBounds(*content, view);
    Vec2 worldDelta;
    if (b.w > view.w) worldDelta.x = (view.x - Clamp01(n.x) * (b.w - view.w)) - b.x;
    if (b.h > view.h) worldDelta.y = (view.y - Clamp01(n.y) * (b.h - view.h)) - b.y;
    Vec3 now = content->LocalPosition();
    Vec2 s = ParentScale(*content);
    MoveContentTo({now.x + (s.x != 0 ? worldDelta.x / s.x : 0), now.y + (s.y != 0 ? worldDelta.y / s.y : 0)});
}

void ScrollRect::LateUpdate() {
    // Content that changed size or was moved by the game is brought back inside its bounds.
    if (!content || dragging_) return;
    Vec3 now = content->LocalPosition();
    MoveContentTo({now.x, now.y});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    dragging_ = true;
    pointerStart_ = data.position;
    contentStart_ = content->LocalPosition().XY();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!content || !dragging_) return;
    Vec2 s = ParentScale(*content);
    // Measured from the drag's start, so distance dragged past an edge does not build up and the
    // content lines up again when the pointer returns.
    Vec2 d = data.position - pointerStart_;
    MoveContentTo(
        {contentStart_.x + (s.x != 0 ? d.x / s.x : 0), contentStart_.y + (s.y != 0 ? d.y / s.y : 0)});
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    Vec2 d = data.scrollDelta * scrollSensitivity;
    // A wheel turns vertical lists; a horizontal-only list takes it sideways.
    if (!vertical && horizontal && d.x == 0) d.x = d.y;
    Vec3 now = content->LocalPosition();
    Vec2 s = ParentScale(*content);
    // A positive wheel y lowers the content, which brings its top edge nearer to the view.
    MoveContentTo({now.x + (s.x != 0 ? d.x / s.x : 0), now.y + (s.y != 0 ? -d.y / s.y : 0)});
}

}  // namespace engine
