#!/usr/bin/python3
"""Independent reader and writer of address-book backup files.

Uses python3-protobuf over the same storage schema, python3-cryptography for AES-256-GCM and
python3-argon2 for the key derivation, so that the client's backups are checked against code
that shares nothing with it.

Usage:
  backup_reference.py <build dir> read <file> <key hex>
      Opens the file with the key and prints the content as "kind field=value ..." lines.
  backup_reference.py <build dir> write <file> <password>
      Writes a backup holding a router, two groups (child first), a host, a credential, a router
      host and a profile, sealed under the key derived from the password and a fresh salt.
  backup_reference.py <build dir> reencode <file> <out> <key hex>
      Writes to <out> the file this encoder makes of the fields read from <file>, with the data
      sealed again around this encoder's serialisation of the content opened with the key under
      the same IV: the bytes a writer that serialises the messages itself must give.
"""

import os
import sys

sys.path.insert(0, sys.argv[1] + "/messages/python")

from argon2.low_level import Type, hash_secret_raw  # noqa: E402
from cryptography.hazmat.primitives.ciphers.aead import AESGCM  # noqa: E402
from messages import storage_pb2 as storage  # noqa: E402


def seal(key, plain):
    iv = os.urandom(12)
    sealed = AESGCM(key).encrypt(iv, plain, None)
    # The client's layout: IV, tag, then the ciphertext.
    return iv + sealed[-16:] + sealed[:-16]


def unseal(key, blob):
    iv, tag, ciphertext = blob[:12], blob[12:28], blob[28:]
    return AESGCM(key).decrypt(iv, ciphertext + tag, None)


def derive(password, salt):
    return hash_secret_raw(password.encode(), salt, time_cost=4, memory_cost=131072,
                           parallelism=1, hash_len=32, type=Type.ID)


def read(path, key_hex):
    key = bytes.fromhex(key_hex)
    backup = storage.BackupFile()
    with open(path, "rb") as f:
        backup.ParseFromString(f.read())
    assert backup.version == 2, backup.version
    assert len(backup.salt) == 32
    assert len(unseal(key, backup.verifier)) == 32
    content = storage.BackupFile.Content()
    content.ParseFromString(unseal(key, backup.data))
    if content.HasField("router"):
        r = content.router
        print(f"router address={r.address} user={r.username} password={r.password} "
              f"type={r.session_type} enabled={int(r.enabled)}")
    for g in content.local_groups:
        print(f"group name={g.name} parent={g.parent_guid or '-'} guid={g.guid}")
    for h in content.local_hosts:
        print(f"host name={h.name} address={h.address} user={h.username} password={h.password} "
              f"group={h.group_guid or '-'} credential={h.credential_guid or '-'}")
    for c in content.credentials:
        print(f"credential name={c.display_name} user={c.username} password={c.password} "
              f"type={c.type} guid={c.guid}")
    for h in content.router_hosts:
        print(f"router_host id={h.host_id} user={h.username} password={h.password}")
    for p in content.profiles:
        print(f"profile name={p.name or '-'} udp={p.udp_methods} guid={p.guid}")


def sample_content():
    """The content write() seals, also a seed of the backup-content fuzz corpus."""
    content = storage.BackupFile.Content()
    content.router.address = "router.example:8062"
    content.router.username = "admin"
    content.router.password = "router-secret"
    content.router.session_type = 16
    content.router.enabled = True

    parent = "11111111-2222-3333-4444-555555555555"
    child = "66666666-7777-8888-9999-aaaaaaaaaaaa"
    credential = "bbbbbbbb-cccc-dddd-eeee-ffffffffffff"
    profile = "12345678-1234-1234-1234-123456789abc"

    g = content.local_groups.add()
    g.guid, g.parent_guid, g.name, g.comment = child, parent, "Child", "written second"
    g = content.local_groups.add()
    g.guid, g.name = parent, "Parent"

    c = content.credentials.add()
    c.guid, c.type, c.display_name, c.username, c.password = credential, 1, "Vault", "root", "törö"

    p = content.profiles.add()
    p.guid, p.name, p.udp_methods = profile, "Fast", 3
    p.desktop.audio = True

    h = content.local_hosts.add()
    h.guid = "0f0f0f0f-0000-1111-2222-333333333333"
    h.group_guid, h.name, h.address = child, "Python host", "python.example:8050"
    h.username, h.password = "py", "snake"
    h.create_time, h.modify_time, h.connect_time = 1000, 2000, 3000
    h.credential_guid, h.profile_guid = credential, profile

    r = content.router_hosts.add()
    r.host_id, r.username, r.password, r.profile_guid = 123456, "ru", "rp", profile
    return content


def write(path, password):
    content = sample_content()
    salt = os.urandom(32)
    key = derive(password, salt)
    backup = storage.BackupFile()
    backup.version = 2
    backup.salt = salt
    backup.verifier = seal(key, os.urandom(32))
    backup.data = seal(key, content.SerializeToString())
    with open(path, "wb") as f:
        f.write(backup.SerializeToString())


def reencode(path, out, key_hex):
    key = bytes.fromhex(key_hex)
    parsed = storage.BackupFile()
    with open(path, "rb") as f:
        parsed.ParseFromString(f.read())
    content = storage.BackupFile.Content()
    content.ParseFromString(unseal(key, parsed.data))
    # The same IV gives the same bytes exactly when the plain content is the same.
    iv = parsed.data[:12]
    sealed = AESGCM(key).encrypt(iv, content.SerializeToString(), None)
    backup = storage.BackupFile(version=parsed.version, salt=parsed.salt,
                                verifier=parsed.verifier, data=iv + sealed[-16:] + sealed[:-16])
    with open(out, "wb") as f:
        f.write(backup.SerializeToString())


if __name__ == "__main__":
    if sys.argv[2] == "read":
        read(sys.argv[3], sys.argv[4])
    elif sys.argv[2] == "reencode":
        reencode(sys.argv[3], sys.argv[4], sys.argv[5])
    else:
        write(sys.argv[3], sys.argv[4])
