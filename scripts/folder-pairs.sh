#!/usr/bin/env bash
# Counts how the top-level folders of game/ depend on each other, from the #include lines alone:
# how many of the possible folder pairs are joined (either folder includes the other) and which
# pairs include each other both ways. Run from anywhere; prints a short report.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
grep -rHo --include='*.h' --include='*.cpp' '^#include "game/[A-Za-z_]*/' game |
  awk -F: '
    {
      split($1, from, "/"); to = $2; sub(/^#include "game\//, "", to); sub(/\/$/, "", to)
      folders[from[2]] = 1; folders[to] = 1
      if (from[2] != to) edge[from[2] " " to] = 1
    }
    END {
      n = 0; for (f in folders) n++
      joined = 0; both = ""; twoWay = 0
      for (a in folders) for (b in folders) {
        if (a >= b) continue
        ab = ((a " " b) in edge); ba = ((b " " a) in edge)
        if (ab || ba) joined++
        if (ab && ba) { twoWay++; both = both "  " a " <-> " b "\n" }
      }
      printf "folders: %d\npossible pairs: %d\njoined pairs: %d\ntwo-way pairs: %d\n%s", n, n * (n - 1) / 2, joined, twoWay, both
    }' | { read -r l1; read -r l2; read -r l3; read -r l4; printf '%s\n%s\n%s\n%s\n' "$l1" "$l2" "$l3" "$l4"; sort; }
