"""Runs one end-to-end scenario against a corvane binary and prints PASS, FAIL or SKIP
(with the reason).

usage: run_scenario.py <path to corvane> <scenario>
"""

import signal
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

from cards import CARDS_SCENARIOS, CARDS_SCREENS  # noqa: E402
from coach import COACH_SCENARIOS  # noqa: E402
from durability import DURABILITY_SCENARIOS  # noqa: E402
from harness import Fail, Session, Skip  # noqa: E402
from installed import INSTALLED_SCENARIOS  # noqa: E402
from scenarios import SCALES, SCENARIOS  # noqa: E402

SCENARIOS = {**SCENARIOS, **DURABILITY_SCENARIOS, **INSTALLED_SCENARIOS, **COACH_SCENARIOS,
             **CARDS_SCENARIOS}
SKIPPED = 77  # the return code the test registration reads as "skipped"


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        print(f"usage: {sys.argv[0]} <corvane> <{'|'.join(SCENARIOS)}>", file=sys.stderr)
        return 2
    binary, name = sys.argv[1], sys.argv[2]
    # A terminated run still unwinds, so the session ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"FAIL {name}: terminated"))
    try:
        with Session(binary, name, SCALES.get(name, 1), CARDS_SCREENS.get(name)) as session:
            SCENARIOS[name](session)
    except Fail as failure:
        print(f"FAIL {name}: {failure}")
        return 1
    except Skip as reason:
        print(f"SKIP {name}: {reason}")
        return SKIPPED
    except Exception as error:  # a harness fault is a failure too, with its cause
        print(f"FAIL {name}: {type(error).__name__}: {error}")
        return 1
    print(f"PASS {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
