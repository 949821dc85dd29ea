"""Seeds of x_clipboard_fuzzer: the X selection exchanges the engine's X11 tests go through with
real clients (tests/peers/x_selection_peer, xclip, xsel), as scripts for the harness's stand-in
server: captures of a targets list and its formats, by incremental transfer too, an owner without
a list, replies over the limit; and requests to the engine as owner for TARGETS, TIMESTAMP, text,
STRING made from UTF-8, and data large enough to go incrementally."""

import struct

# The harness's table of atoms, by index.
(NONE, CLIPBOARD, PRIMARY, TARGETS, TIMESTAMP, INCR, UTF8_STRING, STRING, CAPTURE_0, CAPTURE_1,
 CAPTURE_2, CAPTURE_3, HTML, RTF, CSV, PNG, SVG, ATOM, INTEGER, MULTIPLE, TEXT_PLAIN) = range(21)

# The numbers the stand-in server gives them: predefined ones as X has them, the others in the
# order the engine interns them.
ATOM_NUMBERS = {PRIMARY: 1, ATOM: 4, INTEGER: 19, STRING: 31, CLIPBOARD: 69, INCR: 70,
                TARGETS: 71, CAPTURE_0: 72, TIMESTAMP: 76, UTF8_STRING: 77, HTML: 78, RTF: 79,
                CSV: 80, PNG: 81, SVG: 82}

ENGINE, OTHER = 0, 1  # window picks
T_ZERO, T_OWNER, T_CONVERSION = 0, 1, 2  # time picks
FORMAT_8, FORMAT_16, FORMAT_32 = 0, 1, 2
NAMES = ["UTF8_STRING", "STRING", "text/html", "text/rtf", "text/csv", "image/png",
         "image/svg+xml"]


def script(*ops):
    return b"".join(ops)


def owner_changes(selection=CLIPBOARD, timestamp=5):
    return bytes([0, selection]) + struct.pack(">H", timestamp - 1)


def property_value(type_atom, data, format_index=FORMAT_8):
    return bytes([type_atom, format_index]) + struct.pack(">H", len(data)) + data


def targets_list(*atoms):
    return property_value(ATOM, b"".join(struct.pack("<I", ATOM_NUMBERS[a]) for a in atoms),
                          FORMAT_32)


def answer(value, incr=False, no_property=False, unwritten=False):
    how = (2 if incr else 0) | (4 if unwritten else 0) | (8 if no_property else 0)
    return bytes([7, how]) + value


LIMIT = 16 * 1024 * 1024


def large_size(size):
    """The harness's pick for a large property: multiples of 2 KiB up to 478 KiB, or within a
    few kilobytes of the 16 MiB limit."""
    if size < 0xF0 * 2048:
        assert size % 2048 == 0
        return bytes([size // 2048])
    pick = 0xF0 + (size - (LIMIT - 8192)) // 1024
    assert 0xF0 <= pick <= 0xFF
    return bytes([pick])


def answer_large(size, fill=b"L"):
    return bytes([7, 1]) + property_value(UTF8_STRING, b"") + bytes([UTF8_STRING]) + \
        large_size(size) + bytes([len(fill)]) + fill


def chunk(value):
    return bytes([8, 0]) + value


def large_chunk(size, fill=b"C"):
    return bytes([8, 1, UTF8_STRING]) + large_size(size) + bytes([len(fill)]) + fill


def notice(selection, target, prop, time=T_CONVERSION, window=ENGINE):
    return bytes([1, window, selection, target, prop, time])


def serve(*formats):
    out = bytes([9, len(formats)])
    for name, data in formats:
        if isinstance(data, int):  # larger than one property: the harness repeats the bytes
            out += bytes([NAMES.index(name), 0x80 | data]) + b"x" * data
        else:
            out += bytes([NAMES.index(name), len(data)]) + data
    return out


def request(target, prop, selection=CLIPBOARD, requestor=0, owner=ENGINE):
    return bytes([3, owner, requestor, selection, target, prop, T_ZERO])


def requestor_deletes(prop, requestor=0):
    return bytes([10, requestor, prop])


def tick(seconds):
    return bytes([11, seconds])


def corpora():
    return {"x_clipboard_fuzzer": [
        ("capture_list_and_formats", script(
            owner_changes(), answer(targets_list(TARGETS, UTF8_STRING, HTML, STRING)),
            answer(property_value(UTF8_STRING, "grüße".encode())),
            answer(property_value(HTML, b"<b>hi</b>")))),
        ("capture_incremental", script(
            owner_changes(), answer(targets_list(UTF8_STRING)),
            answer(property_value(INCR, b""), incr=True),
            chunk(property_value(UTF8_STRING, b"first part, ")),
            chunk(property_value(UTF8_STRING, b"second part")),
            chunk(property_value(UTF8_STRING, b"")))),
        ("capture_owner_without_list", script(
            owner_changes(), answer(property_value(NONE, b""), no_property=True),
            answer(property_value(STRING, b"caf\xe9")))),
        ("capture_refused_and_unwritten", script(
            owner_changes(), answer(targets_list(PNG, SVG)),
            answer(property_value(PNG, b""), no_property=True),
            answer(property_value(SVG, b"<svg/>"), unwritten=True), tick(11))),
        ("capture_over_the_limit", script(
            owner_changes(), answer(targets_list(PNG, UTF8_STRING)),
            answer_large(LIMIT + 4096), answer(property_value(UTF8_STRING, b"ok")))),
        ("capture_incremental_over_the_limit", script(
            owner_changes(), answer(targets_list(UTF8_STRING)),
            answer(property_value(INCR, b""), incr=True), large_chunk(LIMIT - 8192),
            large_chunk(200 * 2048), chunk(property_value(UTF8_STRING, b"")))),
        ("capture_late_and_stray_notices", script(
            owner_changes(timestamp=9), notice(CLIPBOARD, TARGETS, CAPTURE_1, T_ZERO),
            owner_changes(timestamp=12), notice(CLIPBOARD, UTF8_STRING, CAPTURE_0, T_OWNER),
            answer(targets_list(UTF8_STRING)), notice(CLIPBOARD, TARGETS, CAPTURE_0, T_OWNER,
                                                      window=OTHER),
            answer(property_value(UTF8_STRING, b"late")), tick(30))),
        ("serve_targets_timestamp_text", script(
            serve(("UTF8_STRING", "grüße".encode()), ("image/png", b"\x89PNG")),
            request(TARGETS, TEXT_PLAIN), request(TIMESTAMP, NONE), request(UTF8_STRING, CAPTURE_2),
            request(STRING, HTML, requestor=1), request(TARGETS, TEXT_PLAIN, selection=PRIMARY),
            request(MULTIPLE, TEXT_PLAIN), request(PNG, PNG, owner=OTHER))),
        ("serve_incrementally", script(
            serve(("text/html", 5)), request(HTML, TEXT_PLAIN, requestor=2),
            requestor_deletes(TEXT_PLAIN, 2), requestor_deletes(TEXT_PLAIN, 2),
            requestor_deletes(TEXT_PLAIN, 2), request(HTML, TEXT_PLAIN, requestor=2),
            tick(31), requestor_deletes(TEXT_PLAIN, 2))),
        ("serve_after_losing_the_selection", script(
            serve(("UTF8_STRING", b"mine")), bytes([4, ENGINE, CLIPBOARD, T_ZERO]),
            request(UTF8_STRING, TEXT_PLAIN), serve(), request(TARGETS, TEXT_PLAIN))),
    ]}
