#!/usr/bin/python3
"""Encodes the category pages' test cases when the tests are built.

A case file holds the cases of one page (the file's base name is the page's name):

    === name of the case
    --- reply
    <a SystemInfo reply in protobuf text format>
    --- current tree: Group/Child
    --- expect
    <the page as the test harness dumps it>
    --- report
    <optional: the page's report as the test harness dumps it>

"--- reply" and "--- current <tree>: <path>" steps run in the order written, as often as needed;
"--- expect" (and "--- report" after it) end the case. Lines starting with "#" before the first step are comments. The
replies are encoded with python3-protobuf (independent of the C++ runtime the client ships), and
everything goes into one JSON file: {page: [{"name", "steps": [{"reply": hex} |
{"current": text}], "expect", "report" (when given)}]}.

Usage: sys_info_page_cases.py <build dir> <output json> <case file>...
"""

import json
import os
import sys

sys.path.insert(0, sys.argv[1] + "/messages/python")

from google.protobuf import text_format  # noqa: E402
from messages import system_info_pb2 as system_info  # noqa: E402


def parse_cases(path):
    cases = []
    case = None
    section = None
    lines = []

    def close_section():
        nonlocal section, lines
        if section == "reply":
            text = "\n".join(lines)
            try:
                reply = text_format.Parse(text, system_info.SystemInfo())
            except text_format.ParseError as error:
                sys.exit("%s: case %r: %s" % (path, case["name"], error))
            case["steps"].append({"reply": reply.SerializeToString().hex()})
        elif section in ("expect", "report"):
            case[section] = "\n".join(lines).rstrip("\n")
        section, lines = None, []

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("=== "):
                close_section()
                if case is not None and "expect" not in case:
                    sys.exit("%s:%d: case %r has no expect section" % (path, number, case["name"]))
                case = {"name": line[4:].strip(), "steps": []}
                cases.append(case)
            elif line.startswith("--- "):
                if case is None:
                    sys.exit("%s:%d: step outside a case" % (path, number))
                close_section()
                step = line[4:].strip()
                if step in ("reply", "expect", "report"):
                    section = step
                elif step.startswith("current "):
                    case["steps"].append({"current": step[len("current "):]})
                else:
                    sys.exit("%s:%d: unknown step %r" % (path, number, step))
            elif section is not None:
                lines.append(line)
            elif line.strip() and not line.startswith("#"):
                sys.exit("%s:%d: text outside a section" % (path, number))
        close_section()
    if case is not None and "expect" not in case:
        sys.exit("%s: case %r has no expect section" % (path, case["name"]))
    return cases


def main():
    output = sys.argv[2]
    pages = {}
    for path in sys.argv[3:]:
        name = os.path.splitext(os.path.basename(path))[0]
        pages[name] = parse_cases(path)
    with open(output + ".tmp", "w", encoding="utf-8") as f:
        json.dump(pages, f, ensure_ascii=False, indent=1, sort_keys=True)
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
