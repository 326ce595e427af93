#!/usr/bin/env node
// The browser build measured in headless Chromium (540 x 960 touch viewport, as the browser tests): the
// download (each file raw and gzipped), the time from navigation to the game's first frame (median of
// several fresh page loads), and the editor's frame time with 0, 100 and 1000 placed items
// (pelora-frame-bench). Prints a table; the build is build-web/www (scripts/web/build.sh).
//   node bench/web/frame-bench.mjs [--loads N]
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, openGame, serve, www } from '../../tests/web/harness.mjs';

const loads = Number(process.argv[process.argv.indexOf('--loads') + 1]) || 5;
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';

console.log('download:');
let raw = 0, gz = 0;
for (const name of ['index.html', 'page.js', 'pelora-story.js', 'pelora-story.worker.js', 'pelora-story.wasm',
                    'pelora-story.data']) {
  const bytes = readFileSync(path.join(www, name));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gz += zipped;
  console.log(`  ${name.padEnd(24)} ${kb(statSync(path.join(www, name)).size).padStart(10)}  gzip ${kb(zipped).padStart(10)}`);
}
console.log(`  ${'all'.padEnd(24)} ${kb(raw).padStart(10)}  gzip ${kb(gz).padStart(10)}`);

const served = await serve();
try {
  const firsts = [];
  for (let i = 0; i < loads; i++) {
    const chromium = await launch();
    try {
      const { page } = await openGame(chromium.browser, served.url, 'scene=02.Main&windowed=1');
      firsts.push(await page.evaluate(() => Module.page.firstFrameMs));
    } finally {
      await chromium.close();
    }
  }
  firsts.sort((a, b) => a - b);
  console.log(`first frame after navigation (main menu, fresh profile, ${loads} loads): median ` +
              `${firsts[Math.floor(firsts.length / 2)].toFixed(0)} ms, range ${firsts[0].toFixed(0)}-` +
              `${firsts[firsts.length - 1].toFixed(0)} ms`);

  const chromium = await launch();
  try {
    const page = await chromium.browser.newPage();
    // What the browser itself gives: the interval of an empty frame loop in the same kind of page.
    const idle = await page.evaluate(() => new Promise((resolve) => {
      const t = [];
      const step = (now) => { t.push(now); if (t.length < 241) requestAnimationFrame(step); else resolve(t); };
      requestAnimationFrame(step);
    }));
    const gaps = idle.slice(1).map((v, i) => v - idle[i]).sort((a, b) => a - b);
    console.log(`empty frame loop interval: median ${gaps[120].toFixed(2)} ms, 90th percentile ${gaps[216].toFixed(2)} ms`);
    await page.goto(served.url + '?program=pelora-frame-bench&windowed=1', { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module?.benchResult, { timeout: 600000, polling: 500 });
    const result = await page.evaluate(() => window.Module.benchResult);
    if (result.error) throw new Error(result.error);
    console.log('editor frame in the page (ms; median / 90th percentile over 240 frames):');
    console.log('  items  SIMD  drawn    frame          frame interval');
    for (const r of result)
      console.log(`  ${String(r.items).padStart(5)}  ${r.simd ? 'yes' : 'no '}   ${r.whole ? 'whole  ' : 'changes'}  ${r.frame_ms.median.toFixed(2)} / ${r.frame_ms.p90.toFixed(2)}` +
                  `    ${r.interval_ms.median.toFixed(2)} / ${r.interval_ms.p90.toFixed(2)}`);
  } finally {
    await chromium.close();
  }
} finally {
  served.server.close();
}
