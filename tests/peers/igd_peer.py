#!/usr/bin/python3
"""A small UPnP Internet Gateway Device: SSDP answers and the WANIPConnection SOAP actions.

Tests run it inside a network namespace of their own, on the address that is the namespace's
default gateway. It prints "READY" once it listens and one line per SOAP action it served
("ACTION <name> <Arg>=<value> ..."), so the test can see what the client asked for. Written
from the UPnP IGD device and service descriptions, not from the client's code.
"""

import argparse
import http.server
import socket
import socketserver
import struct
import sys
import threading
import xml.etree.ElementTree as ET

SSDP_GROUP = "239.255.255.250"
SSDP_PORT = 1900
SERVICE = "urn:schemas-upnp-org:service:WANIPConnection:1"

DESCRIPTION = """<?xml version="1.0"?>
<root xmlns="urn:schemas-upnp-org:device-1-0">
<specVersion><major>1</major><minor>0</minor></specVersion>
<device>
<deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>
<friendlyName>Test gateway</friendlyName>
<UDN>uuid:6b1c7a52-0000-4000-8000-000000000001</UDN>
<deviceList>
<device>
<deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>
<UDN>uuid:6b1c7a52-0000-4000-8000-000000000002</UDN>
<serviceList>
<service>
<serviceType>urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType>
<serviceId>urn:upnp-org:serviceId:WANCommonIFC1</serviceId>
<controlURL>/ctl/CmnIfCfg</controlURL>
<eventSubURL>/evt/CmnIfCfg</eventSubURL>
<SCPDURL>/WANCfg.xml</SCPDURL>
</service>
</serviceList>
<deviceList>
<device>
<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>
<UDN>uuid:6b1c7a52-0000-4000-8000-000000000003</UDN>
<serviceList>
<service>
<serviceType>urn:schemas-upnp-org:service:WANIPConnection:1</serviceType>
<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId>
<controlURL>/ctl/IPConn</controlURL>
<eventSubURL>/evt/IPConn</eventSubURL>
<SCPDURL>/WANIPCn.xml</SCPDURL>
</service>
</serviceList>
</device>
</deviceList>
</device>
</deviceList>
</device>
</root>
"""

ARGS = None
LOCK = threading.Lock()


def log(line):
    with LOCK:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def envelope(body):
    return ('<?xml version="1.0"?>\r\n'
            '<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" '
            's:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">'
            '<s:Body>' + body + '</s:Body></s:Envelope>\r\n')


def response(action, values):
    inner = "".join("<%s>%s</%s>" % (k, v, k) for k, v in values)
    return envelope('<u:%sResponse xmlns:u="%s">%s</u:%sResponse>' % (action, SERVICE, inner, action))


def fault(code, text):
    return envelope('<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring>'
                    '<detail><UPnPError xmlns="urn:schemas-upnp-org:control-1-0">'
                    '<errorCode>%d</errorCode><errorDescription>%s</errorDescription>'
                    '</UPnPError></detail></s:Fault>' % (code, text))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, content_type="text/xml; charset=\"utf-8\""):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data)
        self.close_connection = True

    def do_GET(self):
        if self.path == "/rootDesc.xml":
            self.reply(200, DESCRIPTION)
        else:
            self.reply(404, "")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        action_header = self.headers.get("SOAPAction", "").strip('"')
        action = action_header.split("#")[-1]
        args = []
        try:
            root = ET.fromstring(body)
            for element in root.iter():
                if element.tag.endswith(action) and len(element):
                    args = [(child.tag.split("}")[-1], child.text or "") for child in element]
        except ET.ParseError:
            pass
        log("ACTION " + action + "".join(" %s=%s" % (k, v) for k, v in args))

        if action == "GetStatusInfo":
            status = "Disconnected" if ARGS.mode == "disconnected" else "Connected"
            self.reply(200, response(action, [("NewConnectionStatus", status),
                                              ("NewLastConnectionError", "ERROR_NONE"),
                                              ("NewUptime", "100")]))
        elif action == "GetExternalIPAddress":
            self.reply(200, response(action, [("NewExternalIPAddress", ARGS.public)]))
        elif action == "AddPortMapping":
            if ARGS.mode == "refuse":
                self.reply(500, fault(718, "ConflictInMappingEntry"))
            else:
                self.reply(200, response(action, []))
        elif action == "DeletePortMapping":
            self.reply(200, response(action, []))
        else:
            self.reply(500, fault(401, "Invalid Action"))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def server_bind(self):
        # HTTPServer would look its own name up, which waits for a resolver the test's
        # namespace does not have.
        socketserver.TCPServer.server_bind(self)
        self.server_name = self.server_address[0]
        self.server_port = self.server_address[1]


def ssdp_socket():
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("", SSDP_PORT))
    membership = struct.pack("4s4s", socket.inet_aton(SSDP_GROUP), socket.inet_aton("0.0.0.0"))
    sock.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, membership)
    return sock


def ssdp_loop(sock, location):
    while True:
        data, sender = sock.recvfrom(4096)
        text = data.decode("latin-1")
        if not text.startswith("M-SEARCH"):
            continue
        st = ""
        for line in text.split("\r\n"):
            if line.lower().startswith("st:"):
                st = line[3:].strip()
        if "InternetGatewayDevice" not in st and "WANIPConnection" not in st and \
                st not in ("ssdp:all", "upnp:rootdevice"):
            continue
        reply = ("HTTP/1.1 200 OK\r\n"
                 "CACHE-CONTROL: max-age=120\r\n"
                 "ST: %s\r\n"
                 "USN: uuid:6b1c7a52-0000-4000-8000-000000000001::%s\r\n"
                 "EXT:\r\n"
                 "SERVER: Test/1.0 UPnP/1.1 TestIGD/1.0\r\n"
                 "LOCATION: %s\r\n"
                 "\r\n") % (st, st, location)
        log("SSDP " + st)
        sock.sendto(reply.encode("latin-1"), sender)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--bind", required=True)
    # Only ever data in a reply. miniupnpc itself refuses the documentation ranges as
    # "reserved", so the default is an ordinary public address.
    parser.add_argument("--public", default="11.22.33.44")
    parser.add_argument("--mode", default="ok", choices=["ok", "refuse", "disconnected"])
    ARGS = parser.parse_args()

    server = Server((ARGS.bind, 0), Handler)
    location = "http://%s:%d/rootDesc.xml" % (ARGS.bind, server.server_address[1])
    threading.Thread(target=ssdp_loop, args=(ssdp_socket(), location), daemon=True).start()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    log("READY")
    threading.Event().wait()


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
