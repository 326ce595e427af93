#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A one-line text-entry field. A click on it (or ActivateInputField) gives it the keyboard focus and starts
// the platform's text input; typed text (UTF-8: Hangul, emoji, ...) goes in at the caret; Backspace removes
// the editing unit before the caret (one code point, or one whole emoji sequence); Return, the back key,
// a press elsewhere, DeactivateInputField or switching the field off end editing, and onEndEdit hears the
// text. The text shows in textComponent; the placeholder shows while the text is empty.
class InputField : public Selectable,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    // The blinking caret bar; created as a child "Caret" image at the first focus when left empty.
    Graphic* caret = nullptr;
    // Most code points the text may hold; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    // Blinks per second, on real time (fields are edited while the game clock is stopped).
    float caretBlinkRate = 0.85f;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text (filtered by the content type and limit like typed text); onValueChanged hears a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const { return focused_; }
    // The field that has the keyboard focus, or nullptr.
    static InputField* Focused();

    // Caret as a byte offset into the text, always on a code point boundary.
    size_t CaretPosition() const { return caretPos_; }
    // The text with the input method's unfinished composition at the caret, as textComponent shows it.
    std::string DisplayText() const;

    // Editing, as the input service delivers it to the focused field.
    void InsertText(std::string_view utf8);
    void SetComposition(std::string_view utf8);
    // Returns whether the key is an editing key that the field used.
    bool HandleKey(std::string_view name);

    // Measures the width of a text's first bytes in canvas units, for placing the caret. The renderer
    // installs the font's measure; without one a width is estimated from the font size.
    using TextMeasure = std::function<float(const Text& text, std::string_view prefix)>;
    static void SetTextMeasure(TextMeasure measure);
    static void ResetFocus();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The part of typed or set text that the field accepts at the caret.
    std::string Filter(std::string_view utf8, size_t insertAt, size_t existingCodePoints) const;
    void ChangeText(std::string text, size_t caret, bool notify);
    void EndEdit(bool notify = true);
    void RefreshDisplay();
    void PlaceCaret();

    std::string text_;
    std::string composition_;
    size_t caretPos_ = 0;
    bool focused_ = false;
    float blinkTime_ = 0;
    // The focused field lives in the engine's services object, beside the text measure.
    static InputField*& FocusedField();
};

}  // namespace engine
