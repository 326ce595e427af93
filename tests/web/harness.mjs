// What every browser test shares: the build served on 127.0.0.1 by the game's own server script, and
// headless Chromium (the one on PATH, or $PELORA_CHROMIUM) driven by puppeteer-core in a phone's 540 x 960
// touch viewport, with a fresh profile per browser.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { startServer } from '../../web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
export const www = process.env.PELORA_WEB_ROOT || path.join(repo, 'build-web', 'www');
export const viewport = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
// The game's canvas is 720 x 1280: in a 540 x 960 page it is drawn at three quarters.
export const canvasScale = viewport.width / 720;

export function findChromium() {
  if (process.env.PELORA_CHROMIUM) return process.env.PELORA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  return null;
}

export async function serve() {
  if (!existsSync(path.join(www, 'pelora-story.wasm')))
    throw new Error(`no browser build in ${www}: run scripts/web/build.sh`);
  const server = await startServer({ root: www, port: 0, host: '127.0.0.1' });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A browser with its own empty profile (so IndexedDB starts empty), and downloads kept in a folder.
export async function launch() {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'pelora-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profile}`, '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root with its sandbox; nobody else needs it switched off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           defaultViewport: viewport, protocolTimeout: 240000 });
  const downloads = path.join(profile, 'Downloads');
  return {
    browser, downloads,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the game and waits until its first frame is on screen (or it ended). Console lines are kept.
export async function openGame(browser, url, query = '', downloads = null) {
  const page = await browser.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  if (downloads) {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  await page.goto(url + (query ? '?' + query : ''), { waitUntil: 'load' });
  await waitForGame(page, log);
  return { page, log };
}

export async function waitForGame(page, log, timeout = 180000) {
  try {
    await page.waitForFunction(() => window.Module?.page?.firstFrameMs != null || window.Module?.page?.ended,
                               { timeout, polling: 100 });
  } catch (e) {
    throw new Error(`the game did not show a frame: ${e.message}\n${log.slice(-30).join('\n')}`);
  }
  const ended = await page.evaluate(() => window.Module.page.ended);
  if (ended) throw new Error(`the game ended at start: ${JSON.stringify(ended)}\n${log.slice(-30).join('\n')}`);
}

// Where a scene object is: { state, x, y, reach } in canvas pixels (see pelora_find_object).
export async function find(page, name) {
  return page.evaluate((n) => JSON.parse(Module.ccall('pelora_find_object', 'string', ['string'], [n])), name);
}

export async function waitFor(page, name, state, timeout = 30000) {
  const start = Date.now();
  for (;;) {
    const o = await find(page, name);
    if (o.state === state) return o;
    if (Date.now() - start > timeout) throw new Error(`${name} stayed ${o.state}, expected ${state}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A finger's tap on a scene object, through the page's real touch events.
export async function tap(page, name) {
  const o = await waitFor(page, name, 'shown');
  if (o.reach) throw new Error(`${name} cannot be touched: ${o.reach}`);
  await page.touchscreen.tap(o.x * canvasScale, o.y * canvasScale);
  await new Promise((r) => setTimeout(r, 120));  // a few frames, as a player's next tap comes later
}

// Runs lines of a player script in the running game (checks, mostly); resolves to { status, message }.
export async function runScript(page, text) {
  const answer = await page.evaluate((t) => Module.ccall('pelora_run_script', 'string', ['string'], [t]), text);
  const space = answer.indexOf(' ');
  return { status: Number(answer.slice(0, space)), message: answer.slice(space + 1) };
}

export async function expectScript(page, text) {
  const { status, message } = await runScript(page, text);
  if (status !== 0) throw new Error(`script check failed (${status}): ${message}`);
}

// A finger's drag between two canvas points, in steps of one touch move each.
export async function drag(page, x1, y1, x2, y2, steps = 12) {
  const s = canvasScale;
  await page.touchscreen.touchStart(x1 * s, y1 * s);
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove((x1 + ((x2 - x1) * i) / steps) * s, (y1 + ((y2 - y1) * i) / steps) * s);
    await new Promise((r) => setTimeout(r, 16));
  }
  await page.touchscreen.touchEnd();
  await new Promise((r) => setTimeout(r, 200));
}

// Closes the tutorial window a first run opens by itself.
export async function closeTutorialIfShown(page) {
  if ((await find(page, 'GO_WindowTutorial')).state !== 'shown') return;
  await tap(page, 'TutorialController.OnClickClose');
  await waitFor(page, 'GO_WindowTutorial', 'hidden');
}

// The page goes to the background and comes back, as when the player switches apps: the game flushes its
// store and the page copies it to IndexedDB. Resolves once the copy has finished.
export async function hideAndShow(page) {
  const before = await page.evaluate(() => Module.page.persisted);
  await page.evaluate(() => Module.ccall('pelora_page_visible', null, ['number'], [0]));
  await page.waitForFunction((n) => Module.page.persisted > n, { timeout: 20000 }, before);
  await page.evaluate(() => Module.ccall('pelora_page_visible', null, ['number'], [1]));
}

// A returning player: the profile has played once and closed the tutorial the first run opens.
export async function becomeReturningPlayer(browser, url) {
  const { page } = await openGame(browser, url, 'scene=04.Game&windowed=1');
  await closeTutorialIfShown(page);
  await hideAndShow(page);
  await page.close();
}
