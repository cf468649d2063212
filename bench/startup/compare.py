#!/usr/bin/env python3
"""Start-up of a few builds or cases side by side, run by run in shuffled order.

run.sh gives the ratios of record; this is for deciding whether one change is worth its cost,
where the noise of a shared machine hides differences of a few per cent between two runs of
run.sh: every round runs each variant once, in a new random order, so that a change of load
falls on all of them alike. Each run gets a fresh copy of its profile and keeps its variant's
log of games; the median of each variant and its ratio to the first are printed.

    compare.py RUNS NAME[@PROFILE]=COMMAND ...

PROFILE is a profile file to start from (none: no profile); COMMAND is split at blanks. For
example, the ten-game case of two builds against the reference:

    bench/startup/compare.py 60 \\
        "frame10=build/bench/startup/corvane_startup_frame 10" \\
        "before@/tmp/ten.ini=/tmp/before/app/corvane" "after@/tmp/ten.ini=build/app/corvane"

(/tmp/ten.ini from `corvane_startup_profile /tmp/ten.ini 1 10 150`.)
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WARM_UP_ROUNDS = 2


def main():
    if len(sys.argv) < 3 or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    variants = []
    for spec in sys.argv[2:]:
        label, _, command = spec.partition('=')
        name, _, profile = label.partition('@')
        if not name or not command:
            sys.exit(f'not NAME[@PROFILE]=COMMAND: {spec}')
        variants.append((name, profile, command.split()))
    work = tempfile.mkdtemp(prefix='corvane-compare.')
    try:
        os.makedirs(f'{work}/runtime', mode=0o700)
        times = {name: [] for name, _, _ in variants}
        for round_number in range(WARM_UP_ROUNDS + runs):
            for name, profile, command in random.sample(variants, len(variants)):
                config = f'{work}/config-{name}'
                shutil.rmtree(config, ignore_errors=True)
                os.makedirs(f'{config}/Corvane')
                if profile:
                    shutil.copy(profile, f'{config}/Corvane/Corvane.ini')
                env = dict(os.environ, XDG_RUNTIME_DIR=f'{work}/runtime',
                           XDG_CONFIG_HOME=config, XDG_DATA_HOME=f'{work}/data-{name}',
                           CORVANE_EXIT_AFTER_FIRST_PAINT='1', QT_QPA_PLATFORM='offscreen')
                # No timeout: with one, Python polls for the end and adds milliseconds.
                start = time.perf_counter()
                subprocess.run(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, check=True)
                if round_number >= WARM_UP_ROUNDS:
                    times[name].append((time.perf_counter() - start) * 1000)
        first = statistics.median(times[variants[0][0]])
        for name, _, _ in variants:
            median = statistics.median(times[name])
            print(f'{name:12} median {median:6.1f} ms  {median / first:.3f}x  '
                  f'fastest {min(times[name]):6.1f} ms')
    finally:
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
