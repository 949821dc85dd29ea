"""Seeds of mcp_tools_fuzzer: the calls the MCP tool tests make, one per input.

Input: one byte, mode + 20 * state (mode 0-17 the tool of that place in the registry, 18 the
desktop tool's key and text readers, 19 the stdio bridge; state picks the windows' state: 1 a
desktop frame, 2 a frame wider than the picture, 4 signing in is possible, 8 busy windows; state
12, first bytes 240 to 255, also has MCP settings that allow only desktops and file transfers,
without signing in), then the tool's JSON arguments, the text, or the bridge's input.

The harness's clients: 1 desktop, 2 file transfer, 3 terminal, 4 system information, 5 chat,
6 a desktop asking for credentials, 7 a chat still connecting; hosts 1 to 3, groups 1 and 2."""

import json

TOOLS = ["find_local_hosts", "list_local_groups", "check_local_hosts", "connect_local_host",
         "get_router", "find_router_hosts", "list_router_groups", "check_router_hosts",
         "list_quick_support_hosts", "connect_router_host", "list_clients", "show_client",
         "close_client", "desktop_client", "file_transfer_client", "terminal_client",
         "system_info_client", "chat_client"]
KEYS, BRIDGE = 18, 19
FRAME, WIDE, SIGN_IN, BUSY = 1, 2, 4, 8
RESTRICTED = SIGN_IN | BUSY

META = {"io.modelcontextprotocol/protocolVersion": "2026-07-28",
        "io.modelcontextprotocol/clientCapabilities": {}}


def compact(document):
    return json.dumps(document, separators=(",", ":"), ensure_ascii=False).encode()


def call(tool, arguments, state=0):
    return bytes([TOOLS.index(tool) + 20 * state]) + compact(arguments)


def desktop(action, state=FRAME | WIDE, **arguments):
    return call("desktop_client", dict(client_id=1, action=action, **arguments), state)


def files(action, state=0, **arguments):
    return call("file_transfer_client", dict(client_id=2, action=action, **arguments), state)


def terminal(action, state=0, **arguments):
    return call("terminal_client", dict(client_id=3, action=action, **arguments), state)


def system_info(action, state=0, **arguments):
    return call("system_info_client", dict(client_id=4, action=action, **arguments), state)


def chat(action, state=0, **arguments):
    return call("chat_client", dict(client_id=5, action=action, **arguments), state)


def line(document):
    return compact(document) + b"\n"


def corpora():
    bridge = (line({"jsonrpc": "2.0", "id": 0, "method": "initialize",
                    "params": {"protocolVersion": "2025-06-18",
                               "clientInfo": {"name": "agent"}}})
              + line({"jsonrpc": "2.0", "method": "notifications/initialized"})
              + line({"jsonrpc": "2.0", "id": 1, "method": "tools/list"})
              + line({"jsonrpc": "2.0", "id": 2, "method": "tools/call",
                      "params": {"name": "list_clients", "arguments": {}}})
              + line({"jsonrpc": "2.0", "id": 3, "method": "ping", "params": {"_meta": META}}))
    return {"mcp_tools_fuzzer": [
        ("find_local_hosts", call("find_local_hosts", {"query": "host", "group_id": 1})),
        ("list_local_groups", call("list_local_groups", {})),
        ("check_local_hosts", call("check_local_hosts", {"ids": [1, 2, 2]})),
        ("connect_local_host", call("connect_local_host", {"id": 1, "session_type": "desktop"})),
        ("get_router", call("get_router", {})),
        ("find_router_hosts", call("find_router_hosts", {"query": "x"})),
        ("list_router_groups", call("list_router_groups", {})),
        ("check_router_hosts", call("check_router_hosts", {"host_ids": [1, 7.0]})),
        ("list_quick_support_hosts", call("list_quick_support_hosts", {})),
        ("connect_router_host",
         call("connect_router_host", {"host_id": 123456789, "session_type": "chat"})),
        ("list_clients", call("list_clients", {})),
        ("show_client", call("show_client", {"client_id": 1})),
        ("close_client", call("close_client", {"client_id": 5})),
        ("desktop_screenshot", desktop("screenshot")),
        ("desktop_double_click", desktop("double_click", x=640, y=20, button="right")),
        ("desktop_drag", desktop("drag", state=FRAME, x=1, y=2, to_x=63, to_y=47)),
        ("desktop_scroll", desktop("scroll", x=10.0, y=3, direction="down", amount=20)),
        ("desktop_key", desktop("key", keys="Ctrl + Shift+numpad7")),
        ("desktop_type", desktop("type", text="x" * 127 + "\U0001F511" + "tail")),
        ("desktop_screens", desktop("select_screen", state=0, screen_id=11)),
        ("desktop_sign_in", desktop("sign_in", state=SIGN_IN)),
        ("desktop_restricted", desktop("sign_in", state=RESTRICTED)),
        ("terminal_restricted", terminal("read", state=RESTRICTED)),
        ("files_open", files("open", state=1, side="remote", path="C:/Users/docs")),
        ("files_select", files("select", side="local", names=["a.txt", "b c"])),
        ("files_send", files("send", side="local", overwrite=True)),
        ("files_rename", files("rename", state=1, side="remote", name="a.txt",
                               new_name="b.txt")),
        ("files_status", files("status", state=SIGN_IN | 1, wait=60)),
        ("files_close_dialog", files("close_dialog", state=SIGN_IN, abort=True)),
        ("terminal_read", terminal("read", history=5, wait=2, until=r"\$ $")),
        ("terminal_key", terminal("key", keys="ctrl+c")),
        ("terminal_type", terminal("type", state=SIGN_IN, text="ls -l\n")),
        ("system_info_read", system_info("read", page="processor", filter="cpu", offset=1,
                                         limit=2)),
        ("system_info_event_log", system_info("read", page="event_logs", log="security",
                                              move="older")),
        ("system_info_refresh", system_info("refresh", wait=3)),
        ("chat_read", chat("read", after=1, wait=10)),
        ("chat_send", chat("send", text="hello")),
        ("keys", bytes([KEYS]) + "alt+F4+f01+ä+🔑".encode()),
        ("bridge", bytes([BRIDGE]) + bridge),
    ]}
