// Drives the web build in the browser as a player would, by touch, and reads the game's state
// dump: shared by the browser test and the browser benchmark.
// const d = driver({page, url, step}); d.step names what is being done in every failure.
"use strict";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Debian's Chromium, headless, drawing with its software GL, as a landscape touch screen of
// 1280 x 720 points at 1.5 pixels a point.
function launch(puppeteer) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--no-first-run", "--disable-background-timer-throttling"],
    defaultViewport: {width: 1280, height: 720, deviceScaleFactor: 1.5, hasTouch: true, isMobile: true, isLandscape: true},
  });
}

function driver(ctx) {
  const d = {step: "start"};
  const check = (ok, what) => { if (!ok) throw new Error(`${d.step}: ${what}`); };
  d.check = check;
  d.state = () => ctx.page.evaluate(() => window.frostcup.state());

  // Waits until `test(state)` holds, polling the state dump; fails naming what it waited for.
  d.until = async (what, test, seconds = 20) => {
    const end = Date.now() + seconds * 1000;
    let last = null;
    while (Date.now() < end) {
      last = await d.state();
      if (last && test(last)) return last;
      await sleep(100);
    }
    throw new Error(`${d.step}: waited ${seconds} s for ${what}; scene ${last && last.scene.name}, play ${last && JSON.stringify(last.play)}`);
  };
  d.inScene = (name, seconds) => d.until(`scene ${name}`, (s) => s.scene.name === name, seconds);

  // The reference screen (1920 x 1080, origin bottom left) letterboxed into the canvas, in CSS pixels.
  const onPage = async (x, y) => {
    const box = await ctx.page.evaluate(() => { const r = document.getElementById("canvas").getBoundingClientRect(); return [r.width, r.height]; });
    const scale = Math.min(box[0] / 1920, box[1] / 1080);
    return [(box[0] - 1920 * scale) / 2 + x * scale, (box[1] - 1080 * scale) / 2 + (1080 - y) * scale];
  };
  d.where = async (name) => {
    const at = await ctx.page.evaluate((n) => window.frostcup.point(n), name);
    check(at, `no active object named "${name}"`);
    return onPage(at[0], at[1]);
  };

  // A finger on the named object: put down, held `ms`, lifted.
  d.touch = async (name, ms = 80) => {
    const [x, y] = await d.where(name);
    await ctx.page.touchscreen.touchStart(x, y);
    await sleep(ms);
    await ctx.page.touchscreen.touchEnd();
    await sleep(150);
  };

  d.open = async () => {
    await ctx.page.goto(ctx.url, {waitUntil: "load"});
    await ctx.page.waitForFunction(() => !document.getElementById("play").classList.contains("loading"), {timeout: 60000});
  };

  // The play picture is the first thing a visitor touches: it starts the game and its sound.
  d.startGame = async () => {
    const box = await ctx.page.$eval("#play svg", (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
    await ctx.page.touchscreen.tap(box[0], box[1]);
    await d.until("the game started", () => true, 20);
  };
  return d;
}

module.exports = {driver, launch, sleep};
