#!/usr/bin/env bash
# Uses the guide the way a blind learner does, with the screen reader Orca, and reports what Orca
# said after each key.
#
#   scripts/orca-check.sh [program | build folder | stage folder]   (default: build/stage)
#
# It starts Orca on a private D-Bus session bus under Xvfb, with a private home: Orca speaks
# Turkish through speech-dispatcher's dummy module into libao's null driver (speech-dispatcher
# with no sound device would hang Orca), and writes its debug file line by line (its own
# settings make the file line-buffered). Then it starts the program with Qt's AT-SPI bridge
# always on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: the session's screen-reader setting does not
# count here), focuses its window (there is no window manager to do it) and types the keys of
# the table below through XTEST (xdotool). After each row it reads the lines "SPEECH OUTPUT" of
# the debug file until the row's Turkish words were spoken, bounded by a generous wait that only
# ends a row that was not heard, and prints each row as HEARD or NOT HEARD with what Orca said,
# word for word. The exit status is the number of rows not heard (0: everything was spoken);
# 64 when something is missing, 70 when Orca or the program did not start.
#
# Orca and speech-dispatcher are installed (apt-get, as root) when missing. A run where the
# guide is mostly silent takes about three minutes (the bounds of the rows not heard); one where
# every row is heard is shorter. ORCA_CHECK_KEEP=DIR keeps Orca's debug file in DIR.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
given="${1:-$root/build/stage}"
if [[ -d "$given" && -x "$given/stage/velor" ]]; then
  program="$(cd "$given/stage" && pwd)/velor"
elif [[ -d "$given" ]]; then
  program="$(cd "$given" && pwd)/velor"
else
  program="$(realpath -m "$given")"
fi
[[ -x "$program" ]] || { echo "no program at $program: build the target velor first" >&2; exit 64; }

missing=()
for pkg in orca speech-dispatcher; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
  ((EUID == 0)) || { echo "missing ${missing[*]}: install them (apt-get install ${missing[*]})" >&2; exit 64; }
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for tool in xvfb-run dbus-run-session xdotool /usr/bin/python3 /usr/bin/orca; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 64; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
home="$work/home"
mkdir -p "$home/.config/speech-dispatcher" "$home/.local/share" "$home/.cache" "$work/run" "$work/orca"
chmod 700 "$work/run"
# libao's null driver swallows what the dummy module would play.
printf 'default_driver=null\n' >"$home/.libao"
cat >"$home/.config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
# Orca opens its debug file with the default buffering; the check reads it while Orca runs.
cat >"$work/orca/orca-customizations.py" <<'PY'
from orca import debug

if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
PY

cat >"$work/check.py" <<'PY'
import os, re, signal, subprocess, sys, time
from dataclasses import dataclass
from xsession import xdo, until

PROGRAM, WORK = sys.argv[1], sys.argv[2]
DEBUG_FILE = os.path.join(WORK, "orca.log")

# Bounds that only end a row whose words never came; a row that is heard ends as soon as it is.
# Orca answers an event within a fraction of a second.
HEARD_WITHIN = 4.0
OPEN_WITHIN = 20.0
RUN_WITHIN = 20.0
# While tabbing towards a control, one press waits for Orca to name what got the focus.
PRESS_WITHIN = 1.5
# What Orca adds within this quiet time after an answer still belongs to the row's report; it
# decides nothing.
QUIET = 0.6


@dataclass
class Row:
    """Keys typed into the focused window of the program and the words Orca must say after them.

    Each tuple of `hear` belongs to one press of `keys`, and the row stops at the first press
    not heard. With `up_to`, the keys are pressed again, up to that many times, until the one
    tuple of `hear` is spoken: the way a blind user tabs until the wanted control is named."""
    what: str
    keys: tuple
    hear: tuple
    up_to: int = 0
    within: float = HEARD_WITHIN


SABAH_FARZ = (
    ("İstikbâl-i Kıble", "Önce kıbleye karşı dönülür"),
    ("Farzı - Niyet", "Ellerin baş parmakları kulak yumuşaklarına"),
    ("Tahrime Tekbiri", "göbek altında sağ el sol elin üzerine"),
    ("(1.rekat) - Kıyam ve Kıraat", "(Sübhâneke) okunur"),
    ("(1.rekat) - Kıyam ve Kıraat", "E’ûzü"),
    ("(1.rekat) - Kıyam ve Kıraat", "Besmeleden sonra (Fâtiha) okunur"),
    ("(1.rekat) - Kıyam ve Kıraat", "bir zamm-ı sûre okunur"),
    ("(1.rekat)", "diyerek rükûa eğilinir"),
    ("(1.rekat) - Rükû", "Ellerle diz kapakları kaplanır"),
    ("(1.rekat)", "diyerek doğrulur"),
    ("(1.rekat)", "Tam dik durunca"),
    ("(1.rekat)", "diyerek secdeye varılır"),
    ("(1.rekat) - Secde", "Secdede ayak parmaklarını bükerek"),
    ("(1.rekat)", "diyerek kalkılır"),
    ("(1.rekat)", "Sol ayak yere yayılır"),
    ("(1.rekat)", "diyerek, tekrar secdeye varılır"),
    ("(1.rekat) - Secde", "Secdede ayak parmaklarını bükerek"),
    ("(1.rekat)", "diyerek kalkılır"),
    ("(2.rekat) - Kıyam ve Kıraat", "Besmeleden sonra (Fâtiha) okunur"),
    ("(2.rekat) - Kıyam ve Kıraat", "bir zamm-ı sûre okunur"),
    ("(2.rekat)", "diyerek rükûa eğilinir"),
    ("(2.rekat) - Rükû", "Ellerle diz kapakları kaplanır"),
    ("(2.rekat)", "diyerek doğrulur"),
    ("(2.rekat)", "Tam dik durunca"),
    ("(2.rekat)", "diyerek secdeye varılır"),
    ("(2.rekat) - Secde", "Secdede ayak parmaklarını bükerek"),
    ("(2.rekat)", "diyerek kalkılır"),
    ("(2.rekat)", "Sol ayak yere yayılır"),
    ("(2.rekat)", "diyerek, tekrar secdeye varılır"),
    ("(2.rekat) - Secde", "Secdede ayak parmaklarını bükerek"),
    ("(2.rekat)", "diyerek kalkılır"),
    ("(2.rekat) - Ka'de", "Sol ayak yere yayılır"),
    ("Ka'de-i Ahire", "(Allahümme salli)"),
    ("Ka'de-i Ahire", "(Allahümme salli)"),
    ("Ka'de-i Ahire", "(Allahümme salli)"),
    ("(2.rekat)", "önce sağa (Esselâmü aleyküm ve rahmetullah)"),
    ("(2.rekat)", "sonra sola (Esselâmü aleyküm ve rahmetullah)"),
)

# The rows run in this order in one program: each starts where the one before left the guide.
ROWS = (
    # The splash is named "VELOR" too: the main window is known by its focused control. Orca
    # answers slowly while the program starts.
    Row("At start the main window takes the focus and is named", (), (("VELOR", "Hakkında"),), within=OPEN_WITHIN),
    Row("Tab at start: the focus moves on from the about button", ("Tab",), (("Küçült",),)),
    Row("S (the focus on the minimise button): the Sabah page", ("s",), (("Sabah Namazı",),)),
    Row("Tab to the page's text", ("Tab",), (("Sabah namazının kılınışı",),), up_to=12),
    Row("Down, Down in the text: its third line", ("Down", "Down"), (("Niyet edilir",),)),
    Row("Ctrl+End in the text: its last line", ("ctrl+End",), (("Namaz tamam olur",),)),
    Row("Ctrl+Home, End in the text: the end of the first line", ("ctrl+Home", "End"), (("yeni satır",),)),
    Row("Esc: back home", ("Escape",), (("Beş Vakit Namazın Kılınışı",),)),
    Row("Alt+K: the woman's postures", ("alt+k",), (("Kadın", "seçili"),)),
    Row("Alt+E: the man's postures", ("alt+e",), (("Erkek", "seçili"),)),
    Row("Tab to the recordings button", ("Tab",), (("Sesler",),), up_to=30),
    Row("Tab to the Ezber button", ("Tab",), (("Ezber", "Namazın metinlerini ezberleme"),)),
    Row("Tab: into the rak'ah table", ("Tab",), (("Sabah sünneti, 2 rekât",),)),
    Row("Tab: the next count of the table", ("Tab",), (("Sabah farzı, 2 rekât",),)),
    Row("S, F: the Sabah farz guide opens on its first step", ("s", "f"),
        (("İkâmet", "İkâmet, kıbleye karşı okunur"),), within=OPEN_WITHIN),
    Row("Page Down: the second step", ("Next",), (SABAH_FARZ[0],)),
    Row("Page Up: the first step again", ("Prior",), (("İkâmet", "İkâmet, kıbleye karşı okunur"),)),
    Row("Page Down to the Tahrime Tekbiri", ("Next",), SABAH_FARZ[:3]),
    Row("O: the reading of the Arabic text", ("o",), (("Allâhü ekber",),)),
    Row("Tab to the next-step button", ("Tab",), (("Sonraki adım",),), up_to=10),
    Row("Enter on \"Sonraki adım\": the next step", ("Return",), (SABAH_FARZ[3],)),
    Row("Space on \"Sonraki adım\": the next step", ("space",), (SABAH_FARZ[4],)),
    Row("Page Down to the salâm", ("Next",), SABAH_FARZ[5:]),
    # From the salâm the run moves on to the prayer said after it.
    Row("Y: the automatic run moves on", ("y",), (("Selâm verdikten sonra", "Allahümme entesselâm"),), within=RUN_WITHIN),
    Row("Page Down stops the run and steps on", ("Next",), (("Sabah Namazının Farzı",),)),
    Row("Esc: the guide closes, back to the Sabah page", ("Escape",), (("Sabah Namazı",),)),
    Row("Esc: back home", ("Escape",), (("Beş Vakit Namazın Kılınışı",),)),
    Row("B: the ablution guide opens on its first step", ("b",),
        (("Abdest", "Abdestsiz namaz sahîh olmaz"),), within=OPEN_WITHIN),
    Row("Page Down in the ablution: the second step, its drawing and instruction", ("Next",),
        (("Ellerin bileklere kadar yıkanması", "Önce, Allah rızası için abdest almaya niyet edilir"),)),
    Row("Page Down in the ablution: the third step", ("Next",),
        (("Ağza ve buruna su verilmesi", "ağıza üç kere su verilir"),)),
    Row("Page Up in the ablution: the second step again", ("Prior",),
        (("Ellerin bileklere kadar yıkanması", "Önce, Allah rızası için abdest almaya niyet edilir"),)),
    Row("F1 in the ablution: the about window with the version and its text", ("F1",),
        (("Hakkında", "Sürüm 1", "beş vakit namazı ve abdesti"),)),
    Row("Esc: the about window closes, the ablution guide is back on its first step", ("Escape",),
        (("Misvak ile dişlerin temizlenmesi", "Abdest almak, namazın farzlarındandır"),)),
    Row("Esc: the ablution guide closes", ("Escape",), (("Beş Vakit Namazın Kılınışı",),)),
    Row("S, F: the Sabah farz again, with its step counter", ("s", "f"),
        (("İkâmet", "Adım 1 / 44"),), within=OPEN_WITHIN),
    Row("Right arrow: the next step and its counter", ("Right",), (("İstikbâl-i Kıble", "Adım 2 / 44"),)),
    Row("F2: the glossary, the step's terms first, each with its meaning", ("F2",),
        (("Terimler", "Farz", "kesin olarak emrettiği"),), within=OPEN_WITHIN),
    Row("Down in the glossary: the next term of the step", ("Down",),
        (("İstikbâl-i Kıble", "yüzü kıbleye çevirmektir"),)),
    Row("Esc: the glossary closes, back to the walk", ("Escape",), (("Sabah Namazının Farzı",),)),
    Row("End: the last step says the prayer is complete", ("End",),
        (("Adım 44 / 44", "Namaz tamamlandı"),)),
    Row("Page Down on the last step: the end is said again", ("Next",), (("Namaz tamamlandı",),)),

    Row("Esc: the walk closes, back on the Sabah page", ("Escape",), (("SABAH NAMAZI",),)),
    Row("Esc: back on the home page", ("Escape",), (("Beş Vakit Namazın Kılınışı",),)),
    Row("Z: the Ezber window opens on its list of texts", ("z",), (("Metinler", "Allâhü ekber"),), within=OPEN_WITHIN),
    Row("Down in the list to the Fâtiha", ("Down",), (("Fâtiha", "0 / 7 parça"),), up_to=6),
    Row("Page Down: the Fâtiha's second part, its reading and meaning", ("Next",),
        (("parça 2 / 7", "Elhamdü lillâhi rabbil'âlemîn", "Anlamı", "Bütün övgüler"),)),
    Row("G: the reading hidden but for its first letters", ("g",), (("Okunuş gizli, ilk harfler",),)),
    Row("G again: the reading hidden, said as hidden", ("g",), (("parça 2 / 7", "Okunuş gizli."),)),
    Row("B: the part marked known, the next part comes hidden", ("b",), (("Bildim", "parça 3 / 7", "Okunuş gizli."),)),
    Row("Esc: the Ezber window closes", ("Escape",), (("Beş Vakit Namazın Kılınışı",),)),
)

# Orca logs an utterance as 'text' and the voice right after it; the echo of a key it was told
# about comes with a space before the voice.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'( ?)(?: voice=\S+)?\s*(?:\{.*\})?\s*$", re.DOTALL)
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")


def fold(text):
    """Turkish lower case with the spaces collapsed: I/ı and İ/i keep their own pairs."""
    text = text.replace("I", "ı").replace("İ", "i").lower()
    return " ".join(text.split())


class SpeechLog:
    """Reads what Orca spoke from its debug file as the file grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.entry = None

    def _entries(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return []
        self.offset += len(data)
        self.pending += data.decode("utf-8", "replace")
        *lines, self.pending = self.pending.split("\n")
        done = []
        for line in lines:
            # A logged text with line breaks goes on in lines indented under the time stamp.
            if STAMP.match(line) or self.entry is None:
                if self.entry is not None:
                    done.append(self.entry)
                self.entry = line
            else:
                self.entry += "\n" + line.strip()
        return done

    def spoken(self):
        """The new utterances, as (text, the echo of a key)."""
        said = []
        for entry in self._entries():
            match = SPEECH.search(entry)
            if match:
                said.append((match.group(1).strip(), match.group(2) == " "))
        return said

    def wait_for(self, text, within):
        end = time.monotonic() + within
        while time.monotonic() < end:
            for entry in self._entries():
                if text in entry:
                    return True
            time.sleep(0.05)
        return False


def visible_windows(pid):
    return xdo("search", "--onlyvisible", "--pid", str(pid))


def width(window):
    geometry = dict(line.split("=", 1) for line in xdo("getwindowgeometry", "--shell", window))
    return int(geometry.get("WIDTH", 0))


class Said:
    """What Orca spoke during one row: its utterances, the echoes of keys, and what it said when
    the check itself gave a window the focus (which is no answer of the program's)."""

    def __init__(self):
        self.items = []

    def add(self, utterances, by_check=False):
        for text, echo in utterances:
            self.items.append(("check" if by_check else "echo" if echo else "speech", text))

    def heard(self, words):
        text = fold(" ".join(t for kind, t in self.items if kind == "speech"))
        return all(fold(w) in text for w in words)

    def count(self):
        return sum(kind == "speech" for kind, _ in self.items)

    def __str__(self):
        shown = {"speech": "{}", "echo": "[key {}]", "check": "[window focused by the check: {}]"}
        return " | ".join(shown[kind].format(text) for kind, text in self.items) or "(nothing)"


def settle(log, said, within, by_check=False, first_within=QUIET):
    """Adds what Orca says until it has been quiet for a moment (the first answer may take
    first_within)."""
    end = time.monotonic() + within
    quiet_until = time.monotonic() + first_within
    while time.monotonic() < min(end, quiet_until):
        new = log.spoken()
        said.add(new, by_check)
        if new:
            quiet_until = time.monotonic() + QUIET
        time.sleep(0.05)


def listen(log, words, within, said, any_answer=False):
    """Collects speech until the words were said or the bound ends; with any_answer, until Orca
    said anything but a key's echo."""
    end = time.monotonic() + within
    before = said.count()
    while time.monotonic() < end:
        said.add(log.spoken())
        if said.heard(words) or (any_answer and said.count() > before):
            settle(log, said, within)
            return said.heard(words)
        time.sleep(0.05)
    said.add(log.spoken())
    return False


class Windows:
    """The window the keys go to: the one the program opened last that is still shown."""

    def __init__(self, pid, log):
        self.pid = pid
        self.log = log
        self.stack = []

    def current(self):
        shown = visible_windows(self.pid)
        self.stack = [w for w in self.stack if w in shown] + [w for w in shown if w not in self.stack]
        return self.stack[-1] if self.stack else None

    def press(self, key, said):
        window = self.current()
        if window is None:
            return
        if xdo("getwindowfocus") != [window]:
            # Without a window manager nothing gives a window the focus but the program or this;
            # what Orca says about it is kept apart from the program's answers.
            said.add(self.log.spoken())
            xdo("windowfocus", "--sync", window)
            settle(self.log, said, 4.0, by_check=True, first_within=2.0)
        xdo("key", "--clearmodifiers", key)


def run_row(row, log, windows):
    said = Said()
    presses = 0
    if row.up_to:
        for _ in range(row.up_to):
            for key in row.keys:
                windows.press(key, said)
            presses += 1
            if listen(log, row.hear[0], PRESS_WITHIN, said, any_answer=True):
                return True, said, presses
        return False, said, presses
    for words in row.hear:
        for key in row.keys:
            windows.press(key, said)
        presses += 1
        if not listen(log, words, row.within, said):
            return False, said, presses
    return True, said, presses


def start_orca(env):
    # A desktop's own Orca of the same user must not keep the private one from starting.
    launcher = ("import importlib.machinery, sys, types\n"
                "loader = importlib.machinery.SourceFileLoader('orca_launcher', '/usr/bin/orca')\n"
                "orca = types.ModuleType(loader.name)\n"
                "orca.__file__ = loader.path\n"
                "loader.exec_module(orca)\n"
                "orca.otherOrcas = lambda: []\n"
                "sys.argv = ['orca'] + sys.argv[1:]\n"
                "sys.exit(orca.main())\n")
    return subprocess.Popen(["/usr/bin/python3", "-c", launcher, "--user-prefs", os.path.join(WORK, "orca"),
                             "--disable", "braille", "--debug-file", DEBUG_FILE],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process, within=5):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(within)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def stop_speech_dispatcher(run_dir):
    """Ends the speech-dispatcher Orca started in the private runtime folder."""
    pid_file = os.path.join(run_dir, "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pid_file) as f:
            os.kill(int(f.read().strip()), signal.SIGTERM)
    except (OSError, ValueError):
        pass


def main():
    orca_env = dict(os.environ, LANGUAGE="tr", LANG="C.UTF-8")
    orca = start_orca(orca_env)
    log = SpeechLog(DEBUG_FILE)
    program = None
    started = time.monotonic()
    try:
        if not log.wait_for("ORCA: Starting ATSPI registry.", 60):
            print("SETUP FAILED: Orca did not start (see its debug file)", flush=True)
            return 70
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
        program = subprocess.Popen([PROGRAM], cwd=os.path.dirname(PROGRAM), env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The splash goes; the main window, wider than it, stays alone.
        main_window = until(lambda: (lambda shown: shown[0] if len(shown) == 1 and width(shown[0]) >= 600
                                     else None)(visible_windows(program.pid)), 60)
        if main_window is None:
            print("SETUP FAILED: the main window did not appear", flush=True)
            return 70
        windows = Windows(program.pid, log)
        missed = 0
        for number, row in enumerate(ROWS, 1):
            ok, said, presses = run_row(row, log, windows)
            missed += not ok
            wanted = " / ".join(" … ".join(words) for words in (row.hear if not row.up_to else row.hear[:1]))
            if len(row.hear) > 3:
                wanted = f"{len(row.hear)} steps, each: caption … instruction"
            print(f"{number:2}. {'HEARD    ' if ok else 'NOT HEARD'} {row.what}  [{' '.join(row.keys) or 'no key'} ×{presses}]",
                  flush=True)
            print(f"    wanted: {wanted}")
            print(f"    said:   {said}\n", flush=True)
        print(f"RESULT: {len(ROWS) - missed} of {len(ROWS)} rows heard, {missed} not heard "
              f"({time.monotonic() - started:.0f} s with Orca)")
        return min(missed, 63)
    finally:
        if program is not None:
            stop(program)
        stop(orca)
        stop_speech_dispatcher(os.environ["XDG_RUNTIME_DIR"])
        keep = os.environ.get("ORCA_CHECK_KEEP")
        if keep and os.path.exists(DEBUG_FILE):
            os.makedirs(keep, exist_ok=True)
            os.replace(DEBUG_FILE, os.path.join(keep, "orca.log"))


sys.exit(main())
PY

export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/run"
# The session's bus daemons talk on the check's own output; their greetings are left out.
{
  status=0
  PYTHONPATH="$root/scripts" xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$work/check.py" "$program" "$work" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2) || status=$?
  echo "$status" >"$work/status"
} | { grep -v --line-buffered '^SpiRegistry daemon' || true; }
exit "$(cat "$work/status")"
