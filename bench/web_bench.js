// The browser benchmark's player: node bench/web_bench.js URL OUT_FOLDER (puppeteer-core on
// NODE_PATH). A first visit fills the offline worker's copy; the second, from that copy, is
// measured: navigation to the play picture ready, and the first touch to the first frame; then a
// whole drink by touch with the game's --frame-times, written to OUT_FOLDER/web_frames.csv
// beside the page's own frame record (OUT_FOLDER/web_page_frames.json).
"use strict";
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");
const {driver, launch, sleep} = require("../tests/web/drive");

async function drink(d) {
  await d.inScene("Main_Menu", 25);
  await sleep(1500);
  const steps = [
    ["Play", "Scene1", 2500], ["Glass_Button_6", null, 1600], ["Next", "Scene2", 2300], ["Cap_Button_5", null, 1800],
    ["Next", "Scene3", 2000], ["Flavour_Button_4", null, 3000], ["Liver4", null, 1000, 9000], ["Next", "Scen4", 2000],
    ["btn1", null, 600], ["Straw_Button_2", null, 600], ["btn2", null, 600], ["Fruit_Button_3", null, 600],
    ["btn3", null, 600], ["Sticker_Button_4", null, 1500], ["Next", "Scene5", 1500], ["Drink", null, 2500, 8000],
    ["Home", "Main_Menu", 2000]];
  for (const [name, scene, after, hold] of steps) {
    d.step = `${name}${scene ? " to " + scene : ""}`;
    await d.touch(name, hold || 80);
    if (scene) await d.inScene(scene, 15);
    await sleep(after);
  }
}

async function main() {
  const [url, out] = process.argv.slice(2);
  const browser = await launch(puppeteer);
  try {
    const ctx = {url, page: await browser.newPage()};
    const d = driver(ctx);
    await d.open();
    await ctx.page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
    await ctx.page.evaluateOnNewDocument(() => { window.frostcupArguments = ["--frame-times", "/frame_times.csv"]; });
    await d.open();
    const ready = await ctx.page.evaluate(() => window.frostcup.readyAt);
    await d.startGame();
    await ctx.page.waitForFunction(() => window.frostcup.frames.length > 0, {timeout: 30000});
    const first = await ctx.page.evaluate(() => window.frostcup.frames[0].at - window.frostcup.startedAt);
    await drink(d);
    const csv = await ctx.page.evaluate(() => FS.readFile("/frame_times.csv", {encoding: "utf8"}));
    fs.writeFileSync(path.join(out, "web_frames.csv"), csv);
    const frames = await ctx.page.evaluate(() => window.frostcup.frames);
    fs.writeFileSync(path.join(out, "web_page_frames.json"), JSON.stringify(frames));
    const gaps = frames.slice(1).map((f, i) => f.at - frames[i].at).sort((a, b) => a - b);
    const q = (p) => gaps[Math.min(gaps.length - 1, Math.floor(p * gaps.length))];
    console.log(JSON.stringify({navigation_to_ready_ms: ready, touch_to_first_frame_ms: first, navigation_to_first_frame_ms: ready + first,
                                page_frame_interval_median_ms: q(0.5), page_frame_interval_p99_ms: q(0.99), page_frame_interval_worst_ms: gaps[gaps.length - 1]}));
  } finally {
    await browser.close();
  }
}

main().catch((e) => { console.error(`web_bench: ${e.message}`); process.exit(1); });
