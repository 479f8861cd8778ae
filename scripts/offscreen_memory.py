#!/usr/bin/env python3
"""Resident memory of a long offscreen run: the game draws every frame into an offscreen window as
fast as it can (no pacing) under the driver, a fresh player plays four levels with the bot, each
started from the menu and left for it after a while, and the script prints the resident size at
every sample and the peak.

    python3 scripts/offscreen_memory.py [--frames 10000] [--levels 4] [--limit-mb 400]
                                        [--binary build/ci/app/rotorfall]

The peak is the kernel's high-water mark of the game's resident set (VmHWM), the figure
`/usr/bin/time -v` reports as its maximum resident set size. The frames are shared out evenly over
the levels; each level's share counts from the frame its start was asked for, its loading included.
Exits 1 when the peak is over --limit-mb. Not part of the test command: drawing ten thousand frames
takes a few minutes.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance  # noqa: E402
import screenshots  # noqa: E402

SAMPLE_FRAMES = 500


def status_mb(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(f"no {field} in the game's status")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", type=int, default=10000, help="frames of the whole run, menus included")
    parser.add_argument("--levels", type=int, default=4, help="level loads, each from the menu")
    parser.add_argument("--limit-mb", type=float, default=400)
    parser.add_argument("--binary", default=os.path.join(balance.ROOT, "build", "ci", "app", "rotorfall"))
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"offscreen_memory: no game at {args.binary} (build it first)")
    if args.levels < 1 or args.frames < args.levels * SAMPLE_FRAMES:
        sys.exit("offscreen_memory: give at least one level and 500 frames per level")

    share = args.frames // args.levels
    with screenshots.Player(args.binary, "Level_1") as player, player.game() as game:
        pid = game.proc.pid
        frame = 0

        def run_to(target):
            nonlocal frame
            while frame < target:
                step = min(SAMPLE_FRAMES - frame % SAMPLE_FRAMES, target - frame)
                frame = game.ok(op="frames", n=step)["frame"]
                if frame % SAMPLE_FRAMES == 0:
                    print(f"frame {frame:6d}  {game.ok(op='scene')['name']:<12} "
                          f"resident {status_mb(pid, 'VmRSS'):7.1f} MB", flush=True)

        # No interstitial on the way back to the menu: the run is about drawing play, not an ad.
        game.ok(op="ads", interstitial="nofill")
        for level in range(args.levels):
            # The menu's play button starts the player's next Rescue level: Level_1 again, or the
            # one after it once the bot has won.
            balance.start_level(game, "Level_1")
            game.ok(op="autoplay", on=True, accuracy=0.9)
            frame = game.ok(op="frames", n=1)["frame"]
            print(f"level load {level + 1} in play at frame {frame}", flush=True)
            run_to((level + 1) * share if level + 1 < args.levels else args.frames)
            if level + 1 < args.levels:
                game.ok(op="autoplay", on=False)
                game.ok(op="call", target="PopupPause", method="OnClickHome", args=[])
                game.ok(op="waitScene", name="MenuScene", timeout=20)
        peak = status_mb(pid, "VmHWM")
        game.ok(op="quit")
    print(f"offscreen_memory: {frame} frames, {args.levels} level loads, peak resident {peak:.1f} MB "
          f"(limit {args.limit_mb:g} MB)")
    sys.exit(0 if peak <= args.limit_mb else 1)


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"offscreen_memory: {error}")
