// The frame's two passes, capture hooks and engine wiring. Drawing calls go to the SDL backend
// (SdlBackend.cpp); this file walks the object trees and never sees SDL.
#include "engine/render/Renderer.h"

#include <algorithm>

#include "base/UsableCores.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/RenderBackend.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

constexpr PixelRect kCanvasPixels{0, 0, Renderer::CanvasWidth, Renderer::CanvasHeight};

// Walks one tree in drawing order, carrying the world transform, group alpha and clip down so that no
// object recomputes its parents'. A mask clips its object and everything below it to its rectangle, exactly
// where the pointer stops reaching them.
void DrawTree(GameObject& o, Vec2 parentPos, Vec2 parentScale, float parentAlpha, PixelRect clip,
              DrawContext& ctx, Renderer::Stats& stats) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    ++stats.objectsVisited;
    const Vec3 lp = o.LocalPosition();
    const Vec2 ls = o.LocalScale();
    const Vec2 pos{parentPos.x + parentScale.x * lp.x, parentPos.y + parentScale.y * lp.y};
    const Vec2 scale{parentScale.x * ls.x, parentScale.y * ls.y};
    float alpha = parentAlpha;
    const Mask* mask = nullptr;
    const auto& components = o.Components();
    for (auto& c : components) {
        if (!c->Enabled() || c->destroyed_) continue;
        if (c->role() == Component::Role::CanvasGroup) {
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        } else if (c->role() == Component::Role::Mask) {
            mask = static_cast<const Mask*>(c.get());
        }
    }
    if (alpha <= 0) return;  // nothing below a transparent group shows

    const Vec2 size = o.Size();
    const Vec2 pivot = o.Pivot();
    const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
    const float px = scale.x < 0 ? 1 - pivot.x : pivot.x;
    const float py = scale.y < 0 ? 1 - pivot.y : pivot.y;
    const Rect rect{pos.x - w * px, pos.y - h * py, w, h};
    if (mask) {
        clip = clip.Intersect(DrawContext::ToPixels(rect));
        if (clip.Empty()) return;  // nothing below an empty mask shows
    }
    if (!components.empty() && (!mask || mask->showMaskGraphic)) {
        ctx.rect = rect;
        ctx.worldScale = scale;
        ctx.mirrorX = scale.x < 0;
        ctx.mirrorY = scale.y < 0;
        ctx.alpha = alpha;
        ctx.SetClip(clip);
        for (auto& c : components)
            if (c->role() == Component::Role::Graphic && c->Enabled() && !c->destroyed_)
                static_cast<Graphic*>(c.get())->Draw(ctx);
    }
    const auto& children = o.Children();
    for (size_t i = 0; i < children.size(); ++i) DrawTree(*children[i], pos, scale, alpha, clip, ctx, stats);
}

void DrawLayer(RenderLayer layer, DrawContext& ctx, Renderer::Stats& stats) {
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    auto drawRoots = [&](const Scene& s) {
        const auto& roots = s.Roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i]->Layer() == layer) DrawTree(*roots[i], {0, 0}, {1, 1}, 1, kCanvasPixels, ctx, stats);
    };
    if (Scene* s = sm->ActiveScene()) drawRoots(*s);
    drawRoots(sm->PersistentScene());
}

// Fades act on the object's opacity group when it has one, else on its image or text.
bool GetAlpha(GameObject* o, float& out) {
    if (!o) return false;
    if (auto* g = o->GetComponent<CanvasGroup>()) {
        out = g->alpha;
        return true;
    }
    if (auto* g = o->GetComponent<Graphic>()) {
        out = g->Alpha();
        return true;
    }
    return false;
}

bool SetAlpha(GameObject* o, float a) {
    if (!o) return false;
    if (auto* g = o->GetComponent<CanvasGroup>()) {
        g->alpha = a;
        return true;
    }
    if (auto* g = o->GetComponent<Graphic>()) {
        g->SetAlpha(a);
        return true;
    }
    return false;
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    Shutdown();
}

RenderStatus Renderer::Init(const RendererOptions& options) {
    Shutdown();
    options_ = options;
    RenderStatus status;
    backend_ = RenderBackend::Create(options, status);
    if (!backend_) {
        Log::Error("Renderer: " + status.error);
        return status;
    }
    frame_ = std::make_unique<RenderTexture>(CanvasWidth, CanvasHeight);
    instance_ = this;
    framesDrawn_ = false;
    presentDue_ = false;
    lastScene_ = nullptr;
    PictureQueue::Collect(options.decodeAhead);
    Log::Info(std::string("Renderer: ") + (options.headless ? "headless" : "windowed") + " canvas 720x1280");
    return status;
}

void Renderer::Shutdown() {
    if (backend_) PictureQueue::Stop();  // before the image library goes with the backend
    hooks_.clear();
    backend_.reset();
    frame_.reset();
    if (instance_ == this) instance_ = nullptr;
}

void Renderer::Attach(Engine& engine) {
    engine.AddHook(FramePhase::Draw, [] {
        if (Renderer* r = Renderer::Instance()) {
            r->DrawFrame();
            r->Present();
        }
    });
    Tweens::SetAlphaAccess(GetAlpha, SetAlpha);
}

namespace {

// Grows the span of rows top .. bottom - 1 (empty when top == bottom) to take in rows.first .. rows.second
// - 1.
void AddRows(int& top, int& bottom, std::pair<int, int> rows) {
    if (rows.first >= rows.second) return;
    if (top >= bottom) {
        top = rows.first, bottom = rows.second;
        return;
    }
    top = std::min(top, rows.first), bottom = std::max(bottom, rows.second);
}

}  // namespace

void Renderer::DrawFrame() {
    if (!backend_) return;
    RenderBackend& b = *backend_;
    Compositor& c = b.compositor;
    b.stats = {};
    ++b.frameNumber;
    DrawContext ctx(&b);
    auto record = [&](int pass) {
        b.BeginRecording(b.passes[pass], *frame_);
        if (pass == 0) b.RecordClear(clearColor_);
        DrawLayer(pass == 0 ? RenderLayer::World : RenderLayer::Overlay, ctx, b.stats);
    };
    auto compose = [&](int pass) {
        b.Compose(*frame_, b.passes[pass]);
        b.stats.hidden += c.HiddenOps();
        b.stats.bandsComposed = std::max(b.stats.bandsComposed, c.BandsComposed());
        AddRows(b.stats.changedTop, b.stats.changedBottom, c.ComposedRows());
    };
    const int height = frame_->Height();
    const bool hooked = std::any_of(hooks_.begin(), hooks_.end(), [](const auto& h) { return !h->removed; });
    record(0);
    if (hooked) {
        // Captures read the whole frame after each pass: both passes are composed, the world first.
        c.MarkAll(height);
        compose(0);
        RunCaptureHooks(CapturePoint::AfterWorld);
        record(1);
        compose(1);
        RunCaptureHooks(CapturePoint::AfterOverlay);
    } else {
        record(1);
        // Only the bands where this frame's steps differ from the last composed ones are drawn again (the
        // overlay too where the world changed): a frame in which nothing changed is not drawn at all.
        if (!b.composedOnce) {
            c.MarkAll(height);
        } else {
            c.ClearMarks(height);
            c.MarkChanges(height, b.composed[0], b.passes[0]);
            c.MarkChanges(height, b.composed[1], b.passes[1]);
            if (!c.AnyMarked()) return;
        }
        compose(0);
        compose(1);
    }
    b.stats.composed = true;
    b.composedOnce = true;
    AddRows(damageTop_, damageBottom_, {b.stats.changedTop, b.stats.changedBottom});
    ReleaseWhatTheLastSceneShowed();
    std::swap(b.passes[0], b.composed[0]);
    std::swap(b.passes[1], b.composed[1]);
    presentDue_ = true;
    if (!framesDrawn_) {
        framesDrawn_ = true;
        // Half the usable cores decode ahead (at least one, at most four): the rest stay with the frame.
        if (options_.decodeAhead) PictureQueue::StartWorkers(std::clamp(base::UsableCores() / 2, 1, 4));
    }
}

void Renderer::ReleaseWhatTheLastSceneShowed() {
    // Right after a new scene's first frame, pictures only the scenes before it drew give their pixels back
    // (the intro's animation, the menu's art): a scene holds in memory what it shows.
    SceneManager* sm = SceneManager::Instance();
    const Scene* scene = sm ? sm->ActiveScene() : nullptr;
    if (scene == lastScene_) return;
    const bool first = lastScene_ == nullptr;
    lastScene_ = scene;
    if (first) return;
    const size_t freed = Resources::ReleasePicturesDrawnBefore(backend_->frameNumber);
    if (freed > 0)
        Log::Info("Renderer: " + std::to_string(freed / (1024 * 1024)) +
                  " MB of pictures of the scenes before freed");
}

void Renderer::Invalidate() {
    if (backend_) backend_->composedOnce = false;
}

void Renderer::Present() {
    if (!backend_) return;
    // A window that lost what it showed is given the whole frame; otherwise the rows drawn since.
    const bool windowDamaged = backend_->TakeWindowDamage();
    if (!presentDue_ && !windowDamaged) return;
    if (windowDamaged) damageTop_ = 0, damageBottom_ = frame_->Height();
    presentDue_ = false;
    if (damageTop_ < damageBottom_) backend_->Present(*frame_, damageTop_, damageBottom_);
    damageTop_ = damageBottom_ = 0;
}

size_t Renderer::PicturesWaiting() {
    return PictureQueue::Waiting();
}

int Renderer::AddCaptureHook(CapturePoint points, CaptureHook hook) {
    hooks_.push_back(std::make_shared<Hook>(Hook{nextHookId_, points, std::move(hook), false}));
    return nextHookId_++;
}

void Renderer::RemoveCaptureHook(int id) {
    // Marked, not erased: a hook may remove itself (or another) while the hooks run.
    for (auto& h : hooks_)
        if (h->id == id) h->removed = true;
}

void Renderer::RunCaptureHooks(CapturePoint point) {
    bool anyRemoved = false;
    for (size_t i = 0; i < hooks_.size(); ++i) {
        std::shared_ptr<Hook> h = hooks_[i];  // a hook may add hooks, moving the vector
        if (!h->removed && HasPoint(h->points, point)) h->fn(point, *frame_);
        anyRemoved |= h->removed;
    }
    if (anyRemoved) std::erase_if(hooks_, [](const std::shared_ptr<Hook>& h) { return h->removed; });
}

RenderTexture& Renderer::Frame() {
    return *frame_;
}

bool Renderer::CopyScaled(const RenderTexture& source, RenderTexture& target) {
    return backend_ && backend_->CopyScaled(source, target);
}

bool Renderer::ReadPixels(const RenderTexture& source, std::vector<uint8_t>& out, bool bottomRowFirst) {
    return backend_ && backend_->ReadPixels(source, out, bottomRowFirst);
}

Vec2 Renderer::MeasureText(const std::string& text, int fontSize, float width) {
    return backend_ ? backend_->MeasureText(text, fontSize, width) : Vec2{};
}

std::vector<std::string> Renderer::TextLines(const std::string& text, int fontSize, float width) {
    return backend_ ? backend_->TextLines(text, fontSize, width) : std::vector<std::string>{};
}

const Renderer::Stats& Renderer::LastStats() const {
    static const Stats none;
    return backend_ ? backend_->stats : none;
}

}  // namespace engine
