"""Seeds of router_replies_fuzzer: the router's messages of the tests' reference vectors, each
given the request id under which the harness asks for it (its requests are numbered 1, 2, 3... in
the order below), the two-factor sign-in, and telemetry documents.

Input: one kind byte (0 signed in, 1 signing in, 2 a telemetry document; 3 signed in with a
password change among the requests), then frames of one
byte (bits 0-1: channel 2, 3, 4 or 1; bit 2: answer an open prompt), a little-endian 32-bit
length and the message."""

import json
import struct

import messages_reference
from messages import router_admin_pb2 as router_admin
from messages import router_client_pb2 as router_client
from messages import router_manager_pb2 as router_manager

SIGNED_IN, SIGNING_IN, TELEMETRY = 0, 1, 2
# A signed-in input whose requests end with a password change.
SIGNED_IN_WITH_PASSWORD = 3
CLIENT, MANAGER, ADMIN, OTHER = 0, 1, 2, 3
ANSWER_PROMPT = 4

# The request id of each reply of the reference vectors, as the harness issues its requests.
REQUEST_IDS = {
    "client.workspace_list": 1,
    "client.group_list": 3,
    "client.host_list": 4,
    "client.host_search_result": 6,
    "client.temp_host_list": 7,
    "client.host_status": 8,
    "client.connection_offer": 9,
    "client.change_password_result": 37,
    "manager.group_result": 12,
    "manager.host_result": 13,
    "admin.relay_list": 14,
    "admin.relay_result": 15,
    "admin.host_result": 18,
    "admin.client_list": 20,
    "admin.client_result": 21,
    "admin.user_list": 22,
    "admin.user_result": 25,
    "admin.user_token_list": 29,
    "admin.user_token_result": 30,
    "admin.peer_result": 31,
    "admin.workspace_result": 32,
    "admin.host_telemetry_result": 35,
    "admin.access_log_list": 36,
}

# The sidebar's workspace list, asked for after the harness's own requests (without a password
# change among them).
SIDEBAR_WORKSPACES = 37

TELEMETRY_V1 = {
    "version": 1,
    "general": {"start_time": 1700000000, "start_count": 1000},
    "update": {"channel": "beta", "address": "", "auto_update": True, "check_frequency": 14,
               "last_check_time": 0, "last_check_result": "install_failed"},
    "connects": {"last_connect_time": -1, "logins": 999, "logins_since_start": 3,
                 "failed_logins": 2.5, "failed_logins_since_start": 1e12},
    "router": {"connects": 7, "connects_since_start": 7},
    "users": {"total": 2500, "enabled": 3},
    "security": {"settings_password": False},
}


def frame(header, message):
    data = message if isinstance(message, bytes) else message.SerializeToString()
    return struct.pack("<BI", header, len(data)) + data


def built_frame(header, message, count):
    """A frame the harness builds: the message repeated |count| times."""
    data = message if isinstance(message, bytes) else message.SerializeToString()
    return struct.pack("<BIH", header, 0x80000000 | count, len(data)) + data


def replies():
    """The reference replies by name, each with the id the harness's request carries."""
    out = {}
    for name, message in messages_reference.router_vectors():
        if name not in REQUEST_IDS:
            continue
        member = getattr(message, name.split(".", 1)[1])
        member.request_id = REQUEST_IDS[name]
        if name == "admin.host_telemetry_result":
            member.json = json.dumps(TELEMETRY_V1, separators=(",", ":"))
        out[name] = message
    return out


def channel_of(name):
    return {"client": CLIENT, "manager": MANAGER, "admin": ADMIN}[name.split(".", 1)[0]]


def signed_in_seeds():
    by_name = replies()
    seeds = []
    for prefix in ("client", "manager", "admin"):
        frames = b"".join(frame(channel_of(name), m) for name, m in sorted(by_name.items())
                          if name.startswith(prefix + "."))
        kind = SIGNED_IN_WITH_PASSWORD if prefix == "client" else SIGNED_IN
        seeds.append((prefix + "_replies", bytes([kind]) + frames))

    # Lists whose values are cut and sorted: a long comment ending in a surrogate pair, names
    # that differ in case, a negative count.
    lists = router_client.RouterToClient()
    hosts = lists.host_list
    hosts.request_id, hosts.error_code, hosts.workspace_id, hosts.total_count = 4, "ok", 3, -5
    host = hosts.host.add()
    host.host_id, host.display_name = 100, "web"
    host.comment = "a" * 2047 + "\U0001F600"
    groups = router_client.RouterToClient()
    groups.group_list.request_id, groups.group_list.error_code = 3, "ok"
    groups.group_list.workspace_id = 3
    for name in ("beta", "Alpha", "alpha", "Group 10", "Group 2"):
        groups.group_list.group.add().name = name
    workspaces = router_client.RouterToClient()
    workspaces.workspace_list.request_id, workspaces.workspace_list.error_code = 1, "ok"
    for name in ("Zeta", "ab", "Abc"):
        w = workspaces.workspace_list.workspace.add()
        w.name = name
        w.user_id.extend([5, 3, 9])
    w.comment = "b" * 2049
    seeds.append(("sorted_and_cut", bytes([SIGNED_IN]) + frame(CLIENT, lists) +
                  frame(CLIENT, groups) + frame(CLIENT, workspaces)))

    # A host list as long as one frame carries: one host repeated up to the channel's limit.
    many = router_client.RouterToClient()
    many.host_list.request_id, many.host_list.error_code = 4, "ok"
    host = many.host_list.host.add()
    host.host_id, host.display_name, host.comment = 300, "many", "c" * 100
    seeds.append(("list_at_frame_limit", bytes([SIGNED_IN]) + built_frame(
        CLIENT, many, (5 * 1024 * 1024) // len(many.SerializeToString()))))

    # A notice beside a reply, a reply twice, a reply of the wrong type, and an unknown channel.
    lists = router_client.RouterToClient()
    lists.host_list.request_id, lists.host_list.error_code = 4, "ok"
    lists.host_list.host.add().host_id = 200
    notified = router_client.RouterToClient()
    notified.notification.hosts_dirty = True
    notified.notification.users_dirty = True
    notified.host_list.CopyFrom(lists.host_list)
    mismatch = router_client.RouterToClient()
    mismatch.host_list.request_id, mismatch.host_list.error_code = 3, "ok"
    delete = router_manager.RouterToManager()
    delete.group_result.request_id, delete.group_result.command_name = 12, "delete"
    delete.group_result.error_code = "ok"
    seeds.append(("notice_twice_mismatch", bytes([SIGNED_IN]) + frame(CLIENT, lists) +
                  frame(CLIENT, notified) + frame(CLIENT, lists) + frame(CLIENT, mismatch) +
                  frame(MANAGER, delete) + frame(OTHER, lists) + frame(ADMIN, b"\x0a\xff")))
    seeds.extend(sidebar_seeds())
    return seeds


def sidebar_seeds():
    """The sidebar's workspace list (the request after the harness's own) and the group lists it
    then asks for: a chain 50,000 deep, which once overflowed the stack of a merge that called
    itself per level, and groups in a cycle beside ones side by side."""
    workspaces = router_client.RouterToClient()
    workspaces.workspace_list.request_id = SIDEBAR_WORKSPACES
    workspaces.workspace_list.error_code = "ok"
    for entry_id, name in ((3, "Main"), (4, "Aux")):
        w = workspaces.workspace_list.workspace.add()
        w.entry_id, w.name = entry_id, name

    def group_list(request_id, workspace_id, parents):
        message = router_client.RouterToClient()
        message.group_list.request_id = request_id
        message.group_list.error_code = "ok"
        message.group_list.workspace_id = workspace_id
        for entry_id, parent_id in parents:
            g = message.group_list.group.add()
            g.entry_id, g.parent_id, g.name = entry_id, parent_id, "g"
        return message

    # Group lists are asked for in the workspaces' name order: "Aux" (4), then "Main" (3).
    chain = group_list(SIDEBAR_WORKSPACES + 2, 3, [(i, i - 1) for i in range(1, 50001)])
    cycle = group_list(SIDEBAR_WORKSPACES + 1, 4,
                       [(1, 3), (2, 1), (3, 2), (4, 4), (5, 0), (6, 0), (7, 5), (8, 2)])
    return [
        ("sidebar_group_chain", bytes([SIGNED_IN]) + frame(CLIENT, workspaces) +
         frame(CLIENT, chain)),
        ("sidebar_group_cycle", bytes([SIGNED_IN]) + frame(CLIENT, workspaces) +
         frame(CLIENT, cycle) +
         frame(CLIENT, group_list(SIDEBAR_WORKSPACES + 2, 3, [(1, 0), (2, 0), (3, 1)]))),
    ]


def signing_in_seeds():
    def challenge(mode, uri="", code_rejected=False, blocked=0, token_rejected=False):
        m = router_client.RouterToClient()
        c = m.two_factor_challenge
        c.mode, c.otpauth_uri, c.code_rejected = mode, uri, code_rejected
        c.blocked_seconds, c.token_rejected = blocked, token_rejected
        return m

    def login(guid="guid-fuzz", token=b""):
        m = router_client.RouterToClient()
        m.login_result.user_id, m.login_result.user_guid = 7, guid
        m.login_result.new_token = token
        return m

    active, enroll = router_client.TWO_FACTOR_MODE_ACTIVE, router_client.TWO_FACTOR_MODE_ENROLL
    admin = router_admin.RouterToAdmin()
    admin.relay_list.request_id, admin.relay_list.error_code = 1, "ok"
    return [
        # A code, a new device token, and the token answering the next challenge by itself.
        ("code_then_token", bytes([SIGNING_IN]) +
         frame(CLIENT | ANSWER_PROMPT, challenge(active)) +
         frame(CLIENT, login(token=b"\x33" * 32)) + frame(ADMIN, admin)),
        ("enroll", bytes([SIGNING_IN]) +
         frame(CLIENT | ANSWER_PROMPT,
               challenge(enroll, "otpauth://totp/Fyrel:ann?secret=JBSWY3DPEHPK3PXP&issuer=F")) +
         frame(CLIENT, login(guid="guid-other", token=b"\x01" * 31))),
        ("refused_and_blocked", bytes([SIGNING_IN]) + frame(CLIENT, login()) +
         frame(CLIENT, challenge(enroll, "OTPAUTH://totp/x?secret=AB")) +
         frame(CLIENT, challenge(enroll, "otpauth://")) +
         frame(CLIENT, challenge(active, code_rejected=True, blocked=100000)) +
         frame(CLIENT | ANSWER_PROMPT, challenge(active, code_rejected=True, blocked=-5)) +
         frame(CLIENT, challenge(active, token_rejected=True)) +
         frame(CLIENT, challenge(7)) + frame(MANAGER, b"\x0a\x00")),
    ]


def padded_doc(document, size):
    """The document with spaces after it, |size| bytes in all."""
    text = json.dumps(document, separators=(",", ":")).encode()
    return bytes([TELEMETRY]) + text + b" " * (size - len(text))


def telemetry_seeds():
    def doc(document):
        return bytes([TELEMETRY]) + json.dumps(document, separators=(",", ":")).encode()

    return [
        ("telemetry_v1", doc(TELEMETRY_V1)),
        ("telemetry_newer", doc({"version": 1.5, "users": {"total": 1}})),
        ("telemetry_odd", bytes([TELEMETRY]) + b'{"version":"1"}'),
        # The largest document the page shows, and one byte more.
        ("telemetry_largest", padded_doc(TELEMETRY_V1, 1024 * 1024)),
        ("telemetry_too_large", padded_doc(TELEMETRY_V1, 1024 * 1024 + 1)),
    ]


def corpora():
    return {"router_replies_fuzzer": signed_in_seeds() + signing_in_seeds() + telemetry_seeds()}
