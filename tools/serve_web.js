#!/usr/bin/env node
// A small static server for the browser build, on 127.0.0.1 unless told another address of this
// machine: the right content types (the browser compiles WebAssembly only when it is served as
// application/wasm), gzip for whatever compresses, and revalidation so that a rebuilt game is never
// served stale.
//   node tools/serve_web.js DIR [--port N] [--host ADDR]
//   (port 0 picks a free one, 8765 by default; ADDR is one of this machine's own IP addresses, such
//   as its address on the home network for a phone to open)
// The browser test starts it in its own process through serve().
'use strict';

const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');
const zlib = require('zlib');

const LOOPBACK = '127.0.0.1';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};
// Already compressed: gzip would only cost time.
const STORED = new Set(['.png', '.ico']);

// The gzip of each file, made once per version of it (path, size, modification time).
const gzipped = new Map();

function gzipOf(file, stat) {
  const key = file + ':' + stat.size + ':' + stat.mtimeMs;
  let entry = gzipped.get(file);
  if (!entry || entry.key !== key) {
    entry = {
      key,
      bytes: fs.promises.readFile(file).then(
        (raw) => new Promise((resolve, reject) =>
          zlib.gzip(raw, { level: 9 }, (err, out) => (err ? reject(err) : resolve(out))))),
    };
    gzipped.set(file, entry);
  }
  return entry.bytes;
}

function send(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

// The file a request names inside root, or null when it names anything outside it.
function fileFor(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch (e) {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return file;
}

async function handle(root, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.setHeader('Allow', 'GET, HEAD');
    return send(res, 405, 'only GET and HEAD\n');
  }
  const urlPath = (req.url || '/').split('?')[0].split('#')[0];
  let file = fileFor(root, urlPath);
  if (!file) return send(res, 400, 'bad path\n');
  let stat;
  try {
    stat = await fs.promises.stat(file);
    if (stat.isDirectory()) {
      file = path.join(file, 'index.html');
      stat = await fs.promises.stat(file);
    }
    // A link may point anywhere: what it reaches must lie inside root too.
    const real = await fs.promises.realpath(file);
    if (real !== root && !real.startsWith(root + path.sep)) return send(res, 404, 'not found\n');
  } catch (e) {
    return send(res, 404, 'not found\n');
  }
  if (!stat.isFile()) return send(res, 404, 'not found\n');

  const ext = path.extname(file).toLowerCase();
  const etag = '"' + stat.size.toString(16) + '-' + Math.floor(stat.mtimeMs).toString(16) + '"';
  const headers = {
    'Content-Type': TYPES[ext] || 'application/octet-stream',
    // The icons change with a release at most; the rest is checked again on every load.
    'Cache-Control': STORED.has(ext) ? 'max-age=86400' : 'no-cache',
    ETag: etag,
    'X-Content-Type-Options': 'nosniff',
  };
  const compress = !STORED.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
  if (!STORED.has(ext)) headers.Vary = 'Accept-Encoding';
  if (req.headers['if-none-match'] === etag) {
    res.writeHead(304, headers);
    return res.end();
  }
  if (compress) {
    let bytes;
    try {
      bytes = await gzipOf(file, stat);
    } catch (e) {
      gzipped.delete(file);
      return send(res, 500, 'could not read ' + path.basename(file) + '\n');
    }
    headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = bytes.length;
    // Content-Length is the compressed size; the page's progress bar counts decoded bytes.
    headers['X-Decoded-Length'] = stat.size;
    res.writeHead(200, headers);
    return res.end(req.method === 'HEAD' ? undefined : bytes);
  }
  headers['Content-Length'] = stat.size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') return res.end();
  const stream = fs.createReadStream(file);
  stream.on('error', () => res.destroy());
  stream.pipe(res);
}

/** Serves root on host:port (127.0.0.1 by default); resolves to { server, url } once it listens. */
function serve(root, port, host = LOOPBACK) {
  const dir = fs.realpathSync(path.resolve(root));
  const server = http.createServer((req, res) => {
    handle(dir, req, res).catch(() => {
      if (!res.headersSent) send(res, 500, 'server error\n');
      else res.destroy();
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.removeListener('error', reject);
      const shown = net.isIPv6(host) ? '[' + host + ']' : host;
      resolve({ server, url: 'http://' + shown + ':' + server.address().port + '/' });
    });
  });
}

function usage(problem) {
  if (problem) console.error('serve_web: ' + problem);
  console.error('usage: node tools/serve_web.js DIR [--port N] [--host ADDR]   (N from 0 to 65535; 0 picks a free port;');
  console.error('       ADDR one of this machine\'s IP addresses, 127.0.0.1 by default)');
  process.exit(2);
}

function main(argv) {
  let dir = null;
  let port = 8765;
  let host = LOOPBACK;
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--port') {
      const v = argv[++i];
      if (v === undefined || !/^\d{1,5}$/.test(v) || Number(v) > 65535) usage('--port needs a number from 0 to 65535, got ' + (v === undefined ? 'nothing' : "'" + v + "'"));
      port = Number(v);
    } else if (a === '--host') {
      const v = argv[++i];
      if (v === undefined || !net.isIP(v)) usage('--host needs an IP address of this machine, got ' + (v === undefined ? 'nothing' : "'" + v + "'"));
      host = v;
    } else if (a === '--help' || a === '-h') {
      usage(null);
    } else if (a.startsWith('-')) {
      usage("unknown option '" + a + "'");
    } else if (dir === null) {
      dir = a;
    } else {
      usage("one folder only, got '" + dir + "' and '" + a + "'");
    }
  }
  if (dir === null) usage('which folder to serve?');
  if (!fs.existsSync(dir) || !fs.statSync(dir).isDirectory()) usage(dir + ' is not a folder');
  serve(dir, port, host).then(
    ({ url }) => console.log('serving ' + path.resolve(dir) + ' at ' + url + ' (Ctrl+C stops it)'),
    (err) => {
      console.error('serve_web: ' + (err.code === 'EADDRINUSE'
        ? 'port ' + port + ' on ' + host + ' is taken; choose another with --port N'
        : err.code === 'EADDRNOTAVAIL'
          ? host + ' is not an address of this machine (see: ip -4 addr)'
          : err.message));
      process.exit(1);
    });
}

module.exports = { serve };

if (require.main === module) main(process.argv.slice(2));
