// The page around the game: the play picture whose tap starts it (and its sound), settings kept
// in IndexedDB, photos as downloads, the back button as the back key, sound held while the page
// is hidden, the offline worker, and what tests and benchmarks read (window.frostcup).
"use strict";

const playPicture = document.getElementById("play");
const canvas = document.getElementById("canvas");
const SETTINGS = "/prefs";
let ready = false;
let wanted = false;
let started = false;

// What tests and the benchmark read: the game's state dump, its frames and the downloads.
window.frostcup = {
  started: false,
  ended: false,
  downloads: [],
  settingsKept: 0,
  frames: [],  // {at, ms, scene} of every frame the browser gave the game: when it ended (from navigation start), how long it took, the scene's index
  state() { return ready && started ? JSON.parse(Module.UTF8ToString(Module._frostcup_state())) : null; },
  point(name) {
    const text = ready && started ? Module.UTF8ToString(Module.ccall("frostcup_point", "number", ["string"], [name])) : "";
    return text ? text.split(" ").map(Number) : null;
  },
};

function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

var Module = {
  canvas,
  // A benchmark may add its own (--frame-times FILE) before the page's script runs.
  arguments: ["--settings", SETTINGS + "/settings.json", "--photos", "/photos", ...(window.frostcupArguments || [])],
  preRun: [() => {
    FS.mkdir(SETTINGS);
    FS.mount(IDBFS, {}, SETTINGS);
    Module.addRunDependency("settings");
    FS.syncfs(true, (error) => {
      if (error) console.warn("frostcup: stored settings could not be read", error);
      Module.removeRunDependency("settings");
    });
  }],
  onRuntimeInitialized() {
    ready = true;
    window.frostcup.readyAt = performance.now();
    playPicture.classList.remove("loading");
    if (wanted) start();
  },
  frostcupKeepSettings() {
    FS.syncfs(false, (error) => {
      if (error) console.warn("frostcup: settings could not be kept", error);
      else window.frostcup.settingsKept += 1;
    });
  },
  frostcupDownload(path) {
    const name = path.split("/").pop();
    const url = URL.createObjectURL(new Blob([FS.readFile(path)], {type: "image/png"}));
    const link = Object.assign(document.createElement("a"), {href: url, download: name});
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    window.frostcup.downloads.push(name);
  },
  // The exit panel's quit: a page cannot end itself, so it closes where the browser lets it (an
  // installed app's window) and otherwise goes quiet behind the play picture, whose tap starts
  // the game again from the splash.
  frostcupEnded() {
    window.frostcup.ended = true;
    const audio = audioContext();
    if (audio) audio.suspend();
    window.close();
    playPicture.hidden = false;
    playPicture.onclick = () => location.reload();
  },
  preMainLoop() { frameBegun = performance.now(); },
  postMainLoop() {
    const now = performance.now();
    const s = window.frostcup.frames;
    if (s.length < 100000) s.push({at: now, ms: now - frameBegun, scene: Module._frostcup_scene()});
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
let frameBegun = 0;

function start() {
  if (started) return;
  started = true;
  window.frostcup.startedAt = performance.now();
  window.frostcup.started = true;
  playPicture.hidden = true;
  canvas.focus();
  // Phones: the whole screen, turned to landscape, where the browser allows it.
  if (matchMedia("(pointer: coarse)").matches && document.documentElement.requestFullscreen) {
    document.documentElement.requestFullscreen({navigationUI: "hide"})
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  }
  // The sound at the rate of the game's clips (SDL takes the context it finds): the browser
  // resamples as it plays, instead of the game converting every clip, the menu's music at once.
  Module.SDL2 = Module.SDL2 || {};
  if (!Module.SDL2.audioContext && window.AudioContext) {
    try { Module.SDL2.audioContext = new AudioContext({sampleRate: 44100, latencyHint: "interactive"}); } catch (e) { /* SDL makes its own */ }
  }
  Module.callMain(Module.arguments);
  const audio = audioContext();
  if (audio && audio.state !== "running") audio.resume();
}

// The first touch (or click) starts the game within the gesture, so its sound may play.
playPicture.addEventListener("pointerup", (event) => {
  event.preventDefault();
  if (window.frostcup.ended) return;
  wanted = true;
  if (ready) start();
});

// The browser's back button is the game's back key: one step of history is kept in hand.
history.pushState({frostcup: true}, "");
addEventListener("popstate", () => {
  if (started && !window.frostcup.ended) Module._frostcup_back();
  history.pushState({frostcup: true}, "");
});

// Hidden, the sound holds (the game's time stops on its own: the browser runs no frames).
document.addEventListener("visibilitychange", () => {
  const audio = audioContext();
  if (!audio || window.frostcup.ended) return;
  if (document.hidden) audio.suspend(); else audio.resume();
});

// No page zoom by pinching or double tapping, no menu on a long press.
for (const kind of ["gesturestart", "dblclick", "contextmenu"]) document.addEventListener(kind, (e) => e.preventDefault());
document.addEventListener("touchmove", (e) => { if (e.touches.length > 1) e.preventDefault(); }, {passive: false});

// The game's threads share its memory, which the browser allows only a cross-origin isolated
// page: the host may send the headers for it (tools/web/serve.py does), and the offline worker
// adds them to every file it hands out, so where the host sends none the first visit loads again
// once the worker is there. The game's script is loaded only into an isolated page: it cannot
// start in any other.
const ISOLATING = "frostcup-isolating";
function loadGame() {
  sessionStorage.removeItem(ISOLATING);
  document.body.appendChild(Object.assign(document.createElement("script"), {src: "frostcup.js", async: true}));
}
const offline = "serviceWorker" in navigator && location.protocol !== "file:";
if (window.crossOriginIsolated) {
  loadGame();
  if (offline) addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch((e) => console.warn("frostcup: no offline copy", e)));
} else if (offline && !sessionStorage.getItem(ISOLATING)) {
  navigator.serviceWorker.register("sw.js").then(() => navigator.serviceWorker.ready).then(() => {
    sessionStorage.setItem(ISOLATING, "1");
    location.reload();
  }).catch((e) => console.warn("frostcup: the page cannot be isolated, so the game cannot start", e));
} else {
  console.warn("frostcup: the page is not cross-origin isolated (no COOP and COEP headers, no offline worker), so the game cannot start");
}
