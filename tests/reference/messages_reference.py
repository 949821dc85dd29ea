#!/usr/bin/python3
"""Independent encoder for the message wire-format checks.

Builds the messages of the golden table with python3-protobuf over the same .proto files the
client compiles and prints one "name hex" line per message. The C++ test builds the same
messages and compares its bytes with these.

Usage: messages_reference.py <build dir>
"""

import sys

sys.path.insert(0, sys.argv[1] + "/messages/python")

from messages import desktop_control_pb2 as control  # noqa: E402
from messages import key_exchange_pb2 as key_exchange  # noqa: E402
from messages import peer_pb2 as peer  # noqa: E402
from messages import relay_peer_pb2 as relay  # noqa: E402
from messages import storage_pb2 as storage  # noqa: E402
from messages import stun_pb2 as stun  # noqa: E402


def vectors():
    m = key_exchange.ClientHello()
    m.encryption = 2
    m.public_key = bytes(range(32))
    m.iv = bytes(range(0xA0, 0xAC))
    yield "client_hello", m

    m = key_exchange.SessionResponse()
    m.version.major, m.version.minor, m.version.patch, m.version.revision = 3, 6, 1, 8764
    m.session_type = 1
    m.cpu_cores = 8
    m.os_name = "Debian GNU/Linux 12 (bookworm)"
    m.computer_name = "w\u00f6rk-\u7535\u8111"
    m.arch = "x86_64"
    m.probe = True
    yield "session_response", m

    m = key_exchange.SrpServerKeyExchange()
    m.number = b"\xff" * 512
    m.generator = b"\x05"
    m.salt = b"\x11" * 64
    m.B = b"\x00\x01\x02"
    m.iv = b"\x22" * 12
    yield "srp_server_key_exchange", m

    m = peer.HostToClient()
    r = m.direct_udp_request
    r.request_id = 4000000000
    r.address.extend(["192.168.1.10", "fe80::1", ""])
    r.port = 54321
    r.encryptions = 4
    r.public_key = b"\x42" * 32
    r.iv = b"\x24" * 12
    r.gateway = True
    m.metrics.bandwidth = 2**40 + 7
    yield "peer_host_to_client", m

    m = peer.ClientToHost()
    m.receive_rate.bytes = 123456789012
    m.receive_rate.interval_ms = 1000
    m.udp_switch.dummy = 1
    yield "peer_client_to_host", m

    m = stun.PeerToStun()
    m.endpoint_request.magic = 0xA0B1C2D3
    m.endpoint_request.transaction_id = 1
    yield "stun_request", m

    m = stun.StunToPeer()
    m.endpoint.transaction_id = 0xFFFFFFFF
    m.endpoint.ip_address = "2001:db8::2"
    m.endpoint.port = 65535
    yield "stun_reply", m

    m = relay.PeerToRelay()
    m.key_id = 17
    m.public_key = b"\x01" * 32
    m.secret = b"\x02" * 40
    m.encryption = relay.ENCRYPTION_AES256_GCM
    yield "peer_to_relay", m

    m = control.Config()
    m.audio = True
    m.cursor_shape = True
    m.clipboard = True
    yield "default_config", m

    m = control.ClientToHost()
    m.feedback.command_name = "cmd"
    m.feedback.boolean = False
    yield "feedback_false_member", m

    m = control.HostToClient()
    for i, (sid, active, user) in enumerate([(7, True, "admin"), (8, False, ""), (9, False, "")]):
        s = m.session_list.session.add()
        s.session_id, s.is_active, s.user_name = sid, active, user
    m.session_list.current_session_id = 9
    m.session_list.console_session_id = 9
    yield "session_list", m

    m = storage.RouterBlob()
    m.address = "router.example:8062"
    m.username = "operator"
    m.password = "p\u00e4ss"
    m.device_token = b"\x99" * 20
    m.session_type = 2
    m.enabled = True
    m.user_guid = "00000000-0000-0000-0000-000000000001"
    m.sync.enabled = True
    m.sync.storage_id = b"\x07" * 16
    m.sync.reset_pending = True
    yield "router_blob", m

    m = storage.BackupFile.Content()
    m.router.address = "r"
    m.router.enabled = True
    h = m.router_hosts.add()
    h.host_id = 2**63 + 5
    h.profile_guid = "p"
    g = m.local_groups.add()
    g.guid, g.name = "g1", "Servers"
    lh = m.local_hosts.add()
    lh.guid, lh.create_time, lh.modify_time, lh.connect_time = "h1", -5, 1700000000, 0
    c = m.credentials.add()
    c.guid, c.type, c.display_name, c.username, c.password = "c1", 2, "Admin", "root", "secret"
    p = m.profiles.add()
    p.guid = "00000000-0000-0000-0000-000000000000"
    p.udp_methods = 31
    p.desktop.audio = True
    p.desktop.preferred_resolution.width = 1920
    p.desktop.preferred_resolution.height = -1080
    yield "backup_content", m

    m = storage.CredentialFile()
    m.salt = b"\x05" * 32
    m.version = 1
    yield "credential_file", m


def main():
    for name, message in vectors():
        print(name, message.SerializeToString().hex())


if __name__ == "__main__":
    main()
