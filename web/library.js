// The game's calls into the page (declared extern "C" in the browser backends). Each hands over to the
// page's script (web/page.js, `Module.page`), which owns the page's elements; calls made on a worker
// thread run on the page's main thread.
mergeInto(LibraryManager.library, {
  // emscripten 3.1.6 leaves these out of a threaded link although SDL's audio and callbacks call them.
  pelora_first_frame__deps: ['$autoResumeAudioContext', '$dynCall'],
  pelora_open_link__proxy: 'async',
  pelora_open_link: function (url) { Module.page.openLink(UTF8ToString(url)); },
  pelora_offer_download__proxy: 'async',
  pelora_offer_download: function (path) { Module.page.offerDownload(UTF8ToString(path)); },
  pelora_vibrate__proxy: 'async',
  pelora_vibrate: function (ms) { Module.page.vibrate(ms); },
  pelora_text_field_active__proxy: 'async',
  pelora_text_field_active: function (active) { Module.page.textFieldActive(active !== 0); },
  pelora_persist__proxy: 'async',
  pelora_persist: function () { Module.page.persist(); },
  pelora_game_ended__proxy: 'async',
  pelora_game_ended: function (status, message) { Module.page.gameEnded(status, UTF8ToString(message)); },
  pelora_script_done__proxy: 'async',
  pelora_script_done: function (status, message) { Module.page.scriptDone(status, UTF8ToString(message)); },
  pelora_bench_done__proxy: 'async',
  pelora_bench_done: function (json) { Module.benchResult = JSON.parse(UTF8ToString(json)); },
  // Stops a request of emscripten's fetch in the thread that made it (where its XMLHttpRequest lives):
  // emscripten 3.1.6's close only forgets the request, whose events would later write into the freed
  // request and call its callbacks.
  pelora_fetch_abort__deps: ['$Fetch'],
  pelora_fetch_abort: function (id) {
    var xhr = Fetch.xhrs[id - 1];
    if (xhr) xhr.abort();
  },
  pelora_first_frame__proxy: 'async',
  pelora_first_frame: function () { Module.page.firstFrame(); },
});
