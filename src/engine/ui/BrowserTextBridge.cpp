#include "engine/ui/BrowserTextBridge.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/ui/Input.h"

// The page's side (web/library.js): focuses or leaves the hidden field.
extern "C" void pelora_text_field_active(int active);

namespace engine {

namespace {

// SDL's text events hold at most 31 bytes: the length of the first piece of text that fits, cut between
// characters (anywhere when the text is not UTF-8, rather than never).
size_t FittingPiece(std::string_view text, size_t limit) {
    size_t n = std::min(text.size(), limit);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n > 0 ? n : std::min(text.size(), limit);
}

}  // namespace

void InstallBrowserTextBridge() {
    Input::SetTextInputSink([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        pelora_text_field_active(on ? 1 : 0);
    });
}

}  // namespace engine

// Called by the page for text the input method committed.
extern "C" EMSCRIPTEN_KEEPALIVE void pelora_text_commit(const char* utf8) {
    for (std::string_view text = utf8; !text.empty();) {
        const size_t n = engine::FittingPiece(text, sizeof(SDL_TextInputEvent::text) - 1);
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        std::memcpy(event.text.text, text.data(), n);
        SDL_PushEvent(&event);
        text.remove_prefix(n);
    }
}

// Called by the page while the input method composes (empty when the composition ends).
extern "C" EMSCRIPTEN_KEEPALIVE void pelora_text_composing(const char* utf8) {
    SDL_Event event{};
    event.edit.type = SDL_TEXTEDITING;
    event.edit.timestamp = SDL_GetTicks();
    const std::string_view text = utf8;
    const size_t n = engine::FittingPiece(text, sizeof(SDL_TextEditingEvent::text) - 1);
    std::memcpy(event.edit.text, text.data(), n);
    event.edit.length = static_cast<Sint32>(n);
    SDL_PushEvent(&event);
}

// Called by the page for an editing key of the hidden field, by SDL's key name ("Backspace", "Return").
extern "C" EMSCRIPTEN_KEEPALIVE void pelora_text_key(const char* name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name);
    if (key == SDLK_UNKNOWN) return;
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.timestamp = SDL_GetTicks();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
    event.key.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}
