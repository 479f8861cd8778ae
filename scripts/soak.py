#!/usr/bin/env python3
"""Crash-safety soak: kills the game with SIGKILL at random moments while the bot plays and saves,
N kills in all (a player whose bot reaches the end of the content is replaced by a new one), and
checks after every kill that the preference store is intact, the save record parses, and the
coins and levels never go back.

    python3 scripts/soak.py [--kills N] [--binary PATH] [--data-dir DIR] [--seed S]

Not part of the test command (it runs for minutes); it prints the figures at the end and exits 1
when any check failed.
"""
import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def stored_record(db_path):
    """(integrity, record or None); reads the store the way a fresh start would, read-only."""
    con = sqlite3.connect(f"file:{db_path}?mode=ro", uri=True, timeout=5)
    try:
        integrity = con.execute("PRAGMA integrity_check").fetchone()[0]
        row = con.execute("SELECT text_value FROM prefs WHERE key = 'veskConfig'").fetchone()
        record = row[0] if row else None
        return integrity, record
    finally:
        con.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "ci", "app", "rotorfall"))
    parser.add_argument("--data-dir")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-alive", type=float, default=1.5, help="longest run before a kill, seconds")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    base_dir = args.data_dir or tempfile.mkdtemp(prefix="rotorfall_soak_")
    folders = 0

    def fresh_folder():
        nonlocal folders
        folders += 1
        path = os.path.join(base_dir, f"player_{folders}")
        os.makedirs(path, exist_ok=True)
        return path, os.path.join(path, "prefs.db")

    data_dir, db = fresh_folder()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    figures = {"kills": 0, "runs that ended on their own": 0, "integrity failures": 0, "records lost": 0, "unparsable records": 0,
               "coins going back": 0, "levels going back": 0}
    best_money, best_level = 0, 0
    started = time.time()
    i = 0
    while figures["kills"] < args.kills:
        i += 1
        game = subprocess.Popen([args.binary, "--headless", "--autoplay", "--data-dir", data_dir,
                                 "--seed", str(rng.randrange(1, 1 << 30))],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        time.sleep(rng.uniform(0.02, args.max_alive))
        ended_alone = game.poll() is not None
        if not ended_alone:
            game.send_signal(signal.SIGKILL)
            figures["kills"] += 1
        game.wait()
        if ended_alone:
            # The bot played to the end of the content: a new player keeps the kills landing in play.
            figures["runs that ended on their own"] += 1
            data_dir, db = fresh_folder()
            best_money, best_level = 0, 0
            continue
        if not os.path.exists(db):
            continue
        integrity, text = stored_record(db)
        if integrity != "ok":
            figures["integrity failures"] += 1
            print(f"kill {i}: integrity check says {integrity!r}", file=sys.stderr)
        if text is None:
            if best_level > 0:
                figures["records lost"] += 1
                print(f"kill {i}: the record is gone", file=sys.stderr)
            continue
        try:
            game_data = json.loads(text).get("GameData", {})
        except ValueError:
            figures["unparsable records"] += 1
            print(f"kill {i}: the record does not parse", file=sys.stderr)
            continue
        money, level = game_data.get("Money", 0), game_data.get("MaxLevelRescue", 0)
        if money < best_money:
            figures["coins going back"] += 1
            print(f"kill {i}: coins {best_money} -> {money}", file=sys.stderr)
        if level < best_level:
            figures["levels going back"] += 1
            print(f"kill {i}: level {best_level} -> {level}", file=sys.stderr)
        best_money, best_level = max(best_money, money), max(best_level, level)
        if i % 100 == 0:
            print(f"{i} runs, {figures['kills']} kills, {time.time() - started:.0f} s: coins {best_money}, "
                  f"level {best_level}", flush=True)
    print(f"data folders: {base_dir} ({folders} players)")
    for name, value in figures.items():
        print(f"{name}: {value}")
    bad = sum(v for k, v in figures.items() if k not in ("kills", "runs that ended on their own"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
