#!/bin/bash
# Random keys into the trainer in tmux: digits, letters, ESC, ENTER, cursor and
# function keys, umlauts, in batches, against a directory with good and damaged
# lessons, a FIFO under a companion file's name and a link to a lesson. The
# program is started again whenever the keys end it. A fault is an exit other
# than 0 (or 1 when the terminal went away), a sanitizer report (the
# sanitizers end the program with a status of their own, 86), a program that
# spins without waiting for keys, or one that does not end on ESC, 0 and N
# when the keys are done.
#
#   tools/probe/key_probe.sh TRAINER LOAD_PROBE [keys] [seed]
#
# KEY_PROBE_ROWS (default 25) sets the terminal's rows, KEY_PROBE_LANG the
# trainer's locale (default: as inherited), e.g. 24 and de_DE.ISO-8859-1.
set -u
trainer=$(realpath "$1")
load_probe=$(realpath "$2")
keys=${3:-3000}
RANDOM=${4:-1}
session=key-probe-$$
dir=$(mktemp -d /tmp/key-probe-XXXXXX)
cd "$dir" || exit 2
"$load_probe" --lessons
mkfifo VELTOR.DRK
mkdir real && cp LEKTION2.VO2 real/ZIEL.VO2 && ln -s real/ZIEL.VO2 LINK.VO2

names=(0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 a b x J N j n I Escape Escape Enter Enter Space Up Down Left Right
       Home End PPage NPage Tab BTab BSpace DC F1 F3 F10 C-y C-g ä ß é M-x)
sanitizer_status=86
runs=0
faults=0
fault() { echo "key_probe: FAULT: $*"; faults=$((faults + 1)); }

start() {
  runs=$((runs + 1))
  rm -f status
  tmux new-session -d -s "$session" -x 80 -y "${KEY_PROBE_ROWS:-25}" \
    "${KEY_PROBE_LANG:+LANG=$KEY_PROBE_LANG }ASAN_OPTIONS=detect_leaks=1:exitcode=$sanitizer_status:log_path=$dir/asan \
     UBSAN_OPTIONS=print_stacktrace=1:exitcode=$sanitizer_status:log_path=$dir/ubsan \
     '$trainer'; echo \$? > '$dir/status'"
}

alive() { tmux has-session -t "$session" 2>/dev/null; }

# The trainer's process id, the child of the pane's shell.
trainer_pid() { pgrep -P "$(tmux list-panes -t "$session" -F '#{pane_pid}' 2>/dev/null)" 2>/dev/null | head -1; }

check_end() {
  for _ in $(seq 50); do [ -f status ] && break; sleep 0.1; done
  local code
  code=$(cat status 2>/dev/null || echo missing)
  case $code in
    0 | 1) ;;
    "$sanitizer_status") fault "run $runs was ended by a sanitizer (status $code)" ;;
    *) fault "run $runs ended with status $code" ;;
  esac
}

# A program that waits for keys uses no processor time.
check_spinning() {
  local pid t1 t2
  pid=$(trainer_pid)
  [ -n "$pid" ] || return
  sleep 0.3
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || return
  sleep 1
  t2=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || return
  [ $((t2 - t1)) -lt 50 ] || fault "run $runs uses the processor without a key ($((t2 - t1)) ticks a second)"
}

start
sent=0
while [ "$sent" -lt "$keys" ]; do
  if ! alive; then
    check_end
    start
  fi
  batch=()
  for _ in 1 2 3 4 5 6 7 8; do batch+=("${names[RANDOM % ${#names[@]}]}"); done
  tmux send-keys -t "$session" "${batch[@]}" 2>/dev/null
  sent=$((sent + 8))
  sleep 0.03
  [ $((sent % 400)) -eq 0 ] && check_spinning
done
# Out of every screen and the program, not saving.
for _ in $(seq 12); do
  alive || break
  tmux send-keys -t "$session" Escape Escape N n Escape 0 N 2>/dev/null
  sleep 0.3
done
if alive; then
  fault "run $runs did not end on ESC/0/N; its screen:"
  tmux capture-pane -p -t "$session"
  tmux kill-session -t "$session"
else
  check_end
fi
for report in asan.* ubsan.*; do
  [ -e "$report" ] && { fault "sanitizer report $report"; cat "$report"; }
done
echo "key_probe: $sent keys, seed ${4:-1}, $runs runs of the trainer, $faults faults"
cd / && rm -rf "$dir"
[ "$faults" -eq 0 ]
