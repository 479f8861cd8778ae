#!/usr/bin/env bash
# Fails when an #include points up a layer: engine/ including sdk/ or game/, sdk/ including game/,
# or a file of game/ including one of a higher game layer (the layers and their paths are in
# game/layers.txt). Also fails on a file of game/ that no line of game/layers.txt places.
# Prints one line per fault; silent and status 0 when all is well.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
map=game/layers.txt
{
  find game -name '*.h' -o -name '*.cpp' | sed 's/^/FILE /'
  grep -rHn --include='*.h' --include='*.cpp' '^#include "\(engine\|sdk\|game\)/' engine sdk game || true
} | awk -v map="$map" '
  BEGIN {
    split("rules session world interface assembly", names, " ")
    for (i in names) rank[names[i]] = i
    while ((getline line < map) > 0) {
      if (line ~ /^#/ || line ~ /^[ \t]*$/) continue
      split(line, f, /[ \t]+/)
      if (!(f[1] in rank)) { printf "%s: unknown layer \"%s\"\n", map, f[1]; faults++; continue }
      layerOf[f[2]] = f[1]
    }
  }
  function layer(path,   p, best) {
    best = ""
    for (p in layerOf) if (index(path, p) == 1 && length(p) > length(best)) best = p
    return best == "" ? "" : layerOf[best]
  }
  $1 == "FILE" {
    if (layer($2) == "") { printf "%s: in no layer (add its folder or file to %s)\n", $2, map; faults++ }
    next
  }
  {
    split($0, at, ":"); from = at[1]; line = at[2]
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    where = from ":" line
    if (from ~ /^engine\// && inc !~ /^engine\//) { printf "%s: the engine includes %s\n", where, inc; faults++; next }
    if (from ~ /^sdk\// && inc ~ /^game\//) { printf "%s: sdk/ includes %s\n", where, inc; faults++; next }
    if (from !~ /^game\// || inc !~ /^game\//) next
    lf = layer(from); li = layer(inc)
    if (lf != "" && li != "" && rank[li] > rank[lf]) {
      printf "%s: %s (%s) includes %s (%s), a higher layer\n", where, from, lf, inc, li; faults++
    }
  }
  END { exit faults > 0 }'
