#!/usr/bin/env python3
"""Screenshots drawn by the game itself: an offscreen window under the automation driver, a fresh
player in a temporary folder, the bot at the controls where a shot needs play.

    python3 scripts/screenshots.py [NAME ...] [--out docs/screenshots] [--binary build/ci/app/rotorfall]
    python3 scripts/screenshots.py --level Level_12 --at 6,14 [--bot 0.9] [--aim] [--out shots]

Without arguments it draws the README's set (the names below) into docs/screenshots; given names,
only those. With --level it plays that level (started from the menu as a player would, armed as by
its mission) and writes <out>/<level>_<seconds>.png at each of the --at moments of game time.

    menu          the menu of a fresh player
    level1        Level_1, twelve seconds in, the bot shooting
    level1_aimed  the same moment through the sight
    ace           Level_3, an ace level: the armed men holding a girl
    win           the win popup of Level_1 (no advertisement in front of it)
    showcase      the model showcase (--showcase)
    junction      Level_2 in the morning, twelve seconds in: a junction's lights, crosswalks and people
    district_downtown      Level_24, downtown at noon, forty seconds in: the girl and the zombies running at her
    district_industrial    Level_12, the industrial district in the morning haze, eight seconds in
    district_suburbs       Level_39, the suburbs at night, sixteen seconds in
    district_harbour_dusk  Level_17, the harbour at dusk, fourteen seconds in

Frames between the moments are run without drawing (the driver's "draw":false), so a shot a minute
into a level takes seconds, not minutes.
"""
import argparse
import os
import sys
import tempfile
import shutil

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance  # noqa: E402  (the driver client and the level start the balance report uses)

ROOT = balance.ROOT
SIZE = "1280x720"


class OffscreenGame(balance.Game):
    """The game in an offscreen window of SIZE under the driver; its log goes to the player's folder."""

    def __init__(self, binary, data_dir, seed, extra=()):
        self.log = open(os.path.join(data_dir, "game.log"), "w")
        super().__init__(binary, data_dir, seed, display=("--offscreen", "--windowed", SIZE, *extra),
                         stderr=self.log)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def ok(self, **command):
        answer = self.send(**command)
        if not answer.get("ok"):
            raise RuntimeError(f"{command} answered {answer}")
        return answer

    def skip(self, seconds):
        """Game time passes without drawing; the frame after it is drawn."""
        if seconds > 1 / 60:
            self.ok(op="wait", seconds=seconds - 1 / 60, draw=False)
        self.ok(op="frames", n=1)

    def shot(self, path):
        self.ok(op="screenshot", file=os.path.abspath(path))
        print(f"screenshots: {os.path.relpath(os.path.abspath(path), ROOT)}")

    def close(self):
        super().close()
        self.log.close()


class Player:
    """A fresh player's folder, gone afterwards."""

    def __init__(self, binary, level=None):
        self.binary = binary
        self.dir = tempfile.mkdtemp(prefix="rotorfall_shots_")
        if level:
            balance.prepare_player(binary, self.dir, level, "earned")

    def game(self, seed=1, extra=()):
        return OffscreenGame(self.binary, self.dir, seed, extra)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.dir, ignore_errors=True)


def aim(game):
    game.ok(op="call", target="ButtonAiming", method="OnPointerClick", args=[])


def menu(binary, out):
    with Player(binary) as player, player.game() as game:
        game.ok(op="waitScene", name="MenuScene", timeout=20)
        game.skip(2)
        game.shot(os.path.join(out, "menu.png"))


def win(binary, out, timeout=300):
    with Player(binary, "Level_1") as player, player.game() as game:
        game.ok(op="ads", interstitial="nofill")
        started = balance.start_level(game, "Level_1")
        game.ok(op="autoplay", on=True, accuracy=1)
        now = started
        while not game.get("PopupWin", "IsShow"):
            if game.get("PopupLose", "IsShow") or now - started > timeout:
                raise RuntimeError("Level_1 was not won")
            now = game.ok(op="wait", seconds=1, draw=False)["time"]
        # The prize counts up before the buttons settle.
        game.skip(4)
        game.shot(os.path.join(out, "win.png"))


def showcase(binary, out):
    with Player(binary) as player, player.game(extra=("--showcase",)) as game:
        game.skip(3)
        game.shot(os.path.join(out, "showcase.png"))


def played(binary, out, name, level, seconds, accuracy, aimed):
    """A level under the bot at `accuracy`, the moment `seconds` into it; through the sight for the
    last half second when `aimed`."""
    with Player(binary, level) as player, player.game() as game:
        balance.start_level(game, level)
        game.ok(op="autoplay", on=True, accuracy=accuracy)
        if aimed:
            game.skip(seconds - 0.5)
            aim(game)
            game.skip(0.5)
        else:
            game.skip(seconds)
        game.shot(os.path.join(out, name + ".png"))


# Shots of play: the level, the moment, the bot's accuracy, whether through the sight.
PLAYED = {
    "level1": ("Level_1", 12, 1.0, False),
    "level1_aimed": ("Level_1", 12, 1.0, True),
    "ace": ("Level_3", 9, 1.0, False),
    "junction": ("Level_2", 12, 0.9, False),
    "district_downtown": ("Level_24", 40, 0.9, False),
    "district_industrial": ("Level_12", 8, 0.9, False),
    "district_suburbs": ("Level_39", 16, 0.9, False),
    "district_harbour_dusk": ("Level_17", 14, 0.9, False),
}

SHOTS = {
    "menu": menu,
    "win": win,
    "showcase": showcase,
    **{name: (lambda b, o, name=name, shot=shot: played(b, o, name, *shot)) for name, shot in PLAYED.items()},
}


def moments(binary, out, level, at, bot, aimed):
    with Player(binary, level) as player, player.game() as game:
        balance.start_level(game, level)
        if bot > 0:
            game.ok(op="autoplay", on=True, accuracy=bot)
        if aimed:
            aim(game)
        last = 0.0
        for t in at:
            game.skip(t - last)
            last = t
            game.shot(os.path.join(out, f"{level}_{t:g}.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", help="shots of the README's set (default: all of them)")
    parser.add_argument("--out", default=None, help="folder of the pictures (default docs/screenshots)")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "ci", "app", "rotorfall"))
    parser.add_argument("--level", help="play this level and shoot it at the --at moments")
    parser.add_argument("--at", default="10", help="seconds of game time after the start, comma separated")
    parser.add_argument("--bot", type=float, default=0.9, help="the bot's accuracy with --level (0: no bot)")
    parser.add_argument("--aim", action="store_true", help="with --level: look through the sight")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"screenshots: no game at {args.binary} (build it first: bash scripts/run.sh or the test command)")
    if args.level:
        out = args.out or "."
        os.makedirs(out, exist_ok=True)
        try:
            at = sorted(float(t) for t in args.at.split(","))
        except ValueError:
            sys.exit(f"screenshots: --at wants seconds separated by commas, not {args.at!r}")
        if not at or at[0] < 0:
            sys.exit("screenshots: --at wants moments of zero seconds or more")
        moments(args.binary, out, args.level, at, args.bot, args.aim)
        return
    unknown = [n for n in args.names if n not in SHOTS]
    if unknown:
        sys.exit(f"screenshots: unknown shot {', '.join(unknown)} (known: {', '.join(SHOTS)})")
    out = args.out or os.path.join(ROOT, "docs", "screenshots")
    os.makedirs(out, exist_ok=True)
    for name in args.names or SHOTS:
        SHOTS[name](args.binary, out)


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"screenshots: {error}")
