#!/usr/bin/python3
"""Hostile host text for the system-information views.

"replies <build dir>": prints one "category hex" line per category: a SystemInfo reply whose
category field has every string (nested and repeated ones included, one element each) set to
HOSTILE, built with python3-protobuf from the same .proto files the client compiles.

"check <report.html>": reads a saved report with python3-bs4 and prints, one per line, the text
of every cell that holds the planted markup. Exits 1 when the document holds any element other
than the report's own, any attribute other than the report's own, or a cell whose planted text
came back other than as text.
"""

import sys

HOSTILE = '<script>alert("x")</script><b>bold</b>&amp;"quoted"\'single\'\x07end'
# What a report must show for it: the control character as U+FFFD, the rest as it was sent.
SHOWN = HOSTILE.replace("\x07", "\ufffd")

ALLOWED = {
    "html": set(), "head": set(), "meta": {"http-equiv", "content"}, "style": {"type"},
    "title": set(), "body": set(), "h1": set(), "br": set(),
    "table": {"cellspacing", "cellpadding", "border"}, "tr": set(), "th": set(), "td": {"style"},
}


def fill(message, depth=0):
    for field in message.DESCRIPTOR.fields:
        repeated = field.label == field.LABEL_REPEATED
        if field.type == field.TYPE_STRING:
            if repeated:
                getattr(message, field.name).append(HOSTILE)
            else:
                setattr(message, field.name, HOSTILE)
        elif field.type == field.TYPE_MESSAGE and depth < 4:
            if repeated:
                fill(getattr(message, field.name).add(), depth + 1)
            else:
                fill(getattr(message, field.name), depth + 1)


def replies(build_dir):
    sys.path.insert(0, build_dir + "/messages/python")
    from messages import system_info_pb2 as system_info  # noqa: E402

    categories = {
        "computer": "B8D4F27A-6E13-4C95-9F80-2A5E7B31C6D9",
        "operating_system": "D9FE7CED-175C-4069-AB80-9B4F897EB376",
        "processor": "5C1A9F3E-6B84-4D27-A0E9-2F7C3D815B4A",
        "logical_drives": "7A4E2C91-38DB-4F60-B5C3-1E9D0A67F284",
        "printers": "19193E9A-D2A6-44F8-83D2-A6B0F8651DAC",
        "network_adapters": "A27B3B0E-BF55-43B3-989B-40705DAF3290",
        "network_shares": "EC295A1A-6CBD-4334-9697-38E542687902",
        "windows_devices": "1451B77D-276E-47BB-989B-D8B61A468F8B",
        "video_adapters": "D2867BED-1408-467C-8ABE-6BD8B32DE17B",
        "monitors": "344E1796-EFF2-4F4D-B48B-3A10CEA834B8",
        "power_options": "838C76EA-D13F-4718-8C7E-D483221ECF99",
        "drivers": "82E18359-39CC-41FA-A8DA-70077F1340FB",
        "services": "F56D910E-9A08-4459-8F11-F0F42817F0CD",
        "env_vars": "F06EA182-23FB-4347-9C9E-F66582C9EF71",
        "event_logs": "8F2499F5-30B8-42B5-82DF-6FBE0BCCDD6F",
        "routes": "224C9198-FF86-40B6-96FD-19938B952021",
        "connections": "E720729A-7C96-4603-A46B-91FBC95420D6",
        "licenses": "7D3320B3-E5A6-43AD-8768-09F9304CEFC7",
        "applications": "E2057608-971B-439C-9A2E-31CB0BA6C6CC",
        "open_files": "F851332D-D70E-4D68-A30D-7A3F00E69324",
        "local_users": "00489EAB-09BF-4BB2-837C-0F975183698F",
        "local_user_groups": "FDB3703C-A943-4A0B-873F-B980B0ACA0E5",
        "processes": "91165E05-A152-4B07-B988-EF8E48DA66C3",
        "physical_drives": "F46D7E01-D42D-45E8-9CF7-DDAD5630D568",
        "dmi": "3B7D95C4-1F0A-4E62-9A55-7C8E4D2B61F3",
    }
    for field, category in categories.items():
        reply = system_info.SystemInfo()
        reply.header.category = category
        fill(getattr(reply, field))
        print(category, reply.SerializeToString().hex())


def check(path):
    from bs4 import BeautifulSoup

    with open(path, encoding="utf-8") as f:
        soup = BeautifulSoup(f.read(), "html.parser")
    ok = True
    for element in soup.find_all(True):
        if element.name not in ALLOWED:
            print("unexpected element:", element.name, file=sys.stderr)
            ok = False
        elif set(element.attrs) - ALLOWED[element.name]:
            print("unexpected attribute on", element.name, element.attrs, file=sys.stderr)
            ok = False
    for cell in soup.find_all(["td", "th", "h1"]):
        text = cell.get_text()
        if "alert" not in text and "bold" not in text:
            continue
        if cell.find(True) is not None:
            print("markup inside a cell:", cell, file=sys.stderr)
            ok = False
        print(text.replace("\n", "\\n"))
    return 0 if ok else 1


if __name__ == "__main__":
    if sys.argv[1] == "replies":
        replies(sys.argv[2])
        sys.exit(0)
    sys.exit(check(sys.argv[2]))
