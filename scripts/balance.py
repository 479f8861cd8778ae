#!/usr/bin/env python3
"""Balance report: the bot plays every level at several accuracies and seeds, headless, in parallel
processes, and the figures go to a CSV table and a PNG plot of win rate against level.

    python3 scripts/balance.py [--accuracies 0.5,0.7,0.9] [--seeds 5] [--jobs 6]
                               [--levels Level_1,G_Level_3,...] [--out docs/balance]
                               [--binary build/ci/app/rotorfall] [--timeout 600] [--gear earned|fresh]

An accuracy of 0 means no bot at all: nobody touches the controls. Each run is a fresh player in a
temporary folder, moved on to the level (and, for the wave types, given the energy or phone a wave
costs) and armed with the gun an autoplay run holds there (--gear), who starts it from the menu as a
player would. Written to --out:

    runs.csv     one row per run: level, accuracy, seed, won, seconds, kills, shots, coins, ended
    levels.csv   one row per level and accuracy: runs, wins, win rate, mean seconds, kills, shots, coins
    winrate.png  win rate (0..1, up) against level (Rescue 1..50, then Giant 1..10, Matrix 1..10)

`ended` is "win", "lose" or "timeout" (no popup within --timeout simulated seconds). Not part of the
test command: the whole report takes a long while.
"""
import argparse
import csv
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Others share the machine: never more game processes at once than this.
MAX_JOBS = 6


def all_levels():
    return ([f"Level_{n}" for n in range(1, 51)] + [f"G_Level_{n}" for n in range(1, 11)] +
            [f"M_Level_{n}" for n in range(1, 11)])


class Game:
    """The game under the automation driver: one JSON command per line, one answer per line."""

    def __init__(self, binary, data_dir, seed, display=("--headless",), stderr=subprocess.DEVNULL):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen([binary, *display, "--driver", "--data-dir", data_dir, "--seed",
                                      str(seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=stderr, env=env, text=True, bufsize=1)

    def send(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError(f"the game ended before answering {command}")
        return json.loads(line)

    def get(self, target, field):
        return self.send(op="get", target=target, field=field).get("value")

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def game_type(level):
    return "Giant" if level.startswith("G_") else "Matrix" if level.startswith("M_") else "Rescue"


# The gun a player holds at each level: what a headless autoplay run from a fresh player buys with the
# coins of the levels before (`rotorfall --headless --autoplay` prints each purchase), as (first level,
# gun id). Rescue: the G18 they start with, the USP from Level_12, the SCAR from Level_34. The waves
# come after the campaign: the Giant waves play with their own sniper rifle whatever is equipped; the
# Matrix waves with the MP40 bought during the Giant waves, then the VSS.
EARNED = {"Rescue": [(1, 1), (12, 3), (34, 5)], "Giant": [(1, 5), (7, 7)], "Matrix": [(1, 7), (10, 11)]}


def earned_gun(level):
    number = int(level.rsplit("_", 1)[1])
    return [gun for first, gun in EARNED[game_type(level)] if first <= number][-1]


def prepare_player(binary, data_dir, level, gear):
    """A player whose next level of the level's type is that level, with the gun the gear asks for."""
    game = Game(binary, data_dir, 1)
    try:
        game.send(op="waitScene", name="MenuScene", timeout=10)
        record = json.loads(game.send(op="prefs", key="veskConfig")["value"])
        number = int(level.rsplit("_", 1)[1])
        data = record["GameData"]
        kind = game_type(level)
        if kind == "Rescue":
            data["MaxLevelRescue"] = number
        else:
            # The wave maps open after the first Rescue levels; each wave costs one energy or phone.
            data["MaxLevelRescue"] = max(data.get("MaxLevelRescue", 1), 21)
            data["MaxLevelGiant" if kind == "Giant" else "MaxLevelMatrix"] = number
            data["Energy"] = 5
            data["MatrixPhone"] = 5
        if gear == "earned":
            gun = earned_gun(level)
            weapons = record["WeaponData"]
            if gun not in weapons["Owners"]:
                weapons["Owners"].append(gun)
            weapons["EquipId"] = gun
        game.send(op="setPref", key="veskConfig", string=json.dumps(record))
    finally:
        game.close()


def start_level(game, level):
    game.send(op="waitScene", name="MenuScene", timeout=10)
    kind = game_type(level)
    if kind == "Rescue":
        game.send(op="call", target="MenuManager", method="OnClickStartGame", args=[])
        if game.send(op="waitPopup", target="PopupTryGun", show=True, timeout=0.5).get("ok"):
            game.send(op="call", target="PopupTryGun", method="OnClickNoThanks", args=[])
    else:
        popup = "PopupGiantMap" if kind == "Giant" else "PopupMatrixMap"
        game.send(op="call", target=popup, method="OnClickPlay", args=[])
    answer = game.send(op="waitScene", name="GameScene", timeout=10)
    if not answer.get("ok"):
        raise RuntimeError(f"{level}: the game scene did not open: {answer}")
    game.send(op="frames", n=2)
    return answer["time"]


def play(binary, level, accuracy, seed, timeout, gear):
    data_dir = tempfile.mkdtemp(prefix="rotorfall_balance_")
    row = {"level": level, "accuracy": accuracy, "seed": seed, "won": 0, "seconds": 0, "kills": 0,
           "shots": 0, "coins": 0, "ended": "timeout"}
    try:
        prepare_player(binary, data_dir, level, gear)
        game = Game(binary, data_dir, seed)
        try:
            started = start_level(game, level)
            if accuracy > 0:
                game.send(op="autoplay", on=True, accuracy=accuracy)
            now = started
            while now - started < timeout:
                now = game.send(op="wait", seconds=2)["time"]
                if game.get("PopupWin", "IsShow"):
                    row["ended"] = "win"
                    break
                if game.get("PopupLose", "IsShow"):
                    row["ended"] = "lose"
                    break
            row["seconds"] = round(now - started, 1)
            row["kills"] = game.get("PanelKill_UI", "TotalKill") or 0
            row["shots"] = game.get("Character", "ShotsFired") or 0
            if row["ended"] == "win":
                row["won"] = 1
                # The prize is counted once the progress bar has filled.
                game.send(op="wait", seconds=6)
                row["coins"] = game.get("PopupWin", "_totalMoney") or 0
        finally:
            game.close()
    except (RuntimeError, ValueError, KeyError) as error:
        row["ended"] = f"error: {error}"
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return row


def summarise(rows, levels, accuracies):
    table = []
    for level in levels:
        for accuracy in accuracies:
            runs = [r for r in rows if r["level"] == level and r["accuracy"] == accuracy]
            if not runs:
                continue
            n = len(runs)
            wins = sum(r["won"] for r in runs)

            def mean(key):
                return round(sum(float(r[key]) for r in runs) / n, 1)

            table.append({"level": level, "accuracy": accuracy, "runs": n, "wins": wins,
                          "win_rate": round(wins / n, 2), "seconds": mean("seconds"), "kills": mean("kills"),
                          "shots": mean("shots"), "coins": mean("coins")})
    return table


# A 3x5 pixel font for the plot's figures and labels.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", ".": "000000000000010", "%": "101001010100101",
    "R": "110101110101101", "G": "111100101101111", "M": "101111111101101", "=": "000111000111000",
    "a": "000011101101011", "c": "000111100100111", "u": "000101101101111", "r": "000110101100100",
    "y": "101101111001111", " ": "000000000000000", "b": "100110101101110", "o": "000111101101111",
    "t": "010111010010011", "n": "000110101101101", "e": "000111111100111", "w": "000101101111111",
    "i": "010000010010010", "l": "010010010010011", "v": "000101101101010", "s": "000111110011111",
}

COLOURS = [(220, 60, 50), (240, 160, 30), (40, 150, 70), (60, 90, 200), (120, 120, 120)]


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def plot(path, table, levels, accuracies):
    width, height = 1200, 480
    left, right, top, bottom = 60, 20, 50, 60
    pixels = bytearray([255] * (width * height * 3))

    def dot(x, y, colour):
        if 0 <= x < width and 0 <= y < height:
            i = (y * width + x) * 3
            pixels[i:i + 3] = bytes(colour)

    def line(x0, y0, x1, y1, colour, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(steps + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            for dx in range(-(thick // 2), thick - thick // 2):
                for dy in range(-(thick // 2), thick - thick // 2):
                    dot(x + dx, y + dy, colour)

    def text(x, y, s, colour=(40, 40, 40), scale=2):
        for ch in s:
            glyph = GLYPHS.get(ch, GLYPHS[" "])
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy * 3 + gx] == "1":
                        for sx in range(scale):
                            for sy in range(scale):
                                dot(x + gx * scale + sx, y + gy * scale + sy, colour)
            x += 4 * scale

    plot_w, plot_h = width - left - right, height - top - bottom

    def px(index):
        return left + round(plot_w * (index + 0.5) / len(levels))

    def py(rate):
        return top + round(plot_h * (1 - rate))

    for rate in (0, 0.25, 0.5, 0.75, 1):
        line(left, py(rate), width - right, py(rate), (225, 225, 225))
        text(8, py(rate) - 5, f"{rate:.2f}")
    line(left, top, left, height - bottom, (60, 60, 60))
    line(left, height - bottom, width - right, height - bottom, (60, 60, 60))
    # Level numbers under the axis; a darker line where a mission or wave type begins.
    for i, level in enumerate(levels):
        number = int(level.rsplit("_", 1)[1])
        if number == 1 or (level.startswith("Level_") and number % 10 == 1):
            line(px(i) - plot_w // len(levels) // 2, top, px(i) - plot_w // len(levels) // 2, height - bottom,
                 (170, 170, 170))
        if number % 5 == 0 or number == 1:
            prefix = "G" if level.startswith("G_") else "M" if level.startswith("M_") else ""
            label = f"{prefix}{number}"
            text(px(i) - len(label) * 4, height - bottom + 8, label)
    text(left, height - 22, "level  R 1..50  G 1..10  M 1..10")
    for k, accuracy in enumerate(accuracies):
        colour = COLOURS[k % len(COLOURS)]
        points = []
        for i, level in enumerate(levels):
            row = next((r for r in table if r["level"] == level and r["accuracy"] == accuracy), None)
            if row is not None:
                points.append((px(i), py(row["win_rate"])))
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            line(x0, y0, x1, y1, colour, 2)
        for x, y in points:
            for dx in range(-3, 4):
                for dy in range(-3, 4):
                    dot(x + dx, y + dy, colour)
        label = "no bot" if accuracy == 0 else f"accuracy {accuracy}"
        line(left + 10 + k * 200, 22, left + 40 + k * 200, 22, colour, 3)
        text(left + 48 + k * 200, 17, label, colour)
    text(width - 300, 17, "win rate")
    write_png(path, width, height, pixels)


def write_csv(path, rows, fields):
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=fields, lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--accuracies", default="0,0.5,0.7,0.9",
                        help="comma-separated bot accuracies; 0 plays without the bot")
    parser.add_argument("--seeds", type=int, default=5, help="seeds per level and accuracy (1..N)")
    parser.add_argument("--jobs", type=int, default=MAX_JOBS)
    parser.add_argument("--levels", help="comma-separated level names (default: all 70)")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "balance"))
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "ci", "app", "rotorfall"))
    parser.add_argument("--timeout", type=float, default=600, help="simulated seconds before a run gives up")
    parser.add_argument("--gear", choices=["earned", "fresh"], default="earned",
                        help="earned: the gun the autoplay run holds at that level; fresh: the starting gun")
    args = parser.parse_args()

    accuracies = [float(a) for a in args.accuracies.split(",")]
    levels = args.levels.split(",") if args.levels else all_levels()
    jobs = max(1, min(args.jobs, MAX_JOBS))
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"balance: no game at {args.binary}; build it first")
    os.makedirs(args.out, exist_ok=True)

    work = [(level, accuracy, seed) for level in levels for accuracy in accuracies
            for seed in range(1, args.seeds + 1)]
    rows = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(play, args.binary, level, accuracy, seed, args.timeout, args.gear)
                   for level, accuracy, seed in work]
        for done, future in enumerate(futures, 1):
            row = future.result()
            rows.append(row)
            print(f"[{done}/{len(work)}] {row['level']} accuracy {row['accuracy']} seed {row['seed']}: "
                  f"{row['ended']} in {row['seconds']} s, {row['kills']} kills, {row['shots']} shots",
                  flush=True)

    write_csv(os.path.join(args.out, "runs.csv"), rows,
              ["level", "accuracy", "seed", "won", "seconds", "kills", "shots", "coins", "ended"])
    table = summarise(rows, levels, accuracies)
    write_csv(os.path.join(args.out, "levels.csv"), table,
              ["level", "accuracy", "runs", "wins", "win_rate", "seconds", "kills", "shots", "coins"])
    plot(os.path.join(args.out, "winrate.png"), table, levels, accuracies)
    print(f"balance: {len(rows)} runs written to {args.out}")


if __name__ == "__main__":
    main()
