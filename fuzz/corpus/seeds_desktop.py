"""Seeds of desktop_window_fuzzer: sessions as the tests of the desktop window, its tool bar and
the task manager play them, written as the fuzzer's records (kind, 32-bit length, payload).

Kinds, as the fuzzer numbers them: 0 control message, 1 tools message, 2 screen message, 3 task
manager message, 4 the user runs a script (32-bit id), 5 the user closes the script window, 6
the user chooses a host-made menu entry (one byte picks it), 7 the user sorts a task manager list
(tree, column with the order in the top bit), 8 clipboard message, 9 clipboard file message, 10 the
window's clipboard steps of a connection attempt and a session start.
"""

import struct
import zlib

import messages_reference  # noqa: F401  (puts the generated messages on the path)
from messages import desktop_clipboard_pb2 as clipboard  # noqa: E402
from messages import desktop_control_pb2 as control  # noqa: E402
from messages import desktop_file_pb2 as clipboard_file  # noqa: E402
from messages import desktop_screen_pb2 as screen  # noqa: E402
from messages import desktop_tools_pb2 as tools  # noqa: E402
from messages import task_manager_pb2 as task_manager  # noqa: E402

(CONTROL, TOOLS, SCREEN, TASK_MANAGER, RUN_SCRIPT, CLOSE_SCRIPT, CHOOSE, SORT, CLIPBOARD, CLIPBOARD_FILE,
 SESSION_START) = range(11)


def record(kind, payload):
    if not isinstance(payload, bytes):
        payload = payload.SerializeToString()
    return struct.pack("<BI", kind, len(payload)) + payload


def session(*records):
    return b"".join(records)


def run_script(script_id):
    return record(RUN_SCRIPT, struct.pack("<i", script_id))


def choose(index):
    return record(CHOOSE, bytes([index]))


def sort(tree, column, descending=False):
    return record(SORT, bytes([tree, column | (0x80 if descending else 0)]))


# Tiny icons in the three formats the tool bar decodes.
def png(width, height):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\x00" + bytes([(x * 40 + y * 20) % 256 for x in range(width * 3)])
                    for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def bmp(width, height):
    stride = (width * 3 + 3) & ~3
    pixels = b"".join(bytes([(x * 50) % 256 for x in range(width * 3)]).ljust(stride, b"\x00")
                      for _ in range(height))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835,
                         0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0,
                               14 + len(header)) + header + pixels


def ico_of(image, width, height):
    return (struct.pack("<HHH", 0, 1, 1) +
            struct.pack("<BBBBHHII", width, height, 0, 0, 1, 32, len(image), 22) + image)


def ico(width, height):
    return ico_of(png(width, height), width, height)


def broken_icons():
    # Each made libpng write a line to standard error through Qt's PNG reader.
    good = png(4, 4)
    ihdr_end = 8 + 25
    idat = good[ihdr_end:-12]
    bad_zlib = good[:ihdr_end] + idat[:8] + bytes(len(idat) - 12) + idat[-4:] + good[-12:]
    m = tools.HostToClient()
    m.tool_list.tool.add(id=1, name="cut short", icon=good[:40])
    m.tool_list.tool.add(id=2, name="check sum", icon=bad_zlib)
    m.tool_list.tool.add(id=3, name="in an icon", icon=ico_of(bad_zlib, 4, 4))
    return m


def capabilities(*flags):
    m = control.HostToClient()
    for name, value in flags:
        m.capabilities.flag.add(name=name, value=value)
    return m


def clipboard_event(*formats):
    m = clipboard.HostToClient()
    for mime_type, data in formats:
        m.event.format.add(mime_type=mime_type, data=data)
    return record(CLIPBOARD, m)


def file_message(**fields):
    return record(CLIPBOARD_FILE, clipboard_file.Message(**fields))


def session_list():
    # The tool bar's case: the first inactive and not the console, the second active, the third
    # the console; the current one checked.
    m = control.HostToClient()
    for sid, active, user in [(1, False, "guest"), (2, True, "admin"), (3, False, "")]:
        m.session_list.session.add(session_id=sid, is_active=active, user_name=user)
    m.session_list.current_session_id = 2
    m.session_list.console_session_id = 3
    return m


def credentials_request(reason, screen_type=control.CredentialsRequest.SCREEN_TYPE_LOGON):
    m = control.HostToClient()
    m.credentials_request.screen_type = screen_type
    m.credentials_request.reason = reason
    return m


def tool_list():
    m = tools.HostToClient()
    m.tool_list.tool.add(id=3, name="Cleaner", icon=png(16, 16))
    m.tool_list.tool.add(id=4, name="Viewer", icon=bmp(8, 8))
    m.tool_list.tool.add(id=5, name="Icons", icon=ico(16, 16))
    m.tool_list.tool.add(id=6, name="Broken", icon=b"\x89PNG\r\n\x1a\n\x00")
    m.tool_list.script.add(id=7, name="Disk report", description="df -h", confirm=False)
    m.tool_list.script.add(id=8, name="Reboot check", description="asks first", confirm=True)
    return m


def script_output(script_id, data):
    m = tools.HostToClient()
    m.script_output.id = script_id
    m.script_output.data = data
    return m


def script_result(script_id, status):
    m = tools.HostToClient()
    m.script_result.id = script_id
    m.script_result.status = status
    return m


def screens(count, current, full_desktop=False):
    m = screen.HostToClient()
    for i in range(count):
        s = m.screen_list.screen.add(id=10 + i, title="Monitor %d" % i)
        s.position.x = 1920 * i
        s.resolution.width, s.resolution.height = 1920, 1080
        s.dpi.x = s.dpi.y = 96
    m.screen_list.current_screen = current
    m.screen_list.primary_screen = 10
    for width, height in [(1920, 1080), (1280, 720), (800, 600)]:
        m.screen_list.resolution.add(width=width, height=height)
    m.screen_list.full_desktop_supported = full_desktop
    return m


def processes(items, cpu=12, memory=48):
    m = task_manager.HostToClient()
    for pid, name, private in items:
        m.process_list.process.add(process_id=pid, session_id=1, process_name=name,
                                   user_name="root" if pid else "",
                                   file_path="/usr/bin/" + name, cpu_usage=pid % 100,
                                   mem_working_set=private * 2, mem_peak_working_set=private * 3,
                                   mem_working_set_delta=-private,
                                   mem_private_working_set=private, thread_count=pid % 7)
    m.process_list.cpu_usage = cpu
    m.process_list.memory_usage = memory
    return m


def services():
    m = task_manager.HostToClient()
    Service = task_manager.Service
    for name, status, startup in [("ssh", Service.STATUS_RUNNING, Service.STARTUP_TYPE_AUTO_START),
                                  ("cups", Service.STATUS_STOPPED, Service.STARTUP_TYPE_DISABLED),
                                  ("odd", 8, 9)]:
        m.service_list.service.add(name="key-" + name, display_name=name, description="the " + name,
                                   status=status, startup_type=startup)
    return m


def users(items):
    m = task_manager.HostToClient()
    for sid, name, state in items:
        m.user_list.user.add(user_name=name, session_id=sid, client_name="desk",
                             session_name="tty%d" % sid, connect_state=state)
    return m


def corpora():
    R = tools.ScriptResult
    C = control.CredentialsRequest
    listing = b"\x1b[0m\x1b[01;32malpha.sh\x1b[0m  \x1b[01;34mbeta\x1b[0m\r\n"
    seeds = [
        ("capabilities_windows", session(record(CONTROL, capabilities(
            ("linux", True), ("windows", False), ("paste_as_keystrokes", True),
            ("power_control", True), ("select_screen", True), ("task_manager", True),
            ("file_clipboard", True), ("file_clipboard", False))))),
        ("capabilities_portable", session(
            record(CONTROL, capabilities(("macos", True), ("portable", True), ("elevated", True))),
            record(CONTROL, capabilities(("android", True), ("portable", True))),
            record(CONTROL, capabilities()))),
        ("sessions_and_switch", session(record(CONTROL, session_list()), choose(0), choose(1),
                                        record(CONTROL, control.HostToClient()))),
        ("credential_requests", session(*[record(CONTROL, credentials_request(reason))
                                          for reason in range(7)],
                                        record(CONTROL, b"\xff\xff\xff"))),
        ("tools_menu", session(record(TOOLS, tool_list()), *[choose(i) for i in range(6)])),
        ("quiet_broken_png_icons", session(record(TOOLS, broken_icons()), choose(0))),
        ("script_runs", session(
            record(TOOLS, tool_list()), run_script(7),
            record(TOOLS, script_output(7, listing)),
            record(TOOLS, script_output(7, b"\x1b[6n\x1b[c\x1b]0;title\x07")),
            record(TOOLS, script_output(8, b"stray")),
            record(TOOLS, script_result(7, R.STATUS_FINISHED)),
            run_script(7), record(TOOLS, script_output(7, b"again\r\n")), record(CLOSE_SCRIPT, b""),
            record(TOOLS, script_output(7, b"late")),
            record(TOOLS, script_result(7, R.STATUS_FINISHED)))),
        ("script_refusals", session(
            run_script(7), record(TOOLS, script_result(7, R.STATUS_BUSY)),
            run_script(8), record(TOOLS, script_result(8, R.STATUS_NOT_STARTED)),
            run_script(9), record(TOOLS, script_result(9, 5)),
            run_script(9), record(TOOLS, script_result(9, R.STATUS_FINISHED)),
            record(TOOLS, script_result(4, R.STATUS_BUSY)))),
        ("screens_several", session(record(SCREEN, screens(3, 11, full_desktop=True)),
                                    choose(0), choose(3), choose(4), choose(5))),
        ("screens_one", session(record(SCREEN, screens(1, 10)), choose(0), choose(1),
                                record(SCREEN, screens(0, -1)), record(SCREEN, b"\x12\x00"))),
        ("task_manager_lists", session(
            record(TASK_MANAGER, processes([(0, "", 8), (1, "init", 900), (42, "bash", 1000)])),
            sort(0, 5), sort(0, 1, descending=True), sort(0, 0),
            record(TASK_MANAGER,
                   processes([(42, "renamed", 1200), (42, "twice", 1), (7, "new", 3)])),
            record(TASK_MANAGER, services()), sort(1, 1),
            record(TASK_MANAGER, users([(4, "bob", 1), (5, "", 11)])), sort(2, 1, descending=True),
            record(TASK_MANAGER, users([(5, "alice", 5)])),
            record(TASK_MANAGER, processes([])),
            record(TASK_MANAGER, task_manager.HostToClient()))),
        ("clipboard_text_and_files", session(
            clipboard_event(("text/plain; charset=UTF-8", "Grüße".encode())),
            clipboard_event(("file-list", b"x")),
            record(CONTROL, capabilities(("file_clipboard", True))),
            record(SESSION_START, b""),
            clipboard_event(("text/html", b"<b>x</b>"), ("file-list", b"\x0a\x03a.txt")),
            file_message(request=clipboard_file.Request(transfer_id=1, file_index=0)),
            file_message(data=clipboard_file.Data(transfer_id=1, file_index=0, data=b"abc",
                                                  is_last=True)),
            file_message(error=clipboard_file.Error(transfer_id=1, file_index=0,
                                                    error_id="open_failed")),
            file_message(cancel=clipboard_file.Cancel(transfer_id=9)),
            record(CLIPBOARD, b"\xff\xff"), record(CLIPBOARD, clipboard.HostToClient()))),
        ("clipboard_before_session", session(
            file_message(request=clipboard_file.Request(transfer_id=2, file_index=-1)),
            clipboard_event(("text/plain", b"early")), record(SESSION_START, b""),
            record(SESSION_START, b""), record(CLIPBOARD_FILE, b"\x12\x01"))),
    ]
    return {"desktop_window_fuzzer": seeds}
