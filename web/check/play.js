// The game in headless Chromium, played by touch as a player would: ten shots on
// the board, a level bought, the page reloaded and the save found again, the save
// exported to the clipboard and imported back after a hard reset (with the Paste
// button, then again with Ctrl+V), a second tab that
// must not store over the first, and the rotate overlay on a phone held upright.
// Run by scripts/web-check, which serves the site and installs playwright-core.
// usage: node play.js URL (with WEB_CHECK_SHOTS=FOLDER, screenshots of the second
// tab and of the game without storage land there, and on a failure one of every
// page still open, beside the console lines each page said and its controls)
//
// The game runs with its control map on (the file controls.txt in its save folder
// says where each button is drawn), and the steps wait on what the game writes:
// its save folder in the page's memory, and the copy of it in IndexedDB.
'use strict';
const { launch } = require('./browser');

const url = process.argv[2];
const FOLDER = '/libsdl/pegfall';
const WIDE = { width: 1280, height: 720 };
const SHOTS = process.env.WEB_CHECK_SHOTS;

async function screenshot(page, name) {
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/${name}.png` });
}

function step(text) {
  console.log(`web-check: ${text}`);
}

// Polls `probe` until it gives something other than undefined, null or false.
async function until(what, probe, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const got = await probe();
    if (got !== undefined && got !== null && got !== false) return got;
    if (Date.now() > end) throw new Error(`gave up waiting: ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

// The game's control map turned on from the start: the page's Module gets one more
// step before the game's main runs.
function turnOnControlMap() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get() { return module; },
    set(m) {
      if (m !== module) m.preRun = [].concat(m.preRun || [], () => { ENV.PEGFALL_CONTROL_MAP = '1'; });
      module = m;
    },
  });
}

// Every page opened, for the account of a failure.
const games = [];

class Game {
  constructor(page) {
    this.page = page;
    this.errors = [];
    this.said = [];
    page.on('pageerror', (e) => this.errors.push(e.message));
    page.on('console', (m) => this.said.push(`${m.type()}: ${m.text()}`));
    games.push(this);
  }

  async open(reload = false) {
    await (reload ? this.page.reload() : this.page.goto(url));
    await until('the game to start', () => this.page.evaluate(() => window.Module && window.Module.calledRun));
    await until('the control map', async () => (await this.controls()).length > 0);
  }

  file(name) {
    return this.page.evaluate((path) => {
      try {
        return FS.readFile(path, { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    }, `${FOLDER}/${name}`);
  }

  async save() {
    const text = await this.file('save.json');
    return text ? JSON.parse(text) : {};
  }

  // The save as stored in IndexedDB, where a reload reads it from.
  stored() {
    return this.page.evaluate((folder) => new Promise((done) => {
      const open = indexedDB.open(folder);
      open.onerror = () => done(null);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) return done(null);
        const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(`${folder}/save.json`);
        get.onerror = () => done(null);
        get.onsuccess = () => {
          const entry = get.result;
          done(entry && entry.contents ? JSON.parse(new TextDecoder().decode(entry.contents)) : null);
        };
      };
    }), FOLDER);
  }

  // The game saves when the page loses the focus: the save as it is now.
  async saveNow() {
    const asked = Date.now() - 1;
    await this.page.evaluate(() => dispatchEvent(new FocusEvent('blur')));
    const saved = await until('a save', async () => {
      const now = await this.save();
      return (now.lastSeen || 0) >= asked && now;
    }, 20);
    await this.page.evaluate(() => dispatchEvent(new FocusEvent('focus')));
    return saved;
  }

  async controls() {
    const text = (await this.file('controls.txt')) || '';
    return text.split('\n').map((line) => {
      const m = /^(\S+) (\S+) ([01]) (-?\d+) (-?\d+) ?(.*)$/.exec(line);
      return m && { kind: m[1], variation: m[2], enabled: m[3] === '1', x: +m[4], y: +m[5], text: m[6] };
    }).filter(Boolean);
  }

  // The control `pick` chooses once it stands still (at the same place twice in a
  // row), the shop panel scrolled down while it is not in view.
  async find(what, pick) {
    let last = null, looks = 0;
    return until(what, async () => {
      const now = (await this.controls()).find(pick) || null;
      if (now && last && now.x === last.x && now.y === last.y) return now;
      if (!now && ++looks % 5 === 0) {
        const tab = (await this.controls()).find((c) => c.variation.startsWith('Tab'));
        if (tab) {
          await this.page.mouse.move(tab.x, tab.y + 300);
          await this.page.mouse.wheel(0, 200);
        }
      }
      last = now;
      await new Promise((done) => setTimeout(done, 100));
      return null;
    }, 30);
  }

  async tap(what, pick = (c) => c.text === what && c.enabled) {
    const c = await this.find(what, pick);
    await this.page.touchscreen.tap(c.x, c.y);
  }

  // An import asks before it replaces the game: the answer is Replace.
  async replace() {
    await this.tap('Replace', (c) => c.text === 'Replace' && c.variation === 'DangerButton' && c.enabled);
  }
}

function levels(save) {
  return Object.values((save && save.upgrades) || {}).reduce((sum, n) => sum + n, 0);
}
function shots(save) {
  return (save && save.stats && save.stats.shots) || 0;
}

function check(ok, text) {
  if (!ok) throw new Error(text);
}

// How much of a screenshot is the rotate overlay: the share of pixels no brighter
// than the overlay's dimmed layer lets through, and the gold of its title.
async function overlayLook(page) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let dim = 0, gold = 0;
    for (let i = 0; i < px.length; i += 4) {
      // 86% of the background (11, 16, 32) over anything at all.
      if (px[i] <= 46 && px[i + 1] <= 51 && px[i + 2] <= 66) ++dim;
      if (px[i] > 200 && px[i + 1] > 170 && px[i + 2] < 130) ++gold;
    }
    return { dim: dim / (px.length / 4), gold };
  }, png);
}

async function playAndSave(browser) {
  // At two pixels per point, as on most laptops' and phones' screens.
  const context = await browser.newContext({ viewport: WIDE, deviceScaleFactor: 2, hasTouch: true });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(url).origin });
  await context.addInitScript(turnOnControlMap);
  const game = new Game(await context.newPage());
  await game.open();
  // Laid out in points as at one pixel per point: the board keeps its full height
  // and the panel its 380 points on the right.
  const shop = await until('the Shop tab', async () => (await game.controls()).find((c) => c.text === 'Shop'));
  check(shop.x > 900, `the interface is scaled up at two pixels per point: the Shop tab at x ${shop.x}`);
  step('the game started');

  // A fresh board holds one ball at a time and refuses a tap while it falls: each
  // tap is followed by a look at the save until it counts one more.
  for (let shot = 1; shot <= 10; ++shot) {
    await until(`shot ${shot}`, async () => {
      await game.page.touchscreen.tap(150 + 60 * shot, 400);
      const now = shots(await game.saveNow());
      check(now <= shot, `a tap counted twice: ${now} shots after ${shot} taps`);
      return now === shot;
    });
  }
  const shot = await game.saveNow();
  step(`ten shots by touch earned ${shot.coins} coins`);

  await game.tap('an affordable level', (c) => c.variation === 'BuyButton' && c.enabled);
  const bought = await until('the level in the save', async () => {
    const now = await game.saveNow();
    return levels(now) === 1 && now;
  });
  step(`bought a level: ${JSON.stringify(bought.upgrades)}, ${bought.coins} coins left`);

  // Stored in IndexedDB before the reload, which then reads it back.
  await until('the level stored', async () => {
    const stored = await game.stored();
    return stored && levels(stored) === 1;
  });
  await game.open(true);
  const reloaded = await game.save();
  check(levels(reloaded) === 1 && shots(reloaded) === 10 && reloaded.coins >= bought.coins,
        `the reload lost progress: ${JSON.stringify(reloaded)}`);
  step(`after a reload: ${JSON.stringify(reloaded.upgrades)}, ${reloaded.coins} coins, ${shots(reloaded)} shots`);

  // The export lands on the system clipboard, where another page reads it.
  await game.page.evaluate(() => navigator.clipboard.writeText(''));
  await game.tap('Stats');
  // The clipboard was emptied first: Export is pressed until the export is there (a
  // press on a panel still scrolling may miss).
  let pressed = 0;
  const exported = await until('the export on the clipboard', async () => {
    if (pressed++ % 20 === 0) await game.tap('Export (copy to clipboard)');
    return (await game.page.evaluate(() => navigator.clipboard.readText())) || null;
  });
  const decoded = JSON.parse(new TextDecoder().decode(Buffer.from(exported, 'base64')));
  check(levels(decoded) === 1 && shots(decoded) === 10, `not this save's export: ${exported.slice(0, 80)}`);
  step(`exported ${exported.length} characters through the clipboard`);

  await game.tap('Hard reset');
  await game.tap('Erase everything');
  await until('the erased save', async () => shots(await game.saveNow()) === 0);
  step('hard reset');

  // Pasted from the system clipboard with the Paste button, as on a phone. The
  // browser answers the read a moment later: an Import before it asks for a paste,
  // and both are pressed again. Paste puts the clipboard in place of the field's text.
  await game.page.evaluate((text) => navigator.clipboard.writeText(text), exported);
  const imported = await until('the save imported with the Paste button', async () => {
    await game.tap('Paste');
    await game.tap('Import');
    // Asked only once the pasted text arrived; otherwise both are pressed again.
    const asked = (await game.controls()).find((c) => c.text === 'Replace' && c.enabled);
    if (asked) await game.replace();
    const now = await game.saveNow();
    return levels(now) === 1 && now;
  });
  check(shots(imported) === 10, `the import lost the shots: ${JSON.stringify(imported.stats)}`);
  step('imported the export back with the Paste button');

  // And with Ctrl+V into the import field, which reaches the game as a paste event.
  await game.tap('Hard reset');
  await game.tap('Erase everything');
  await until('the save erased again', async () => shots(await game.saveNow()) === 0);
  await game.tap('Paste a save string to import', (c) => c.text === 'Paste a save string to import');
  await game.page.keyboard.press('Control+V');
  await game.tap('Import');
  await game.replace();
  const pasted = await until('the save imported with Ctrl+V', async () => {
    const now = await game.saveNow();
    return levels(now) === 1 && now;
  });
  check(shots(pasted) === 10, `the import lost the shots: ${JSON.stringify(pasted.stats)}`);
  step('imported it again with Ctrl+V');

  // A second tab plays on what was stored but stores nothing over the first's.
  await until('the import stored', async () => levels(await game.stored()) === 1);
  const second = new Game(await context.newPage());
  await second.open();
  await until('the other-tab notice', () => second.page.evaluate(() => !document.getElementById('notice').hidden));
  await until('a shot in the second tab', async () => {
    await second.page.touchscreen.tap(400, 400);
    return shots(await second.saveNow()) > 10;
  });
  await screenshot(second.page, 'second-tab');
  // A store lands within milliseconds: two seconds of looks at IndexedDB that never
  // see the second tab's shots.
  const end = Date.now() + 2000;
  while (Date.now() < end) {
    const stored = await game.stored();
    check(shots(stored) === 10, `the second tab stored over the first: ${shots(stored)} shots stored`);
  }
  step('a second tab says the game is open in another and does not store');

  check(game.errors.length === 0 && second.errors.length === 0, `page errors: ${game.errors.concat(second.errors)}`);
  await context.close();
}

// A browser that refuses IndexedDB (or has it full): the game plays on in the
// page and tells the player that the progress cannot be saved.
async function refusedStorage(browser) {
  const context = await browser.newContext({ viewport: WIDE, hasTouch: true });
  await context.addInitScript(turnOnControlMap);
  await context.addInitScript(() => {
    indexedDB.open = () => { throw new DOMException('refused by the check', 'QuotaExceededError'); };
  });
  const game = new Game(await context.newPage());
  await game.open();
  await until('a shot without storage', async () => {
    await game.page.touchscreen.tap(400, 400);
    return shots(await game.saveNow()) >= 1;
  });
  await until('the failed save told', () => game.said.some((line) => /was written but could not be stored/.test(line)));
  // The third failed save in a row puts the notice on the screen.
  for (let save = 0; save < 3; ++save) await game.saveNow();
  await screenshot(game.page, 'refused-storage');
  check(game.errors.length === 0, `page errors: ${game.errors}`);
  await context.close();
  step('a browser that refuses IndexedDB plays on and says the progress cannot be saved');
}

async function phone(browser) {
  const looks = {};
  for (const [name, viewport] of [['upright', { width: 390, height: 844 }], ['sideways', { width: 844, height: 390 }]]) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await context.addInitScript(turnOnControlMap);
    const game = new Game(await context.newPage());
    await game.open();
    // Seen the same twice in a row: the first frames fade in.
    let last = null;
    looks[name] = await until(`a steady ${name} screen`, async () => {
      const now = await overlayLook(game.page);
      const steady = last && Math.abs(now.dim - last.dim) < 0.005 && now;
      last = now;
      return steady;
    });
    await context.close();
  }
  const shown = (look) => look.dim > 0.97 && look.gold > 200;
  check(shown(looks.upright), `no rotate overlay on a phone held upright: ${JSON.stringify(looks.upright)}`);
  check(!shown(looks.sideways), `a rotate overlay on a phone held sideways: ${JSON.stringify(looks.sideways)}`);
  step(`a phone held upright shows the rotate overlay, sideways the game (${JSON.stringify(looks)})`);
}

// What the pages still open looked like and said when a step failed.
async function accountOfFailure() {
  for (const [i, game] of games.entries()) {
    if (game.page.isClosed()) continue;
    console.error(`web-check: page ${i + 1} at ${game.page.url()}, its last console lines:`);
    for (const line of game.said.slice(-15)) console.error(`  ${line}`);
    for (const error of game.errors) console.error(`  page error: ${error}`);
    const controls = await game.file('controls.txt').catch(() => null);
    if (controls) console.error(`web-check: the controls it showed:\n${controls.trimEnd().replace(/^/gm, '  ')}`);
    const name = `failed-page-${i + 1}`;
    if (SHOTS && await game.page.screenshot({ path: `${SHOTS}/${name}.png` }).then(() => true, () => false)) {
      console.error(`web-check: its screenshot: ${SHOTS}/${name}.png`);
    }
  }
}

(async () => {
  const browser = await launch();
  try {
    await playAndSave(browser);
    await refusedStorage(browser);
    await phone(browser);
  } catch (e) {
    console.error(`web-check: FAILED: ${e.message}`);
    await accountOfFailure();
    process.exitCode = 1;
  } finally {
    await browser.close();
  }
  if (!process.exitCode) step('passed');
})().catch((e) => {
  console.error(`web-check: FAILED: ${e.stack || e.message}`);
  process.exit(1);
});
