#!/usr/bin/env python3
"""Level generator: writes the level files of content/levels from the campaign description beside it.

    python3 tools/levelgen/levelgen.py [--campaign FILE] [--out DIR] [--check DIR]

The description (campaign.json) gives, per level, its sub-mode, district, route, waves, special
actors and difficulty figures; this program lays them out on the city's street grid: the girl's run
and the helicopter's path along streets, spawners at crossings ahead of her, ace captives in the
squares beside the helicopter's street, giants and cars at crossings, the boss's road. Everything it
places stands on a street or in an open square, so it is on open ground whatever buildings the city
draws. The output depends only on the description: the same description writes the same bytes.

--out writes the files (default: content/levels). --check DIR writes them into a temporary folder and
compares them byte for byte with DIR, printing every file that differs, is missing or is extra;
it exits 1 on any difference.
"""
import argparse
import filecmp
import json
import math
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

BLOCK = 30.0
STREET = 12.0
PITCH = BLOCK + STREET
SEGMENT = 460.0  # one piece of the boss level's endless road


def street(k):
    """Centre line of the k-th street from the ground's corner (x or z)."""
    return STREET / 2 + k * PITCH


def block_centre(k):
    return STREET + BLOCK / 2 + k * PITCH


# The game's path: a centripetal Catmull-Rom spline through every point, its ends mirrored, measured
# as the game measures it (64 chords per segment), so a trigger lands where it is meant to.
SAMPLES = 64


def _knot(a, b):
    return max(math.sqrt(math.dist(a, b)), 1e-4)


def _blend(a, b, ta, tb, t):
    return [a[i] * ((tb - t) / (tb - ta)) + b[i] * ((t - ta) / (tb - ta)) for i in range(3)]


def spline_samples(points):
    n = len(points)
    out = [list(points[0])]
    for i in range(n - 1):
        p1, p2 = points[i], points[i + 1]
        p0 = points[i - 1] if i > 0 else [2 * p1[k] - p2[k] for k in range(3)]
        p3 = points[i + 2] if i + 2 < n else [2 * p2[k] - p1[k] for k in range(3)]
        t0 = 0.0
        t1 = t0 + _knot(p0, p1)
        t2 = t1 + _knot(p1, p2)
        t3 = t2 + _knot(p2, p3)
        for j in range(1, SAMPLES + 1):
            t = t1 + (t2 - t1) * j / SAMPLES
            a1 = _blend(p0, p1, t0, t1, t)
            a2 = _blend(p1, p2, t1, t2, t)
            a3 = _blend(p2, p3, t2, t3, t)
            b1 = _blend(a1, a2, t0, t2, t)
            b2 = _blend(a2, a3, t1, t3, t)
            out.append(_blend(b1, b2, t1, t2, t))
    return out


class Path:
    def __init__(self, points):
        self.points = points
        self.samples = spline_samples(points)
        self.table = [0.0]
        for a, b in zip(self.samples, self.samples[1:]):
            self.table.append(self.table[-1] + math.dist(a, b))
        self.length = self.table[-1]

    def at(self, distance):
        distance = min(max(distance, 0.0), self.length)
        for j in range(1, len(self.table)):
            if self.table[j] >= distance:
                span = self.table[j] - self.table[j - 1]
                f = (distance - self.table[j - 1]) / span if span > 0 else 0
                a, b = self.samples[j - 1], self.samples[j]
                return [a[k] + (b[k] - a[k]) * f for k in range(3)]
        return list(self.samples[-1])

    def distance_to(self, point):
        """Distance along the path of the sample nearest to `point` (in x and z)."""
        best = min(range(len(self.samples)),
                   key=lambda j: (self.samples[j][0] - point[0]) ** 2 + (self.samples[j][2] - point[2]) ** 2)
        return self.table[best]


class Polyline:
    """The girl's run in the street plane: straight legs between crossings."""

    def __init__(self, points):
        self.points = points
        self.lengths = [0.0]
        for a, b in zip(points, points[1:]):
            self.lengths.append(self.lengths[-1] + math.dist(a, b))
        self.length = self.lengths[-1]

    def at(self, s):
        s = min(max(s, 0.0), self.length)
        for i in range(1, len(self.points)):
            if self.lengths[i] >= s:
                a, b = self.points[i - 1], self.points[i]
                seg = self.lengths[i] - self.lengths[i - 1]
                f = (s - self.lengths[i - 1]) / seg if seg > 0 else 0
                return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f), ((b[0] - a[0]) / seg, (b[1] - a[1]) / seg)
        a, b = self.points[-2], self.points[-1]
        seg = math.dist(a, b)
        return b, ((b[0] - a[0]) / seg, (b[1] - a[1]) / seg)


def snap(value, columns):
    """The nearest street index to a coordinate, within the grid."""
    return min(max(round((value - STREET / 2) / PITCH), 0), columns)


def yaw_towards(frm, to):
    return round(math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1])), 1)


def num(v):
    """Numbers as the files write them: whole numbers without a point, others to two places."""
    if isinstance(v, bool):
        return v
    if isinstance(v, int):
        return v
    r = round(v, 2)
    if r == int(r):
        return int(r)
    return r


def vec(x, y, z):
    return [num(x), num(y), num(z)]


def enemy_list(kinds):
    return [f"Zombie_{k}" for k in kinds]


class Level:
    def __init__(self, spec, campaign):
        self.spec = spec
        self.campaign = campaign
        self.name = spec["name"]
        self.mode = spec["mode"]
        self.district = campaign["districts"][spec.get("district", "Residential")]
        self.columns, self.rows = spec.get("size", [4, 4])
        self.open_blocks = [list(b) for b in spec.get("squares", [])]
        self.triggers = []
        self.girls = []
        self.spawners = []
        self.shooters = []
        self.actors = {}
        self.manager = {
            "GameChildType": self.mode,
            "FinishDir": spec.get("finish", "Y"),
            "HelicopterMoveType": "FollowPath",
            "HelicopterSpeed": 0,
            "HelicopterRotation": [0, 0, 0],
        }

    # The tallest building the district draws: the helicopter clears it where it flies over blocks.
    def roof(self):
        return self.district["height"][1]

    def city(self):
        d = self.district
        city = {
            "seed": self.spec["seed"],
            "origin": [0, 0, 0],
            "columns": self.columns,
            "rows": self.rows,
            "blockSize": num(BLOCK),
            "streetWidth": num(STREET),
            "lotsPerSide": d["lotsPerSide"],
            "height": d["height"],
            "emptyLotChance": d["emptyLotChance"],
        }
        if self.open_blocks:
            city["openBlocks"] = sorted(self.open_blocks)
        return city

    def set_path(self, points, speed):
        self.manager["HelicopterSpeed"] = num(speed)
        self.manager["HelicopterPath"] = {"points": [vec(*p) for p in points]}
        self.path = Path([[float(c) for c in p] for p in points])

    def add_spawner(self, position, wave, health, kinds, trigger=None, delay=None, arrow=False):
        n = len(self.spawners) + 1
        name = f"Spawner_{n}"
        s = {"name": name, "position": vec(position[0], 0, position[1])}
        if delay is None:
            s["TriggerType"] = "ByTrigger"
        else:
            s["TriggerType"] = "ByTimeDelay"
            s["TimeDelay"] = num(delay)
        s["SpawnType"] = "Normal"
        s["NumberSpawn"] = wave[0]
        s["Speed"] = num(wave[1])
        s["EnemyHealth"] = health
        if arrow:
            s["IsShowArrow"] = True
            s["Arrow"] = vec(position[0], 4, position[1])
        s["EnemyList"] = enemy_list(kinds)
        self.spawners.append(s)
        if trigger is not None:
            self.triggers.append({"distance": num(round(trigger)), "kind": "Spawn", "spawners": [name]})
        return name

    def document(self):
        doc = {"format": 1, "name": self.name}
        manager = dict(self.manager)
        if manager["HelicopterMoveType"] == "FollowPath":
            manager.update({"IsMotionRotation": True, "IsAnglePitch": False, "BossId": 0,
                            "EnemyScale": num(self.spec.get("enemyScale", 0))})
        doc["LevelManager"] = manager
        if self.triggers:
            doc["triggers"] = sorted(self.triggers, key=lambda t: t["distance"])
        if self.girls:
            doc["girls"] = self.girls
        if self.spawners:
            doc["spawners"] = self.spawners
        if self.shooters:
            doc["shooters"] = self.shooters
        for category in ("boss", "superGiants", "cars", "gasCylinders", "cannons", "trafficLights",
                         "levelCrossings", "roads"):
            if self.actors.get(category):
                doc[category] = self.actors[category]
        if self.spec.get("hints"):
            doc["hints"] = self.spec["hints"]
        time = time_of_day(self.spec)
        if time:
            doc["timeOfDay"] = time
        if self.mode != "Boss":
            doc["city"] = self.city()
        return doc


# A mission's day: its first maps in the morning, noon, the dusk, and its last maps (the boss's) at
# night. The Matrix waves follow the same day by their number; the Giant waves keep the game's own
# daylight and carry no time. A level's "time" in the description overrides the rule.
DAY = ["Morning", "Morning", "Noon", "Noon", "Dusk", "Dusk", "Dusk", "Night", "Night", "Night"]


def time_of_day(spec):
    if "time" in spec:
        return spec["time"]
    name = spec["name"]
    if name.startswith("G_Level_"):
        return None
    number = int(name.rsplit("_", 1)[1])
    return DAY[(number - 1) % 10]


def kinds_of(spec, i):
    """The zombie templates of wave i: the description's list, or a rotation through the three."""
    rotation = [[1, 2], [1, 3], [1, 2, 3], [2], [2, 3], [1, 2, 3]]
    lists = spec.get("kinds")
    return lists[i % len(lists)] if lists else rotation[i % len(rotation)]


def run_points(spec):
    """The girl's run as street-plane points from the crossings the description names."""
    crossings = spec["run"]
    pts = [(street(i), street(j)) for i, j in crossings]
    (ax, az), (bx, bz) = pts[0], pts[1]
    first = math.dist(pts[0], pts[1])
    # She starts a little past her first crossing and stops short of her last, in the street.
    start = (ax + (bx - ax) * 4 / first, az + (bz - az) * 4 / first)
    (cx, cz), (dx, dz) = pts[-2], pts[-1]
    last = math.dist(pts[-2], pts[-1])
    end = (dx - (dx - cx) * 2 / last, dz - (dz - cz) * 2 / last)
    return [start] + pts[1:-1] + [end]


def girl_path_points(run):
    """Spline points for her run: each corner eased by a point on either side so she keeps to the street."""
    out = [run[0]]
    for i in range(1, len(run) - 1):
        p, a, b = run[i], run[i - 1], run[i + 1]
        da, db = math.dist(p, a), math.dist(p, b)
        out.append((p[0] + (a[0] - p[0]) * 5 / da, p[1] + (a[1] - p[1]) * 5 / da))
        out.append((p[0] + (b[0] - p[0]) * 5 / db, p[1] + (b[1] - p[1]) * 5 / db))
    out.append(run[-1])
    if len(run) == 2:
        # A straight run: a middle point, as the file has always carried one.
        mid = ((run[0][0] + run[1][0]) / 2, (run[0][1] + run[1][1]) / 2)
        out = [run[0], mid, run[1]]
    return out


def leg_of(points, k, legs):
    """Which leg of the run the k-th spline point lies on: the corners' eased points sit one on each."""
    if len(points) == 3 and len(legs) == 1:
        return 0
    return min(max((k - 1) // 2 + (k - 1) % 2, 0), len(legs) - 1) if k > 0 else 0


def hostage(level, spec):
    speed = spec.get("runSpeed", 3.0)
    run = run_points(spec)
    line = Polyline(run)
    girl_pts = girl_path_points(run)
    level.girls.append({"name": "Hostage", "kind": "Hostage", "Id": spec.get("girlId", 0),
                        "position": vec(run[0][0], 0, run[0][1]),
                        "rotation": [0, yaw_towards(run[0], run[1]), 0],
                        "path": {"points": [vec(x, 0, z) for x, z in girl_pts]}, "speed": num(speed)})
    # The helicopter flies one block to her right, above the roofs and level with her: the rider at
    # its left door looks across at her street and the crossings ahead of her.
    height = max(spec.get("height", 26), level.roof() + 4)
    offset = spec.get("offset", 20)
    legs = [line.at(line.lengths[i] + 0.5)[1] for i in range(len(run) - 1)]
    heli = []
    if len(run) == 2:
        # A straight run: four points a third apart, each a little off the line, so the helicopter
        # sways as a hand-flown one does instead of gliding on a rail.
        d = legs[0]
        for k, (sway, lift) in enumerate([(0, 0), (-2, 1), (1, 0), (-2, 1)]):
            (x, z), _ = line.at(line.length * k / 3)
            heli.append((x + d[1] * (offset + sway), height + lift, z - d[0] * (offset + sway)))
    else:
        for k, (x, z) in enumerate(girl_pts):
            d = legs[leg_of(girl_pts, k, legs)]
            heli.append((x + d[1] * offset, height, z - d[0] * offset))
    # The blocks between her street and the helicopter are squares: nothing stands in the sightline
    # from the door down to her and to the zombies running at her.
    for k in range(int(line.length // PITCH) + 1):
        (x, z), d = line.at(min(k * PITCH + PITCH / 2, line.length))
        bx, bz = x + d[1] * PITCH / 2, z - d[0] * PITCH / 2
        square = [int((bx - STREET) // PITCH), int((bz - STREET) // PITCH)]
        if 0 <= square[0] < level.columns and 0 <= square[1] < level.rows and square not in level.open_blocks:
            level.open_blocks.append(square)
    # It starts a little behind her, so she is ahead of the door at once, and flies on past her end.
    d0, d1 = legs[0], legs[-1]
    heli[0] = (heli[0][0] - d0[0] * 6, heli[0][1], heli[0][2] - d0[1] * 6)
    heli[-1] = (heli[-1][0] + d1[0] * 10, heli[-1][1], heli[-1][2] + d1[1] * 10)
    heli = [(round(x, 1), round(y, 1), round(z, 1)) for x, y, z in heli]
    level.set_path(heli, spec.get("heliSpeed", speed))
    waves = spec["waves"]
    health = spec.get("health", 150)
    # The waves fire through the first three quarters of the flight; each comes from a crossing ahead of
    # her, on her own street or from a side street, close enough to reach her before the end.
    # The waves come every `step` units of the flight, all within its first three quarters.
    step = min(spec.get("step", 28), level.path.length * 0.75 / max(len(waves) - 1, 1))
    ahead = spec.get("ahead", 70)
    for i, wave in enumerate(waves):
        if len(wave) > 2:
            # Placed by hand: [count, speed, trigger distance, x, z].
            level.add_spawner((wave[3], wave[4]), wave[:2], health, kinds_of(spec, i), trigger=wave[2])
            continue
        d = 2 + step * i
        s = d * speed / level.manager["HelicopterSpeed"]
        (px, pz), (dx, dz) = line.at(min(s + ahead, line.length - 6))
        # On her own street, straight ahead of her.
        pos = (round(px), round(pz))
        if i % 2 == 1:
            # From the side street on her left (away from the helicopter, so they run into view) at the
            # first crossing well ahead of her.
            (px, pz), (dx, dz) = line.at(min(s + spec.get("sideAhead", 45), line.length - 6))
            ci = math.ceil((px - STREET / 2) / PITCH - 1e-6) if dx > 0 else math.floor((px - STREET / 2) / PITCH + 1e-6)
            cj = math.ceil((pz - STREET / 2) / PITCH - 1e-6) if dz > 0 else math.floor((pz - STREET / 2) / PITCH + 1e-6)
            cx, cz = (street(ci) if dx else px) - dz * PITCH, (street(cj) if dz else pz) + dx * PITCH
            candidate = (street(snap(cx, level.columns)), street(snap(cz, level.rows)))
            if math.dist(candidate, (px, pz)) > PITCH / 2:
                pos = candidate
        level.add_spawner(pos, wave, health, kinds_of(spec, i), trigger=d)


def kill_all(level, spec):
    gi, gj = spec["girl"]
    girl = (street(gi), street(gj))
    level.girls.append({"name": "Girl", "kind": "GirlKillAll", "Id": spec.get("girlId", 0),
                        "position": vec(girl[0], 0, girl[1]), "rotation": [0, 90, 0]})
    # The helicopter comes in over the roofs and stops over the street on one side of her.
    dx, dz = {"E": (1, 0), "W": (-1, 0), "N": (0, 1), "S": (0, -1)}[spec.get("hover", "E")]
    px, pz = -dz, dx  # the side it comes in from
    stand = spec.get("standoff", 26)
    high = max(30, level.roof() + 6)
    hover = (girl[0] + dx * stand, 27, girl[1] + dz * stand + 2 * abs(dx))
    points = [
        (hover[0] + dx * 56 - px * 104, high, hover[2] + dz * 56 - pz * 104),
        (hover[0] + dx * 36 - px * 62, high, hover[2] + dz * 36 - pz * 62),
        (hover[0] + dx * 10 - px * 22, high - 2, hover[2] + dz * 10 - pz * 22),
        hover,
        (hover[0] - dx * 2 + px * 18, 27, hover[2] - dz * 2 + pz * 18),
    ]
    points = [(round(x, 1), y, round(z, 1)) for x, y, z in points]
    level.set_path(points, spec.get("heliSpeed", 4))
    # The block it comes in over is a square: from the hover the streets beyond it stay in view.
    square = [int((girl[0] + 21 * (dx - px) - 27) // PITCH), int((girl[1] + 21 * (dz - pz) - 27) // PITCH)]
    if 0 <= square[0] < level.columns and 0 <= square[1] < level.rows and square not in level.open_blocks:
        level.open_blocks.append(square)
    stop = round(level.path.distance_to(hover))
    level.triggers.append({"distance": stop, "kind": "Speed", "speed": 0})
    health = spec.get("health", [150])
    for i, entry in enumerate(spec["waves"]):
        ci, cj, count, speed = entry[:4]
        pos = (street(ci), street(cj))
        hp = health[min(i, len(health) - 1)]
        last = i == len(spec["waves"]) - 1
        if i < spec.get("onPath", 2):
            d = min(20 + 40 * i, stop - 8)
            level.add_spawner(pos, (count, speed), hp, kinds_of(spec, i), trigger=d, arrow=last)
        else:
            delay = spec.get("firstDelay", 12) + spec.get("every", 10) * (i - spec.get("onPath", 2))
            level.add_spawner(pos, (count, speed), hp, kinds_of(spec, i), delay=delay, arrow=last)


def ace(level, spec):
    # The helicopter flies low down one street; each captive stands in a square beside it with her
    # guards between her and the street, and the helicopter stops level with her.
    axis = spec.get("axis", "z")
    lane = spec["lane"]
    height = spec.get("height", 13)
    length_blocks = level.rows if axis == "z" else level.columns

    def world(along, across):
        return (across, along) if axis == "z" else (along, across)

    lane_x = street(lane)
    end = street(length_blocks) + 2
    pts = [world(-4, lane_x), world(end * 0.34, lane_x + 0.5), world(end * 0.68, lane_x - 0.5), world(end, lane_x)]
    level.set_path([(round(a, 1), height, round(b, 1)) for a, b in pts], spec.get("heliSpeed", 4))
    shooter_n = 0
    for stage, captive in enumerate(spec["captives"]):
        # On the helicopter's left, where the rider's door is: minus x flying up z, plus z flying up x.
        row, guards = captive[0], captive[1]
        side = -1 if axis == "z" else 1
        time_shoot = captive[2] if len(captive) > 2 else spec.get("timeShoot", 4)
        health = captive[3] if len(captive) > 3 else spec.get("shooterHealth", 100)
        block = lane - 1 if side < 0 else lane
        square = [block, row] if axis == "z" else [row, block]
        if square not in level.open_blocks:
            level.open_blocks.append(square)
        along = block_centre(row) - 2
        across = lane_x + side * 15
        gx, gz = world(along, across)
        girl = {"name": f"Girl_{stage + 1}", "kind": "GirlAce", "Id": spec.get("girlId", 0),
                "position": vec(gx, 0, gz), "rotation": [0, num(yaw_towards((gx, gz), world(along, lane_x))), 0],
                "enemyGroup": []}
        # The guards in an arc between her and the street, facing her.
        spots = {1: [(0, 0)], 2: [(-5, 4), (4, 5)], 3: [(-7, 5), (0, 5), (7, 4)],
                 4: [(-8, 4), (-3, 6), (3, 6), (8, 4)]}[guards] if guards else []
        for da, dc in spots:
            shooter_n += 1
            sa, sc = along + da, across - side * dc
            sx, sz = world(sa, sc)
            name = f"Shooter_{shooter_n}"
            level.shooters.append({"name": name, "position": vec(sx, 0, sz),
                                   "rotation": [0, yaw_towards((sx, sz), (gx, gz)), 0],
                                   "Health": health, "TimeShoot": num(time_shoot)})
            girl["enemyGroup"].append(name)
        level.girls.append(girl)
        stop = level.path.distance_to([gx, height, gz] if axis == "z" else [gx, height, gz])
        # The stop level with her on the lane.
        lx, lz = world(along, lane_x)
        stop = level.path.distance_to([lx, height, lz])
        level.triggers.append({"distance": round(stop), "kind": "AceStage", "stage": stage})


def giant(level, spec):
    # The helicopter hovers high beyond one edge of the city; the giants start across the city and walk
    # through it toward the cars parked in the streets nearest the helicopter.
    edge = street(level.columns) + 2
    high = spec.get("height", max(48, level.roof() + 20))
    pts = [(edge + 4, high + 8, 20), (edge + 2, high + 2, 80), (edge, high, 132)]
    level.set_path(pts, spec.get("heliSpeed", 10))
    level.triggers.append({"distance": round(level.path.length - 8), "kind": "Speed", "speed": 0})
    giants = []
    for n, (i, j) in enumerate(spec["giants"], 1):
        giants.append({"name": f"SuperGiant_{n}", "kind": f"SuperGiant_{2 - n % 2}",
                       "position": vec(street(i), 0, street(j)), "rotation": [0, 90, 0],
                       "health": spec["giantHealth"], "speed": num(spec["giantSpeed"])})
    cars = []
    for n, (i, j, along) in enumerate(spec["cars"], 1):
        x, z = street(i), street(j) + along
        cars.append({"name": f"Car_{n}", "kind": f"Car_{(n - 1) % 3 + 1}", "position": vec(x, 0, z),
                     "rotation": [0, (n - 1) * 70 % 360, 0]})
    level.actors["superGiants"] = giants
    level.actors["cars"] = cars


def boss(level, spec):
    level.manager = {
        "GameChildType": "Boss",
        "FinishDir": spec.get("finish", "Y"),
        "HelicopterMoveType": "Transform",
        "HelicopterSpeed": num(spec["heliSpeed"]),
        "HelicopterRotation": [0, 90, 0],
        "IsAnglePitch": False,
        "BossId": spec["bossId"],
    }
    level.actors["roads"] = [{"name": f"Road_{k + 1}", "kind": "Avenue", "position": [0, 0, num(SEGMENT * k)],
                              "seed": spec["seed"] + k} for k in range(spec.get("segments", 4))]


def set_pieces(level, spec):
    """Street life the description asks for: junctions with lights and crosswalks, manned cannons, a
    railway with its level crossing. Each stands at a street crossing, so on open ground."""
    for n, piece in enumerate(spec.get("junctions", []), 1):
        x, z = street(piece[0]), street(piece[1])
        half = STREET / 2
        level.actors.setdefault("trafficLights", []).append({
            "name": f"Junction_{n}", "timeInterval": piece[2] if len(piece) > 2 else 10,
            # The first group lets the traffic of the street along x through: its people wait.
            "firstLights": [{"position": vec(x + half + 1, 0, z - half + 0.5), "rotation": [0, -90, 0],
                             "crosswalk": {"position": vec(x + half * 2, 0, z), "size": [4, num(STREET)],
                                           "CanCross": True, "pedestrians": 3}}],
            "secondLights": [{"position": vec(x - half + 0.5, 0, z + half + 1), "rotation": [0, 180, 0],
                              "crosswalk": {"position": vec(x, 0, z + half * 2), "rotation": [0, 90, 0],
                                            "size": [4, num(STREET)], "CanCross": False, "pedestrians": 3}}]})
    middle = level.path.at(level.path.length / 2) if hasattr(level, "path") else None
    for n, piece in enumerate(spec.get("cannons", []), 1):
        x, z = street(piece[0]), street(piece[1])
        # Unturned the barrel points +z; it rests toward the middle of the helicopter's flight.
        yaw = piece[4] if len(piece) > 4 else yaw_towards((x, z), (middle[0], middle[2])) if middle else 0
        level.actors.setdefault("cannons", []).append({
            "name": f"Cannon_{n}", "position": vec(x, 0, z), "rotation": [0, yaw, 0],
            "TimeFire": piece[2] if len(piece) > 2 else 14, "CrewHealth": piece[3] if len(piece) > 3 else 150})
    for n, piece in enumerate(spec.get("railways", []), 1):
        # The line runs along the street x = street(i) (or, with "x", along z = street(j)), centred on the
        # crossing and as long as the ground allows.
        i, j = piece[0], piece[1]
        along_x = len(piece) > 2 and piece[2] == "x"
        x, z = street(i), street(j)
        at, limit = (x, level.columns) if along_x else (z, level.rows)
        ground = limit * PITCH + STREET
        length = min(2 * min(at - 2, ground - 2 - at), 170)
        record = {"name": f"LevelCrossing_{n}", "position": vec(x, 0, z)}
        if along_x:
            record["rotation"] = [0, 90, 0]
        record.update({"roadWidth": num(STREET), "railLength": num(length), "wagons": piece[3] if len(piece) > 3 else 3,
                       "trainSpeed": 14, "firstTrain": 4, "trainInterval": 20})
        level.actors.setdefault("levelCrossings", []).append(record)


BUILDERS = {"Hostage": hostage, "KillAll": kill_all, "Ace": ace, "Giant": giant, "Boss": boss}


def build(spec, campaign):
    level = Level(spec, campaign)
    BUILDERS[spec["mode"]](level, spec)
    set_pieces(level, spec)
    return level.document()


def dump(value, indent=0, key_width=0):
    """JSON in the files' own layout: small objects and arrays on one line, larger ones opened up."""
    pad = "  " * indent
    flat = json.dumps(value, separators=(", ", ": "), ensure_ascii=False)
    if not isinstance(value, (dict, list)) or (indent > 1 and len(flat) + len(pad) + key_width <= 110):
        return flat
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value) or all(
                isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v) for v in value):
            if len(flat) + len(pad) + key_width <= 110:
                return flat
        inner = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(inner) + "\n" + pad + "]"
    inner = []
    for k, v in value.items():
        head = json.dumps(k) + ": "
        inner.append(pad + "  " + head + dump(v, indent + 1, len(head)))
    return "{\n" + ",\n".join(inner) + "\n" + pad + "}"


def write_all(campaign, out):
    os.makedirs(out, exist_ok=True)
    written = []
    for spec in campaign["levels"]:
        text = dump(build(spec, campaign)) + "\n"
        path = os.path.join(out, spec["name"] + ".json")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        written.append(spec["name"] + ".json")
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--campaign", default=os.path.join(HERE, "campaign.json"))
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "levels"))
    parser.add_argument("--check", metavar="DIR", help="compare the output with DIR instead of writing")
    args = parser.parse_args()
    with open(args.campaign, encoding="utf-8") as f:
        campaign = json.load(f)
    if not args.check:
        written = write_all(campaign, args.out)
        print(f"levelgen: {len(written)} level files written to {args.out}")
        return 0
    with tempfile.TemporaryDirectory(prefix="levelgen_") as tmp:
        written = write_all(campaign, tmp)
        committed = sorted(f for f in os.listdir(args.check) if f.endswith(".json"))
        problems = []
        for name in written:
            target = os.path.join(args.check, name)
            if not os.path.exists(target):
                problems.append(f"{name}: generated but not in {args.check}")
            elif not filecmp.cmp(os.path.join(tmp, name), target, shallow=False):
                problems.append(f"{name}: differs from what the description generates")
        for name in committed:
            if name not in written:
                problems.append(f"{name}: in {args.check} but not in the description")
        for p in problems:
            print(p)
        print(f"levelgen: {len(written)} files generated, {len(problems)} problems")
        return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
