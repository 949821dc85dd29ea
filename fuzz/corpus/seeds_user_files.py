"""Seeds of user_files_fuzzer and old_address_book_fuzzer: files the user opens or that earlier
releases left, shaped as the storage tests and the reference writers
(tests/reference/credentials_reference.py, backup_reference.py) write them.

user_files_fuzzer: one reader byte (0 credentials file, 1 credentials content, 2 backup file,
3 chat history, 4 chat history loaded by a chat widget, 5 credentials content under an entry limit
of the next byte), then the file: for readers 0 to 2 and 5 in pieces (after the backup's password
byte or the entry limit), each a 32-bit big-endian length and the bytes, or with
the length's top bit set a 16-bit length and a pattern repeated that many times, so that a small
input stands for a file at a reader's limit. The harness derives file keys with Argon2id at its
smallest cost
(one pass over 8 KiB), so the keys here are derived the same way; seals use a fixed IV so that
the seeds come out the same every time.

old_address_book_fuzzer: one byte (0 the old book row by row, 1 the old file's raw bytes), then
the rows or the file."""

import json
import os
import sqlite3
import struct
import tempfile

from argon2.low_level import Type, hash_secret_raw
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
import backup_reference
from messages import storage_pb2 as storage

CREDENTIALS, CREDENTIALS_CONTENT, BACKUP, CHAT, CHAT_WIDGET, LIMITED_CREDENTIALS = range(6)
OLD_BOOK, OLD_FILE = range(2)

PASSWORD = b"fuzz password"
DATA_KEY = b"k" * 32
SALT = b"\x5a" * 32


def derive(password, salt):
    return hash_secret_raw(password, salt, time_cost=1, memory_cost=8, parallelism=1,
                           hash_len=32, type=Type.ID)


def seal(key, plain, aad=None, iv=b"\x24" * 12):
    sealed = AESGCM(key).encrypt(iv, plain, aad)
    # The client's layout: IV, tag, then the ciphertext.
    return iv + sealed[-16:] + sealed[:-16]


def credentials_content(records):
    content = storage.CredentialFile.Content()
    for guid, kind, name, user, secret in records:
        c = content.credentials.add()
        c.guid, c.type, c.display_name, c.username, c.password = guid, kind, name, user, secret
    return content.SerializeToString()


RECORDS = [("6f9619ff-8b86-4d01-b42d-00c04fc964ff", 0, "Python vault", "py-user", "sn\u00e4ke"),
           ("1b4e28ba-2fa1-41d2-883f-0016d3cca427", 1, "OS account", "root", "r00t")]


# The entry limit of the limited reader's seeds.
ENTRY_LIMIT = 3


def numbered_records(count):
    """|count| valid entries of distinct guids."""
    return [(f"{n:08x}-5a5a-4a5a-8a5a-{n:012x}", n % 2, f"Entry {n}", f"user{n}", f"secret{n}")
            for n in range(1, count + 1)]


def credentials_file(content, salt=b"\x61" * 32, version=1):
    key = derive(PASSWORD, salt)
    f = storage.CredentialFile()
    f.salt = salt
    f.verifier = seal(key, b"v" * 32)
    f.data = seal(key, content)
    f.version = version
    return f.SerializeToString()


def backup_file(key, salt=b"\x62" * 32):
    backup = storage.BackupFile()
    backup.version = 2
    backup.salt = salt
    backup.verifier = seal(key, b"v" * 32)
    backup.data = seal(key, backup_reference.sample_content().SerializeToString())
    return backup.SerializeToString()


# The old book's row encoding: a tag byte per value.
def null():
    return b"\x00"


def small(n):
    return bytes([1, n & 0xFF])


def integer(n):
    return b"\x02" + struct.pack(">q", n)


def text(s):
    data = s.encode() if isinstance(s, str) else s
    return bytes([3, len(data)]) + data


def word(index):
    return bytes([4, index])


def blob(data):
    return bytes([5, len(data)]) + data


def sealed(data):
    return bytes([6, len(data)]) + data


ROUTERS, SETTINGS, CREDENTIAL_ROWS, GROUPS, HOSTS, ROUTER_HOSTS = range(6)


def row(table, *values):
    return bytes([table]) + b"".join(values)


def router_blob(address):
    r = storage.RouterBlob()
    r.address, r.username, r.password = address, "operator", "router-pass"
    r.session_type, r.enabled = 16, False
    return r.SerializeToString()


def host_blob(user, password):
    h = storage.HostBlob()
    h.address, h.username, h.password = "ignored.example", user, password
    return h.SerializeToString()


def old_book():
    """Two routers with hosts of each and of none, groups, a credential, the user's settings and
    router hosts: the book the migration tests write."""
    rows = [
        row(ROUTERS, small(5), word(18), small(16), sealed(router_blob("five.example"))),
        row(ROUTERS, small(2), word(17), small(16), sealed(router_blob("two.example"))),
        row(SETTINGS, word(0), word(12)),
        row(SETTINGS, word(2), text("beta")),
        row(SETTINGS, word(6), word(15)),
        row(SETTINGS, word(7), text("sealed router")),
        row(SETTINGS, word(10), text("Old book")),
        row(CREDENTIAL_ROWS, small(1), small(1), text("vault"), blob(b"\x01" * 40),
            text("5e1a7c2b-8f3d-4a6e-b9c0-1d2e3f4a5b6c"), null()),
        row(GROUPS, small(1), null(), text("Group"), text(""),
            text("10000000-0000-4000-8000-000000000001")),
        row(GROUPS, small(2), small(1), text("Child"), text("note"),
            text("10000000-0000-4000-8000-000000000002")),
        row(HOSTS, small(1), small(2), small(0), text("shared"), text(""), blob(b"\x02" * 40),
            small(11), small(22), small(33), text("00000000-0000-4000-8000-000000000001"),
            small(1), null()),
        row(HOSTS, small(2), null(), small(2), text("two"), text(""), blob(b"\x03" * 40),
            small(11), small(22), small(33), text("00000000-0000-4000-8000-000000000002"),
            null(), null()),
        row(ROUTER_HOSTS, integer(123456), small(2), sealed(host_blob("ru", "rp")), small(1),
            null()),
        row(ROUTER_HOSTS, integer(654321), small(5), sealed(b"\xff\xff"), null(), null()),
    ]
    return b"\x3f\x00" + b"".join(rows)


def narrow_book():
    """Tables of an older layout, without the columns that later releases added."""
    rows = [
        row(ROUTERS, small(3)),
        row(SETTINGS, word(9)),
        row(CREDENTIAL_ROWS, small(1), small(0)),
        row(GROUPS, small(1), small(1), text("loop")),
        row(HOSTS),
        row(ROUTER_HOSTS),
    ]
    return b"\x3f\x3f" + b"".join(rows)


def old_file():
    """The old address book as SQLite writes it, in pages of 512 bytes."""
    schema = [
        "CREATE TABLE routers (id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT, "
        "session_type INTEGER, data BLOB)",
        "CREATE TABLE local_hosts (id INTEGER PRIMARY KEY AUTOINCREMENT, group_id INTEGER, "
        "router_id INTEGER NOT NULL DEFAULT 0, name TEXT, comment TEXT, data BLOB, create_time "
        "INTEGER, modify_time INTEGER, connect_time INTEGER, guid TEXT NOT NULL UNIQUE, "
        "credential_id INTEGER, os_credential_id INTEGER)",
    ]
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "client.db3")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size=512")
        for statement in schema:
            db.execute(statement)
        db.execute("INSERT INTO routers VALUES (4, 'x', 16, x'00')")
        db.execute("INSERT INTO local_hosts (id, router_id, name, comment, guid) "
                   "VALUES (1, 4, 'h', '', 'g')")
        db.commit()
        db.close()
        with open(path, "rb") as f:
            return f.read()


def chat(entries):
    return json.dumps(entries, separators=(",", ":")).encode()


# The readers' limits (CredentialFile::kMaxFileSize, Backup::kMaxFileSize).
MAX_CREDENTIALS_FILE = 64 * 1024 * 1024
MAX_BACKUP_FILE = 512 * 1024 * 1024


def piece(data):
    """A piece of the file that readers 0 to 2 build: a 32-bit length and the bytes."""
    return struct.pack(">I", len(data)) + data


def run(pattern, count):
    """A piece of the file made of |pattern| |count| times."""
    return struct.pack(">IH", 0x80000000 | count, len(pattern)) + pattern


def varint(n):
    out = b""
    while n >= 0x80:
        out += bytes([(n & 0x7f) | 0x80])
        n >>= 7
    return out + bytes([n])


def padded_pieces(message, size, field=15):
    """The pieces of |message| followed by an unknown field of zeros that brings the file to
    |size| bytes."""
    key = bytes([(field << 3) | 2])
    for length_size in range(1, 6):
        length = size - len(message) - len(key) - length_size
        if len(varint(length)) == length_size:
            return piece(message + key + varint(length)) + run(b"\x00", length)
    raise ValueError(size)


def corpora():
    message = {"outgoing": False, "source": "Host", "status": False, "text": "hello",
               "timestamp": 1700000000000}
    return {"user_files_fuzzer": [
        ("credentials_file",
         bytes([CREDENTIALS]) + piece(credentials_file(credentials_content(RECORDS)))),
        ("credentials_unsupported_version",
         bytes([CREDENTIALS]) + piece(credentials_file(b"\x0a\x00", version=2))),
        # A file as large as the reader takes, and one byte larger.
        ("credentials_file_largest", bytes([CREDENTIALS]) + padded_pieces(
            credentials_file(credentials_content(RECORDS)), MAX_CREDENTIALS_FILE)),
        ("credentials_file_past_largest", bytes([CREDENTIALS]) + padded_pieces(
            credentials_file(credentials_content(RECORDS)), MAX_CREDENTIALS_FILE + 1)),
        ("credentials_content",
         bytes([CREDENTIALS_CONTENT]) + piece(credentials_content(RECORDS))),
        ("credentials_duplicate_guid", bytes([CREDENTIALS_CONTENT]) + piece(
            credentials_content([RECORDS[0], RECORDS[0][:2] + ("Again", "u", "p")]))),
        # As many valid entries as the limit takes, and one more.
        ("credentials_at_entry_limit", bytes([LIMITED_CREDENTIALS, ENTRY_LIMIT]) + piece(
            credentials_content(numbered_records(ENTRY_LIMIT)))),
        ("credentials_past_entry_limit", bytes([LIMITED_CREDENTIALS, ENTRY_LIMIT]) + piece(
            credentials_content(numbered_records(ENTRY_LIMIT + 1)))),
        ("backup_master_key", bytes([BACKUP, 0]) + piece(backup_file(DATA_KEY))),
        ("backup_password",
         bytes([BACKUP, 1]) + piece(backup_file(derive(PASSWORD, b"\x62" * 32)))),
        ("backup_largest", bytes([BACKUP, 0]) + padded_pieces(backup_file(DATA_KEY),
                                                               MAX_BACKUP_FILE)),
        ("backup_past_largest", bytes([BACKUP, 0]) + padded_pieces(backup_file(DATA_KEY),
                                                                    MAX_BACKUP_FILE + 1)),
        ("chat_history", bytes([CHAT]) + chat([
            message, dict(message, outgoing=True, source="", text="hi"),
            {"status": True, "text": "Host left (12:00)"}, 5, {"text": ""}])),
        ("chat_widget_history", bytes([CHAT_WIDGET]) + chat([
            message, dict(message, outgoing=True, source="", text="hi"),
            {"status": True, "text": "Host left (12:00)"}, 5, {"text": ""}])),
        ("chat_widget_rich_text", bytes([CHAT_WIDGET]) + chat([
            dict(message, text='<img src="/etc/passwd"><a href="file:///">x</a>&amp;\n\t' * 3),
            dict(message, source="<b>Host</b>", timestamp=-1, text="\u202e" + "w" * 400),
            dict(message, outgoing=True, timestamp=2 ** 62, text="x\u0000y")]
            + [dict(message, text=str(n)) for n in range(40)])),
        ("chat_widget_not_a_list", bytes([CHAT_WIDGET]) + b'{"text":"x"}'),
    ], "old_address_book_fuzzer": [
        ("old_book", bytes([OLD_BOOK]) + old_book()),
        ("old_book_narrow", bytes([OLD_BOOK]) + narrow_book()),
        ("old_file", bytes([OLD_FILE]) + old_file()),
    ]}
