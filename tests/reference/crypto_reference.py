#!/usr/bin/python3
"""Independent reference for the client's ciphers and digests, written from the wire rules
alone with python3-cryptography and hashlib. The C++ tests send one JSON request on stdin and
compare the JSON answer on stdout with what the C++ code produced.

Bytes travel as lower-case hex strings.
"""

import hashlib
import json
import os
import sys

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import x25519
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.exceptions import InvalidTag

# Mixed into every key ratchet of the stream cipher; shared by both ends of a connection.
STREAM_RATCHET_LABEL = b"fyrel.ratchet.v1"
MESSAGES_PER_KEY = 256
TAG_SIZE = 16

HASHES = {
    "SHA1": lambda: hashlib.sha1(),
    "BLAKE2b512": lambda: hashlib.blake2b(digest_size=64),
    "BLAKE2s256": lambda: hashlib.blake2s(digest_size=32),
    "SHA224": lambda: hashlib.sha224(),
    "SHA256": lambda: hashlib.sha256(),
    "SHA384": lambda: hashlib.sha384(),
    "SHA512": lambda: hashlib.sha512(),
}


def unhex(text):
    return bytes.fromhex(text)


def seal(key, nonce, plain, ad):
    # AESGCM gives ciphertext followed by the tag; the wire form is the tag first.
    out = AESGCM(key).encrypt(nonce, plain, ad if ad else None)
    return out[-TAG_SIZE:] + out[:-TAG_SIZE]


def open_sealed(key, nonce, sealed, ad):
    if len(sealed) < TAG_SIZE:
        return None
    try:
        return AESGCM(key).decrypt(nonce, sealed[TAG_SIZE:] + sealed[:TAG_SIZE], ad if ad else None)
    except InvalidTag:
        return None


def op_hash(req):
    return {"digests": [_digest(req["algorithm"], unhex(d)) for d in req["data"]]}


def _digest(name, data):
    h = HASHES[name]()
    h.update(data)
    return h.hexdigest()


def op_stream(req):
    key = unhex(req["key"])
    iv = int.from_bytes(unhex(req["iv"]), "big")
    sealed = []
    for index, message in enumerate(req["messages"]):
        if index and index % MESSAGES_PER_KEY == 0:
            key = hashlib.blake2s(key + STREAM_RATCHET_LABEL, digest_size=32).digest()
        nonce = ((iv + index) % (1 << 96)).to_bytes(12, "big")
        sealed.append(seal(key, nonce, unhex(message["plain"]), unhex(message["ad"])).hex())
    return {"sealed": sealed}


def datagram_nonce(iv, counter):
    tail = int.from_bytes(iv[4:], "big") ^ counter
    return iv[:4] + tail.to_bytes(8, "big")


def op_datagram(req):
    key = unhex(req["key"])
    iv = unhex(req["iv"])
    return {"sealed": [seal(key, datagram_nonce(iv, int(m["counter"])), unhex(m["plain"]),
                            unhex(m["ad"])).hex()
                       for m in req["messages"]]}


def op_x25519(req):
    private = x25519.X25519PrivateKey.generate()
    public = private.public_key().public_bytes(serialization.Encoding.Raw,
                                               serialization.PublicFormat.Raw)
    peer = x25519.X25519PublicKey.from_public_bytes(unhex(req["peer_public"]))
    return {"public": public.hex(), "shared": private.exchange(peer).hex()}


def op_blob_seal(req):
    # Data at rest: IV (12) || tag (16) || ciphertext.
    key = unhex(req["key"])
    ad = unhex(req["ad"])
    blobs = []
    for plain in req["plains"]:
        nonce = os.urandom(12)
        sealed = seal(key, nonce, unhex(plain), ad)
        blobs.append((nonce + sealed).hex())
    return {"blobs": blobs}


def op_blob_open(req):
    key = unhex(req["key"])
    ad = unhex(req["ad"])
    plains = []
    for blob in req["blobs"]:
        raw = unhex(blob)
        plain = open_sealed(key, raw[:12], raw[12:], ad) if len(raw) > 28 else None
        plains.append(None if plain is None else plain.hex())
    return {"plains": plains}


OPS = {
    "hash": op_hash,
    "stream": op_stream,
    "datagram": op_datagram,
    "x25519": op_x25519,
    "blob_seal": op_blob_seal,
    "blob_open": op_blob_open,
}


def main():
    request = json.load(sys.stdin)
    json.dump(OPS[request["op"]](request), sys.stdout)


if __name__ == "__main__":
    main()
