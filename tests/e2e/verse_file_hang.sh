#!/usr/bin/env bash
# A verse file whose read never returns: the user's kveloscr.dat a link to
# the one file of a FUSE file system that answers stat and open but never a
# read (a mount that has stopped answering). The saver shows the day's list
# verse once the reading's deadline has passed, a key ends it within a
# second though its reader is still stuck, and a second "kvelo /s" then
# starts: the single-instance lock was not kept by the stuck reader.
set -euo pipefail
kvelo=$1
source "$(dirname "$0")/lib/xvfb.sh"

python=/usr/bin/python3
[ -c /dev/fuse ] || { echo "SKIP: /dev/fuse is not available: no FUSE file system to hang the verse file on"; exit 0; }
command -v fusermount >/dev/null && "$python" -c 'import fusepy' 2>/dev/null ||
  { echo "SKIP: python3-fusepy or fusermount is not installed (tools/setup.sh installs them)"; exit 0; }

mnt="$E2E_TMP/mnt"
mkdir -p "$mnt"
cat >"$E2E_TMP/hanging_fs.py" <<'PY'
import errno, stat, sys, threading, time
from fusepy import FUSE, FuseOSError, Operations

class Hanging(Operations):
    def __init__(self):
        self.time = time.time()
    def getattr(self, path, fh=None):
        if path == '/':
            return dict(st_mode=stat.S_IFDIR | 0o755, st_nlink=2)
        if path == '/kveloscr.dat':
            return dict(st_mode=stat.S_IFREG | 0o644, st_nlink=1, st_size=4096, st_mtime=self.time)
        raise FuseOSError(errno.ENOENT)
    def readdir(self, path, fh):
        return ['.', '..', 'kveloscr.dat']
    def open(self, path, flags):
        return 0
    def read(self, path, size, offset, fh):
        threading.Event().wait()  # never

FUSE(Hanging(), sys.argv[1], foreground=True, ro=True)
PY
"$python" "$E2E_TMP/hanging_fs.py" "$mnt" 2>"$E2E_TMP/fs.log" &
fs_pid=$!
unmount() {
  kill -KILL "$fs_pid" 2>/dev/null || true  # ends the reads stuck in it
  fusermount -uz "$mnt" 2>/dev/null || true
  cleanup_e2e
}
trap unmount EXIT
for _ in $(seq 100); do [ -f "$mnt/kveloscr.dat" ] && break; sleep 0.05; done
[ -f "$mnt/kveloscr.dat" ] || { echo "SKIP: the FUSE file system could not be mounted here: $(head -c 300 "$E2E_TMP/fs.log")"; exit 0; }
timeout 1 head -c 1 "$mnt/kveloscr.dat" >/dev/null 2>&1 && fail "the FUSE file answers reads"

mkdir -p "$XDG_CONFIG_HOME/kvelo"
ln -s "$mnt/kveloscr.dat" "$XDG_CONFIG_HOME/kvelo/kveloscr.dat"
start_xvfb 800x600
# The sanitizers' leak check at the end would wait on the stuck reader.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The saver's main thread gone: the process itself may stay until the
# system has ended its stuck reader.
main_thread_gone() { ! [ -d "/proc/$1/task/$1" ] || grep -q '^State:.*[ZX]' "/proc/$1/task/$1/status" 2>/dev/null; }

for run in first second; do
  start=$(date +%s%N)
  "$kvelo" /s 2>"$E2E_TMP/stderr-$run" &
  pid=$!
  E2E_PIDS+=($pid)
  shown=
  for _ in $(seq 160); do
    main_thread_gone "$pid" && { cat "$E2E_TMP/stderr-$run" >&2; fail "$run saver: ended by itself (another instance?)"; }
    screenshot "$E2E_TMP/$run.png"
    if [ "$(non_black_pixels "$E2E_TMP/$run.png")" -gt 500 ]; then shown=$(( ($(date +%s%N) - start) / 1000000 )); break; fi
    sleep 0.05
  done
  [ -n "$shown" ] || fail "$run saver: the screen stayed black for 8 s"
  [ "$shown" -lt 7000 ] || fail "$run saver: the verse came after $shown ms"
  [ "$(find "/proc/$pid/task" -mindepth 1 -maxdepth 1 | wc -l)" -ge 2 ] || fail "$run saver: no reader thread is stuck in the file"
  echo "ok: $run saver: the list verse on the screen $shown ms after the start, its reader still stuck"
  start=$(date +%s%N)
  xdotool key a
  for _ in $(seq 100); do main_thread_gone "$pid" && break; sleep 0.01; done
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  main_thread_gone "$pid" || fail "$run saver: still running a second after the key"
  echo "ok: $run saver: ended $elapsed ms after the key"
done
