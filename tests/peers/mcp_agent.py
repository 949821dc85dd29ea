#!/usr/bin/python3
"""An MCP agent that speaks raw lines through the client's stdio bridge.

It starts "CLIENT --mcp" the way an AI application does, writes bytes to its standard input
and compares what comes out of its standard output, line by line, with what the protocol says.
The service it reaches runs in the calling test, whose stand-in tools are:
  echo   answers success with its arguments as compact JSON
  image  answers success with "picture" and the PNG bytes b"\\x89PNG-test"
  fail   answers failure with "refused"
  twice  answers "first", then "second"
  silent never answers
  anything else is unknown

Usage: mcp_agent.py COMMAND CLIENT VERSION
  table        the golden table of request lines and answers
  limits       the 4 MiB line limit and the nesting limit
  pressure     an agent that writes without reading is held back, then answered in order (the
               service's mark for unsent answers is small: 1 MiB)
  chunks       random chunking relayed byte-exact in both directions
  stdout       a bridge whose standard output has closed ends with 0
Prints one line per failed case and exits 1 when any failed.
"""

import base64
import json
import os
import random
import selectors
import subprocess
import sys
import threading
import time

CLIENT = sys.argv[2]
VERSION = sys.argv[3]
MAX_LINE = 4194304
TIMEOUT = 10.0

failures = []


def compact(value):
    return json.dumps(value, separators=(",", ":"), sort_keys=True, ensure_ascii=False)


class Bridge:
    def __init__(self, stdout=subprocess.PIPE):
        self.process = subprocess.Popen(
            [CLIENT, "--mcp"], stdin=subprocess.PIPE, stdout=stdout, stderr=subprocess.PIPE
        )
        self.buffer = b""
        if stdout == subprocess.PIPE:
            os.set_blocking(self.process.stdout.fileno(), False)

    def write(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def write_until_closed(self, data):
        """Writes |data| or as much as the bridge takes before it ends."""
        try:
            self.write(data)
        except BrokenPipeError:
            pass

    def rest(self):
        """Every line up to the end of the output."""
        lines = []
        while True:
            line = self.read_line()
            if line is None:
                return lines
            lines.append(line)

    def read_line(self, timeout=TIMEOUT):
        """One line without its line feed, or None at the end of output or after the time-out."""
        deadline = time.monotonic() + timeout
        selector = selectors.DefaultSelector()
        selector.register(self.process.stdout, selectors.EVENT_READ)
        try:
            while b"\n" not in self.buffer:
                left = deadline - time.monotonic()
                if left <= 0 or not selector.select(left):
                    return None
                chunk = os.read(self.process.stdout.fileno(), 1 << 20)
                if not chunk:
                    return None
                self.buffer += chunk
        finally:
            selector.close()
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line

    def silent_for(self, seconds):
        """True when nothing comes out within |seconds|."""
        return self.read_line(seconds) is None and not self.buffer

    def finish(self):
        """Closes the input and returns the exit code."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None

    def exit_code(self):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None


def fail(case, text):
    failures.append("%s: %s" % (case, text))


MODERN_META = {
    "io.modelcontextprotocol/protocolVersion": "2026-07-28",
    "io.modelcontextprotocol/clientCapabilities": {},
}
SERVER_INFO = {"name": "fyrel", "version": VERSION}
COMPLETE = {"resultType": "complete", "_meta": {"io.modelcontextprotocol/serverInfo": SERVER_INFO}}
SUPPORTED = ["2026-07-28", "2025-11-25", "2025-06-18", "2025-03-26", "2024-11-05"]
INIT = compact(
    {"jsonrpc": "2.0", "id": 0, "method": "initialize", "params": {"protocolVersion": "2025-06-18"}}
)
INIT_ANSWER = compact(
    {
        "jsonrpc": "2.0",
        "id": 0,
        "result": {
            "protocolVersion": "2025-06-18",
            "capabilities": {"tools": {}},
            "serverInfo": SERVER_INFO,
        },
    }
)


def result(id_, value):
    return compact({"jsonrpc": "2.0", "id": id_, "result": value})


def error(id_, code, message, data=None):
    body = {"code": code, "message": message}
    if data is not None:
        body["data"] = data
    return compact({"jsonrpc": "2.0", "id": id_, "error": body})


def modern(extra):
    value = dict(extra)
    value["_meta"] = MODERN_META
    return value


def call(id_, name, arguments=None, meta=False):
    params = {"name": name}
    if arguments is not None:
        params["arguments"] = arguments
    if meta:
        params = modern(params)
    return compact({"jsonrpc": "2.0", "id": id_, "method": "tools/call", "params": params})


def tool_result(id_, text, ok=True, png=None, modern_form=False):
    content = [{"type": "text", "text": text}]
    if png is not None:
        content.append(
            {"type": "image", "data": base64.b64encode(png).decode(), "mimeType": "image/png"}
        )
    value = {"content": content, "isError": not ok}
    if modern_form:
        value.update(COMPLETE)
    return result(id_, value)


ECHO_TOOLS = [{"name": "echo", "description": "Echoes.", "inputSchema": {"type": "object"}}]

# Each case: a name, then (bytes to write, the answer lines expected before the next write).
# A case runs on a bridge of its own, so every case starts on a fresh connection.
TABLE = [
    ("notification gets nothing, a later ping is answered", [
        (b'{"jsonrpc":"2.0","method":"notifications/initialized"}\n', []),
        (b'{"method":"nothing/served"}\n', []),
        (INIT.encode() + b"\n", [INIT_ANSWER]),
        (b'{"jsonrpc":"2.0","id":1,"method":"ping"}\n', [result(1, {})]),
    ]),
    ("ids are echoed unchanged", [
        (INIT.encode() + b"\n", [INIT_ANSWER]),
        (b'{"id":null,"method":"ping"}\n', [result(None, {})]),
        (b'{"id":"abc","method":"ping"}\n', [result("abc", {})]),
        (b'{"id":-7,"method":"ping"}\n', [result(-7, {})]),
        (b'{"jsonrpc":"1.0","id":{"a":[1]},"method":"ping"}\n', [result({"a": [1]}, {})]),
    ]),
    ("malformed lines", [
        (b"{not json\n", [error(None, -32700, "Parse error")]),
        (b"5\n", [error(None, -32700, "Parse error")]),
        (b'"text"\n', [error(None, -32700, "Parse error")]),
        (b'[{"id":1,"method":"ping"}]\n', [error(None, -32600, "Invalid request")]),
        (b'{"id":2}\n', [error(2, -32600, "Invalid request")]),
        (b'{"id":3,"method":7}\n', [error(3, -32600, "Invalid request")]),
        (b'{"id":4,"method":""}\n', [error(4, -32600, "Invalid request")]),
        (b'{"id":5,"result":{}}\n', []),
        (b'{"id":6,"error":{}}\n', []),
    ]),
    ("white space, carriage returns and blank lines", [
        (b"\n   \r\n\t\n", []),
        (b'  {"id":1,"method":"initialize"}\r\n', [
            compact({"jsonrpc": "2.0", "id": 1, "result": {
                "protocolVersion": "2025-11-25", "capabilities": {"tools": {}},
                "serverInfo": SERVER_INFO}})]),
        (b'{"id":2,"meth', []),
        (b'od":"ping"}\n{"id":3,"method":"ping"}\n', [result(2, {}), result(3, {})]),
    ]),
    ("legacy form needs initialize", [
        (b'{"id":1,"method":"ping"}\n', [error(1, -32602, "Missing protocol version")]),
        (b'{"id":2,"method":"tools/list"}\n', [error(2, -32602, "Missing protocol version")]),
    ]),
    ("initialize picks the version", [
        (b'{"id":1,"method":"initialize","params":{"protocolVersion":"2025-03-26"}}\n', [
            result(1, {"protocolVersion": "2025-03-26", "capabilities": {"tools": {}},
                       "serverInfo": SERVER_INFO})]),
        (b'{"id":2,"method":"initialize","params":{"protocolVersion":"2026-07-28"}}\n', [
            result(2, {"protocolVersion": "2025-11-25", "capabilities": {"tools": {}},
                       "serverInfo": SERVER_INFO})]),
        (b'{"id":3,"method":"initialize","params":{"protocolVersion":"1999-01-01",'
         b'"_meta":{"io.modelcontextprotocol/protocolVersion":"2026-07-28"}}}\n', [
            result(3, {"protocolVersion": "2025-11-25", "capabilities": {"tools": {}},
                       "serverInfo": SERVER_INFO})]),
    ]),
    ("modern form", [
        (compact({"id": 1, "method": "ping", "params": modern({})}).encode() + b"\n",
         [result(1, COMPLETE)]),
        (compact({"id": 2, "method": "server/discover", "params": modern({})}).encode() + b"\n",
         [result(2, dict({"supportedVersions": SUPPORTED, "capabilities": {"tools": {}},
                          "ttlMs": 0, "cacheScope": "public"}, **COMPLETE))]),
        (compact({"id": 3, "method": "ping", "params": {"_meta": {
            "io.modelcontextprotocol/protocolVersion": "2026-07-28"}}}).encode() + b"\n",
         [error(3, -32602, "Missing client capabilities")]),
        (compact({"id": 4, "method": "ping", "params": {"_meta": {
            "io.modelcontextprotocol/protocolVersion": "2025-06-18"}}}).encode() + b"\n",
         [error(4, -32022, "Unsupported protocol version",
                {"supported": SUPPORTED, "requested": "2025-06-18"})]),
        (compact({"id": 5, "method": "ping", "params": {"_meta": {
            "io.modelcontextprotocol/protocolVersion": 20260728}}}).encode() + b"\n",
         [error(5, -32022, "Unsupported protocol version",
                {"supported": SUPPORTED, "requested": ""})]),
        (compact({"id": 6, "method": "tools/list", "params": modern({})}).encode() + b"\n",
         [result(6, dict({"tools": ECHO_TOOLS, "ttlMs": 0, "cacheScope": "public"},
                         **COMPLETE))]),
        (call(7, "image", meta=True).encode() + b"\n",
         [tool_result(7, "picture", png=b"\x89PNG-test", modern_form=True)]),
    ]),
    ("a version in _meta wins over initialize", [
        (INIT.encode() + b"\n", [INIT_ANSWER]),
        (compact({"id": 1, "method": "ping", "params": {"_meta": {
            "io.modelcontextprotocol/protocolVersion": "2025-06-18"}}}).encode() + b"\n",
         [error(1, -32022, "Unsupported protocol version",
                {"supported": SUPPORTED, "requested": "2025-06-18"})]),
    ]),
    ("legacy methods and tools", [
        (INIT.encode() + b"\n", [INIT_ANSWER]),
        (b'{"id":1,"method":"server/discover"}\n',
         [result(1, {"supportedVersions": SUPPORTED, "capabilities": {"tools": {}}})]),
        (b'{"id":2,"method":"Ping"}\n', [error(2, -32601, "Method not found: Ping")]),
        (b'{"id":3,"method":"tools/list"}\n', [result(3, {"tools": ECHO_TOOLS})]),
        (call(4, "echo", {"b": 1, "a": "\u00e4\"\\"}).encode() + b"\n",
         [tool_result(4, compact({"a": "\u00e4\"\\", "b": 1}))]),
        (call(5, "echo", [1, 2]).encode() + b"\n", [tool_result(5, "{}")]),
        (call(6, "fail").encode() + b"\n", [tool_result(6, "refused", ok=False)]),
        (call(7, "image").encode() + b"\n", [tool_result(7, "picture", png=b"\x89PNG-test")]),
        (call(8, "twice").encode() + b"\n", [tool_result(8, "first")]),
        (call(9, "Echo").encode() + b"\n", [error(9, -32602, "Unknown tool: Echo")]),
        (b'{"id":10,"method":"tools/call","params":{}}\n',
         [error(10, -32602, "Unknown tool: ")]),
    ]),
]


def run_table():
    for name, steps in TABLE:
        bridge = Bridge()
        for data, expected in steps:
            bridge.write(data)
            for line in expected:
                got = bridge.read_line()
                if got is None or got.decode("utf-8") != line:
                    fail(name, "after %r expected %s, got %r" % (data[:80], line, got))
                    break
        if not bridge.silent_for(0.2):
            fail(name, "unexpected output %r" % bridge.read_line(0))
        code = bridge.finish()
        if code != 0:
            fail(name, "exit code %r" % code)


def padded_ping(id_, size):
    """A modern ping whose line, before its line feed, holds exactly |size| bytes."""
    text = compact({"id": id_, "method": "ping", "params": modern({})}).encode()
    return text + b" " * (size - len(text))


def run_limits():
    name = "a line of exactly 4 MiB is served"
    bridge = Bridge()
    bridge.write(padded_ping(1, MAX_LINE) + b"\n")
    if bridge.read_line() != result(1, COMPLETE).encode():
        fail(name, "no answer")
    bridge.finish()

    name = "an unfinished line of exactly 4 MiB waits for its end"
    bridge = Bridge()
    bridge.write(padded_ping(2, MAX_LINE))
    if not bridge.silent_for(0.3):
        fail(name, "answered too early")
    bridge.write(b"\n")
    if bridge.read_line() != result(2, COMPLETE).encode():
        fail(name, "no answer after the line feed")
    bridge.finish()

    too_long = error(None, -32600, "Request too large: a line may hold at most %d bytes" % MAX_LINE,
                     {"limit": MAX_LINE}).encode()
    told = b"A request line was longer than %d bytes; the client closed the MCP connection." % (
        MAX_LINE)
    for name, data, expected in (
        ("one byte over 4 MiB, finished", padded_ping(3, MAX_LINE + 1) + b"\n", [too_long]),
        ("one byte over 4 MiB, unfinished", padded_ping(3, MAX_LINE + 1), [too_long]),
        ("64 MiB after a request, with one behind it",
         INIT.encode() + b"\n" + padded_ping(4, 64 * 1024 * 1024) + b"\n" + INIT.encode() + b"\n",
         [INIT_ANSWER.encode(), too_long]),
    ):
        bridge = Bridge()
        bridge.write_until_closed(data)
        # The service answers what came before, then the line, and closes; the bridge then ends
        # by itself, with its input still open, and says why.
        got = bridge.rest()
        code = bridge.exit_code()
        stderr = bridge.process.stderr.read()
        if got != expected or code != 1 or told not in stderr:
            fail(name, "got %r, exit code %r, stderr %r" % (
                [line[:100] for line in got], code, stderr[-300:]))
        bridge.finish()

    name = "nesting"
    bridge = Bridge()
    deep = {"id": 1, "method": "ping", "params": modern({"x": 0})}
    inner = deep["params"]
    for _ in range(64 - 2):  # the request and its params are the first two levels
        inner["x"] = {"x": 0}
        inner = inner["x"]
    bridge.write(compact(deep).encode() + b"\n")
    if bridge.read_line() != result(1, COMPLETE).encode():
        fail(name, "64 levels are not served")
    inner["x"] = [0]
    deep["id"] = 2
    bridge.write(compact(deep).encode() + b"\n")
    if bridge.read_line() != error(None, -32700, "Parse error").encode():
        fail(name, "65 levels are not a parse error")
    brackets = b'{"id":3,"method":"ping","params":{"a":"' + b"[{" * 100 + b'"}}\n'
    bridge.write(brackets)
    if bridge.read_line() != error(3, -32602, "Missing protocol version").encode():
        fail(name, "brackets inside a string counted")
    bridge.write(b"[" * 100000 + b"\n")
    if bridge.read_line() != error(None, -32700, "Parse error").encode():
        fail(name, "100000 levels are not a parse error")
    bridge.finish()


def run_pressure():
    name = "an agent that does not read is held back"
    count = 200000
    bridge = Bridge()
    bridge.write(INIT.encode() + b"\n")
    if bridge.read_line() != INIT_ANSWER.encode():
        fail(name, "no answer to initialize")
    data = b"".join(compact({"jsonrpc": "2.0", "id": i, "method": "ping"}).encode() + b"\n"
                    for i in range(1, count + 1))
    written = [0]
    finished = threading.Event()

    def writer():
        view = memoryview(data)
        try:
            while written[0] < len(data):
                written[0] += os.write(bridge.process.stdin.fileno(), view[written[0]:][:1 << 16])
        except OSError:
            pass
        finished.set()

    threading.Thread(target=writer, daemon=True).start()
    # Until the writes stop moving (or all went in, which is the fault).
    last, still_since, deadline = -1, time.monotonic(), time.monotonic() + 60
    while time.monotonic() < deadline and not finished.wait(0.05):
        if written[0] != last:
            last, still_since = written[0], time.monotonic()
        elif time.monotonic() - still_since > 0.5:
            break
    # What the bridge and the service hold for it: their marks, their read buffers, the kernel's.
    if written[0] > 6 * 1024 * 1024:
        fail(name, "%d bytes of %d were taken by an agent that reads nothing" % (
            written[0], len(data)))

    name = "once the agent reads, every answer comes in order"
    pending, seen = bridge.buffer, 0
    bridge.buffer = b""
    selector = selectors.DefaultSelector()
    selector.register(bridge.process.stdout, selectors.EVENT_READ)
    deadline = time.monotonic() + 60
    while seen < count and time.monotonic() < deadline:
        *lines, pending = pending.split(b"\n")
        for line in lines:
            seen += 1
            if line != result(seen, {}).encode():
                fail(name, "answer %d is %r" % (seen, line[:100]))
                deadline = 0
                break
        if seen < count and selector.select(1.0):
            chunk = os.read(bridge.process.stdout.fileno(), 1 << 20)
            if not chunk:
                break
            pending += chunk
    selector.close()
    if seen < count:
        fail(name, "%d answers of %d" % (seen, count))
    if not finished.wait(TIMEOUT):
        fail(name, "the writes did not finish")
    code = bridge.finish()
    if code != 0:
        fail(name, "exit code %r" % code)


def run_chunks():
    rng = random.Random(61)
    name = "random chunks reach the service unchanged"
    bridge = Bridge()
    data = (INIT + "\n").encode()
    expected = [INIT_ANSWER]
    for i in range(1, 40):
        text = "".join(chr(rng.choice([0x41, 0xE4, 0x4E2D, 0x1F600, 0x22, 0x5C])) for _ in range(
            rng.randint(0, 3000)))
        data += call(i, "echo", {"t": text}).encode() + b"\n"
        expected.append(tool_result(i, compact({"t": text})))
    position = 0
    while position < len(data):
        size = rng.randint(1, 700)
        bridge.write(data[position:position + size])
        position += size
        if rng.random() < 0.1:
            time.sleep(0.01)
    for line in expected:
        got = bridge.read_line()
        if got is None or got != line.encode():
            fail(name, "expected %s, got %r" % (line[:80], got))
            break
    bridge.finish()

    name = "input closed right after a request still delivers it"
    bridge = Bridge()
    bridge.write(INIT.encode() + b"\n")
    code = bridge.finish()
    if code != 0:
        fail(name, "exit code %r" % code)


def run_stdout():
    name = "closed standard output ends the bridge with 0"
    read_end, write_end = os.pipe()
    bridge = Bridge(stdout=write_end)
    os.close(write_end)
    os.close(read_end)
    bridge.write(INIT.encode() + b"\n")
    code = bridge.exit_code()
    if code != 0:
        fail(name, "exit code %r, stderr %r" % (code, bridge.process.stderr.read()[-300:]))
    bridge.finish()


COMMANDS = {"table": run_table, "limits": run_limits, "pressure": run_pressure,
            "chunks": run_chunks, "stdout": run_stdout}

if __name__ == "__main__":
    COMMANDS[sys.argv[1]]()
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)
