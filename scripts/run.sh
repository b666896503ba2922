#!/usr/bin/env bash
# Installs what is missing, builds the client and the loopback stub server,
# starts the stub server (game server and content server over HTTPS, the
# bundled new-player scenario or the one named by RC_SCENARIO, the bundled
# content published for the content update) and runs the client against it in its console front. The stub
# server stops when the client ends; its log (every request with its answer's
# code, a path the scenario has no answer for named as such) is
# build/run/stub.log. Arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scripts/install-deps.sh
# The same build folder and type as scripts/test.sh, so neither rebuilds the
# other's work.
generator=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
# Through the compiler cache when installed, as the test command builds.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Batches, as the test command builds (RC_UNITY): the two share one build.
cmake -S . -B build "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DRC_UNITY=ON >/dev/null
# The build's progress on one line, its whole output in build/run/build.log
# (the first build takes several minutes).
mkdir -p build/run
if [ ! -f build/app/rivercast ]; then
  echo "run.sh: the first build takes several minutes; its log is build/run/build.log"
fi
if ! cmake --build build -j "$(nproc)" --target rivercast rc_stub_server rc_sample_content 2>&1 |
     tee build/run/build.log |
     while IFS= read -r line; do
       case "$line" in
         \[*/*\]*) if [ -t 1 ]; then printf '\r\033[Kbuilding %s' "${line%%]*}]"; fi ;;
       esac
     done; then
  if [ -t 1 ]; then printf '\n'; fi
  echo "run.sh: the build failed; see build/run/build.log" >&2
  tail -n 20 build/run/build.log >&2
  exit 1
fi
if [ -t 1 ]; then printf '\r\033[K'; fi

run="$root/build/run"
mkdir -p "$run"
port="${RC_STUB_PORT:-0}"
build/testing/rc_stub_server --port "$port" --scenario "${RC_SCENARIO:-testing/scenarios/new-player.json}" \
    --payments --content build/content-server --content-prefix /cdn/ --ca-out "$run/stub-ca.pem" >"$run/stub.log" 2>&1 &
stub=$!
trap 'kill "$stub" 2>/dev/null; wait "$stub" 2>/dev/null || true' EXIT
# The server prints its address once it listens.
for _ in $(seq 1 100); do
    address="$(grep -o 'https://127.0.0.1:[0-9]*' "$run/stub.log" || true)"
    [ -n "$address" ] && break
    if ! kill -0 "$stub" 2>/dev/null; then cat "$run/stub.log" >&2; exit 1; fi
    sleep 0.1
done
[ -n "$address" ] || { echo "run.sh: the stub server did not start" >&2; exit 1; }

cat >"$run/settings.json" <<JSON
{
  "serverKind": "Live",
  "serverUrls": {"Develop": "", "QA": "", "Live": "$address"},
  "networkMode": "All_Connect",
  "isEncrypt": false,
  "caFile": "$run/stub-ca.pem",
  "fileAccessMode": 3,
  "contentServerUrl": "$address/cdn/"
}
JSON
export XDG_DATA_HOME="$run/data" XDG_CACHE_HOME="$run/cache"
cd "$run"
"$root/build/app/rivercast" --settings "$run/settings.json" "$@"
