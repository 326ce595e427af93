// The end-to-end journeys (tests/e2e/scripts) replayed in the page: the same scripts the native build
// replays, against the WebAssembly game in Chromium, each in a fresh browser profile of a returning player
// (who has closed the tutorial, as the native journeys' stores are seeded).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { becomeReturningPlayer, launch, serve } from './harness.mjs';

const journeys = [
  { script: 'dress_up.txt', scene: '04.Game' },
  { script: 'free_items.txt', scene: '04.Game' },
  { script: 'save_load.txt', scene: '04.Game' },
  { script: 'capture_share.txt', scene: '04.Game', downloads: [/\.jpg$/, /\.gif$/] },
  { script: 'scene_flow.txt', scene: null, ends: true },  // ends with the exit panel's quit
];

describe('journeys in the page', () => {
  let served;
  before(async () => { served = await serve(); });
  after(() => served?.server.close());

  for (const journey of journeys) {
    test(journey.script, async () => {
      const chromium = await launch();
      try {
        await becomeReturningPlayer(chromium.browser, served.url);
        const page = await chromium.browser.newPage();
        const log = [];
        const errors = [];
        page.on('console', (m) => log.push(m.text()));
        page.on('pageerror', (e) => errors.push(e.message));
        const query = new URLSearchParams({ windowed: '1', script: journey.script });
        if (journey.scene) query.set('scene', journey.scene);
        await page.goto(served.url + '?' + query, { waitUntil: 'load' });
        await page.waitForFunction(() => window.Module?.scriptResult, { timeout: 200000, polling: 200 });
        const result = await page.evaluate(() => window.Module.scriptResult);
        assert.equal(result.status, 0, `${result.message}\n${log.slice(-20).join('\n')}`);
        if (journey.ends) {
          await page.waitForFunction(() => window.Module.page.ended, { timeout: 10000 });
          assert.deepEqual(await page.evaluate(() => window.Module.page.ended), { code: 0, message: '' });
          // The game's window closes as a native window would; the page says so in the game's language.
          assert.deepEqual(await page.evaluate(() => [document.getElementById('canvas').hidden,
                                                      document.getElementById('status').textContent]),
                           [true, '感谢游玩。刷新页面即可再次开始。']);
        }
        // Nothing failed on the way, down to the last copy of the saves (the game keeps running after an
        // error thrown from a callback, so only the page sees it).
        assert.deepEqual(errors, [], log.slice(-20).join('\n'));
        assert.deepEqual(log.filter((l) => l.includes('could not be copied to IndexedDB')), []);
        const offered = await page.evaluate(() => window.Module.page.downloads);
        for (const pattern of journey.downloads || [])
          assert.ok(offered.some((n) => pattern.test(n)), `no download matching ${pattern}: ${offered}`);
      } finally {
        await chromium.close();
      }
    });
  }
});
