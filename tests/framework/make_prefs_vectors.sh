#!/usr/bin/env bash
# Recomputes the known-answer vectors of QX_PlayerPrefsTest.cpp with the
# openssl command-line tool only (no code of the client): the key-name salt
# text, the stored key of a key name, and stored values (Base64 of AES-256-CBC
# with PKCS7 padding of value + MD5 hex of value), for the default settings.
set -euo pipefail
SALT=5e91c07a2db4f836
KEYNAME_PASSWORD=7a90e6b28c04f57e91b3d6a0c8e2f471
CIPHER_PASSWORD=c6084a7e2d95b1f03e7c8a46b2d09f15
pbkdf2() { openssl kdf -keylen "$1" -kdfopt digest:SHA1 -kdfopt pass:"$2" -kdfopt hexsalt:$SALT \
             -kdfopt iter:1000 PBKDF2 | tr -d ':' | tr 'A-F' 'a-f'; }
md5() { printf '%s' "$1" | openssl md5 -r | cut -d' ' -f1; }
SALT_TEXT=$(pbkdf2 16 $KEYNAME_PASSWORD | xxd -r -p | base64)
MATERIAL=$(pbkdf2 48 $CIPHER_PASSWORD)
KEY=${MATERIAL:0:64}
IV=${MATERIAL:64:32}
echo "salt text: $SALT_TEXT"
echo "key: $KEY"
echo "iv:  $IV"
for k in UID KEY_SETTING_LANGUAGE; do echo "stored key of $k: $(md5 "$k$SALT_TEXT")"; done
# The stores put their key prefix (the user id) before the key name.
echo "stored key of UID with the prefix 10042: $(md5 "10042UID$SALT_TEXT")"
seal() { printf '%s' "$1" | openssl enc -aes-256-cbc -K "$KEY" -iv "$IV" -base64 -A; echo; }
for v in guest-1234 7 한국어; do echo "value $v: $(seal "$v$(md5 "$v")")"; done
# A value whose check was replaced by the check of another text: it decrypts
# (valid padding) but fails the check.
echo "tampered guest-1234: $(seal "guest-1234$(md5 other)")"
