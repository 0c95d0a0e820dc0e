// A standard HTTP/2 front over TLS before the sample API, the way a real API is reached: Node's own http2
// server (HTTP/1.1 over TLS too, by ALPN) with a certificate made for the run and trusted by nothing but the
// browsers the suites start with its key's hash (Chromium's --ignore-certificate-errors-spki-list).
//
//   const front = await startHttp2Front({ target: 'http://127.0.0.1:PORT', latencyMs: 50 });
//   front.origin;            // 'https://127.0.0.1:PORT'
//   front.certificatePath;   // PEM
//   front.spki;              // base64 SHA-256 of the certificate's public key
//   await front.requests();  // what arrived, in order: { method, path, protocol, inFlight }
//   front.clearRequests();
//   await front.stop();
//
// The latency holds back every request on its own timer, so concurrent ones are never serialised; it lives
// here rather than in the API server, whose worker threads would cap how many wait at once. `inFlight` is how
// many requests were open when one arrived, itself included.
import { execFile } from 'node:child_process';
import { createHash, X509Certificate } from 'node:crypto';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import http from 'node:http';
import http2 from 'node:http2';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

// Headers that belong to one connection and never cross a proxy (HTTP/2 refuses them outright).
const hopByHop = new Set([
  'connection', 'keep-alive', 'proxy-connection', 'transfer-encoding', 'upgrade', 'te', 'trailer', 'host',
  'http2-settings',
]);
const forwardable = (headers) =>
  Object.fromEntries(Object.entries(headers).filter(([name]) => !name.startsWith(':') && !hopByHop.has(name)));

async function makeCertificate(dir) {
  const keyPath = path.join(dir, 'key.pem');
  const certificatePath = path.join(dir, 'certificate.pem');
  await promisify(execFile)('openssl', [
    'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '2',
    '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1,DNS:localhost',
    '-keyout', keyPath, '-out', certificatePath,
  ]);
  const [key, cert] = await Promise.all([readFile(keyPath), readFile(certificatePath)]);
  const publicKey = new X509Certificate(cert).publicKey.export({ type: 'spki', format: 'der' });
  return { key, cert, certificatePath, spki: createHash('sha256').update(publicKey).digest('base64') };
}

export async function startHttp2Front({ target, latencyMs = 0 }) {
  const dir = await mkdtemp(path.join(tmpdir(), 'velkor-http2-front-'));
  const { key, cert, certificatePath, spki } = await makeCertificate(dir);
  const upstream = new URL(target);
  const agent = new http.Agent({ keepAlive: true, maxSockets: 32 });
  let log = [];
  let open = 0;

  const forward = (request, response) => {
    const onward = http.request({
      host: upstream.hostname, port: upstream.port, method: request.method, path: request.url, agent,
      headers: { ...forwardable(request.headers), host: upstream.host },
    }, (answer) => {
      response.writeHead(answer.statusCode, forwardable(answer.headers));
      answer.pipe(response);
    });
    onward.on('error', () => response.destroy());
    request.pipe(onward);
  };

  const server = http2.createSecureServer({
    key, cert, allowHTTP1: true, settings: { maxConcurrentStreams: 1000 },
  }, (request, response) => {
    open += 1;
    log.push({
      method: request.method, path: request.url, protocol: request.httpVersion === '2.0' ? 'h2' : 'http/1.1',
      inFlight: open,
    });
    response.on('close', () => { open -= 1; });
    if (latencyMs > 0) setTimeout(() => forward(request, response), latencyMs);
    else forward(request, response);
  });
  const sessions = new Set();
  server.on('session', (session) => {
    sessions.add(session);
    session.on('close', () => sessions.delete(session));
  });
  const sockets = new Set();
  server.on('secureConnection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });

  return {
    origin: `https://127.0.0.1:${server.address().port}`,
    certificatePath,
    spki,
    async requests() {
      return log.slice();
    },
    clearRequests() {
      log = [];
    },
    async stop() {
      for (const session of sessions) session.destroy();
      for (const socket of sockets) socket.destroy();
      await new Promise((resolve) => server.close(resolve));
      agent.destroy();
      await rm(dir, { recursive: true, force: true });
    },
  };
}
