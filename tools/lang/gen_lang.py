#!/usr/bin/env python3
"""Builds the language files under assets/lang/ from the texts in tools/lang/text/.

Each source file holds `KEY=value` lines (UTF-8, LF), where KEY is a text key
without its "IDS_TR_" prefix; "#" starts a comment line. A row may name an
override file whose lines replace single texts of its base language. The key
VELKA_DOMVIK_# stands for the sixteen numbered keys, "#" in the value becoming
the number.

    python3 tools/lang/gen_lang.py          write every file
    python3 tools/lang/gen_lang.py --check  verify the written files, write nothing

The output is deterministic: the same sources give the same bytes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TEXT_DIR = os.path.join(HERE, "text")
OUT_DIR = os.path.join(ROOT, "assets", "lang")

PREFIX = "IDS_TR_"
BOM = b"\xef\xbb\xbf"
EOL = "\r\n"
LAST_LINE = "// end of document DO NOT REMOVE THAT LINE"

# Game text keys in their order of declaration (without the prefix).
_GAME_KEYS_HEAD = """
GAMENAME BONUS PLAY MORE_GAMES NEXT SKIP PLAY_MORE SHOW RESET REPLAY PRINT SAVE
MORE_GIRL_GAMES HELP MENU START TIME SCORE HINT HINTS COOKING_GAMES
DRESS_UP_GAMES TIMES_UP WELL_DONE BACK TRY_AGAIN ON OFF DONE PLAY_AGAIN
HAPPINESS_BAR RANDOM RATE_US RATE_AND_COMMENT RATE_NOW NOT_NOW DO_NOT_ASK_AGAIN
WALLPAPER_SUCCESS WALLPAPER_SAVED LOADING PLEASE_WAIT EXIT_THE_GAME YES NO
RESUME_THE_GAME LEAVE_THE_GAME TAP_HERE_TO_RESUME TAP LEVEL
RATE_DO_YOU_LIKE_THIS_GAME RATE_SORRY_TEXT RATE_LEAVE_YOUR_MESSAGE CANCEL SEND
THANK_YOU RATE_US_IF_YOU_LIKE_THIS_GAME RATE_SEND_COMMENT RATE_TYPE_YOUR_MESSAGE
HISTORY LOAD WALLPAPER PHOTO_ALBUM OK CLOSE EASY HARD MEDIUM CHOOSE_A_SLOT
CONTINUE STORE MARKET CHOOSE_AN_IMAGE BACKGROUND FANTASTIC FABULOUS GREAT_JOB
VERY_GOOD NICE AMAZING AWESOME EXCELLENT GREAT_WORK VERY_NICE OVERWRITE
BEST_SCORE WORLD_RANKING RANK NEWBIE ROCKY VETERAN MASTER GOD SUPER_GOD
AVAILABLE_MINIGAMES CONGRATULATIONS GAME_OVER TRASH PAUSE GOAL TARGET
CHOOSE_MODE CHOOSE_LEVEL CHOOSE_RECIPE TAP_TO_EAT
""".split()
_GAME_KEYS_TAIL = """
ARCADE_MODE STEP BUY TOTAL_EARNINGS COINS SECONDS EARNINGS BUY_TIME DAY NEW_ITEM
ARE_YOU_SURE GOAL_OF_THE_DAY INSTRUCTIONS WRONG COMPLETED COOKING FACTORY
DECORATING SHOP FREE ARCADE STATS INSTALL PLAY_MODE PARTY_MODE LEADERBOARD FAILED
BEST_TIME CURRENT_TIME NEXT_LEVEL SAVED_SUCCESSFULLY WALLPAPER_SUCESSFULLY_SET
NOT_ENOUGH_FREE_SPACE_ON_DISK COMING_SOON NEW_RECORD GIVE_UP MOVES BEST NEW
RESTORE WATCH_VIDEO BUY_COINS YOUR_COINS COLLECT_COINS ADDED_TO_YOUR_CLOSET
YOU_DONT_HAVE_ENOUGH_COINS ADDED_TO_COINS EXIT MISSION LEVEL_UP
I_DONT_HAVE_ANY_JOB_AM_POOR_STILL AM_GOING_TO_SEARCH_FOR_A_JOB
EXECUTIVE_HEAD_CHEF_JOB_POST GOOD_NEWS_I_GOT_JOB CHOOSE_A_MODEL RECIPE RESTAURANT
""".split()
NUMBERED = "VELKA_DOMVIK_"
GAME_KEYS = (_GAME_KEYS_HEAD + [NUMBERED + str(n) for n in range(1, 17)]
             + _GAME_KEYS_TAIL)
# Keys the game files carry beyond the declared ones.
EXTRA_KEYS = ["NETWORK_CONNECTION_FAILED"]
FILE_KEYS = GAME_KEYS + EXTRA_KEYS

# The promotion library's keys, taken from the same texts.
PROMO_KEYS = ["NEW", "INSTALL", "MORE_GAMES"]

# Keys whose captions have room for two lines; only these may carry a
# backslash (a line break) in their value.
BREAK_KEYS = {
    "I_DONT_HAVE_ANY_JOB_AM_POOR_STILL",
    "AM_GOING_TO_SEARCH_FOR_A_JOB",
    "EXECUTIVE_HEAD_CHEF_JOB_POST",
    "GOOD_NEWS_I_GOT_JOB",
}

# Language rows: file suffix, flag label, code, name, text file, override file.
ROWS = [
    ("EN", "en_us", "EN", "english", "en", None),
    ("UK", "en_uk", "EN", "english", "en", "en_uk"),
    ("RU", "ru", "RU", "русский", "ru", None),
    ("FR", "fr", "FR", "français", "fr", None),
    ("AR", "es_ar", "AR", "español", "es", "es_ar"),
    ("MX", "es_mx", "MX", "español", "es", "es_mx"),
    ("BR", "br", "BR", "português", "pt_br", None),
    ("PT", "pt", "PT", "português", "pt", None),
    ("NL", "nl", "NL", "nederlands", "nl", None),
    ("ZH", "zh", "ZH", "中文", "zh", None),
    ("DE", "de", "DE", "deutsch", "de", None),
    ("ES", "es", "ES", "español", "es", None),
    ("IT", "it", "IT", "italiano", "it", None),
    ("JA", "ja", "JA", "日本語", "ja", None),
    ("PL", "pl", "PL", "język polsk", "pl", None),
    ("SV", "sv", "SV", "svenska", "sv", None),
    ("TR", "tr", "TR", "türkçe", "tr", None),
    ("KO", "ko", "KO", "한국어", "ko", None),
    ("ARA", "ar", "AR", "العربية", "ar", None),
    ("MS", "ms", "MS", "bahasa Melayu", "ms", None),
    ("TH", "th", "TH", "ไทย", "th", None),
    ("DA", "da", "DA", "dansk", "da", None),
    ("FI", "fi", "FI", "suomi", "fi", None),
    ("HU", "hu", "HU", "magyar", "hu", None),
    ("NB", "nb", "NB", "norsk bokmål", "nb", None),
    ("HI", "hi", "HI", "हिन्दी, हिंदी", "hi", None),
    ("CS", "cs", "CS", "čeština", "cs", None),
]

GAME_PREFIX = "LocalizationGAMETITLE_"
PROMO_PREFIX = "LocOMBRIX_"


class SourceError(Exception):
    pass


def read_source(name):
    path = os.path.join(TEXT_DIR, name + ".txt")
    texts = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f.read().split("\n"), 1):
            if not line.strip() or line.startswith("#"):
                continue
            if "=" not in line:
                raise SourceError(f"{path}:{number}: no '=' in line")
            key, value = line.split("=", 1)
            if key in texts:
                raise SourceError(f"{path}:{number}: {key} given twice")
            texts[key] = value
    return path, texts


def expand_numbered(texts):
    pattern_key = NUMBERED + "#"
    if pattern_key in texts:
        pattern = texts.pop(pattern_key)
        for n in range(1, 17):
            texts.setdefault(NUMBERED + str(n), pattern.replace("#", str(n)))
    return texts


def check_value(where, key, value):
    if not value:
        raise SourceError(f"{where}: {key} is empty")
    if value != value.strip():
        raise SourceError(f"{where}: {key} has leading or trailing blanks")
    if any(c in value for c in "\r\n\t"):
        raise SourceError(f"{where}: {key} holds a control character")
    if "\\" in value and key not in BREAK_KEYS:
        raise SourceError(f"{where}: {key} may not hold a line break")


def row_texts(base, override):
    path, texts = read_source(base)
    texts = expand_numbered(texts)
    unknown = sorted(set(texts) - set(FILE_KEYS))
    missing = [k for k in FILE_KEYS if k not in texts]
    if unknown or missing:
        raise SourceError(f"{path}: unknown keys {unknown}, missing keys {missing}")
    if override:
        opath, extra = read_source(override)
        extra = expand_numbered(extra)
        unknown = sorted(set(extra) - set(FILE_KEYS))
        if unknown:
            raise SourceError(f"{opath}: unknown keys {unknown}")
        texts.update(extra)
        path = f"{path} + {opath}"
    for key in FILE_KEYS:
        check_value(path, key, texts[key])
    return texts


def render(title, keys, texts):
    lines = [f"// {title}"]
    lines += [f"{PREFIX}{key}={texts[key]}" for key in keys]
    lines.append(LAST_LINE)
    return BOM + "".join(line + EOL for line in lines).encode("utf-8")


def build():
    files = {}
    for suffix, label, code, name, base, override in ROWS:
        texts = row_texts(base, override)
        title = f"{name} ({label}, {code})"
        files[GAME_PREFIX + suffix + ".txt"] = render(title, FILE_KEYS, texts)
        files[PROMO_PREFIX + suffix + ".txt"] = render(title, PROMO_KEYS, texts)
    return files


def verify(name, data, keys):
    """Answers the faults found in one written file."""
    faults = []
    if not data.startswith(BOM):
        faults.append("no byte-order mark")
    try:
        text = data[len(BOM):].decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"not UTF-8: {e}"]
    if not text.endswith(EOL):
        faults.append("does not end with CR LF")
    if text.replace(EOL, "").count("\n") or text.replace(EOL, "").count("\r"):
        faults.append("line end other than CR LF")
    lines = text.split(EOL)[:-1]
    if not lines or lines[-1] != LAST_LINE:
        faults.append("closing line missing")
    found = []
    for number, line in enumerate(lines, 1):
        if line.startswith("//"):
            continue
        if line[:1] in (" ", "/", "\t"):
            faults.append(f"line {number} starts with a blank or '/'")
            continue
        if len(line) + 1 <= 4:
            faults.append(f"line {number} is too short to be read")
        if "=" not in line:
            faults.append(f"line {number} holds no '='")
            continue
        key, value = line.split("=", 1)
        if not value:
            faults.append(f"line {number}: {key} is empty")
        found.append(key)
    expected = [PREFIX + k for k in keys]
    if found != expected:
        missing = [k for k in expected if k not in found]
        extra = [k for k in found if k not in expected]
        faults.append(f"keys differ: missing {missing}, extra {extra}"
                      if missing or extra else "keys out of order")
    return faults


def main(argv):
    try:
        files = build()
    except SourceError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    if "--check" in argv:
        bad = 0
        for name, data in sorted(files.items()):
            path = os.path.join(OUT_DIR, name)
            keys = FILE_KEYS if name.startswith(GAME_PREFIX) else PROMO_KEYS
            try:
                with open(path, "rb") as f:
                    written = f.read()
            except OSError as e:
                print(f"{name}: {e}", file=sys.stderr)
                bad += 1
                continue
            faults = verify(name, written, keys)
            if written != data:
                faults.append("differs from the sources (run the generator)")
            for fault in faults:
                print(f"{name}: {fault}", file=sys.stderr)
            bad += bool(faults)
        print(f"{len(files)} files checked, {bad} with faults")
        return 1 if bad else 0
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, data in sorted(files.items()):
        with open(os.path.join(OUT_DIR, name), "wb") as f:
            f.write(data)
    print(f"{len(files)} files written to {os.path.relpath(OUT_DIR, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
