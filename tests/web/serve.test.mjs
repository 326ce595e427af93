// The page's server: only files inside its folder, with the isolation headers the game's threads need.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { parseArguments, startServer } from '../../web/serve.mjs';

function get(port, target) {
  return new Promise((resolve, reject) => {
    // A raw path, as a hostile client would send it (no normalising on the way).
    const request = http.request({ host: '127.0.0.1', port, path: target, method: 'GET' }, (response) => {
      let body = '';
      response.on('data', (c) => (body += c));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
    });
    request.on('error', reject);
    request.end();
  });
}

describe('serve.mjs', () => {
  let dir, server, port;
  before(async () => {
    dir = mkdtempSync(path.join(os.tmpdir(), 'pelora-serve-'));
    mkdirSync(path.join(dir, 'www', 'scripts'), { recursive: true });
    writeFileSync(path.join(dir, 'www', 'index.html'), '<p>page</p>');
    writeFileSync(path.join(dir, 'www', 'game.wasm'), 'wasm');
    writeFileSync(path.join(dir, 'secret.txt'), 'outside');
    symlinkSync(path.join(dir, 'secret.txt'), path.join(dir, 'www', 'link.txt'));
    server = await startServer({ root: path.join(dir, 'www'), port: 0, host: '127.0.0.1' });
    port = server.address().port;
  });
  after(() => {
    server?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test('files inside the folder, with their types and the isolation headers', async () => {
    const page = await get(port, '/');
    assert.equal(page.status, 200);
    assert.equal(page.body, '<p>page</p>');
    assert.equal(page.headers['cross-origin-opener-policy'], 'same-origin');
    assert.equal(page.headers['cross-origin-embedder-policy'], 'require-corp');
    assert.equal((await get(port, '/game.wasm?x=1')).headers['content-type'], 'application/wasm');
  });

  const outside = ['/../secret.txt', '/%2e%2e/secret.txt', '/scripts/..%2f..%2fsecret.txt', '/link.txt',
                   '/%00index.html', '/%E0%A4%A', '//etc/passwd', '/missing.txt'];
  for (const target of outside) {
    test(`refuses ${target}`, async () => {
      const answer = await get(port, target);
      assert.equal(answer.status, 404);
      assert.doesNotMatch(answer.body, /outside/);
    });
  }

  test('listens on 127.0.0.1 unless told otherwise, and refuses unknown options', () => {
    assert.equal(parseArguments([]).host, '127.0.0.1');
    assert.equal(parseArguments(['--host', '0.0.0.0', '--port', '9000']).port, 9000);
    assert.throws(() => parseArguments(['--port', 'x']));
    assert.throws(() => parseArguments(['--evil']));
  });
});
