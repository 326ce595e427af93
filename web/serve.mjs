#!/usr/bin/env node
// Serves the browser build's folder to a browser, with the isolation headers its threads need (shared memory
// is given only to a page that is cross-origin isolated). Only files inside the folder are served; the
// server listens on 127.0.0.1 unless told otherwise.
//
//   node web/serve.mjs [--root DIR] [--port N] [--host ADDRESS] [--tls CERT KEY]
//
// A phone on the same network needs the server on an address it can reach (--host 0.0.0.0) and, as shared
// memory is given only to secure pages, HTTPS (--tls with a certificate and key; scripts/web/play.sh --lan
// makes a self-signed pair).
import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
  '.gif': 'image/gif', '.jpg': 'image/jpeg', '.ico': 'image/x-icon',
};

export function parseArguments(argv) {
  const options = { root: path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'build-web', 'www'),
                    port: 8080, host: '127.0.0.1', tls: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--root') options.root = argv[++i];
    else if (a === '--port') options.port = Number(argv[++i]);
    else if (a === '--host') options.host = argv[++i];
    else if (a === '--tls') options.tls = { cert: argv[++i], key: argv[++i] };
    else throw new Error('unknown option ' + a);
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error('bad port');
  return options;
}

// The file a request path names inside root, or null when it would leave root (or is not a plain path).
export async function resolveInside(root, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath.split('?')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const base = await fs.realpath(root);
  let file = path.resolve(base, '.' + path.posix.normalize('/' + decoded));
  try {
    file = await fs.realpath(file);  // a link inside root may not lead out of it either
    if ((await fs.stat(file)).isDirectory()) file = await fs.realpath(path.join(file, 'index.html'));
  } catch {
    return null;
  }
  return file === base || file.startsWith(base + path.sep) ? file : null;
}

export function startServer(options) {
  const handler = async (request, response) => {
    const headers = {
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cross-Origin-Resource-Policy': 'same-origin',
      'Cache-Control': 'no-cache',
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, headers).end();
      return;
    }
    const file = await resolveInside(options.root, request.url);
    if (!file) {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const { size } = await fs.stat(file);
    headers['Content-Type'] = types[path.extname(file).toLowerCase()] || 'application/octet-stream';
    headers['Content-Length'] = size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  };
  const server = options.tls
    ? https.createServer({ cert: options.tls.cert, key: options.tls.key }, handler)
    : http.createServer(handler);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(options.port, options.host, () => resolve(server));
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const options = parseArguments(process.argv.slice(2));
  if (options.tls) options.tls = { cert: await fs.readFile(options.tls.cert), key: await fs.readFile(options.tls.key) };
  const server = await startServer(options);
  const { port } = server.address();
  const scheme = options.tls ? 'https' : 'http';
  console.log(`serving ${options.root} on ${scheme}://${options.host}:${port}/`);
}
