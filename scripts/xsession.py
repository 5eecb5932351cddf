"""What the checks that drive the guide under Xvfb share: keys and windows through xdotool, and
waiting for a condition of the running program."""
import subprocess
import time


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def until(what, within=15.0):
    """Polls a condition of the running program until it holds; the bound only ends a failure."""
    end = time.monotonic() + within
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None
