#include "engine/ui/InputField.h"

#include <cmath>

#include "base/Utf8.h"
#include "engine/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Hierarchy.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

// The text fields' piece of the engine's services object.
struct TextEntry {
    InputField* focused = nullptr;
    InputField::TextMeasure measure;
};

TextEntry& Entry() {
    return Services::Get().Of<TextEntry>(Services::Piece::TextEntry);
}

InputField::TextMeasure& Measure() {
    return Entry().measure;
}

// Without the font: Latin about half the font size wide, Hangul, kana, Han and emoji a full size.
float EstimateWidth(const Text& text, std::string_view prefix) {
    float w = 0;
    for (char32_t cp : base::utf8::Decode(prefix))
        w += (cp < 0x2E80 ? 0.55f : 1.0f) * static_cast<float>(text.fontSize);
    return w;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// Whether c lives in the subtree of root, found without touching c (it may already be freed while a tree
// is being torn down).
bool InSubtree(const GameObject* root, const Component* c) {
    if (!root || !c) return false;
    for (auto& own : root->Components())
        if (own.get() == c) return true;
    for (auto& child : root->Children())
        if (InSubtree(child.get(), c)) return true;
    return false;
}

}  // namespace

InputField*& InputField::FocusedField() {
    return Entry().focused;
}

InputField* InputField::Focused() {
    return FocusedField();
}

void InputField::ResetFocus() {
    FocusedField() = nullptr;
}

void InputField::SetTextMeasure(TextMeasure measure) {
    Measure() = std::move(measure);
}

std::string InputField::Filter(std::string_view utf8, size_t insertAt, size_t existing) const {
    std::string out;
    size_t count = existing;
    for (char32_t cp : base::utf8::Decode(utf8)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (IsControl(cp)) continue;
        if (contentType == ContentType::IntegerNumber) {
            // Digits, and a minus sign only as the very first character.
            bool digit = cp >= '0' && cp <= '9';
            bool sign = cp == '-' && insertAt == 0 && out.empty() &&
                        (text_.empty() || text_[0] != '-' || existing == 0);
            if (!digit && !sign) continue;
        }
        base::utf8::Append(out, cp);
        ++count;
    }
    return out;
}

void InputField::SetText(std::string_view text) {
    std::string filtered = Filter(text, 0, 0);
    ChangeText(filtered, filtered.size(), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    std::string filtered = Filter(text, 0, 0);
    ChangeText(filtered, filtered.size(), false);
}

void InputField::ChangeText(std::string text, size_t caret, bool notify) {
    bool changed = text != text_;
    text_ = std::move(text);
    caretPos_ = caret > text_.size() ? text_.size() : caret;
    blinkTime_ = 0;
    RefreshDisplay();
    if (changed && notify) onValueChanged.Invoke(text_);
}

std::string InputField::DisplayText() const {
    if (composition_.empty()) return text_;
    std::string out = text_.substr(0, caretPos_);
    out += composition_;
    out += text_.substr(caretPos_);
    return out;
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_) return;
    composition_.clear();  // typed text ends any composition: it is the composed result
    std::string add = Filter(utf8, caretPos_, base::utf8::CodePointCount(text_));
    if (add.empty()) {
        RefreshDisplay();
        return;
    }
    std::string next = text_;
    next.insert(caretPos_, add);
    ChangeText(std::move(next), caretPos_ + add.size(), true);
}

void InputField::SetComposition(std::string_view utf8) {
    if (!focused_) return;
    composition_.clear();
    for (char32_t cp : base::utf8::Decode(utf8))
        if (!IsControl(cp)) base::utf8::Append(composition_, cp);
    RefreshDisplay();
}

bool InputField::HandleKey(std::string_view name) {
    if (!focused_) return false;
    if (name == "Return" || name == "Keypad Enter" || name == "Escape") {
        DeactivateInputField();
        return true;
    }
    if (!composition_.empty() &&
        (name == "Backspace" || name == "Delete" || name == "Left" || name == "Right"))
        return true;  // the input method is editing its composition
    if (name == "Backspace") {
        if (caretPos_ == 0) return true;
        size_t from = base::utf8::PreviousBoundary(text_, caretPos_);
        std::string next = text_;
        next.erase(from, caretPos_ - from);
        ChangeText(std::move(next), from, true);
        return true;
    }
    if (name == "Delete") {
        if (caretPos_ >= text_.size()) return true;
        size_t to = base::utf8::NextBoundary(text_, caretPos_);
        std::string next = text_;
        next.erase(caretPos_, to - caretPos_);
        ChangeText(std::move(next), caretPos_, true);
        return true;
    }
    size_t caret = caretPos_;
    if (name == "Left")
        caret = base::utf8::PreviousBoundary(text_, caretPos_);
    else if (name == "Right")
        caret = base::utf8::NextBoundary(text_, caretPos_);
    else if (name == "Home")
        caret = 0;
    else if (name == "End")
        caret = text_.size();
    else
        return false;
    caretPos_ = caret;
    blinkTime_ = 0;
    RefreshDisplay();
    return true;
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Selecting this field deselects the previous selection, which ends another field's editing.
    EventSystem::Current().SetSelectedGameObject(gameObject());
    if (focused_ || !IsInteractable()) return;  // focused through OnSelect, or switched off meanwhile
    if (InputField* other = FocusedField(); other && other != this) other->DeactivateInputField();
    FocusedField() = this;
    focused_ = true;
    composition_.clear();
    caretPos_ = text_.size();
    blinkTime_ = 0;
    Input::SetTextInputActive(true);
    RefreshDisplay();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    EndEdit();
    RefreshDisplay();
}

void InputField::EndEdit(bool notify) {
    focused_ = false;
    composition_.clear();
    if (FocusedField() == this) {
        FocusedField() = nullptr;
        Input::SetTextInputActive(false);
    }
    EventSystem::Current().ForgetSelected(gameObject());
    if (notify) onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void InputField::OnPointerUp(PointerEventData&) {
    SetPressed(false);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    RefreshDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A window closing under the field ends its editing as usual; a scene being unloaded only drops the
    // focus.
    if (focused_) EndEdit(InRunningScene(gameObject()));
    // Only graphics of this object's own tree are touched here: during a teardown the others may be gone.
    if (caret && InSubtree(gameObject(), caret)) caret->SetEnabled(false);
}

void InputField::OnDestroy() {
    if (FocusedField() == this) {
        FocusedField() = nullptr;
        Input::SetTextInputActive(false);
    }
    EventSystem::Current().ForgetSelected(gameObject());
}

void InputField::Update() {
    if (!focused_) return;
    blinkTime_ += Time::UnscaledDeltaTime();
    PlaceCaret();
}

void InputField::RefreshDisplay() {
    if (textComponent) textComponent->text = DisplayText();
    if (placeholder) placeholder->SetEnabled(text_.empty() && composition_.empty());
    PlaceCaret();
}

void InputField::PlaceCaret() {
    if (!focused_) {
        if (caret) caret->SetEnabled(false);
        return;
    }
    if (!caret && textComponent) {
        // A thin bar in the text's colour, drawn above the text.
        if (GameObject* bar = CreateChild(gameObject(), "Caret")) {
            auto* image = bar->AddComponent<Image>();
            image->color = textComponent->color;
            image->raycastTarget = false;
            caret = image;
        }
    }
    if (!caret) return;
    float period = caretBlinkRate > 0 ? 1.0f / caretBlinkRate : 0;
    bool visible = period <= 0 || std::fmod(blinkTime_, period) < period / 2;
    caret->SetEnabled(visible);
    if (!textComponent) return;
    // Caret at the end of the text before it, within the text's rectangle. While the field is empty and
    // shows its hint, the caret stands just before the hint's first letter rather than over the hint.
    std::string shown = DisplayText();
    const auto* hint = dynamic_cast<const Text*>(placeholder);
    const bool beforeHint =
        shown.empty() && hint && hint->Enabled() && hint->gameObject()->ActiveInHierarchy();
    const Text& t = beforeHint ? *hint : *textComponent;
    if (beforeHint) shown = hint->text;
    std::string_view before(shown.data(), beforeHint ? 0 : caretPos_ + composition_.size());
    auto& measure = Measure();
    Rect r = t.gameObject()->WorldRect();
    float prefix = measure ? measure(t, before) : EstimateWidth(t, before);
    // A text that best fit shrinks into its rectangle is at most as wide as the rectangle.
    float total = std::min(measure ? measure(t, shown) : EstimateWidth(t, shown), r.w);
    float left;
    switch (t.alignment) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            left = r.Center().x - total / 2;
            break;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            left = r.x + r.w - total;
            break;
        default:
            left = r.x;
    }
    if (beforeHint) left -= 4;
    GameObject* bar = caret->gameObject();
    bar->SetSize(2, static_cast<float>(textComponent->fontSize));
    bar->SetWorldPosition({left + prefix + 1, textComponent->gameObject()->WorldRect().Center().y});
}

}  // namespace engine
