#!/usr/bin/python3
"""Independent encoder for the message wire-format checks.

Builds the messages of a golden table with python3-protobuf over the same .proto files the
client compiles and prints one "name hex" line per message. The C++ test builds the same
messages and compares its bytes with these.

The "system_info" group has no table here: it reads every *.textproto in the system_info folder
beside this script as a SystemInfo reply in protobuf text format and prints one line per file,
named after the file.

Usage: messages_reference.py <build dir> [session|router|system_info]   (session when left out)
"""

import os
import sys

sys.path.insert(0, sys.argv[1] + "/messages/python")

from messages import chat_pb2 as chat  # noqa: E402
from messages import desktop_audio_pb2 as audio  # noqa: E402
from messages import desktop_clipboard_pb2 as clipboard  # noqa: E402
from messages import desktop_control_pb2 as control  # noqa: E402
from messages import desktop_cursor_pb2 as cursor  # noqa: E402
from messages import desktop_file_pb2 as file  # noqa: E402
from messages import desktop_input_pb2 as input_  # noqa: E402
from messages import desktop_power_pb2 as power  # noqa: E402
from messages import desktop_screen_pb2 as screen  # noqa: E402
from messages import desktop_tools_pb2 as tools  # noqa: E402
from messages import desktop_user_pb2 as user_pb  # noqa: E402
from messages import desktop_video_pb2 as video  # noqa: E402
from messages import file_transfer_pb2 as file_transfer  # noqa: E402
from messages import key_exchange_pb2 as key_exchange  # noqa: E402
from messages import peer_pb2 as peer  # noqa: E402
from messages import relay_peer_pb2 as relay  # noqa: E402
from messages import router_admin_pb2 as router_admin  # noqa: E402
from messages import router_client_pb2 as router_client  # noqa: E402
from messages import router_manager_pb2 as router_manager  # noqa: E402
from messages import router_pb2 as router  # noqa: E402
from messages import router_sync_pb2 as router_sync  # noqa: E402
from messages import storage_pb2 as storage  # noqa: E402
from messages import stun_pb2 as stun  # noqa: E402
from messages import system_info_pb2 as system_info  # noqa: E402
from messages import task_manager_pb2 as task_manager  # noqa: E402
from messages import terminal_pb2 as terminal  # noqa: E402


def session_vectors():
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

    m = chat.Chat()
    m.chat_message.timestamp = -1
    m.chat_message.source = "Ann"
    m.chat_message.text = "\u043f\u0440\u0438\u0432\u0435\u0442 \U0001F600"
    m.chat_status.code = chat.Status.CODE_TYPING
    yield "chat", m

    m = audio.HostToClient()
    m.packet.timestamp = -7
    m.packet.data.extend([b"\x01\x02", b"", b"\xff" * 300])
    m.packet.encoding = audio.ENCODING_OPUS
    m.packet.sampling_rate = audio.Packet.SAMPLING_RATE_192000
    m.packet.channels = audio.Packet.CHANNELS_7_1
    yield "audio", m

    m = clipboard.ClientToHost()
    f = m.event.format.add()
    f.mime_type = "image/svg+xml"
    f.data = b"<svg/>"
    yield "clipboard", m

    m = cursor.HostToClient()
    m.shape.flags = 64 | 5
    m.shape.width = 32
    m.shape.height = 32
    m.shape.hotspot_x = -1
    m.shape.data = b"\x28\xb5\x2f\xfd"
    m.shape.dpi_x = 96
    m.shape.type = cursor.Shape.TYPE_IBEAM
    m.shape.timestamp = 2**64 - 1
    m.position.x = 100
    yield "cursor", m

    m = file.Message()
    m.data.transfer_id = 2**64 - 2
    m.data.file_index = -1
    m.data.data = b"\x00" * 10
    m.data.is_last = True
    yield "clipboard_file", m

    m = input_.ClientToHost()
    m.mouse_event.mask = 0x004 | 0x008
    m.mouse_event.x = 1919
    m.mouse_event.y = -1
    m.mouse_event.width = 1920
    m.mouse_event.height = 1080
    m.key_event.usb_keycode = 0x070004
    m.key_event.flags = 0x5
    m.text_event.text = "typed \u00e9"
    p = m.touch_event.point.add()
    p.uint_1 = 1
    p.float_2 = 0.5
    p.float_7 = -2.25
    m.touch_event.kind = 3
    yield "input", m

    m = power.ClientToHost()
    m.power_control.action = power.Control.ACTION_REBOOT_SAFE_MODE
    yield "power", m

    m = user_pb.ClientToHost()
    m.video_recording.action = user_pb.VideoRecording.ACTION_STOPPED
    yield "user", m

    m = screen.HostToClient()
    s = m.screen_list.screen.add()
    s.id = -1
    s.title = "Monitor"
    s.position.x = -1920
    s.resolution.width = 1920
    s.resolution.height = 1080
    s.dpi.x = 96
    m.screen_list.current_screen = -1
    m.screen_list.primary_screen = 2**40
    m.screen_list.resolution.add(width=800, height=600)
    m.screen_list.full_desktop_supported = True
    m.screen_type.type = screen.ScreenType.TYPE_LOGIN
    m.screen_type.name = "login"
    yield "screen", m

    m = tools.HostToClient()
    t = m.tool_list.tool.add()
    t.id = -3
    t.name = "Tool"
    t.icon = b"\x89PNG"
    sc = m.tool_list.script.add()
    sc.id = 4
    sc.name = "Script"
    sc.description = "runs"
    sc.confirm = True
    m.script_output.id = 4
    m.script_output.data = b"\x1b[0m"
    m.script_result.status = tools.ScriptResult.STATUS_NOT_STARTED
    yield "tools", m

    m = tools.ClientToHost()
    m.execute_script.id = 4
    m.execute_script.columns = 120
    m.execute_script.rows = 30
    yield "tools_execute", m

    m = video.HostToClient()
    p = m.packet
    p.encoding = video.ENCODING_VP8
    p.format.video_rect.width = 65534
    p.format.video_rect.height = 1
    p.format.screen_size.width = 3840
    p.format.capturer_type = video.SCREEN_CAPTURER_TYPE_ANDROID_MEDIA
    p.dirty_rect.add(x=-1, y=2, width=3, height=4)
    p.data = b"\x9d\x01\x2a"
    p.error_code = video.ERROR_CODE_CONFIRMATION_PENDING
    p.flags = 1
    m.metrics.capture_fps = 30
    m.metrics.preferred_size.width = 1202
    m.metrics.quality = 5
    yield "video", m

    m = video.ClientToHost()
    m.preferred_size.width = 1202
    m.preferred_size.height = 900
    yield "video_preferred_size", m

    m = file_transfer.Request()
    m.upload_request.path = "/home/ann/\u0444\u0430\u0439\u043b.txt"
    m.upload_request.overwrite = True
    m.packet.flags = 3
    m.packet.file_size = 262145
    m.packet.data = b"\x00\x01"
    m.request_id = -9
    yield "file_transfer_request", m

    m = file_transfer.Reply()
    m.error_code = file_transfer.ERROR_CODE_DISK_NOT_READY
    i = m.drive_list.item.add()
    i.type = file_transfer.DriveList.Item.TYPE_FOLDER
    i.path = "/"
    li = m.file_list.item.add()
    li.name = "a"
    li.size = 2**40
    li.modification_time = -100
    li.is_directory = True
    yield "file_transfer_reply", m

    m = task_manager.HostToClient()
    pr = m.process_list.process.add()
    pr.process_id = 1
    pr.session_id = 2**33
    pr.process_name = "init"
    pr.cpu_usage = 100
    pr.mem_working_set_delta = -1536
    pr.thread_count = 3
    m.process_list.memory_usage = 42
    sv = m.service_list.service.add()
    sv.name = "ssh"
    sv.status = task_manager.Service.STATUS_RUNNING
    sv.startup_type = task_manager.Service.STARTUP_TYPE_SYSTEM_START
    us = m.user_list.user.add()
    us.session_id = 7
    us.connect_state = task_manager.User.CONNECT_STATE_INIT
    yield "task_manager", m

    m = task_manager.ClientToHost()
    m.service_request.name = "ssh"
    m.service_request.command = task_manager.ServiceRequest.COMMAND_STOP
    m.user_request.session_id = 7
    m.user_request.command = task_manager.UserRequest.COMMAND_LOGOFF
    yield "task_manager_request", m

    m = terminal.ClientToHost()
    m.credentials.user_name = "root"
    m.credentials.password = "pw"
    m.data.data = b"ls\r"
    m.resize.columns = 80
    m.resize.rows = 24
    yield "terminal", m

    m = terminal.HostToClient()
    m.data.data = b"\x28\xb5"
    m.result.code = terminal.Result.CODE_ACCESS_DENIED
    yield "terminal_reply", m

# Router vectors: every envelope with one member set, and each sync payload. The fillers are the
# records several members share.
def fill_version(v):
    v.major, v.minor, v.patch = 2, 7, 1


def fill_host(h):
    h.revision = 4
    h.host_id = 2**63 + 1
    h.workspace_id = 2
    h.group_id = -1
    h.display_name = "B\u00fcro"
    h.computer_name = "pc"
    h.last_connect = 1700000000
    h.online = True


def fill_group(g):
    g.revision, g.entry_id, g.name, g.comment = 1, 5, "Servers", "c"


def fill_workspace(w):
    w.revision, w.entry_id, w.name = 2, 3, "Main"
    w.user_id.extend([1, 300])


def fill_user(u):
    u.entry_id, u.name, u.group = 6, "ann", "8192"
    u.salt, u.verifier = b"\x01" * 4, b"\x02" * 3
    u.sessions, u.flags, u.otp_active, u.email = 17, 1, True, "a@b"


def fill_peer(p):
    p.peer_id, p.status, p.client_address = 11, router.Peer.STATUS_ACTIVE, "1.2.3.4"
    p.host_id, p.bytes_transferred, p.duration, p.idle_time = 42, 2**33, 60, -1


def fill_storage_key(k):
    k.salt, k.verifier, k.data = b"\x01" * 32, b"\x02" * 28, b"\x03" * 60


STORAGE_ID = b"\x07" * 16


def router_vectors():
    def member(envelope, name):
        m = envelope()
        return m, getattr(m, name)

    m, r = member(router_client.ClientToRouter, "two_factor_response")
    r.token = b"\x5a" * 32
    yield "client.two_factor_response", m
    m, r = member(router_client.ClientToRouter, "change_password_request")
    r.request_id, r.salt, r.verifier = 1, b"\x11" * 64, b"\x12\x13\x14"
    yield "client.change_password_request", m
    m, r = member(router_client.ClientToRouter, "connection_request")
    r.request_id, r.host_id, r.session_type = 2, 123456789, peer.SESSION_TYPE_FILE_TRANSFER
    yield "client.connection_request", m
    m, r = member(router_client.ClientToRouter, "check_host_status")
    r.request_id, r.host_id = 3, 2**64 - 1
    yield "client.check_host_status", m
    m, r = member(router_client.ClientToRouter, "host_list_request")
    r.request_id, r.mode, r.offset, r.count = 4, router_client.HostListRequest.MODE_ALL, 100, 100
    r.group_id = -1
    r.filter.workspace_id.append(7)
    r.filter.host_id = "12 3"
    r.sort.field = router_client.HostSort.FIELD_LAST_CONNECT
    r.sort.descending = True
    yield "client.host_list_request", m
    m, r = member(router_client.ClientToRouter, "host_search_request")
    r.request_id, r.query, r.count = 5, "\u00fc", 1
    yield "client.host_search_request", m
    m, r = member(router_client.ClientToRouter, "temp_host_list_request")
    r.request_id, r.count, r.portable = 6, 50, True
    yield "client.temp_host_list_request", m
    m, r = member(router_client.ClientToRouter, "workspace_list_request")
    r.request_id = 7
    yield "client.workspace_list_request", m
    m, r = member(router_client.ClientToRouter, "group_list_request")
    r.request_id, r.workspace_id = 8, 3
    yield "client.group_list_request", m

    m, r = member(router_client.RouterToClient, "two_factor_challenge")
    r.mode = router_client.TWO_FACTOR_MODE_ENROLL
    r.otpauth_uri = "otpauth://totp/x?secret=AB"
    r.code_rejected, r.blocked_seconds = True, -5
    yield "client.two_factor_challenge", m
    m, r = member(router_client.RouterToClient, "login_result")
    r.new_token, r.user_id, r.user_guid = b"\x33" * 32, 9, "0000-1"
    yield "client.login_result", m
    m, r = member(router_client.RouterToClient, "notification")
    r.hosts_dirty, r.groups_dirty = True, True
    yield "client.notification", m
    m, r = member(router_client.RouterToClient, "change_password_result")
    r.request_id, r.error_code = 1, "access_denied"
    yield "client.change_password_result", m
    m, r = member(router_client.RouterToClient, "connection_offer")
    r.request_id, r.error_code = 2, "ok"
    r.relay.host, r.relay.port = "relay.example", 8060
    k = r.relay.key
    k.key_id, k.type, k.encryption = 3, router.RelayKey.TYPE_X25519, router.RelayKey.ENCRYPTION_AES256_GCM
    k.public_key, k.iv = b"\x44" * 32, b"\x55" * 12
    r.relay.secret = b"\x66" * 40
    r.stun_info.version, r.stun_info.host, r.stun_info.port = 1, "stun.example", 3478
    yield "client.connection_offer", m
    m, r = member(router_client.RouterToClient, "host_status")
    r.request_id, r.error_code = 3, "ok"
    fill_version(r.version)
    yield "client.host_status", m
    m, r = member(router_client.RouterToClient, "host_list")
    r.request_id, r.error_code, r.workspace_id, r.group_id, r.total_count = 4, "ok", 2, -1, 250
    fill_host(r.host.add())
    r.host.add()
    yield "client.host_list", m
    m, r = member(router_client.RouterToClient, "host_search_result")
    r.request_id, r.error_code, r.total_count = 5, "ok", 1
    fill_host(r.host.add())
    yield "client.host_search_result", m
    m, r = member(router_client.RouterToClient, "temp_host_list")
    r.request_id, r.error_code, r.total_count = 6, "ok", 1
    t = r.host.add()
    t.temp_id, t.computer_name, t.portable, t.connect_time = 912345678, "qs", True, 1700000001
    yield "client.temp_host_list", m
    m, r = member(router_client.RouterToClient, "workspace_list")
    r.request_id, r.error_code = 7, "ok"
    fill_workspace(r.workspace.add())
    yield "client.workspace_list", m
    m, r = member(router_client.RouterToClient, "group_list")
    r.request_id, r.error_code, r.workspace_id = 8, "ok", 3
    fill_group(r.group.add())
    yield "client.group_list", m

    m, r = member(router_admin.AdminToRouter, "relay_list_request")
    r.request_id = 5
    yield "admin.relay_list_request", m
    m, r = member(router_admin.AdminToRouter, "relay_request")
    r.request_id, r.command_name, r.entry_id = 7, "disconnect", 3
    yield "admin.relay_request", m
    m, r = member(router_admin.AdminToRouter, "host_request")
    r.request_id, r.command_name, r.host.host_id = 9, "approve", 912345678
    yield "admin.host_request", m
    m, r = member(router_admin.AdminToRouter, "client_list_request")
    r.request_id, r.count = 4, 50
    yield "admin.client_list_request", m
    m, r = member(router_admin.AdminToRouter, "client_request")
    r.request_id, r.command_name, r.entry_id = 10, "disconnect", 12
    yield "admin.client_request", m
    m, r = member(router_admin.AdminToRouter, "user_list_request")
    r.request_id, r.name = 11, "ann"
    yield "admin.user_list_request", m
    m, r = member(router_admin.AdminToRouter, "user_request")
    r.request_id, r.command_name = 12, "add"
    fill_user(r.user)
    yield "admin.user_request", m
    m, r = member(router_admin.AdminToRouter, "user_token_list_request")
    r.request_id, r.user_id = 13, 6
    yield "admin.user_token_list_request", m
    m, r = member(router_admin.AdminToRouter, "user_token_request")
    r.request_id, r.command_name, r.user_id = 9, "revoke", 2
    r.token_id.extend([3, 300])
    yield "admin.user_token_request", m
    m, r = member(router_admin.AdminToRouter, "peer_request")
    r.request_id, r.command_name, r.relay_id, r.peer_id = 14, "disconnect", 3, 11
    yield "admin.peer_request", m
    m, r = member(router_admin.AdminToRouter, "workspace_request")
    r.request_id, r.command_name = 15, "modify"
    fill_workspace(r.workspace)
    yield "admin.workspace_request", m
    m, r = member(router_admin.AdminToRouter, "host_telemetry_request")
    r.request_id, r.host_id = 1, 123456
    yield "admin.host_telemetry_request", m
    m, r = member(router_admin.AdminToRouter, "access_log_list_request")
    r.request_id, r.offset, r.count, r.max_entry_id = 16, 100, 100, 999
    f = r.filter
    f.time_from, f.time_to, f.user_name = 1700000000, 1700086400, "ann"
    f.session_type = peer.SESSION_TYPE_TERMINAL
    yield "admin.access_log_list_request", m

    m, r = member(router_admin.RouterToAdmin, "relay_list")
    r.request_id, r.error_code = 5, "ok"
    i = r.relay.add()
    i.entry_id, i.timepoint, i.ip_address = 3, 1700000000, "10.0.0.1"
    fill_version(i.version)
    i.os_name, i.computer_name, i.architecture, i.pool_size = "Linux", "relay", "x86_64", 64
    fill_peer(i.statistics.peer.add())
    i.statistics.uptime = 3600
    r.relay.add().entry_id = 4
    yield "admin.relay_list", m
    m, r = member(router_admin.RouterToAdmin, "relay_result")
    r.request_id, r.command_name, r.error_code = 7, "disconnect", "ok"
    yield "admin.relay_result", m
    m, r = member(router_admin.RouterToAdmin, "host_result")
    r.request_id, r.command_name, r.error_code = 9, "approve", "not_found"
    yield "admin.host_result", m
    m, r = member(router_admin.RouterToAdmin, "client_list")
    r.request_id, r.error_code, r.total_count = 4, "ok", 1
    c = r.client.add()
    c.entry_id, c.timepoint, c.ip_address = 12, 1, "::1"
    fill_version(c.version)
    c.os_name, c.computer_name, c.architecture, c.user_name = "Debian", "ws", "arm64", "ann"
    yield "admin.client_list", m
    m, r = member(router_admin.RouterToAdmin, "client_result")
    r.request_id, r.command_name, r.error_code = 10, "disconnect", "ok"
    yield "admin.client_result", m
    m, r = member(router_admin.RouterToAdmin, "user_list")
    r.request_id, r.error_code, r.total_count = 11, "ok", 1
    fill_user(r.user.add())
    yield "admin.user_list", m
    m, r = member(router_admin.RouterToAdmin, "user_result")
    r.request_id, r.command_name, r.error_code = 12, "add", "already_exists"
    yield "admin.user_result", m
    m, r = member(router_admin.RouterToAdmin, "user_token_list")
    r.request_id, r.error_code, r.user_id, r.current_token_id = 13, "ok", 6, 300
    t = r.token.add()
    t.token_id, t.created_at, t.address = 300, 1, "::1"
    r.token.add().token_id = 3
    yield "admin.user_token_list", m
    m, r = member(router_admin.RouterToAdmin, "user_token_result")
    r.request_id, r.command_name, r.error_code = 9, "revoke", "ok"
    yield "admin.user_token_result", m
    m, r = member(router_admin.RouterToAdmin, "peer_result")
    r.request_id, r.command_name = 14, "disconnect"
    yield "admin.peer_result", m
    m, r = member(router_admin.RouterToAdmin, "workspace_result")
    r.request_id, r.command_name, r.error_code, r.entry_id = 15, "add", "ok", 8
    yield "admin.workspace_result", m
    m, r = member(router_admin.RouterToAdmin, "host_telemetry_result")
    r.request_id, r.error_code, r.host_id, r.json = 1, "ok", 123456, '{"cpu":1}'
    yield "admin.host_telemetry_result", m
    m, r = member(router_admin.RouterToAdmin, "access_log_list")
    r.request_id, r.error_code, r.total_count, r.max_entry_id = 16, "ok", 1000001, 999
    e = r.entry.add()
    e.entry_id, e.time, e.user_id, e.user_name = 999, 1700000000, 6, "ann"
    e.session_type = peer.SESSION_TYPE_DESKTOP
    e.client_address, e.client_computer_name, e.client_os_name = "::1", "ws", "Debian"
    e.client_version, e.host_id = "2.7.1", 2**63 + 1
    e.host_computer_name, e.host_address = "pc", "10.0.0.2"
    yield "admin.access_log_list", m

    m, r = member(router_manager.ManagerToRouter, "host_request")
    r.request_id, r.command_name = 17, "modify"
    fill_host(r.host)
    yield "manager.host_request", m
    m, r = member(router_manager.ManagerToRouter, "group_request")
    r.request_id, r.command_name, r.workspace_id = 18, "delete", 3
    r.group.entry_id = 5
    yield "manager.group_request", m
    m, r = member(router_manager.RouterToManager, "host_result")
    r.request_id, r.command_name, r.error_code = 17, "modify", "conflict"
    yield "manager.host_result", m
    m, r = member(router_manager.RouterToManager, "group_result")
    r.request_id, r.command_name, r.error_code, r.entry_id = 18, "delete", "ok", 5
    yield "manager.group_result", m

    m, r = member(router_sync.SyncToRouter, "storage_info_request")
    r.request_id = 1
    yield "sync.storage_info_request", m
    m, r = member(router_sync.SyncToRouter, "storage_key_request")
    r.request_id, r.mode = 2, router_sync.SyncStorageKeyRequest.MODE_MODIFY
    r.storage_id, r.key_revision = STORAGE_ID, 4
    fill_storage_key(r.key)
    yield "sync.storage_key_request", m
    m, r = member(router_sync.SyncToRouter, "record_list_request")
    r.request_id, r.storage_id, r.type = 3, STORAGE_ID, router_sync.SYNC_DATA_TYPE_LOCAL_GROUPS
    r.revision, r.count = 12, 100
    yield "sync.record_list_request", m
    m, r = member(router_sync.SyncToRouter, "record_request")
    r.request_id, r.storage_id = 4, STORAGE_ID
    rec = r.record.add()
    rec.type, rec.id, rec.data = router_sync.SYNC_DATA_TYPE_LOCAL_HOSTS, "guid-1", b"\x00\xff"
    rec = r.record.add()
    rec.revision, rec.type = 7, router_sync.SYNC_DATA_TYPE_CREDENTIALS
    rec.id, rec.deleted = "guid-2", True
    yield "sync.record_request", m
    m, r = member(router_sync.RouterToSync, "storage_info")
    r.request_id, r.error_code, r.storage_id, r.reset = 1, "ok", STORAGE_ID, True
    r.revision, r.key_revision = 40, 4
    fill_storage_key(r.key)
    yield "sync.storage_info", m
    m, r = member(router_sync.RouterToSync, "record_list")
    r.request_id, r.error_code, r.revision, r.current_time, r.has_more = 3, "ok", 41, 1700000000, True
    rec = r.record.add()
    rec.revision, rec.time, rec.type = 13, 1700000000, router_sync.SYNC_DATA_TYPE_LOCAL_GROUPS
    rec.id, rec.data = "g", b"\x10"
    yield "sync.record_list", m
    m, r = member(router_sync.RouterToSync, "record_result")
    r.request_id, r.error_code, r.revision = 4, "ok", 42
    r.record_revision.extend([43, 0, 2**40])
    yield "sync.record_result", m
    m, r = member(router_sync.RouterToSync, "storage_notification")
    r.revision = 44
    yield "sync.storage_notification", m

    m = router_sync.SyncCredential()
    m.type, m.display_name, m.username, m.password = 1, "Admin", "root", "p\u00e4ss"
    yield "sync.credential", m
    m = router_sync.SyncProfile()
    m.udp_methods = 31
    m.desktop.preferred_size.width = 1920
    m.desktop.audio, m.desktop.quality = True, 10
    yield "sync.profile", m
    m = router_sync.SyncRouterHost()
    m.username, m.password, m.credential_guid = "admin", "pw", "c1"
    m.os_credential_guid, m.profile_guid = "c2", "p1"
    yield "sync.router_host", m
    m = router_sync.SyncLocalGroup()
    m.name, m.comment = "Servers", "rack 2"
    yield "sync.local_group", m
    m = router_sync.SyncLocalHost()
    m.group_guid, m.name, m.comment, m.address = "g1", "web", "", "10.0.0.5:8050"
    m.username, m.password, m.credential_guid = "root", "pw", "c1"
    m.os_credential_guid, m.profile_guid, m.create_time = "c2", "p1", -1
    yield "sync.local_host", m


def system_info_fixtures():
    from google.protobuf import text_format

    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "system_info")
    for file_name in sorted(os.listdir(folder)):
        if not file_name.endswith(".textproto"):
            continue
        with open(os.path.join(folder, file_name), encoding="utf-8") as f:
            reply = text_format.Parse(f.read(), system_info.SystemInfo())
        yield file_name[: -len(".textproto")], reply


def main():
    group = sys.argv[2] if len(sys.argv) > 2 else "session"
    vectors = {
        "session": session_vectors,
        "router": router_vectors,
        "system_info": system_info_fixtures,
    }[group]
    for name, message in vectors():
        print(name, message.SerializeToString().hex())


if __name__ == "__main__":
    main()
