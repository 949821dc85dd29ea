#!/usr/bin/python3
"""Independent encoder for the message wire-format checks.

Builds the messages of the golden table with python3-protobuf over the same .proto files the
client compiles and prints one "name hex" line per message. The C++ test builds the same
messages and compares its bytes with these.

Usage: messages_reference.py <build dir>
"""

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
from messages import storage_pb2 as storage  # noqa: E402
from messages import stun_pb2 as stun  # noqa: E402
from messages import task_manager_pb2 as task_manager  # noqa: E402
from messages import terminal_pb2 as terminal  # noqa: E402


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


def main():
    for name, message in vectors():
        print(name, message.SerializeToString().hex())


if __name__ == "__main__":
    main()
