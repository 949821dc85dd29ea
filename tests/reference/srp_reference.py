#!/usr/bin/python3
"""Independent reference for the SRP-6a arithmetic of the handshake, written with plain Python
integers and hashlib only. H is BLAKE2b-512, the user name is lower-cased before hashing, and
PAD pads to the byte length of N.

The group primes are not copied from anywhere: they are rebuilt from their defining formula
p = 2^n - 2^(n-64) - 1 + 2^64 * (floor(2^(n-130) * pi) + c), with pi computed here.

The C++ test sends one JSON request on stdin and compares the JSON answer on stdout. Numbers
and bytes travel as lower-case hex strings.
"""

import functools
import hashlib
import json
import sys

GROUPS = {
    # name: (bits, offset constant, generator)
    "4096": (4096, 240904, 5),
    "6144": (6144, 929484, 5),
    "8192": (8192, 4743158, 19),
}


@functools.lru_cache(maxsize=None)
def pi_fixed(bits):
    """floor(pi * 2^bits) by Machin's formula in fixed point with guard bits."""
    guard = 64
    one = 1 << (bits + guard)

    def atan_inv(x):
        total = term = one // x
        x2 = x * x
        n = 1
        sign = -1
        while term:
            term //= x2
            total += sign * (term // (2 * n + 1))
            sign = -sign
            n += 1
        return total

    return (16 * atan_inv(5) - 4 * atan_inv(239)) >> guard


@functools.lru_cache(maxsize=None)
def group_prime(name):
    bits, offset, _ = GROUPS[name]
    # One pi for all groups: floor(pi * 2^k) is floor(pi * 2^m) shifted right for k < m.
    widest = max(group[0] for group in GROUPS.values()) - 130
    pi = pi_fixed(widest) >> (widest - (bits - 130))
    return 2**bits - 2**(bits - 64) - 1 + 2**64 * (pi + offset)


def H(*parts):
    digest = hashlib.blake2b(digest_size=64)
    for part in parts:
        digest.update(part)
    return int.from_bytes(digest.digest(), "big")


def to_bytes(number, length=None):
    if length is None:
        length = (number.bit_length() + 7) // 8
    return number.to_bytes(length, "big")


def hex_of(number):
    return to_bytes(number).hex()


def srp(request):
    name = request["group"]
    N = group_prime(name)
    g = GROUPS[name][2]
    L = (N.bit_length() + 7) // 8

    def pad(number):
        return to_bytes(number, L)

    user = request["user"]
    password = request["password"].encode("utf-8")
    salt = int(request["salt"], 16) if request["salt"] else 0
    a = int(request["a"], 16)
    b = int(request["b"], 16)

    inner = hashlib.blake2b(user.lower().encode("utf-8") + b":" + password, digest_size=64).digest()
    x = H(to_bytes(salt), inner)
    v = pow(g, x, N)
    k = H(to_bytes(N), pad(g))
    A = pow(g, a, N)
    B = (k * v + pow(g, b, N)) % N
    u = H(pad(A), pad(B))
    server_S = pow(A * pow(v, u, N), b, N)
    return {
        "N": hex_of(N),
        "g": hex_of(g),
        "x": hex_of(x),
        "v": hex_of(v),
        "k": hex_of(k),
        "A": hex_of(A),
        "B": hex_of(B),
        "u": hex_of(u),
        "server_S": hex_of(server_S),
    }


def main():
    requests = json.load(sys.stdin)
    json.dump([srp(request) for request in requests], sys.stdout)


if __name__ == "__main__":
    main()
