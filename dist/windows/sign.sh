#!/usr/bin/env bash
# sign.sh FILE: signs a Windows program in place with osslsigncode when BUKVAREYA_SIGN_CERT (the
# certificate, PEM or DER) and BUKVAREYA_SIGN_KEY (its private key) are set; does nothing
# otherwise. BUKVAREYA_SIGN_PASS: the key's password, if it has one (read from a pipe, not
# given on the command line); BUKVAREYA_SIGN_TIMESTAMP: a timestamp server's URL, if wanted.
set -euo pipefail
file="$1"
[ -n "${BUKVAREYA_SIGN_CERT:-}" ] && [ -n "${BUKVAREYA_SIGN_KEY:-}" ] || exit 0
options=(-certs "$BUKVAREYA_SIGN_CERT" -key "$BUKVAREYA_SIGN_KEY" -h sha256 -n "Букварея")
[ -n "${BUKVAREYA_SIGN_TIMESTAMP:-}" ] && options+=(-ts "$BUKVAREYA_SIGN_TIMESTAMP")
signed="$file.signed"
rm -f "$signed"
if [ -n "${BUKVAREYA_SIGN_PASS:-}" ]; then
    osslsigncode sign "${options[@]}" -readpass <(printf '%s' "$BUKVAREYA_SIGN_PASS") \
        -in "$file" -out "$signed" >/dev/null
else
    osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >/dev/null
fi
mv -f "$signed" "$file"
