#!/usr/bin/python3
"""Serves the browser page on 127.0.0.1 as a plain static web server would, for a try.

usage: tools/web/serve.py [DIR] [PORT]   (DIR: packages/web; PORT: 8026)
The .wasm goes out as application/wasm, which browsers need to compile it while it downloads.
"""
import functools
import http.server
import sys
import threading


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".css": "text/css",
        ".ttf": "font/ttf",
    }

    def end_headers(self):
        # Each run of the test or the bench fetches the page afresh.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def serve(directory, port=0):
    """Starts serving directory in a thread of its own; returns the server and its address."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(PageHandler, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else "packages/web"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8026
    server, address = serve(directory, port)
    print(f"serve: {directory} at {address}index.html (Ctrl+C ends)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
