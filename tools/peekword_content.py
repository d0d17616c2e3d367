"""Shared pieces of the content tools: paths, the category table and the content tables."""

import json
import os
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT_DIR = os.path.join(ROOT, "content")
RESOURCES_DIR = os.path.join(ROOT, "resources")
LEVELS_DIR = os.path.join(RESOURCES_DIR, "Levels")
LOCALIZATIONS_DIR = os.path.join(RESOURCES_DIR, "Localizations")
CACHE_DIR = os.path.join(ROOT, "tools", ".cache")

LEVELS_TSV = os.path.join(CONTENT_DIR, "levels.tsv")
# What has shipped: every (category, number) -> key, the fairness renames since, every list as
# shipped, the categories that hold every fair picture of the family and the daily calendar's eras
# (DAILY_CALENDAR) as shipped. Read by tools/build-content
# and by the game's content check (peekword levels --check).
RECORD_NAME = "levelRecord.json"
# The daily picture's calendar at the root of resources/: written by hand, a new era at a time.
DAILY_CALENDAR = "dailyCalendar.json"
STRINGS_TSV = os.path.join(CONTENT_DIR, "strings.tsv")
OPENING_TXT = os.path.join(CONTENT_DIR, "opening.txt")

EMOJI_PACKAGE = "fluentui-emoji"
EMOJI_VERSION = "1.3.0"
EMOJI_DIR = os.path.join(CACHE_DIR, "node_modules", EMOJI_PACKAGE)
EMOJI_SVG_DIR = os.path.join(EMOJI_DIR, "icons", "modern")
# The CLDR emoji names read while choosing the answers (tools/build-content --cldr); the credits
# name this version.
CLDR_PACKAGE = "cldr-annotations-full"
CLDR_VERSION = "49.0.0"
CLDR_DIR = os.path.join(CACHE_DIR, "node_modules", CLDR_PACKAGE)

# Category index -> picture folder under resources/Levels. Index 0 stays empty.
CATEGORY_FOLDERS = [
    "0_empty",
    "1_Frukt og grønt",
    "2_Transport",
    "3_Dyr",
    "4_Mat",
    "5_Søtsaker",
    "6_SPORT",
    "7_YRKER",
    "8_HJEM",
]
PLAYABLE_CATEGORIES = range(1, len(CATEGORY_FOLDERS))

# The level-list files at the root of resources/, by list selection.
LEVEL_LISTS = ["levelsSorted", "levelsRandom", "levelsRandom2", "levelsRandom3"]
DEFAULT_LIST = "levelsRandom2"

GAUGES = {"UI_Fill_Green": ("#7ee06a", "#2f9e3a"), "UI_Fill_Orange": ("#ffc25c", "#f07a12")}

LANGUAGES = ["English", "Norwegian"]
ALPHABETS = {
    "English": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "Norwegian": "ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ",
}
LABEL_KEYS = ["NextLevel", "ClaimBonus", "Bonus", "Coins", "Level"]
CHARS_KEY = "PossibleCharsToDraw"

MIN_LEVELS_PER_CATEGORY = 40
MAX_LEVEL_NUMBER = 99
MAX_ANSWER_LENGTH = 14
# The first levels of the default list: short words in every language.
OPENING_COUNT = 20
OPENING_LENGTHS = range(3, 6)
PICTURE_SIZE = 512


class ContentError(Exception):
    pass


def nfc(text):
    return unicodedata.normalize("NFC", text)


def category_name(folder):
    """The name part of a category folder: its localization key."""
    return folder.split("_", 1)[1]


def level_file_name(number, key):
    return "%d_%s.png" % (number, key)


def combined(category, number):
    return category * 100 + number


class Level:
    def __init__(self, category, number, key, emoji, words, line):
        self.category = category
        self.number = number
        self.key = key
        self.emoji = emoji
        self.words = words  # language name -> answer
        self.line = line

    @property
    def combined(self):
        return combined(self.category, self.number)

    @property
    def folder(self):
        return CATEGORY_FOLDERS[self.category]

    @property
    def picture_path(self):
        return os.path.join(LEVELS_DIR, self.folder, level_file_name(self.number, self.key))


def read_tsv(path, columns):
    """Rows of a tab-separated table whose first line names `columns`; '#' lines are comments."""
    rows = []
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n").rstrip("\r") for l in f]
    body = [(i + 1, l) for i, l in enumerate(lines) if l.strip() and not l.startswith("#")]
    if not body or body[0][1].split("\t") != columns:
        raise ContentError("%s: first line must be the header %s" % (path, "\\t".join(columns)))
    for lineno, line in body[1:]:
        cells = [nfc(c) for c in line.split("\t")]
        if len(cells) != len(columns):
            raise ContentError("%s:%d: expected %d columns, found %d" % (path, lineno, len(columns), len(cells)))
        rows.append((lineno, cells))
    return rows


def read_levels():
    levels = []
    columns = ["category", "number", "key", "emoji", "english", "norwegian"]
    for lineno, (cat, num, key, emoji, en, no) in read_tsv(LEVELS_TSV, columns):
        if not cat.isdigit() or not num.isdigit():
            raise ContentError("%s:%d: category and number must be whole numbers" % (LEVELS_TSV, lineno))
        levels.append(Level(int(cat), int(num), key, emoji, {"English": en, "Norwegian": no}, lineno))
    return levels


def read_strings():
    """UI strings owned by the content tool: key -> {language: text}."""
    out = {}
    for lineno, (key, en, no) in read_tsv(STRINGS_TSV, ["key", "english", "norwegian"]):
        if key in out:
            raise ContentError("%s:%d: duplicate key %s" % (STRINGS_TSV, lineno, key))
        out[key] = {"English": en, "Norwegian": no}
    return out


def read_opening():
    with open(OPENING_TXT, encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip() and not l.startswith("#")]


def is_level_key(key):
    return bool(key) and all("A" <= c <= "Z" for c in key)


def answer_problem(answer, allowed):
    """Why `answer` is not a valid answer made of the characters `allowed` (plus single spaces), or None."""
    if not 1 <= len(answer) <= MAX_ANSWER_LENGTH:
        return "length %d is outside 1..%d" % (len(answer), MAX_ANSWER_LENGTH)
    if answer != answer.upper():
        return "not upper case"
    if answer.startswith(" ") or answer.endswith(" ") or "  " in answer:
        return "spaces only between words, one at a time"
    bad = sorted(set(c for c in answer if c != " " and c not in allowed))
    if bad:
        return "characters not drawable: %s" % "".join(bad)
    return None


def opening_problem(answer):
    """Why `answer` is not a short opening word, or None."""
    if " " in answer or len(answer) not in OPENING_LENGTHS:
        return "not a single word of %d to %d letters" % (OPENING_LENGTHS[0], OPENING_LENGTHS[-1])
    return None


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write_text_if_changed(path, text):
    """Writes `text` (UTF-8) through a temporary file; returns whether the file changed."""
    data = text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


class Record:
    """The shipped content: levels by combined number, renames, lists and family limits."""

    def __init__(self, shipped, renames, lists, family_limits, daily=()):
        self.shipped = shipped  # combined number -> key as first shipped
        self.renames = renames  # [(combined, from key, to key, why)] in the order they were made
        self.lists = lists  # list name -> the list as last shipped
        self.family_limits = family_limits  # category -> (levels the family has, why)
        self.daily = list(daily)  # the daily calendar's eras as shipped: [(from date, levels)]

    def current_keys(self):
        """combined number -> key after the renames, and the problems of the rename history."""
        keys = dict(self.shipped)
        problems = []
        for combined_number, old, new, _ in self.renames:
            if combined_number not in keys:
                problems.append("rename of level %d, which never shipped" % combined_number)
            elif keys[combined_number] != old:
                problems.append("rename of level %d from %s, but it holds %s there"
                                % (combined_number, old, keys[combined_number]))
            else:
                keys[combined_number] = new
        return keys, problems

    def minimum(self, category):
        """Fewest levels a category may hold: the family's limit where one is recorded."""
        limit = self.family_limits.get(category)
        return min(MIN_LEVELS_PER_CATEGORY, limit[0]) if limit else MIN_LEVELS_PER_CATEGORY


def parse_record(doc):
    """A Record from the parsed JSON of the record file; raises ContentError on a malformed one."""
    try:
        shipped = {int(k): v for k, v in doc["shipped"].items()}
        renames = [(int(r["level"]), r["from"], r["to"], r.get("why", "")) for r in doc["renames"]]
        lists = {name: list(values) for name, values in doc["lists"].items()}
        limits = {int(k): (int(v["levels"]), v.get("why", "")) for k, v in doc.get("familyLimits", {}).items()}
        daily = [(str(e["from"]), int(e["levels"])) for e in doc.get("daily", [])]
    except (KeyError, TypeError, ValueError, AttributeError) as e:
        raise ContentError("%s: malformed: %s" % (RECORD_NAME, e))
    if not all(isinstance(k, str) and is_level_key(k) for k in shipped.values()):
        raise ContentError("%s: a shipped key is not upper-case ASCII letters" % RECORD_NAME)
    if not all(isinstance(v, int) for values in lists.values() for v in values):
        raise ContentError("%s: a shipped list holds something else than level numbers" % RECORD_NAME)
    return Record(shipped, renames, lists, limits, daily)


def read_record(resources=RESOURCES_DIR):
    path = os.path.join(resources, RECORD_NAME)
    try:
        return parse_record(read_json(path))
    except (OSError, ValueError) as e:
        raise ContentError("%s: cannot read: %s" % (path, e))


def record_problems(record, key_of, lists):
    """Why the content (combined number -> key, list name -> list) breaks what has shipped."""
    expected, problems = record.current_keys()
    for combined_number, key in sorted(expected.items()):
        if combined_number not in key_of:
            problems.append("shipped level %d (%s) is gone" % (combined_number, key))
        elif key_of[combined_number] != key:
            problems.append("shipped level %d holds %s instead of %s (a fairness rename goes into %s)"
                            % (combined_number, key_of[combined_number], key, RECORD_NAME))
    for name, shipped in sorted(record.lists.items()):
        values = lists.get(name)
        if values is None:
            continue
        if values[:len(shipped)] != shipped:
            at = next((i for i, v in enumerate(shipped) if i >= len(values) or values[i] != v), len(shipped))
            problems.append("%s.json: does not start with its %d shipped entries (first difference at position %d)"
                            % (name, len(shipped), at))
    return problems


def write_record(record, path):
    """Writes the record with one level or rename a line and every list on one line."""
    out = ["{", '  "about": "What has shipped. Shipped levels keep their number and key and shipped lists '
           'their order; a fairness rename is added to renames, never made in shipped.",', '  "shipped": {']
    items = sorted(record.shipped.items())
    out += ['    "%d": "%s"%s' % (c, k, "," if i + 1 < len(items) else "") for i, (c, k) in enumerate(items)]
    out += ["  },", '  "renames": [']
    out += ["    " + json.dumps({"level": c, "from": a, "to": b, "why": w}, ensure_ascii=False) +
            ("," if i + 1 < len(record.renames) else "") for i, (c, a, b, w) in enumerate(record.renames)]
    out += ["  ],", '  "lists": {']
    names = [n for n in LEVEL_LISTS if n in record.lists]
    out += ['    "%s": %s%s' % (n, json.dumps(record.lists[n]), "," if i + 1 < len(names) else "") for i, n in enumerate(names)]
    out += ["  },", '  "familyLimits": {']
    limits = sorted(record.family_limits.items())
    out += ['    "%d": %s%s' % (c, json.dumps({"levels": n, "why": w}, ensure_ascii=False), "," if i + 1 < len(limits) else "")
            for i, (c, (n, w)) in enumerate(limits)]
    out += ["  },", '  "daily": [']
    out += ["    " + json.dumps({"from": f, "levels": n}) + ("," if i + 1 < len(record.daily) else "")
            for i, (f, n) in enumerate(record.daily)]
    out += ["  ]", "}"]
    return write_text_if_changed(path, "\n".join(out) + "\n")
