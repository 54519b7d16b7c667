#!/usr/bin/env python3
"""Serves the web build on http://127.0.0.1:PORT/ (default 8080; 0 takes a free one), with the types the browser
needs (.wasm as application/wasm) and gzip for the large files when the browser takes it.
   python3 tools/web/serve.py [FOLDER [PORT]]"""
import functools
import gzip
import http.server
import os
import sys

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream',
         '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.png': 'image/png',
         '.ico': 'image/x-icon'}
COMPRESSED = ('.wasm', '.js', '.data', '.html')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # The service worker and the page are checked for a new build on every load.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        gz = path + '.gz'
        if (path.endswith(COMPRESSED) and os.path.isfile(gz) and os.path.isfile(path)
                and 'gzip' in self.headers.get('Accept-Encoding', '')):
            try:
                f = open(gz, 'rb')
            except OSError:
                return super().send_head()
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
            self.send_header('Vary', 'Accept-Encoding')
            self.end_headers()
            return f
        return super().send_head()

    def log_message(self, fmt, *args):
        if os.environ.get('VOSKARI_SERVE_LOG'):
            super().log_message(fmt, *args)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else 'build-web'
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not os.path.isfile(os.path.join(folder, 'index.html')):
        sys.exit(f'serve: no web build in {folder}/ (run bash tools/web.sh)')
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'Voskari: http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
