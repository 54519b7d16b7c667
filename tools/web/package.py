#!/usr/bin/env python3
"""Lays out the web build: the linked program (voskari.js, .wasm, .data) from the build folder,
the page (web/), the icons made from the hero's art (favicon.ico too), the service worker with the
build's file list, and a gzip copy of each large file (what the server sends; its size is the download).
   python3 tools/web/package.py OBJ_DIR OUT_DIR"""
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAM = ['voskari.js', 'voskari.wasm', 'voskari.data']
PAGE = ['index.html', 'page.js', 'manifest.webmanifest']
ICONS = [192, 512]


def icon_svg(size):
    """The hero on the game's night blue, as one SVG (the sprite nested in it)."""
    with open(os.path.join(ROOT, 'content', 'sprites', 'hero_run_0.svg')) as f:
        hero = f.read()
    hero = re.sub(r'<\?xml[^>]*\?>', '', hero)
    tag = re.search(r'<svg\b[^>]*>', hero).group(0)
    placed = re.sub(r'\s(width|height|x|y)="[^"]*"', '', tag).replace('<svg', '<svg x="12" y="12" width="76" height="76"', 1)
    hero = hero.replace(tag, placed, 1)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 100 100">'
            '<rect width="100" height="100" fill="#1b2a3a"/><circle cx="50" cy="54" r="40" fill="#2f4a63"/>%s</svg>'
            % (size, size, hero))


def icon_png(size):
    return subprocess.run(['rsvg-convert', '--width', str(size), '--height', str(size), '--format', 'png'],
                          input=icon_svg(size).encode(), check=True, capture_output=True).stdout


def favicon(sizes):
    """favicon.ico, which browsers ask for whatever the page names: the icon at each size, each
    image a PNG (an ICO file's directory, then the images)."""
    images = [icon_png(size) for size in sizes]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, png in zip(sizes, images):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    return out + b''.join(images)


def main():
    obj, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in PROGRAM:
        shutil.copyfile(os.path.join(obj, name), os.path.join(out, name))
    for name in PAGE:
        shutil.copyfile(os.path.join(ROOT, 'web', name), os.path.join(out, name))
    for size in ICONS:
        with open(os.path.join(out, 'icon-%d.png' % size), 'wb') as f:
            f.write(icon_png(size))
    with open(os.path.join(out, 'favicon.ico'), 'wb') as f:
        f.write(favicon([16, 32, 48]))
    files = PROGRAM + PAGE + ['icon-%d.png' % s for s in ICONS] + ['favicon.ico']
    digest = hashlib.sha256()
    for name in sorted(files):
        with open(os.path.join(out, name), 'rb') as f:
            digest.update(name.encode() + b'\0' + hashlib.sha256(f.read()).digest())
    with open(os.path.join(ROOT, 'web', 'sw.js')) as f:
        worker = f.read()
    worker = worker.replace('@BUILD@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(['./'] + files))
    with open(os.path.join(out, 'sw.js'), 'w') as f:
        f.write(worker)
    sizes = {}
    for name in PROGRAM + ['index.html']:
        path = os.path.join(out, name)
        with open(path, 'rb') as f, gzip.open(path + '.gz', 'wb', compresslevel=9) as g:
            g.write(f.read())
        sizes[name] = (os.path.getsize(path), os.path.getsize(path + '.gz'))
    total = sum(z for _, z in sizes.values())
    for name, (raw, z) in sizes.items():
        print('  %-14s %9d bytes, %9d gzipped' % (name, raw, z))
    print('  download: %.2f MB gzipped (wasm, js, data and page)' % (total / 1e6))
    with open(os.path.join(out, 'sizes.json'), 'w') as f:
        json.dump({'files': sizes, 'download_gzip_bytes': total}, f, indent=2)


if __name__ == '__main__':
    main()
