// A player's hands on the page: real touches in a phone-sized viewport, typing through the page's hidden
// text field (as a phone's keyboard and input methods do), saves that outlive the page, and a movie that
// arrives as a download.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { closeTutorialIfShown, drag, expectScript, find, launch, openGame, serve, tap, waitFor,
         waitForGame } from './harness.mjs';

let served;
before(async () => { served = await serve(); });
after(() => served?.server.close());

// Text as an input method hands it over: composing (each step replaces the last), then the commit.
async function composeAndCommit(page, steps, committed) {
  const cdp = await page.createCDPSession();
  for (const step of steps)
    await cdp.send('Input.imeSetComposition', { text: step, selectionStart: step.length, selectionEnd: step.length });
  await cdp.send('Input.insertText', { text: committed });
  await cdp.detach();
}

const bridgeFocused = (page) => page.evaluate(() => document.activeElement?.id === 'text-bridge');

describe('text through the hidden field', () => {
  test('Hangul, kana and emoji typed into a speech bubble arrive whole; Backspace and Return work', async () => {
    const chromium = await launch();
    try {
      const { page } = await openGame(chromium.browser, served.url, 'scene=04.Game&windowed=1');
      await closeTutorialIfShown(page);
      // The tab row scrolls left to the free items; a speech bubble is placed and tapped.
      for (let i = 0; i < 4 && (await find(page, 'Img_Category20')).reach; i++) await drag(page, 600, 952, 100, 952);
      await tap(page, 'Img_Category20');
      await tap(page, 'Item20_0');
      await waitFor(page, 'Image_SpeechBubble0', 'shown');
      assert.equal(await bridgeFocused(page), false, 'no text field is focused yet');
      await tap(page, 'Image_SpeechBubble0');
      assert.equal(await bridgeFocused(page), true, 'tapping the bubble focuses the hidden field');

      await composeAndCommit(page, ['ㅎ', '하', '한'], '한');
      await composeAndCommit(page, ['ㄱ', '구', '국'], '국');
      await page.keyboard.sendCharacter(' かな ');
      await page.keyboard.sendCharacter('🙂👩‍👩‍👧');
      await page.keyboard.sendCharacter('x');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Enter');
      await new Promise((r) => setTimeout(r, 200));
      await expectScript(page, 'expect Image_SpeechBubble0 text "한국 かな 🙂👩‍👩‍👧"');
      assert.equal(await bridgeFocused(page), false, 'Return ends the editing and leaves the hidden field');
      if (process.env.PELORA_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.PELORA_WEB_SHOTS, 'bubble.png') });
    } finally {
      await chromium.close();
    }
  });
});

describe('saves', () => {
  test('a saved slot and its title survive a reload of the page', async () => {
    const chromium = await launch();
    try {
      const { page, log } = await openGame(chromium.browser, served.url, 'scene=04.Game&windowed=1');
      await closeTutorialIfShown(page);
      await tap(page, 'Img_Category6');
      await tap(page, 'Item6_4');
      await tap(page, 'GO_ButtonMenu');
      await tap(page, 'OnClickSaveLoad');
      await waitFor(page, 'GO_SaveLoad', 'shown');
      await tap(page, 'IF_Title0');
      await page.keyboard.sendCharacter('첫 코디 ✨');
      await page.keyboard.press('Enter');
      await new Promise((r) => setTimeout(r, 200));
      const copiesBefore = await page.evaluate(() => Module.page.persisted);
      await tap(page, 'OnClickSave0');
      await waitFor(page, 'GO_Empty0', 'hidden');
      await page.waitForFunction((n) => Module.page.persisted > n, { timeout: 10000 }, copiesBefore);

      await page.reload({ waitUntil: 'load' });
      await waitForGame(page, log);
      await closeTutorialIfShown(page);
      await tap(page, 'GO_ButtonMenu');
      await tap(page, 'OnClickSaveLoad');
      await waitFor(page, 'GO_SaveLoad', 'shown');
      await expectScript(page, 'expect GO_Empty0 hidden\nexpect IF_Title0 text "첫 코디 ✨"');
      await tap(page, 'OnClickLoad0');
      await waitFor(page, 'GO_SaveLoad', 'hidden');
      await expectScript(page, 'expect GO_Shirt0 shown');
    } finally {
      await chromium.close();
    }
  });
});

// The frames of a GIF as the browser's own image decoder reads them.
async function decodeGif(page, bytes) {
  return page.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const decoder = new ImageDecoder({ data, type: 'image/gif' });
    await decoder.tracks.ready;
    const count = decoder.tracks.selectedTrack.frameCount;
    let width = 0, height = 0;
    for (let i = 0; i < count; i++) {
      const { image } = await decoder.decode({ frameIndex: i });
      width = image.displayWidth;
      height = image.displayHeight;
      image.close();
    }
    return { count, width, height };
  }, bytes.toString('base64'));
}

describe('movies', () => {
  test('a movie made in the full-screen view is offered as a download and decodes to 45 frames', async () => {
    const chromium = await launch();
    try {
      const { page } = await openGame(chromium.browser, served.url, 'scene=04.Game&windowed=1',
                                      chromium.downloads);
      await closeTutorialIfShown(page);
      await tap(page, 'Img_Category6');
      await tap(page, 'Item6_4');
      await tap(page, 'GO_ButtonMenu');
      await tap(page, 'OnClickFullScreen');
      await waitFor(page, 'GO_ButtonMovie', 'shown');
      await tap(page, 'GO_ButtonMovie');
      await waitFor(page, 'GO_Recording', 'shown');
      await waitFor(page, 'GO_WindowInfo', 'shown', 60000);
      await expectScript(page, 'expect Txt_Info text "GIF动图已保存在下列文件夹中。\\n\\nPeloraStory/Movies/"');
      const offered = await page.evaluate(() => Module.page.downloads);
      const movie = offered.find((n) => n.endsWith('.gif'));
      assert.ok(movie, `no movie among the downloads: ${offered}`);
      const file = path.join(chromium.downloads, movie);
      await page.waitForFunction(() => true, { timeout: 1000 });
      for (let i = 0; i < 100 && !existsSync(file); i++) await new Promise((r) => setTimeout(r, 100));
      assert.ok(existsSync(file), `the download did not arrive: ${readdirSync(chromium.downloads)}`);
      const decoded = await decodeGif(page, readFileSync(file));
      assert.equal(decoded.count, 45);
      assert.deepEqual([decoded.width > 0, decoded.height > 0], [true, true]);
      // The page's own copy stays in its file system, where the native build keeps it too.
      assert.equal(await page.evaluate((n) => Module.FS.analyzePath('/home/web_user/PeloraStory/Movies/' + n).exists,
                                       movie), true);
      assert.ok((await find(page, 'GO_ButtonOkay')).state === 'shown');
    } finally {
      await chromium.close();
    }
  });
});
