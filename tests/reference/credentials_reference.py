#!/usr/bin/python3
"""Independent reader and writer of exported credentials files.

Uses python3-protobuf over the same storage schema, python3-cryptography for AES-256-GCM and
python3-argon2 for the key derivation, so the client's credentials files are checked against
code that shares nothing with it.

Usage:
  credentials_reference.py <build dir> read <file> <password>
      Opens the file with the password and prints one "guid type name user password" line per
      record, fields separated by tabs.
  credentials_reference.py <build dir> write <file> <password>
      Writes a file with two records under a fresh salt.
  credentials_reference.py <build dir> reencode <file> <out>
      Writes to <out> the file this encoder makes of the fields read from <file>: the bytes a
      writer that serialises the message itself must give.
"""

import os
import sys

sys.path.insert(0, sys.argv[1] + "/messages/python")

from argon2.low_level import Type, hash_secret_raw  # noqa: E402
from cryptography.hazmat.primitives.ciphers.aead import AESGCM  # noqa: E402
from messages import storage_pb2 as storage  # noqa: E402


def derive(password, salt):
    return hash_secret_raw(password.encode(), salt, time_cost=4, memory_cost=131072,
                           parallelism=1, hash_len=32, type=Type.ID)


def seal(key, plain):
    iv = os.urandom(12)
    sealed = AESGCM(key).encrypt(iv, plain, None)
    # The client's layout: IV, tag, then the ciphertext.
    return iv + sealed[-16:] + sealed[:-16]


def unseal(key, blob):
    iv, tag, ciphertext = blob[:12], blob[12:28], blob[28:]
    return AESGCM(key).decrypt(iv, ciphertext + tag, None)


def read(path, password):
    f = storage.CredentialFile()
    with open(path, "rb") as src:
        f.ParseFromString(src.read())
    assert f.version == 1, f.version
    assert len(f.salt) == 32
    key = derive(password, f.salt)
    assert len(unseal(key, f.verifier)) == 32
    content = storage.CredentialFile.Content()
    content.ParseFromString(unseal(key, f.data))
    for c in content.credentials:
        print("\t".join([c.guid, str(c.type), c.display_name, c.username, c.password]))


def write(path, password):
    salt = os.urandom(32)
    key = derive(password, salt)
    content = storage.CredentialFile.Content()
    for guid, kind, name, user, secret in [
            ("6f9619ff-8b86-4d01-b42d-00c04fc964ff", 0, "Python vault", "py-user", "sn\u00e4ke"),
            ("1b4e28ba-2fa1-41d2-883f-0016d3cca427", 1, "OS account", "root", "r00t")]:
        c = content.credentials.add()
        c.guid, c.type, c.display_name, c.username, c.password = guid, kind, name, user, secret
    f = storage.CredentialFile()
    f.salt = salt
    f.verifier = seal(key, os.urandom(32))
    f.data = seal(key, content.SerializeToString())
    f.version = 1
    with open(path, "wb") as dst:
        dst.write(f.SerializeToString())


def reencode(path, out):
    parsed = storage.CredentialFile()
    with open(path, "rb") as src:
        parsed.ParseFromString(src.read())
    f = storage.CredentialFile(salt=parsed.salt, verifier=parsed.verifier, data=parsed.data,
                               version=parsed.version)
    with open(out, "wb") as dst:
        dst.write(f.SerializeToString())


if __name__ == "__main__":
    {"read": read, "write": write, "reencode": reencode}[sys.argv[2]](sys.argv[3], sys.argv[4])
