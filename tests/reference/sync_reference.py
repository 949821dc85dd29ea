#!/usr/bin/python3
"""Independent reference for the synchronised storage's cryptography and payloads, written from
the wire rules alone with python3-argon2, python3-cryptography and python3-protobuf (over the same
.proto files the client compiles).

Usage: sync_reference.py <build dir>; one JSON request on stdin: {"ops": [op, ...]}, one JSON
answer on stdout: {"results": [result, ...]}. Bytes travel as lower-case hex strings.

Ops:
  wrap     {key, password}                   -> {salt, verifier, data}
  unwrap   {password, salt, verifier, data}  -> {result: unwrapped|wrong_password|unreadable, key}
  seal     {key, type, id, plain}            -> {sealed}
  open     {key, type, id, sealed}           -> {plain} (null when it does not open)
  build    {type, fields, unknown}           -> {plain}: the payload of the type with the given
                                                fields set and the raw unknown-field bytes after
  parse    {type, plain}                     -> {fields, unknown} (null fields when it fails)
"""

import json
import os
import sys

from argon2.low_level import Type, hash_secret_raw
from cryptography.exceptions import InvalidTag
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

sys.path.insert(0, sys.argv[1] + "/messages/python")

from messages import router_sync_pb2 as sync  # noqa: E402

VERIFIER_LABEL = b"verifier"
KEY_LABEL = b"key"
IV_SIZE = 12
TAG_SIZE = 16

PAYLOADS = {
    1: sync.SyncCredential,
    2: sync.SyncProfile,
    3: sync.SyncRouterHost,
    4: sync.SyncLocalGroup,
    5: sync.SyncLocalHost,
}


def unhex(text):
    return bytes.fromhex(text)


def password_key(password, salt):
    return hash_secret_raw(password.encode("utf-8"), salt, time_cost=4, memory_cost=131072,
                           parallelism=1, hash_len=32, type=Type.ID, version=19)


def seal(key, plain, ad):
    # AESGCM gives ciphertext then tag; the stored block is IV, tag, ciphertext.
    iv = os.urandom(IV_SIZE)
    out = AESGCM(key).encrypt(iv, plain, ad)
    return iv + out[-TAG_SIZE:] + out[:-TAG_SIZE]


def open_block(key, block, ad):
    if len(block) < IV_SIZE + TAG_SIZE:
        return None
    iv, tag, body = block[:IV_SIZE], block[IV_SIZE:IV_SIZE + TAG_SIZE], block[IV_SIZE + TAG_SIZE:]
    try:
        return AESGCM(key).decrypt(iv, body + tag, ad)
    except InvalidTag:
        return None


def record_ad(record_type, record_id):
    return str(record_type).encode("ascii") + b"/" + record_id.encode("utf-8")


def op_wrap(req):
    salt = os.urandom(32)
    pk = password_key(req["password"], salt)
    return {"salt": salt.hex(),
            "verifier": seal(pk, os.urandom(32), VERIFIER_LABEL).hex(),
            "data": seal(pk, unhex(req["key"]), KEY_LABEL).hex()}


def op_unwrap(req):
    salt, verifier, data = unhex(req["salt"]), unhex(req["verifier"]), unhex(req["data"])
    if len(salt) != 32 or not verifier or not data:
        return {"result": "unreadable"}
    if not req["password"]:
        return {"result": "wrong_password"}
    pk = password_key(req["password"], salt)
    if open_block(pk, verifier, VERIFIER_LABEL) is None:
        return {"result": "wrong_password"}
    key = open_block(pk, data, KEY_LABEL)
    if key is None or len(key) != 32:
        return {"result": "unreadable"}
    return {"result": "unwrapped", "key": key.hex()}


def op_seal(req):
    return {"sealed": seal(unhex(req["key"]), unhex(req["plain"]),
                           record_ad(req["type"], req["id"])).hex()}


def op_open(req):
    plain = open_block(unhex(req["key"]), unhex(req["sealed"]), record_ad(req["type"], req["id"]))
    return {"plain": None if plain is None else plain.hex()}


def op_build(req):
    message = PAYLOADS[req["type"]]()
    for name, value in req["fields"].items():
        if name == "desktop":
            message.desktop.ParseFromString(unhex(value))
        else:
            setattr(message, name, value)
    return {"plain": (message.SerializeToString() + unhex(req.get("unknown", ""))).hex()}


def op_parse(req):
    plain = unhex(req["plain"])
    message = PAYLOADS[req["type"]]()
    try:
        message.ParseFromString(plain)
    except Exception:  # noqa: BLE001 - any parse failure is the answer
        return {"fields": None, "unknown": ""}
    fields = {}
    for descriptor, value in message.ListFields():
        fields[descriptor.name] = value.SerializeToString().hex() if descriptor.name == "desktop" \
            else value
    # What the parser kept of fields it does not know: the message re-serialised without its
    # known fields.
    known = PAYLOADS[req["type"]]()
    known.CopyFrom(message)
    message.Clear()
    message.ParseFromString(plain)
    for descriptor, _ in known.ListFields():
        message.ClearField(descriptor.name)
    return {"fields": fields, "unknown": message.SerializeToString().hex()}


OPS = {"wrap": op_wrap, "unwrap": op_unwrap, "seal": op_seal, "open": op_open,
       "build": op_build, "parse": op_parse}


def main():
    request = json.load(sys.stdin)
    results = [OPS[op["op"]](op) for op in request["ops"]]
    json.dump({"results": results}, sys.stdout)


if __name__ == "__main__":
    main()
