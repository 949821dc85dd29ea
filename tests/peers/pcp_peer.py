#!/usr/bin/python3
"""A small gateway that answers PCP MAP (RFC 6887) and NAT-PMP (RFC 6886) requests.

Tests start it on the address they made the client's default gateway and tell it how to
behave. It prints one line per datagram it receives ("RECV <hex>") and one "READY" line
once it listens, so the test can check what the client sent. Written from the RFCs, not
from the client's code, so it also cross-checks the client's encoding.
"""

import argparse
import ipaddress
import socket
import struct
import sys


def log(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def pcp_reply(req, args, state):
    # Common request header: version, opcode, reserved, lifetime, client address (16).
    if len(req) < 60 or req[0] != 2 or req[1] != 1:
        return None
    lifetime = struct.unpack_from("!I", req, 4)[0]
    nonce = req[24:36]
    protocol = req[36]
    internal_port, suggested_port = struct.unpack_from("!HH", req, 40)
    mode = args.pcp
    result = 0
    if mode == "ignore":
        return None
    if mode.startswith("reject:"):
        result = int(mode.split(":")[1])
    if mode == "badnonce-first" and not state.get("sent_bad"):
        state["sent_bad"] = True
        nonce = bytes(b ^ 0xFF for b in nonce)
    if mode == "badport-first" and not state.get("sent_bad"):
        state["sent_bad"] = True
        internal_port = (internal_port + 1) & 0xFFFF
    if mode == "ipv6":
        ext_ip = ipaddress.IPv6Address("2001:db8::7").packed
    else:
        ext_ip = ipaddress.IPv6Address("::ffff:" + args.public).packed
    ext_port = args.ext_port if args.ext_port else suggested_port
    granted = args.lifetime if lifetime else 0
    head = struct.pack("!BBBBII12x", 2, 0x81, 0, result, granted, 1234)
    body = nonce + struct.pack("!B3xHH", protocol, internal_port, ext_port) + ext_ip
    return head + body


def natpmp_reply(req, args):
    if len(req) < 2 or req[0] != 0:
        return None
    mode = args.natpmp
    if mode == "ignore":
        return None
    result = int(mode.split(":")[1]) if mode.startswith("reject:") else 0
    opcode = req[1]
    if opcode == 0:
        public = args.public
        if mode == "truncated-address":
            return struct.pack("!BBHI", 0, 128, result, 1234)
        return struct.pack("!BBHI", 0, 128, result, 1234) + ipaddress.IPv4Address(public).packed
    if opcode == 1 and len(req) >= 12:
        internal_port, suggested_port, lifetime = struct.unpack_from("!HHI", req, 4)
        ext_port = args.ext_port if (args.ext_port and suggested_port) else suggested_port
        granted = args.lifetime if lifetime else 0
        reply = struct.pack("!BBHIHHI", 0, 129, result, 1234, internal_port, ext_port, granted)
        if mode == "truncated-mapping":
            return reply[:12]
        return reply
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bind", required=True)
    parser.add_argument("--port", type=int, default=5351)
    parser.add_argument("--public", default="203.0.113.7")
    parser.add_argument("--ext-port", type=int, default=0)
    parser.add_argument("--lifetime", type=int, default=3600)
    parser.add_argument("--pcp", default="ok")
    parser.add_argument("--natpmp", default="ok")
    args = parser.parse_args()

    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind((args.bind, args.port))
    log("READY")
    state = {}
    while True:
        data, sender = sock.recvfrom(2048)
        log("RECV " + data.hex())
        if data and data[0] == 2:
            reply = pcp_reply(data, args, state)
        else:
            reply = natpmp_reply(data, args)
        if reply is not None:
            sock.sendto(reply, sender)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
