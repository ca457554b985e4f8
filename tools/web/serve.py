"""Serves a folder on 127.0.0.1 for the web build: python3 serve.py FOLDER [PORT] [--plain] (0: any free port).

Prints the address once it listens. WebAssembly goes out with its own type, so browsers compile
it as it streams in; nothing is cached by the browser's HTTP cache, the offline worker keeps it.
Every file goes out cross-origin isolated (COOP and COEP), which a page must be for its workers
to share its memory: the game's pictures are made on them. With --plain they go out without
those headers, as from a static host that sends none (the offline worker then adds them).
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    isolated = True
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if a != "--plain"]
    Handler.isolated = "--plain" not in sys.argv[1:]
    folder = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
