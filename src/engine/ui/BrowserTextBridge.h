// The browser build's text input: the page keeps a hidden text field (web/library.js) that takes the phone's
// keyboard and every input method. While a text field of the game is focused the hidden field is focused
// too (which opens the keyboard); what it commits (Hangul, kana, emoji, pasted text), what it is composing,
// and its editing keys reach the game as SDL's text, composition and key events, the native build's path.
#pragma once

namespace engine {

// Takes over the text input switch that SdlInput installed; call after SdlInput::Install.
void InstallBrowserTextBridge();

}  // namespace engine
