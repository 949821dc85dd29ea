#!/usr/bin/python3
"""The update server as the client sees it: files under a root folder, plus scripted answers
chosen by prefixes of the request path, which compose from the left:

  /redirect/N/rest    302 to /redirect/N-1/rest; /redirect/0/rest is /rest
  /scheme/rest        302 to ftp://127.0.0.1:1/rest
  /status/CODE/rest   answers CODE with a short body (none for 204)
  /chunked/rest       the file rest with chunked transfer encoding (no announced length)
  /trickle/RATE/rest  the file rest at RATE bytes per second
  /stall/rest         the first half of the file rest, then nothing until the client leaves
  /stallat/N/rest     the same after the first N bytes

Every request path is appended to the request log. Plain HTTP on 127.0.0.1; the test puts
stunnel in front of it for HTTPS."""

import argparse
import http.server
import os
import socketserver
import sys
import threading
import time

ROOT = ""
LOG = ""
LOG_LOCK = threading.Lock()
BLOCK = 1 << 20


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def do_GET(self):
        with LOG_LOCK:
            with open(LOG, "a") as log:
                log.write(self.path + "\n")
        self.close_connection = True
        self.answer(self.path.split("?", 1)[0], mode="plain", rate=0)

    def answer(self, path, mode, rate, stall_at=None):
        parts = path.lstrip("/").split("/")
        head = parts[0]
        if head == "redirect" and len(parts) >= 3 and parts[1].isdigit():
            steps = int(parts[1])
            rest = "/".join(parts[2:])
            if steps == 0:
                return self.answer("/" + rest, mode, rate)
            return self.redirect("/redirect/%d/%s" % (steps - 1, rest))
        if head == "scheme":
            return self.redirect("ftp://127.0.0.1:1/" + "/".join(parts[1:]))
        if head == "status" and len(parts) >= 2 and parts[1].isdigit():
            return self.status(int(parts[1]))
        if head == "chunked":
            return self.answer("/" + "/".join(parts[1:]), "chunked", rate, stall_at)
        if head == "trickle" and len(parts) >= 3 and parts[1].isdigit():
            return self.answer("/" + "/".join(parts[2:]), mode, int(parts[1]), stall_at)
        if head == "stall":
            return self.answer("/" + "/".join(parts[1:]), "stall", rate, stall_at)
        if head == "stallat" and len(parts) >= 3 and parts[1].isdigit():
            return self.answer("/" + "/".join(parts[2:]), "stall", rate, int(parts[1]))
        return self.serve(path, mode, rate, stall_at)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.send_header("Connection", "close")
        self.end_headers()

    def status(self, code):
        body = b"" if code == 204 else ("status %d\n" % code).encode()
        self.send_response(code)
        if code != 204:
            self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def serve(self, path, mode, rate, stall_at):
        relative = os.path.normpath(path.lstrip("/"))
        full = os.path.join(ROOT, relative)
        if relative.startswith("..") or os.path.isabs(relative) or not os.path.isfile(full):
            body = b"no such file: " + path.encode() + b"\n"
            self.send_response(404)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            return
        size = os.path.getsize(full)
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if mode == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(size))
        self.send_header("Connection", "close")
        self.end_headers()
        with open(full, "rb") as source:
            if mode == "stall":
                self.wfile.write(source.read(size // 2 if stall_at is None else stall_at))
                self.wfile.flush()
                # Until the client gives up; the test stops the server at the latest.
                deadline = time.monotonic() + 120
                while time.monotonic() < deadline:
                    time.sleep(0.1)
                return
            piece = BLOCK if rate == 0 else max(1, rate // 10)
            while True:
                data = source.read(piece)
                if not data:
                    break
                if mode == "chunked":
                    self.wfile.write(b"%x\r\n" % len(data) + data + b"\r\n")
                else:
                    self.wfile.write(data)
                if rate:
                    self.wfile.flush()
                    time.sleep(0.1)
            if mode == "chunked":
                self.wfile.write(b"0\r\n\r\n")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    global ROOT, LOG
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--log", required=True)
    arguments = parser.parse_args()
    ROOT = os.path.abspath(arguments.root)
    LOG = arguments.log
    server = Server(("127.0.0.1", arguments.port), Handler)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
