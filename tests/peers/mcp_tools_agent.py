#!/usr/bin/python3
"""An MCP client that lists the product's tools through the client's stdio bridge and calls them.

It starts "CLIENT --mcp" as an AI application does, says "initialize", asks "tools/list" and
compares the answer line byte for byte with the definitions of the golden file, then calls the
tools of CALLS one after another and prints each answer's text content as one JSON line:
  {"ok": BOOL, "text": TEXT, "image": BYTES_OF_PNG_OR_0}
Every byte the bridge wrote goes to RAW, so that the caller can look for what must not leave.

The golden file holds the definitions in registry order, written by hand. A registry may hold
fewer tools than the product will (the rest are built elsewhere); the list must then hold exactly
the golden definitions of the tools it names, in the golden order, and the names must follow the
product's order of all eighteen.

Usage: mcp_tools_agent.py CLIENT GOLDEN CALLS RAW
  CALLS is a JSON array of [name, arguments] pairs.
Prints "FAIL: ..." lines and exits 1 on a failure.
"""

import base64
import json
import os
import selectors
import subprocess
import sys
import time

CLIENT, GOLDEN, CALLS, RAW = sys.argv[1:5]
TIMEOUT = 30.0
ORDER = [
    "find_local_hosts", "list_local_groups", "check_local_hosts", "connect_local_host",
    "get_router", "find_router_hosts", "list_router_groups", "check_router_hosts",
    "list_quick_support_hosts", "connect_router_host", "list_clients", "show_client",
    "close_client", "desktop_client", "file_transfer_client", "terminal_client",
    "system_info_client", "chat_client",
]


def compact(value):
    return json.dumps(value, separators=(",", ":"), sort_keys=True, ensure_ascii=False)


def main():
    failures = []
    raw = open(RAW, "wb")
    bridge = subprocess.Popen([CLIENT, "--mcp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    os.set_blocking(bridge.stdout.fileno(), False)
    selector = selectors.DefaultSelector()
    selector.register(bridge.stdout, selectors.EVENT_READ)
    buffer = b""

    def request(line):
        nonlocal buffer
        bridge.stdin.write(line.encode() + b"\n")
        bridge.stdin.flush()
        deadline = time.monotonic() + TIMEOUT
        while b"\n" not in buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not selector.select(left):
                return None
            chunk = bridge.stdout.read()
            if not chunk:
                return None
            raw.write(chunk)
            buffer += chunk
        answer, buffer = buffer.split(b"\n", 1)
        return answer

    init = request(compact({"jsonrpc": "2.0", "id": 0, "method": "initialize",
                            "params": {"protocolVersion": "2025-06-18"}}))
    if init is None:
        failures.append("no answer to initialize")

    golden = json.load(open(GOLDEN, encoding="utf-8"))
    listed_line = request('{"jsonrpc":"2.0","id":1,"method":"tools/list"}') or b""
    try:
        listed = [tool["name"] for tool in json.loads(listed_line)["result"]["tools"]]
    except (ValueError, KeyError, TypeError):
        listed = []
        failures.append("tools/list: %r" % listed_line[:200])
    golden_names = [tool["name"] for tool in golden]
    if [name for name in ORDER if name in listed] != listed:
        failures.append("tools/list: out of order or unknown: %s" % listed)
    if len(golden) == len(ORDER) and listed != ORDER:
        failures.append("tools/list: not all eighteen: %s" % listed)
    missing = [name for name in listed if name not in golden_names]
    if missing:
        failures.append("tools/list: not in the golden file: %s" % missing)
    expected = ('{"id":1,"jsonrpc":"2.0","result":{"tools":[%s]}}' % ",".join(
        compact(tool) for tool in golden if tool["name"] in listed)).encode()
    if listed_line != expected:
        at = next((i for i, (a, b) in enumerate(zip(listed_line, expected)) if a != b),
                  min(len(listed_line), len(expected)))
        failures.append("tools/list differs at byte %d: got %r, expected %r" % (
            at, listed_line[max(0, at - 60):at + 60], expected[max(0, at - 60):at + 60]))

    for number, (name, arguments) in enumerate(json.load(open(CALLS, encoding="utf-8"))):
        line = request(compact({"jsonrpc": "2.0", "id": 10 + number, "method": "tools/call",
                                "params": {"name": name, "arguments": arguments}}))
        if line is None:
            failures.append("%s: no answer" % name)
            print(compact({"ok": False, "text": "", "image": 0}))
            continue
        result = json.loads(line).get("result", {})
        content = result.get("content", [])
        text = content[0].get("text", "") if content else ""
        image = base64.b64decode(content[1]["data"]) if len(content) > 1 else b""
        print(compact({"ok": not result.get("isError", True), "text": text, "image": len(image)}))

    bridge.stdin.close()
    try:
        bridge.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        bridge.kill()
        failures.append("the bridge did not end")
    raw.write(bridge.stdout.read() or b"")
    raw.close()
    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


main()
