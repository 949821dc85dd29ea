"""Seeds of datagrams_fuzzer: the test gateway's PCP and NAT-PMP answers (tests/peers/pcp_peer.py),
the STUN replies the STUN tests send (good, from the wrong port, with the wrong transaction, port
0, a bad address, garbage), and ENet peers speaking to a UDP channel, sealed with the session key
or not, with raw ENet datagrams (a connect proposing a large MTU, cut-off commands), and the test
gateway's UPnP answers (tests/peers/igd_peer.py): SSDP, the device description and SOAP results."""

import argparse
import ipaddress
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "peers"))

import igd_peer  # noqa: E402
import pcp_peer  # noqa: E402
from messages import stun_pb2 as stun  # noqa: E402

INTERNAL_PORT = 40123


# Reader 0: the gateway. Config: methods (0 PCP then NAT-PMP, 1 PCP, 2 NAT-PMP), 4: retransmit
# at once. Operations: a datagram (flags: 1 echo the request's nonce, 2 from another port), run
# some handlers, run every ready handler.
def gateway(config, *ops):
    return b"\x00" + bytes([config]) + b"".join(ops)


def answer(datagram, echo_nonce=True, stranger=False):
    assert len(datagram) < 256
    flags = (1 if echo_nonce else 0) | (2 if stranger else 0)
    return bytes([0, flags, len(datagram)]) + datagram


def run_all():
    return b"\x02"


def run(count):
    return bytes([1, count - 1])


def peer_args(**options):
    args = argparse.Namespace(public="203.0.113.7", ext_port=0, lifetime=3600, pcp="ok",
                              natpmp="ok")
    for name, value in options.items():
        setattr(args, name, value)
    return args


def pcp_request(lifetime=3600):
    client = b"\x00" * 10 + b"\xff\xff" + bytes([127, 0, 0, 1])
    return (struct.pack("!BBHI", 2, 1, 0, lifetime) + client + b"\x00" * 12 +
            struct.pack("!B3xHH", 17, INTERNAL_PORT, INTERNAL_PORT) + b"\x00" * 16)


def pcp(**options):
    return pcp_peer.pcp_reply(pcp_request(), peer_args(**options), {})


def natpmp_address(**options):
    return pcp_peer.natpmp_reply(b"\x00\x00", peer_args(**options))


def natpmp_mapping(**options):
    request = struct.pack("!BBHHHI", 0, 1, 0, INTERNAL_PORT, INTERNAL_PORT, 3600)
    return pcp_peer.natpmp_reply(request, peer_args(**options))


def gateway_seeds():
    return [
        ("pcp_mapped_and_renewed", gateway(0, run_all(), answer(pcp(ext_port=50001)), run_all(),
                                           answer(pcp(ext_port=50001, lifetime=1)), run_all())),
        ("pcp_bad_nonce_then_good", gateway(1, run_all(), answer(pcp(), echo_nonce=False),
                                            run(2), answer(pcp()), run_all())),
        ("pcp_from_another_port", gateway(0, run_all(), answer(pcp(), stranger=True), run_all(),
                                          answer(pcp()), run_all())),
        ("pcp_rejected_then_natpmp", gateway(0, run_all(), answer(pcp(pcp="reject:2")), run_all(),
                                             answer(natpmp_address()), run_all(),
                                             answer(natpmp_mapping(ext_port=50002)), run_all(),
                                             answer(natpmp_mapping(ext_port=50003)), run_all())),
        ("pcp_ipv6_external", gateway(0, run_all(), answer(pcp(pcp="ipv6")), run_all())),
        ("pcp_private_external", gateway(0, run_all(), answer(pcp(public="10.1.2.3")), run_all())),
        ("natpmp_only", gateway(2, run_all(), answer(natpmp_address()), run_all(),
                                answer(natpmp_mapping()), run_all())),
        ("natpmp_shared_space", gateway(2, run_all(), answer(natpmp_address(public="100.64.1.2")),
                                        run_all())),
        ("natpmp_truncated", gateway(2, run_all(), answer(natpmp_address()), run_all(),
                                     answer(natpmp_mapping(natpmp="truncated-mapping")), run_all())),
        ("natpmp_rejected", gateway(2, answer(natpmp_address(natpmp="reject:3")), run_all())),
        ("silent_gateway_fast", gateway(4, run_all(), run_all(), run_all(), run_all(), run(3))),
    ]


# Reader 1: the STUN server. Operations: a reply (flags: source 0 the server, 1 another port,
# 2 another address; 4 add the request's transaction id), run the loop.
def stun_script(*ops):
    return b"\x01" + b"".join(ops)


def reply(datagram, source=0, transaction=True):
    flags = source | (4 if transaction else 0)
    return bytes([0, flags]) + struct.pack(">H", len(datagram)) + datagram


def endpoint(ip="127.0.0.1", port=40000, transaction_id=None):
    message = stun.StunToPeer()
    message.endpoint.ip_address = ip
    message.endpoint.port = port
    if transaction_id is not None:
        message.endpoint.transaction_id = transaction_id
    return message.SerializeToString()


def stun_seeds():
    return [
        ("stun_correct", stun_script(reply(endpoint()))),
        ("stun_wrong_port_then_correct", stun_script(reply(endpoint(), source=1),
                                                     reply(endpoint()))),
        ("stun_other_address", stun_script(reply(endpoint(), source=2), b"\x01\x01")),
        ("stun_dropped_then_correct", stun_script(
            reply(endpoint(transaction_id=7), transaction=False), reply(endpoint(port=0)),
            reply(endpoint(ip="300.1.2.3")), reply(b"\xff\xff\xff\x07garbage"),
            reply(endpoint(ip="::1", port=65535)))),
        ("stun_no_endpoint", stun_script(reply(b"", transaction=False), reply(b"\x0a\x00"))),
    ]


# Reader 2: a UDP channel. Config: 1 connect to the host instead of binding, 2 the key comes
# later. Every operation names a remote (0 plays the host in connect mode): connect, a packet,
# a sealed message, a large packet, raw bytes, go away (0-3 politely, 4-6 at once, 7 without a
# word), the owner's step, run the loop.
def channel(config, *ops):
    return b"\x02" + bytes([config]) + b"".join(ops)


def connect(remote):
    return bytes([0, remote])


def packet(remote, data, flags=0, channel_id=0):
    assert len(data) < 256
    return bytes([1, remote, flags, channel_id, len(data)]) + data


def sealed(remote, message, counter, flags=0, channel_id=0, marked=False):
    assert len(message) < 256
    return (bytes([2, remote, flags | (0x10 if marked else 0), channel_id, len(message)]) +
            message + struct.pack(">H", counter))


def large(remote, size, counter=None, channel_id=0):
    """A packet of |size| bytes; sealed (with a counter), the datagram comes to that size."""
    flags = 0x20 if counter is not None else 0
    # The bytes repeated: the flags byte, as any one would do.
    out = bytes([3, remote, flags]) + struct.pack(">I", size) + bytes([1, flags])
    if counter is not None:
        out += struct.pack(">H", counter)
    return out + bytes([channel_id])


def raw(remote, datagram):
    return bytes([4, remote]) + struct.pack(">H", len(datagram)) + datagram


def leave(remote, how=0):
    return bytes([5, remote, how])


def owner(what):
    return bytes([6, 0, what])


def pump(rounds=1):
    return bytes([7, 0, rounds - 1])


def enet_connect(mtu, connect_id=0x01020304):
    """An ENet connect command, as a peer's first datagram: no peer id yet, with a sent time."""
    header = struct.pack(">HH", 0x8000 | 0x0FFF, 0x1234)
    command = struct.pack(">BBH", 0x80 | 2, 0xFF, 1)
    body = struct.pack(">HBBIIIIIIIIII", 0, 0xFF, 0xFF, mtu, 65536, 255, 0, 0, 5000, 2, 2,
                       connect_id, 0)
    return header + command + body


def channel_seeds():
    stranger_junk = b"j" * 64
    return [
        ("bound_genuine_peer", channel(0, connect(0), pump(2), sealed(0, b"hello", 1), pump(3),
                                       sealed(0, b"second", 2, channel_id=3), pump(2), owner(2 | 0x40),
                                       pump(2), leave(0), pump(3))),
        ("bound_stranger_first", channel(0, connect(1), packet(1, stranger_junk), pump(2),
                                         connect(0), sealed(0, b"genuine", 1), pump(3),
                                         packet(1, stranger_junk), pump(2))),
        ("bound_key_later", channel(2, connect(0), connect(1), packet(1, stranger_junk),
                                    sealed(0, b"early", 1), sealed(0, b"early too", 2), pump(3),
                                    owner(0), pump(2))),
        ("bound_fragments", channel(0, connect(0), pump(), large(0, 40000, counter=1), pump(4))),
        ("connect_drops", channel(1, sealed(0, b"first", 1), sealed(0, b"replayed", 1),
                                  packet(0, b"\x00" * 25), sealed(0, b"marked", 6, marked=True),
                                  sealed(0, b"after", 7, flags=1), large(0, 5000), pump(3),
                                  owner(1 | 0x10), sealed(0, b"held", 8), pump(2), owner(1),
                                  pump(2))),
        ("connect_raw_datagrams", channel(1, pump(), raw(1, enet_connect(4096)),
                                          raw(0, enet_connect(65536)[:20]),
                                          raw(2, struct.pack(">HBBH", 0x0000, 0x86, 0, 1) + b"\xff"),
                                          pump(3))),
        ("bound_raw_connect", channel(0, raw(0, enet_connect(4096)), pump(2),
                                      raw(1, enet_connect(1200)[:-1]), pump(2))),
        # Found by the fuzzer: a peer leaving before the key came destroyed another peer's
        # queued datagram and leaked its own.
        ("bound_leaver_before_key", channel(2, connect(1), connect(0), pump(2),
                                            packet(1, stranger_junk), pump(2),
                                            sealed(0, b"kept", 1), pump(2), leave(1), pump(4),
                                            owner(0), pump(2))),
        # Found by the fuzzer: a host that hung up made closing wait for a goodbye it could not
        # answer.
        ("connect_host_hangs_up", channel(1, sealed(0, b"last words", 1), pump(2), leave(0),
                                          pump(4))),
        # The largest datagram the channel takes, sealed, and one byte more: ENet sends each in
        # fragments, which take many rounds of the loop.
        ("bound_largest_datagram", channel(0, connect(0), pump(2), large(0, 5242880, counter=1),
                                           *[pump(4)] * 100)),
        ("bound_datagram_past_largest", channel(0, connect(0), pump(2),
                                                large(0, 5242881, counter=1), *[pump(4)] * 100)),
        ("bound_rude_leavers", channel(0, connect(0), connect(1), pump(), sealed(1, b"x", 3),
                                       leave(1, 4), leave(0, 7), pump(3))),
    ]


# Reader 3: the UPnP gateway. Records of a kind (0 an SSDP answer, 1 the next HTTP answer, 2 the
# local SSDP daemon's next answer) and a 16-bit big-endian length.
IGD_LOCATION = "http://127.0.0.1:5000/rootDesc.xml"
IGD_TYPE = "urn:schemas-upnp-org:device:InternetGatewayDevice:1"


def upnp(*records):
    return b"\x03" + b"".join(records)


def upnp_record(kind, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    return struct.pack(">BH", kind, len(data)) + data


def ssdp(location=IGD_LOCATION, st=IGD_TYPE):
    return upnp_record(0, ("HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: %s\r\n"
                           "USN: uuid:6b1c7a52-0000-4000-8000-000000000001::%s\r\nEXT:\r\n"
                           "LOCATION: %s\r\n\r\n") % (st, st, location))


def daemon_length(n):
    # The daemon's lengths: seven bits a byte, high bit set on all but the last.
    out = bytes([n & 0x7f])
    n >>= 7
    while n:
        out = bytes([(n & 0x7f) | 0x80]) + out
        n >>= 7
    return out


def daemon(*devices):
    """The daemon's answer: a count, then each device's location, type and unique name."""
    data = bytes([len(devices)])
    for location, st in devices:
        usn = "uuid:6b1c7a52-0000-4000-8000-000000000001::" + st
        for field in (location, st, usn):
            data += daemon_length(len(field)) + field.encode()
    return upnp_record(2, data)


def http(body, status="200 OK", chunked=False):
    data = body.encode("utf-8") if isinstance(body, str) else body
    if chunked:
        head = "Transfer-Encoding: chunked\r\n"
        data = b"%x\r\n" % len(data) + data + b"\r\n0\r\n\r\n"
    else:
        head = "Content-Length: %d\r\n" % len(data)
    return upnp_record(1, ("HTTP/1.1 %s\r\nContent-Type: text/xml; charset=\"utf-8\"\r\n%s"
                           "Connection: close\r\n\r\n" % (status, head)).encode() + data)


def soap(action, *values):
    return http(igd_peer.response(action, list(values)))


def status(state="Connected"):
    return soap("GetStatusInfo", ("NewConnectionStatus", state),
                ("NewLastConnectionError", "ERROR_NONE"), ("NewUptime", "100"))


def external(address="11.22.33.44"):
    return soap("GetExternalIPAddress", ("NewExternalIPAddress", address))


def upnp_seeds():
    description = http(igd_peer.DESCRIPTION)
    added = soap("AddPortMapping")
    found = daemon((IGD_LOCATION, IGD_TYPE))
    return [
        ("upnp_maps_renews_deletes", upnp(ssdp(), description, status(), external(), external(),
                                          added, added, soap("DeletePortMapping"))),
        ("upnp_daemon_maps_renews_deletes", upnp(found, description, status(), external(),
                                                 external(), added, added,
                                                 soap("DeletePortMapping"))),
        ("upnp_daemon_private_address", upnp(found, description, status(), external(),
                                             external("100.64.1.2"), added)),
        ("upnp_daemon_refused", upnp(found, description, status(), external(), external(),
                                     http(igd_peer.fault(718, "ConflictInMappingEntry"),
                                          "500 Internal Server Error"))),
        ("upnp_daemon_odd_devices", upnp(
            daemon(("http://127.0.0.1:5000/a", "upnp:rootdevice")),
            daemon(("http://127.0.0.1:5000/b" + "c" * 300, IGD_TYPE),
                   ("http://[::1]:5000/", "urn:schemas-upnp-org:service:WANIPConnection:1")),
            upnp_record(2, b"\x05\xff\xff\xff\x7f"), http(igd_peer.DESCRIPTION, chunked=True),
            status(), external("8.8.8.8"), external("8.8.8.8"), added)),
        ("upnp_private_address", upnp(ssdp(), description, status(), external(), external("10.1.2.3"),
                                      added)),
        ("upnp_refused", upnp(ssdp(), description, status(), external(), external(),
                              http(igd_peer.fault(718, "ConflictInMappingEntry"),
                                   "500 Internal Server Error"))),
        ("upnp_disconnected", upnp(ssdp(), description, status("Disconnected"), external())),
        ("upnp_no_answers", upnp()),
        ("upnp_chunked_garbage", upnp(ssdp(), http(igd_peer.DESCRIPTION, chunked=True), status(),
                                      external("300.1.2.3.4.5.6.7.8.9"), external("not an address"),
                                      http("<s:Envelope><u:AddPortMappingResponse>", chunked=True),
                                      upnp_record(1, b"HTTP/1.0 200\r\n\r\n<root><device>"))),
        ("upnp_foreign_locations", upnp(ssdp("http://127.0.0.1:1/x"), ssdp("http://[::1]:5000/"),
                                        ssdp("http://127.0.0.1:5000/" + "d" * 600, "upnp:rootdevice"),
                                        upnp_record(0, b"HTTP/1.1 200 OK\r\nLOCATION:\r\n\r\n"),
                                        http("<root>" + "<device>" * 200 + "</root>"))),
    ]


def corpora():
    return {"datagrams_fuzzer": gateway_seeds() + stun_seeds() + channel_seeds() + upnp_seeds()}
