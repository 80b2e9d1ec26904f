// Opens the site in headless Chromium and takes a screenshot once the game has
// drawn; prints the time from navigation to the first frame. Run by
// scripts/web-screenshot, which serves the site and installs playwright-core.
// usage: node screenshot.js URL OUT.png WIDTH HEIGHT [PIXEL_RATIO] [WAIT_MS]
'use strict';
const { launch } = require('./browser');

(async () => {
  const [url, out, width, height, ratio = '1', wait = '2000'] = process.argv.slice(2);
  const browser = await launch();
  let failed = false;
  try {
    const page = await browser.newPage({ viewport: { width: +width, height: +height }, deviceScaleFactor: +ratio });
    page.on('console', (m) => { if (m.type() === 'error') console.log('console:', m.text()); });
    page.on('pageerror', (e) => { failed = true; console.log('page error:', e.message); });
    await page.goto(url);
    // main has run once the runtime says so; its first frame is the next animation frame.
    await page.waitForFunction(() => window.Module && window.Module.calledRun, null, { timeout: 30000 });
    const firstFrame = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(performance.now()))));
    console.log(`first frame ${Math.round(firstFrame)} ms after navigation`);
    await page.waitForTimeout(+wait);
    await page.screenshot({ path: out });
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return `${c.width}x${c.height} pixels for ${c.clientWidth}x${c.clientHeight}`;
    });
    console.log(`canvas ${canvas}; wrote ${out}`);
  } finally {
    await browser.close();
  }
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.error(e.message); process.exit(1); });
