"""Seeds of sync_exchange_fuzzer: a whole record exchange of the five types as the router's
storage answers it (pages whose records the harness seals with its storage key, and the results
of what the device sends), records that must not open or store, and the storage's own replies,
with the tests' reference payloads and messages.

Input: one byte for the device (0 attached, 1 signed in, 3 signed in with the storage known),
then frames of one byte (0 raw, 1 an answer to the last request, 2 the same with each record's
data sealed as its payload, 3 a local change), a little-endian 32-bit length and the bytes."""

import struct

import crypto_reference
import messages_reference
from argon2.low_level import Type, hash_secret_raw
from messages import router_sync_pb2 as router_sync

# The device: attached to the harness's storage; signed in and asking for its storage, with the
# harness's storage and key in its router record or with none.
ATTACHED, SIGNED_IN, SIGNED_IN_KNOWN = 0, 1, 3
RAW, ANSWER, SEALED, LOCAL_CHANGE = 0, 1, 2, 3

# What the harness's device holds: the account password and the storage it attaches to.
PASSWORD = b"fuzz pass"
STORAGE_ID = b"\x07" * 16
HARNESS_KEY = b"\x5c" * 32

CREDENTIAL_GUID = "0b6a6a4e-1c55-4a4e-9a51-1e3c0f9b1d01"
PROFILE_GUID = "0b6a6a4e-1c55-4a4e-9a51-1e3c0f9b1d02"
GROUP_GUID = "0b6a6a4e-1c55-4a4e-9a51-1e3c0f9b1d03"
HOST_GUID = "0b6a6a4e-1c55-4a4e-9a51-1e3c0f9b1d04"
DEFAULT_PROFILE_GUID = "00000000-0000-0000-0000-000000000000"


def frame(kind, message):
    data = message if isinstance(message, bytes) else message.SerializeToString()
    return struct.pack("<BI", kind, len(data)) + data


def built_frame(kind, message, count):
    """A frame the harness builds: the message repeated |count| times (a page repeated is one
    page of that many times its records)."""
    data = message if isinstance(message, bytes) else message.SerializeToString()
    return struct.pack("<BIH", kind, 0x80000000 | count, len(data)) + data


def payloads():
    return {name.split(".", 1)[1]: m for name, m in messages_reference.router_vectors()
            if name.startswith("sync.")}


def page(records, revision, has_more=False):
    m = router_sync.RouterToSync()
    m.record_list.error_code, m.record_list.revision = "ok", revision
    m.record_list.has_more = has_more
    for record_revision, record_id, payload, deleted in records:
        r = m.record_list.record.add()
        r.revision, r.time, r.id, r.deleted = record_revision, 1700000000, record_id, deleted
        if payload is not None:
            r.data = payload if isinstance(payload, bytes) else payload.SerializeToString()
    return m


def result(revision, *record_revisions, error_code="ok"):
    m = router_sync.RouterToSync()
    m.record_result.error_code, m.record_result.revision = error_code, revision
    m.record_result.record_revision.extend(record_revisions)
    return m


def exchange():
    """Every type in turn: a page of the router's records, then the result of the device's own
    record of that type."""
    p = payloads()
    credential = p["credential"]
    profile = p["profile"]
    profile.name = "Remote"
    router_host = router_sync.SyncRouterHost()
    router_host.username, router_host.password = "admin", "pw"
    router_host.credential_guid, router_host.profile_guid = CREDENTIAL_GUID, PROFILE_GUID
    group = p["local_group"]
    group.parent_guid = ""
    host = p["local_host"]
    host.group_guid, host.credential_guid, host.profile_guid = GROUP_GUID, CREDENTIAL_GUID, ""
    host.os_credential_guid = ""
    # A field of a newer version rides along in the host: tag 15, a varint.
    unknown = host.SerializeToString() + b"\x78\x2a"

    return (frame(SEALED, page([(3, CREDENTIAL_GUID, credential, False)], 10)) +
            frame(ANSWER, result(11, 11)) +
            frame(SEALED, page([(4, PROFILE_GUID, profile, False)], 12)) +
            frame(ANSWER, result(14, 14)) +
            frame(SEALED, page([(5, "300", router_host, False), (6, "200", None, True)], 15)) +
            frame(ANSWER, result(16, 16)) +
            frame(SEALED, page([(7, GROUP_GUID, group, False)], 17)) +
            frame(ANSWER, result(18, 18)) +
            frame(SEALED, page([(8, HOST_GUID, unknown, False)], 19)) +
            frame(ANSWER, result(20, 20)))


def refused_records():
    """Records that must be refused one by one while the page goes on: another type, a bad
    router host id, a removed default profile, a payload that is not the type's, data that was
    not sealed, and a page that does not move on."""
    p = payloads()
    other_type = page([(2, CREDENTIAL_GUID, p["credential"], False)], 3)
    other_type.record_list.record[0].type = router_sync.SYNC_DATA_TYPE_LOCAL_HOSTS
    invalid = router_sync.SyncCredential()
    invalid.type = 2
    return (frame(SEALED, other_type) +
            frame(SEALED, page([(4, "c-bad", invalid, False), (5, "c-raw", b"\x0a", False)],
                               5, has_more=True)) +
            frame(ANSWER, page([(6, "c-unsealed", b"\x00" * 40, False)], 6)) +
            frame(ANSWER, result(7, 0)) +
            frame(SEALED, page([(8, DEFAULT_PROFILE_GUID, None, True)], 8)) +
            frame(ANSWER, page([], 9, has_more=True)))


def own_echo():
    """A local change, the exchange it asks for, and the router's echo of the sent record."""
    p = payloads()
    return (frame(LOCAL_CHANGE, b"") +
            frame(SEALED, page([(1, CREDENTIAL_GUID, p["credential"], False)], 1)) +
            frame(ANSWER, result(9223372036854775807, 2)) +
            frame(ANSWER, result(3, 3, error_code="conflict")))


def wrapped_key(key, salt, nonce_seed):
    # The account's password key: Argon2id at the smallest cost, as the harness derives it
    # (cheap_argon2.cc), one lane (python3-argon2).
    password_key = hash_secret_raw(PASSWORD, salt, time_cost=1, memory_cost=8,
                                   parallelism=1, hash_len=32, type=Type.ID, version=19)
    k = router_sync.SyncStorageKey()
    k.salt = salt
    k.verifier = (bytes([nonce_seed]) * 12 +
                  crypto_reference.seal(password_key, bytes([nonce_seed]) * 12, b"\x11" * 32,
                                        b"verifier"))
    k.data = (bytes([nonce_seed + 1]) * 12 +
              crypto_reference.seal(password_key, bytes([nonce_seed + 1]) * 12, key, b"key"))
    return k


def storage_info(storage_id, key=None, error_code="ok"):
    m = router_sync.RouterToSync()
    m.storage_info.error_code, m.storage_info.storage_id = error_code, storage_id
    if key is not None:
        m.storage_info.key.CopyFrom(key)
    return m


def storage_replies():
    """The storage side, on the device that has just asked for its storage: the harness's own
    storage and key (the exchange goes on), a key of another storage, another key for the known
    storage, a key that does not open (wrapped anew), no storage at all (one is made), and replies
    that are malformed or not awaited."""
    harness_key = wrapped_key(HARNESS_KEY, b"\x02" * 32, 0x30)
    other_key = wrapped_key(b"\x42" * 32, b"\x01" * 32, 0x20)
    vectors = dict(messages_reference.router_vectors())
    p = payloads()
    return [
        ("storage_harness_key", bytes([SIGNED_IN]) + frame(ANSWER, storage_info(STORAGE_ID, harness_key))
         + frame(SEALED, page([(3, CREDENTIAL_GUID, p["credential"], False)], 10))),
        ("storage_of_another", bytes([SIGNED_IN]) +
         frame(ANSWER, storage_info(b"\x08" * 16, other_key))),
        ("storage_another_key", bytes([SIGNED_IN_KNOWN]) +
         frame(ANSWER, storage_info(STORAGE_ID, other_key))),
        ("storage_unopened", bytes([SIGNED_IN_KNOWN]) + frame(ANSWER, vectors["sync.storage_info"])
         + frame(ANSWER, storage_info(b"", error_code="conflict"))),
        ("storage_created", bytes([SIGNED_IN]) + frame(ANSWER, storage_info(b"", error_code="not_found"))
         + frame(ANSWER, storage_info(b"\x09" * 16))),
        ("storage_replies_raw", bytes([SIGNED_IN]) + frame(ANSWER, storage_info(b"\x07" * 15)) +
         b"".join(frame(RAW, vectors[name]) for name in (
             "sync.storage_info", "sync.record_list", "sync.record_result",
             "sync.storage_notification")) +
         frame(RAW, b"\x0a\x05\x08") + frame(ANSWER, vectors["sync.storage_notification"])),
        # The router forgets the attached device's storage, which is given back.
        ("records_storage_gone", bytes([ATTACHED]) + frame(ANSWER, not_found_list()) +
         frame(ANSWER, storage_info(STORAGE_ID, harness_key))),
    ]


def largest_page():
    """A page of as many records of the largest sealed size as one request may bring: one host
    whose comment fills its record, repeated."""
    host = payloads()["local_host"]
    host.group_guid, host.credential_guid, host.profile_guid = "", "", ""
    host.os_credential_guid = ""
    host.comment = ""
    # The harness seals the record: nonce and tag come on top of the payload.
    host.comment = "c" * (32768 - 28 - len(host.SerializeToString()) - 4)
    return built_frame(SEALED, page([(21, HOST_GUID, host, False)], 22), 100)


def not_found_list():
    m = router_sync.RouterToSync()
    m.record_list.error_code = "not_found"
    return m


def faults():
    """Inputs that found a fault, kept so that the corpus test replays them."""
    return [
        # A complete list at the largest revision, then a result accepting the device's record:
        # the received revision's shortcut added past the largest number.
        ("ubsan_listed_revision_overflow", bytes([ATTACHED]) +
         frame(ANSWER, page([], 2**63 - 1)) + frame(ANSWER, result(5, 5))),
    ]


def corpora():
    return {"sync_exchange_fuzzer": [
        ("exchange", bytes([ATTACHED]) + exchange()),
        ("refused_records", bytes([ATTACHED]) + refused_records()),
        ("own_echo", bytes([ATTACHED]) + own_echo()),
        ("largest_page", bytes([ATTACHED]) + largest_page()),
    ] + storage_replies() + faults()}
