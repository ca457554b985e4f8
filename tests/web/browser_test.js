// The web build in Debian's headless Chromium, driven by touch: a whole drink from the splash
// back to the menu, the game's state checked at every step through its state dump, a
// screenshot of every scene, settings (sound off among them) kept across a reload, the grown-ups' gate before an
// address, the photo as a download, the back button, a hidden page, a second load with the
// network off, a host that sends no isolation headers, and no error in the console.
// node browser_test.js URL ARTEFACTS_FOLDER PLAIN_URL   (puppeteer-core on NODE_PATH; PLAIN_URL
// serves the same files without the COOP and COEP headers)
"use strict";
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [url, artefacts, plainUrl] = process.argv.slice(2);
const downloads = path.join(artefacts, "downloads");
const {driver, launch, sleep} = require("./drive");

const problems = [];
const ctx = {url, page: null};
const d = driver(ctx);
const {check, state, until, inScene, touch, open, startGame} = d;
let page;
let shot = 0;
let late = 0;

async function picture(name) {
  shot += 1;
  await page.screenshot({path: path.join(artefacts, `${String(shot).padStart(2, "0")}_${name}.png`)});
}

async function main() {
  fs.mkdirSync(downloads, {recursive: true});
  const browser = await launch(puppeteer);
  try {
    page = ctx.page = await browser.newPage();
    page.on("console", (m) => {
      if (m.type() !== "error") return;
      // Chrome's own note that a touch came while a long frame held the page up (it then cannot
      // be held back from scrolling, which the page forbids anyway): counted, not a fault.
      if (m.text().startsWith("Ignored attempt to cancel a touch")) late += 1;
      else problems.push(`console (${d.step}): ${m.text()} ${JSON.stringify(m.location())}`);
    });
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    page.on("requestfailed", (r) => { if (!r.url().startsWith("blob:")) problems.push(`request failed: ${r.url()}`); });
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: path.resolve(downloads)});

    d.step = "the play picture";
    await open();
    await picture("play_picture");
    check(await page.evaluate(() => window.crossOriginIsolated), "the page is not cross-origin isolated: its threads cannot share its memory");
    check(await page.evaluate(() => !window.frostcup.started), "the game started before the first touch");
    check(await page.evaluate(() => FS.analyzePath("/assets/assets.list").exists), "the data holds the list of the assets");
    await startGame();
    const canvasPixels = await page.evaluate(() => [canvas.width, canvas.height, devicePixelRatio]);
    check(canvasPixels[0] === 1920 && canvasPixels[1] === 1080, `the canvas is drawn at the pixel ratio: ${canvasPixels}`);
    check(await page.evaluate(() => Module.SDL2.audioContext && Module.SDL2.audioContext.state === "running"), "sound runs after the first touch");

    d.step = "splash";
    let s = await until("the splash or the menu after it", (t) => ["splash", "Main_Menu"].includes(t.scene.name), 10);
    await picture(s.scene.name === "splash" ? "splash" : "splash_gone");
    d.step = "main menu";
    s = await inScene("Main_Menu", 20);
    await sleep(1500);
    await picture("main_menu");

    d.step = "the sound button";
    let kept = await page.evaluate(() => window.frostcup.settingsKept);
    await touch("Sound");
    s = await until("sound off", (t) => t.settings.sounds === 0 && t.volume === 0, 5);
    await page.waitForFunction((n) => window.frostcup.settingsKept > n, {timeout: 5000}, kept);

    d.step = "the grown-ups' gate before the store page";
    await sleep(800);
    kept = await page.evaluate(() => window.frostcup.settingsKept);
    await touch("Rate");
    s = await until("the gate open", (t) => t.gate.open, 5);
    check(s.opened.length === 0, "nothing opened before the gate was answered");
    await picture("gate");
    const tabs = (await browser.pages()).length;
    const asked = [];
    browser.on("targetcreated", (t) => asked.push(t.url()));
    // The answer is typed on the gate's number pad, digit by digit.
    for (const digit of s.gate.right) await touch(`Gate_Key_${digit}`);
    s = await until("the store page opened", (t) => t.opened.length === 1 && t.settings.RateUs === 1, 5);
    await page.waitForFunction((n) => window.frostcup.settingsKept > n, {timeout: 5000}, kept);
    await sleep(1000);
    const opened = await browser.pages();
    check(opened.length === tabs + 1, `the address opens in a new tab (${tabs} tabs before, ${opened.length} after)`);
    check(asked.includes(s.opened[0]), `the new tab was opened for ${asked}, not ${s.opened[0]}`);
    await opened[opened.length - 1].close();
    await page.bringToFront();

    // What the page keeps is what the game wrote; the splash then turns sound on again, as every launch does.
    d.step = "settings across a reload";
    await open();
    const stored = await page.evaluate(() => JSON.parse(FS.readFile("/prefs/settings.json", {encoding: "utf8"})));
    check(stored.sounds === 0 && stored.RateUs === 1, `kept in IndexedDB: ${JSON.stringify(stored)}`);
    await startGame();
    s = await inScene("Main_Menu", 25);
    check(s.settings.RateUs === 1 && s.settings.sounds === 1, `settings after a reload ${JSON.stringify(s.settings)}`);
    await sleep(1500);

    d.step = "Scene1: a glass";
    await sleep(800);
    await touch("Play");
    await inScene("Scene1", 10);
    await sleep(2500);
    check((await state()).play.Glass_Shape === 0, "no glass yet");
    await picture("scene1");
    await touch("Glass_Button_2");
    s = await until("glass 2 chosen", (t) => t.play.Glass_Shape === 2, 5);
    await sleep(1600);
    await touch("Next");

    s = await inScene("Scene2", 10);
    await sleep(2000);

    d.step = "Scene2: a cap";
    await picture("scene2");
    await touch("Cap_Button_3");
    await until("cap 3 chosen", (t) => t.play.Cap_Shape === 3, 5);
    await sleep(1800);
    await touch("Next");

    d.step = "Scene3: a flavour and the held lever";
    s = await inScene("Scene3", 10);
    check(s.play.FillAmount1 === 0 && s.play.Glass_Shape === 2, `a new pour of glass 2: ${JSON.stringify(s.play)}`);
    await sleep(2000);
    await touch("Flavour_Button_1");
    await until("flavour 1 chosen", (t) => t.play.Flavour === 1, 5);
    await sleep(3000);
    await picture("scene3_flavour");
    await touch("Liver1", 9000);
    s = await state();
    check(s.play.FillAmount1 > 0 && !s.play.b_isPartical_start, `the held lever filled the glass: ${JSON.stringify(s.play)}`);
    await picture("scene3_filled");
    await sleep(1000);
    await touch("Next");

    d.step = "Scen4: straw, fruit, sticker";
    s = await inScene("Scen4", 12);
    await sleep(1500);
    await touch("btn1");
    await sleep(600);
    await touch("Straw_Button_1");
    await until("straw 1", (t) => t.play.Stra_Sel === 1, 5);
    await sleep(600);
    await touch("btn2");
    await sleep(600);
    await touch("Fruit_Button_2");
    await until("fruit 2", (t) => t.play.Fruits_Sel === 2, 5);
    await sleep(600);
    await touch("btn3");
    await sleep(600);
    await touch("Sticker_Button_3");
    s = await until("sticker 3", (t) => t.play.Sticker_Sel === 3, 5);
    await sleep(1500);
    await picture("scen4_decorated");
    await touch("Next");

    d.step = "Scene5: drinking by a held touch";
    s = await inScene("Scene5", 10);
    const drink = (t) => t.objects.filter((o) => o.active && /^decor_(straw|fruit|sticker)_/.test(o.sprite || "")).map((o) => o.sprite).sort();
    check(JSON.stringify(drink(s)) === JSON.stringify(["decor_fruit_2", "decor_sticker_3", "decor_straw_1"]), `the drink's decoration: ${drink(s)}`);
    await sleep(1500);
    await picture("scene5");
    await touch("Drink", 8000);
    await sleep(2500);
    await picture("scene5_drunk");

    d.step = "the photo as a download";
    const photos = s.photos.length;
    await touch("Photo");
    s = await until("a photo taken", (t) => t.photos.length === photos + 1, 10);
    await page.waitForFunction(() => window.frostcup.downloads.length > 0, {timeout: 10000});
    const name = await page.evaluate(() => window.frostcup.downloads[0]);
    let file = path.join(downloads, name);
    for (let i = 0; i < 50 && !fs.existsSync(file); i++) await sleep(100);
    check(fs.existsSync(file) && fs.readFileSync(file).subarray(1, 4).toString() === "PNG", `the photo ${name} was downloaded as a PNG`);

    d.step = "back to the menu";
    await sleep(1000);
    await touch("Home");
    s = await inScene("Main_Menu", 10);
    check(s.play.Glass_Shape === 0 || s.objects.every((o) => o.name !== "Canvas2"), "the drink is gone at the menu");

    d.step = "a hidden page";
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(500);
    const hidden = await page.evaluate(() => [document.hidden, Module.SDL2.audioContext.state]);
    const t0 = (await state()).time;
    await sleep(1500);
    const t1 = (await state()).time;
    check(hidden[0] && hidden[1] !== "running" && t1 === t0, `hidden: sound ${hidden[1]}, game time ${t0} -> ${t1}`);
    await other.close();
    await page.bringToFront();
    await sleep(800);
    const shown = await page.evaluate(() => Module.SDL2.audioContext.state);
    check(shown === "running" && (await state()).time > t1, `shown again: sound ${shown}`);

    d.step = "the exit panel's quit";
    const panel = (name) => (t) => t.objects.some((o) => o.name === name && o.active);
    if (panel("RateUs")(await state())) {
      await sleep(1000);
      await touch("RateUs_Later");
      await until("the rate-us panel closed", (t) => !panel("RateUs")(t), 5);
    }
    await sleep(800);
    await page.keyboard.press("Escape");
    await until("the exit panel by Escape", panel("ExistPanel"), 5);
    await sleep(800);
    await touch("Exit_No");
    await until("the exit panel closed", (t) => !panel("ExistPanel")(t), 5);
    await sleep(800);
    // The menu remembers a back key pressed with a panel open ("escbtn"); the next one only forgets it.
    if ((await state()).settings.escbtn === 1) {
      await page.evaluate(() => history.back());
      await until("the back key forgotten", (t) => t.settings.escbtn === 0, 5);
      await sleep(500);
    }
    await page.evaluate(() => history.back());
    s = await until("the exit panel by the back button", panel("ExistPanel"), 5);
    await sleep(1000);
    await picture("exit_panel");
    await touch("Exit_Yes");
    await page.waitForFunction(() => window.frostcup.ended && !document.getElementById("play").hidden, {timeout: 5000});
    check(await page.evaluate(() => Module.SDL2.audioContext.state !== "running"), "silent once quit");
    await picture("quit");

    fs.writeFileSync(path.join(artefacts, "frames.json"), JSON.stringify(await page.evaluate(() => window.frostcup.frames)));

    d.step = "a second load with the network off";
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
    const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
    check(installabilityErrors.length === 0, `the browser would not offer to install it: ${JSON.stringify(installabilityErrors)}`);
    await page.setOfflineMode(true);
    await open();
    await startGame();
    await inScene("Main_Menu", 25);
    await sleep(1500);
    await picture("offline_menu");
    await page.setOfflineMode(false);

    d.step = "a window of another shape";
    await page.setViewport({width: 960, height: 600, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true});
    await sleep(1500);
    const resized = await page.evaluate(() => [canvas.width, canvas.height]);
    check(resized[0] === 1920 && resized[1] === 1200, `the canvas follows the window at its pixel ratio: ${resized}`);
    await touch("Play");  // still where it shows, between the letterbox bars
    await inScene("Scene1", 10);
    await sleep(2500);
    await picture("letterboxed_scene1");

    // A static host that sends no COOP and COEP headers: the first visit loads again once the
    // offline worker, which adds them, is there, and the game plays.
    d.step = "a host without isolation headers";
    const plainCtx = {url: plainUrl, page: await browser.newPage()};
    plainCtx.page.on("pageerror", (e) => problems.push(`page error (${d.step}): ${e.message}`));
    const plain = driver(plainCtx);
    plain.step = d.step;
    await plain.open();
    const [isolated, how] = await plainCtx.page.evaluate(() => [window.crossOriginIsolated, performance.getEntriesByType("navigation")[0].type]);
    check(isolated && how === "reload", `isolated ${isolated} after a ${how}`);
    await plain.startGame();
    await plain.inScene("Main_Menu", 25);
    await plainCtx.page.close();
  } finally {
    await browser.close();
  }
  check(problems.length === 0, `errors in the browser:\n  ${problems.join("\n  ")}`);
  console.log(`passed: a whole drink in the browser, ${shot} screenshots in ${artefacts}; ${late} touches came during a long frame`);
}

main().catch((e) => {
  console.error(`failed: ${e.message}`);
  if (problems.length) console.error(`browser said:\n  ${problems.join("\n  ")}`);
  process.exit(1);
});
