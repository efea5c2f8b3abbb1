#!/usr/bin/env python3
"""Serves the browser build (build/web) so a phone on the same network can open the game.

    python3 tools/web/serve.py [--dir build/web] [--port 8080] [--bind 0.0.0.0]

Prints the addresses to open. The page is sent with the right types for WebAssembly and its data,
and never from a cache, so a new build shows at the next reload.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def local_addresses():
    """This machine's addresses on its networks, as a phone beside it would reach it."""
    found = set()
    try:
        for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
            found.add(info[4][0])
    except OSError:
        pass
    return sorted(a for a in found if not a.startswith("127."))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build/web", help="the folder to serve (default build/web)")
    parser.add_argument("--port", type=int, default=8080, help="the port (default 8080; 0 picks a free one)")
    parser.add_argument("--bind", default="0.0.0.0", help="the address to listen on (default: every network)")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve: {args.dir}/index.html is missing; build it with: make web")
    handler = functools.partial(PageHandler, directory=args.dir)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        server.quiet = args.quiet
        port = server.server_address[1]
        hosts = local_addresses() if args.bind == "0.0.0.0" else [args.bind]
        print(f"serve: Furrow at http://localhost:{port}/", flush=True)
        for host in (h for h in hosts if not h.startswith("127.")):
            print(f"serve: on a phone on this network: http://{host}:{port}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
