// The build served by tools/web/serve.py on a free port, for the browser's tests.
import { spawn } from 'node:child_process';
import path from 'node:path';

// Resolves with the server's process and its address once it says where it listens.
export function startServer(root, buildDir) {
  return new Promise((resolve, reject) => {
    const p = spawn('python3', [path.join(root, 'tools', 'web', 'serve.py'), buildDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    p.stdout.on('data', (d) => {
      const m = String(d).match(/127\.0\.0\.1:(\d+)/);
      if (m) resolve({ process: p, url: `http://127.0.0.1:${m[1]}/` });
    });
    p.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}
