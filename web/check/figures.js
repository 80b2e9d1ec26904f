// Figures of the game in headless Chromium, to set beside the native build's
// (scripts/web-figures): the time from navigation to the first frame, best of
// five loads, and the game's own offscreen run of the busy board
// (pegfall --screenshot with --scene busy) at two lengths, whose difference is
// the time of the frames alone.
// usage: node figures.js URL BUSY_SAVE.json SHORT_FRAMES LONG_FRAMES
'use strict';
const fs = require('fs');
const { launch } = require('./browser');

const [url, busySave, shortFrames, longFrames] = process.argv.slice(2);

// The game's main started with these arguments and the busy save in its folder:
// the milliseconds it ran for.
function staged([args, save]) {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get() { return module; },
    set(m) {
      if (m !== module) {
        m.arguments = args;
        m.preRun = [].concat(m.preRun || [], () => FS.writeFile('/tmp/busy.json', save));
        m.onRuntimeInitialized = () => { window.mainStart = performance.now(); };
        m.postRun = [].concat(m.postRun || [], () => { window.mainTime = performance.now() - window.mainStart; });
      }
      module = m;
    },
  });
}

(async () => {
  const browser = await launch();
  try {
    const firsts = [];
    for (let load = 0; load < 5; ++load) {
      const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
      await page.goto(url);
      await page.waitForFunction(() => window.Module && window.Module.calledRun, null, { timeout: 60000 });
      firsts.push(await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(performance.now())))));
      await page.close();
    }
    console.log(`first frame: ${Math.round(Math.min(...firsts))} ms after navigation (best of 5: ${firsts.map(Math.round)})`);

    const save = fs.readFileSync(busySave, 'utf8');
    const times = {};
    for (const frames of [shortFrames, longFrames]) {
      const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
      await page.addInitScript(staged, [['--screenshot', '/tmp/busy.png', '--frames', frames, '--scene', 'busy',
                                         '--save', '/tmp/busy.json'], save]);
      await page.goto(url);
      times[frames] = await page.waitForFunction(() => window.mainTime, null, { timeout: 300000 }).then((h) => h.jsonValue());
      await page.close();
    }
    const perFrame = (times[longFrames] - times[shortFrames]) / (longFrames - shortFrames);
    console.log(`busy board offscreen: ${shortFrames} frames ${Math.round(times[shortFrames])} ms, ` +
                `${longFrames} frames ${Math.round(times[longFrames])} ms: ${perFrame.toFixed(2)} ms a frame`);
  } finally {
    await browser.close();
  }
})().catch((e) => {
  console.error(`figures: ${e.message}`);
  process.exit(1);
});
