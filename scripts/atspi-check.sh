#!/usr/bin/env bash
# Reads every window of the guide as a screen reader does, through AT-SPI, and reports what a
# screen-reader or keyboard user would stumble on.
#
#   scripts/atspi-check.sh [stage folder]      (default: build/stage; build the target velor)
#
# It starts the staged program under Xvfb on a private D-Bus session bus with Qt's AT-SPI bridge
# always on, opens the ablution window (B), the morning farz walkthrough (S, then F) and the
# about window ("?"), prints each window's controls with role, name, description and actions,
# and fails on: a window or control without a useful name (two letters at least), a clickable
# control (button, link, choice) without a press action or one that Tab never reaches, a static
# text or picture with an action or in the Tab order, and a window where F1 does not open the
# about window. The exit status is the number of windows with problems (0: clean).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
stage="$(cd "${1:-$root/build/stage}" && pwd)"
[[ -x "$stage/velor" ]] || { echo "no program at $stage/velor: build the target velor first" >&2; exit 64; }
for tool in xvfb-run dbus-run-session xdotool /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 64; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "missing the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0): run scripts/install-deps.sh" >&2; exit 64; }

checker="$(mktemp --suffix=.py)"
trap 'rm -f "$checker"' EXIT
cat >"$checker" <<'PY'
import os, subprocess, sys, time, warnings
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
from xsession import xdo, until

# The action calls read the same from the older interface the Debian 12 bindings still keep.
warnings.filterwarnings("ignore", category=DeprecationWarning)

STAGE = sys.argv[1]
CLICKABLE = {"push button", "toggle button", "link", "radio button", "check box", "menu item"}
STATIC = {"label", "static", "heading", "image", "icon", "caption"}
CONTAINERS = {"filler", "panel", "scroll pane", "viewport", "separator", "scroll bar", "split pane",
              "layered pane", "redundant object", "unknown", "page tab list", "table column header",
              "frame"}
PRESS = {"press", "click", "toggle", "jump", "activate"}


def useful(name):
    return sum(c.isalpha() for c in name or "") >= 2


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(acc):
    states = acc.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)


def frames(pid):
    app = application(pid)
    if app is None:
        return []
    return [app.get_child_at_index(i) for i in range(app.get_child_count())
            if app.get_child_at_index(i) is not None and showing(app.get_child_at_index(i))]


def actions(acc):
    iface = acc.get_action_iface()
    if iface is None:
        return []
    return [iface.get_action_name(i) for i in range(iface.get_n_actions())]


def describe(acc):
    return f'{acc.get_role_name()} "{acc.get_name() or ""}"'


def audit(frame, out):
    problems = []
    if not useful(frame.get_name()):
        problems.append(f'window {describe(frame)}: no useful name')

    def walk(acc, depth):
        for i in range(acc.get_child_count()):
            child = acc.get_child_at_index(i)
            if child is None or not showing(child):
                continue
            role = child.get_role_name()
            states = child.get_state_set()
            acts = actions(child)
            pressing = [a for a in acts if a.lower() in PRESS]
            focusable = states.contains(Atspi.StateType.FOCUSABLE)
            out.append(f'{"  " * depth}{describe(child)}'
                       f'{" — " + child.get_description() if child.get_description() else ""}'
                       f'{" [" + ", ".join(acts) + "]" if acts else ""}{" (Tab)" if focusable else ""}')
            who = describe(child)
            if role not in CONTAINERS and not useful(child.get_name()):
                problems.append(f'{who}: no useful name')
            if role in CLICKABLE and not pressing:
                problems.append(f'{who}: clickable role without a press action')
            if role in CLICKABLE and not focusable:
                problems.append(f'{who}: clickable role but Tab never reaches it')
            if role in STATIC and pressing:
                problems.append(f'{who}: static role with a press action')
            if role in STATIC and focusable:
                problems.append(f'{who}: static role in the Tab order')
            walk(child, depth + 1)

    walk(frame, 1)
    return problems


def visible_windows(pid):
    return set(xdo("search", "--onlyvisible", "--pid", str(pid)))


def width(window):
    geometry = dict(line.split("=", 1) for line in xdo("getwindowgeometry", "--shell", window))
    return int(geometry.get("WIDTH", 0))


def only_wide_window(pid):
    shown = visible_windows(pid)
    if len(shown) != 1 or application(pid) is None:
        return None
    window = next(iter(shown))
    return window if width(window) >= 600 else None


def key(window, *keys):
    xdo("windowfocus", "--sync", window)
    xdo("key", "--clearmodifiers", *keys)


def new_window(pid, before):
    return until(lambda: next(iter(visible_windows(pid) - before), None))


def opens_about(pid, window):
    """F1 in the window opens the about window; it is closed again with Escape."""
    before = visible_windows(pid)
    key(window, "F1")
    about = new_window(pid, before)
    if about is None:
        return False
    key(about, "Escape")
    until(lambda: about not in visible_windows(pid), 5)
    return True


def press_about_button(pid):
    def find(acc):
        for i in range(acc.get_child_count()):
            child = acc.get_child_at_index(i)
            if child is None:
                continue
            if child.get_role_name() == "push button" and child.get_name() in ("?", "Hakkında"):
                return child
            found = find(child)
            if found is not None:
                return found
        return None

    for frame in frames(pid):
        button = find(frame)
        if button is not None:
            button.do_action(0)
            return


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_ACCESSIBILITY="1")
    program = subprocess.Popen(["./velor"], cwd=STAGE, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pid = program.pid
    failed = 0
    try:
        # The splash goes; the main window, wider than it, stays alone.
        main_window = until(lambda: only_wide_window(pid), 30)
        if main_window is None:
            print("FAIL: the main window did not appear", flush=True)
            return 1

        def check(title, window, about_key):
            nonlocal failed
            frame = until(lambda: next((f for f in frames(pid) if f.get_state_set().contains(
                Atspi.StateType.ACTIVE)), None) or (frames(pid)[-1] if frames(pid) else None), 10)
            out = []
            problems = audit(frame, out) if frame is not None else ["no AT-SPI window"]
            if about_key and not opens_about(pid, window):
                problems.append("F1 does not open the about window")
            print(f'== {title}: window {describe(frame) if frame is not None else "?"}', flush=True)
            print("\n".join(out))
            for p in problems:
                print(f"FAIL: {title}: {p}")
            print(f'-- {title}: {"clean" if not problems else str(len(problems)) + " problem(s)"}\n', flush=True)
            failed += bool(problems)

        check("main window", main_window, True)

        for title, keys in (("ablution window", ["b"]), ("walkthrough window", ["s", "f"])):
            before = visible_windows(pid)
            for k in keys:
                key(main_window, k)
                time.sleep(0.3)
            window = new_window(pid, before)
            if window is None:
                print(f"FAIL: {title}: the keys {' '.join(keys)} opened no window\n", flush=True)
                failed += 1
                continue
            check(title, window, True)
            key(window, "Escape")
            until(lambda: window not in visible_windows(pid), 5)
            if title == "walkthrough window":
                key(main_window, "Escape")

        before = visible_windows(pid)
        key(main_window, "question")
        about = new_window(pid, before)
        if about is None:
            print('FAIL: about window: "?" opened no window; pressing its button instead\n', flush=True)
            failed += 1
            press_about_button(pid)
            about = new_window(pid, before)
        if about is not None:
            check("about window", about, False)
            key(about, "Escape")
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
    print("RESULT:", "clean" if failed == 0 else f"{failed} window(s) with problems")
    return failed


sys.exit(main())
PY

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
PYTHONPATH="$root/scripts" exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 "$checker" "$stage"
