#!/usr/bin/env python3
"""Runs a Win32 executable under Wine, headless, and prints what its text
window painted, independent of the font: the GDI calls are read from Wine's
relay trace (ExtTextOutW/ExtTextOutA/TextOutA at x, y; ScrollWindow moves the
rows, the rows that leave the top are kept, as the test machine keeps them).

  run_wine.py check                 exit 0, or 77 with the reason on stdout
  run_wine.py run PROG.EXE OUT [KEYS]
      runs PROG.EXE in its own directory; OUT gets the exit status on its first
      line and then the screen (UTF-8; a cell the trace cut off is U+FFFD).
      KEYS: keys typed into the window once it is open (the test machine's
      --keys notation: \\n, \\e, \\t, \\b, \\\\, \\{UP} ...).

The Wine prefix is set up once under QF_WINE_STATE (default
/tmp/qf-wine-UID); runs in parallel each take one of QF_WINE_SLOTS slots:
an Xvfb display (one keyboard focus each) and a copy of the prefix with
a persistent wineserver of its own (one foreground window each).
"""
import ctypes
import ctypes.util
import fcntl
import functools
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

STATE = os.environ.get("QF_WINE_STATE", f"/tmp/qf-wine-{os.getuid()}")
SKIP = 77
RELAY = ";".join([
    "gdi32.ExtTextOutW", "gdi32.ExtTextOutA", "gdi32.TextOutA", "user32.ScrollWindow",
    "user32.MessageBoxA", "user32.GetMessageA", "kernel32.ExitProcess"])
TIMEOUT = float(os.environ.get("QF_WINE_TIMEOUT", "180"))
SLOTS = int(os.environ.get("QF_WINE_SLOTS", "6"))


def why_not():
    """The reason Wine runs cannot happen here, or None."""
    for tool in ("nasm", "ld", "wine", "wineserver", "wineboot", "Xvfb", "xdotool"):
        if not shutil.which(tool):
            return f"{tool} is not installed (scripts/deps.sh installs Wine where 32-bit programs run)"
    with tempfile.TemporaryDirectory() as d:
        src = os.path.join(d, "t.asm")
        with open(src, "w") as f:
            f.write("global _start\n_start: mov eax, 1\nmov ebx, 42\nint 80h\n")
        try:
            subprocess.run(["nasm", "-f", "elf32", src, "-o", d + "/t.o"], check=True, capture_output=True)
            subprocess.run(["ld", "-m", "elf_i386", d + "/t.o", "-o", d + "/t"], check=True, capture_output=True)
            rc = subprocess.run([d + "/t"], capture_output=True).returncode
        except (subprocess.CalledProcessError, OSError) as e:
            return f"this machine does not run 32-bit programs ({e})"
        if rc != 42:
            return f"this machine does not run 32-bit programs (a static ELF32 exited with {rc})"
    return None


def wine_env(display, prefix):
    env = dict(os.environ)
    env.update(DISPLAY=display, WINEPREFIX=prefix, WINEARCH="win32",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", WINEDEBUG="-all")
    return env


def display_alive(display):
    return subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=display),
                          capture_output=True).returncode == 0


def start_display(n):
    """The display of slot n, started when it is not running. Xvfb picks a
    free display number itself (a number taken by another server, or held by
    a lock file a dead one left, is passed over); the slot's file keeps it."""
    record = os.path.join(STATE, f"display-{n}")
    try:
        with open(record) as f:
            display = f.read().strip()
        if display and display_alive(display):
            return display
    except OSError:
        pass
    read_end, write_end = os.pipe()
    subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                     start_new_session=True, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        number = chosen.readline().strip()
    if not number.isdigit():
        raise SystemExit("Xvfb did not start")
    display = f":{number}"
    with open(record, "w") as f:
        f.write(display + "\n")
    return display


QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def setup():
    """The prefix every slot's prefix is copied from, made once (Wine
    starts servers and services that outlive the commands here: their
    output goes nowhere rather than to a pipe this waits to see closed)."""
    os.makedirs(STATE, exist_ok=True)
    template = os.path.join(STATE, "prefix")
    with open(os.path.join(STATE, "lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(os.path.join(template, "relay.done")):
            return
        env = wine_env(start_display(0), template)
        subprocess.run(["wineboot", "-i"], env=env, timeout=300, **QUIET)
        subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\Debug", "/v", "RelayInclude", "/t", "REG_SZ",
                        "/d", RELAY, "/f"], env=env, timeout=120, **QUIET)
        # The server writes the registry out as it ends.
        subprocess.run(["wineserver", "-k"], env=env, timeout=60, **QUIET)
        subprocess.run(["wineserver", "-w"], env=env, timeout=60, **QUIET)
        open(os.path.join(template, "relay.done"), "w").close()


def slot_prefix(n, display):
    """The prefix of slot n, with a server of its own kept a while after the
    last run: Wine keeps one foreground window for all the programs of a
    server, and keys typed on one display would reach the program another
    run just opened. A copy of the template made of hard links, but for the
    registry files the server rewrites. Called under the lock."""
    prefix = os.path.join(STATE, f"prefix-{n}")
    if not os.path.exists(prefix):
        template = os.path.join(STATE, "prefix")
        made = prefix + ".new"
        shutil.rmtree(made, ignore_errors=True)
        subprocess.run(["cp", "-al", template, made], check=True)
        for name in os.listdir(made):
            if name.endswith(".reg"):
                os.remove(os.path.join(made, name))
                shutil.copy2(os.path.join(template, name), os.path.join(made, name))
        os.rename(made, prefix)
    subprocess.run(["wineserver", "-p", "600"], env=wine_env(display, prefix), **QUIET)
    return prefix


SPECIAL = {"UP": "Up", "DOWN": "Down", "LEFT": "Left", "RIGHT": "Right", "HOME": "Home", "END": "End",
           "PGUP": "Prior", "PGDN": "Next", "INS": "Insert", "DEL": "Delete"}
SPECIAL.update({f"F{i}": f"F{i}" for i in range(1, 11)})


@functools.lru_cache(maxsize=None)
def x11():
    """libX11, with the few calls used here declared."""
    lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XKeysymToString.restype = ctypes.c_char_p
    lib.XKeysymToString.argtypes = [ctypes.c_ulong]
    return lib


def keysym_name(ch):
    """The X keysym name of a character xdotool types (',' is "comma"): a
    Latin-1 character's keysym is its code."""
    name = x11().XKeysymToString(ord(ch)) if " " <= ch <= "\xff" else None
    if not name:
        raise ValueError(f"no key types {ch!r}")
    return name.decode()


def xdotool_keys(text):
    """The --keys notation as xdotool key names."""
    keys, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            if n == "{":
                end = text.index("}", i)
                keys.append(SPECIAL[text[i + 2:end].upper()])
                i = end + 1
                continue
            if n == "x":
                keys.append(keysym_name(chr(int(text[i + 2:i + 4], 16))))
                i += 4
                continue
            keys.append({"n": "Return", "r": "Return", "e": "Escape", "t": "Tab", "b": "BackSpace",
                         "\\": "backslash"}[n])
            i += 2
            continue
        keys.append("Return" if c in "\r\n" else keysym_name(c))
        i += 1
    return keys


def send_key(display, pid, key, window):
    """Types one key into the program's window (the display is the run's
    own) and returns the window it went to. The window of the last key is
    typed into again while it keeps the focus; otherwise the newest one (the
    message box, when there is one) is given the focus first."""
    env = dict(os.environ, DISPLAY=display)

    def focus():
        return subprocess.run(["xdotool", "getwindowfocus"], env=env, capture_output=True,
                              text=True).stdout.strip()

    def type_into(w):
        done = subprocess.run(["xdotool", "key", key], env=env, capture_output=True, text=True)
        if done.returncode != 0:
            raise SystemExit(f"xdotool cannot type {key}: {done.stderr.strip()}")
        return w

    if window and focus() == window:
        return type_into(window)
    for _ in range(40):
        wins = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                              capture_output=True, text=True).stdout.split()
        for w in reversed(wins):
            subprocess.run(["xdotool", "windowfocus", w], env=env, capture_output=True)
            time.sleep(0.05)
            if focus() == w:
                return type_into(w)
        time.sleep(0.1)
    return None


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def close_windows(display, pid):
    """Asks each window of the program to close, as a window manager's close
    button does (WM_DELETE_WINDOW): Wine makes it WM_SYSCOMMAND SC_CLOSE.
    No keyboard focus is involved."""
    env = dict(os.environ, DISPLAY=display)
    wins = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                          capture_output=True, text=True).stdout.split()
    lib = x11()
    dpy = lib.XOpenDisplay(display.encode())
    if not dpy:
        return False
    protocols = lib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    delete = lib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    for w in reversed(wins):  # the message box first, when there is one
        ev = ClientMessage(type=33, window=int(w), message_type=protocols, format=32)
        ev.data[0], ev.data[1] = delete, 0  # CurrentTime
        lib.XSendEvent(dpy, int(w), 0, 0, ctypes.byref(ev))
        break
    lib.XFlush(dpy)
    lib.XCloseDisplay(dpy)
    return bool(wins)


CALL = re.compile(r"^([0-9a-f]{4}):Call (\w+)\.(\w+)\((.*)\) ret=([0-9a-f]+)$")


def program_call(line):
    """The API call, when the line is a call the program's own code made (its
    return address lies in the image at its preferred base)."""
    m = CALL.match(line)
    return m if m and 0x400000 <= int(m.group(5), 16) < 0x10000000 else None


def parse_args(text):
    """The relay's argument list: hex numbers, a string after a pointer."""
    args, i = [], 0
    while i < len(text):
        m = re.match(r"[0-9a-f]+", text[i:])
        value = int(m.group(0), 16)
        i += m.end()
        s = None
        if text.startswith(" L\"", i) or text.startswith(" \"", i):
            wide = text[i + 1] == "L"
            i += 3 if wide else 2
            chars = []
            while text[i] != '"':
                if text[i] == "\\":
                    e = text[i + 1]
                    if e in 'nrt"\\':
                        chars.append({"n": "\n", "r": "\r", "t": "\t"}.get(e, e))
                        i += 2
                    elif e == "x":
                        chars.append(bytes([int(text[i + 2:i + 4], 16)]).decode("cp437"))
                        i += 4
                    elif wide:
                        chars.append(chr(int(text[i + 1:i + 5], 16)))
                        i += 5
                    else:
                        chars.append(chr(int(text[i + 1:i + 4], 8)))
                        i += 4
                else:
                    chars.append(text[i])
                    i += 1
            i += 1
            cut = text.startswith("...", i)
            if cut:
                i += 3
            s = ("".join(chars), cut)
        args.append((value, s))
        if i < len(text) and text[i] == ",":
            i += 1
    return args


def screen_of(log_lines):
    rows = [[" "] * 80 for _ in range(25)]
    history = []

    def put(x, y, text, count):
        s, cut = text
        s = s.replace("\0", " ")
        if cut:
            s += "\ufffd" * max(0, count - len(s))
        row, col = y // 16, x // 8
        if 0 <= row < 25:
            for k, ch in enumerate(s[:count]):
                if 0 <= col + k < 80:
                    rows[row][col + k] = ch

    for line in log_lines:
        m = program_call(line)
        if not m:
            continue
        api, args = m.group(3), parse_args(m.group(4))
        if api in ("ExtTextOutW", "ExtTextOutA"):
            put(args[1][0], args[2][0], args[5][1], args[6][0])
        elif api == "TextOutA":
            put(args[1][0], args[2][0], args[3][1], args[4][0])
        elif api == "ScrollWindow":
            dy = args[2][0] - (1 << 32) if args[2][0] >= 1 << 31 else args[2][0]
            for _ in range(min(25, -dy // 16)):
                history.append(rows.pop(0))
                rows.append([" "] * 80)
    out = ["".join(r).rstrip() for r in history + rows]
    while out and not out[-1]:
        out.pop()
    return "".join(line + "\n" for line in out)


def run(exe, out, keys):
    setup()
    # The keyboard focus belongs to a whole display, the foreground window
    # to a whole Wine server: each run has a display and a server of its
    # own among SLOTS, so runs in parallel never type into each other's
    # windows.
    while True:
        for n in range(SLOTS):
            slot = open(os.path.join(STATE, f"slot-{n}"), "w")
            try:
                fcntl.flock(slot, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except OSError:
                slot.close()
                continue
            with slot:
                with open(os.path.join(STATE, "lock"), "w") as lock:
                    fcntl.flock(lock, fcntl.LOCK_EX)
                    display = start_display(n)
                    prefix = slot_prefix(n, display)
                return run_alone(exe, out, keys, display, prefix)
        time.sleep(0.2)


def run_alone(exe, out, keys, display, prefix):
    env = wine_env(display, prefix)
    env["WINEDEBUG"] = "-all,+relay"
    log_path = out + ".relay"
    exe = os.path.abspath(exe)
    to_type = xdotool_keys(keys)
    # A new file, never an old one truncated: a process that still holds
    # the old one (Wine's services, started by an earlier run) would write
    # into it where this run's reader has already passed.
    if os.path.exists(log_path):
        os.remove(log_path)
    with open(log_path, "w") as log:
        proc = subprocess.Popen(["wine", os.path.basename(exe)], cwd=os.path.dirname(exe), env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
    start, closed, boxed = time.time(), 0.0, 0.0
    # Each key waits for the window to take the last one: a few seconds more
    # a key on a busy machine.
    timeout = TIMEOUT + 3 * len(to_type)
    changed, painted_at, seen, waits_in = start, None, set(), None
    keydowns, keys_at_key, key_at, window = 0, None, 0.0, None
    pending = ""
    with open(log_path, errors="replace") as f:
        while proc.poll() is None:
            now = time.time()
            if now - start > timeout:
                proc.kill()
                print(f"{exe}: no end within {timeout:.0f} s under Wine on {display} (calls seen: "
                      f"{' '.join(sorted(seen)) or 'none'}; keys left: {len(to_type)}; closed: {bool(closed)})",
                      file=sys.stderr)
                return 1
            time.sleep(0.05)
            chunk = f.read()
            if chunk:
                changed = time.time()
            pending += chunk
            lines = pending.split("\n")
            pending = lines.pop()
            for line in lines:
                m = program_call(line)
                if m:
                    seen.add(m.group(3))
                    if m.group(3) in ("GetMessageA", "MessageBoxA"):
                        waits_in = m.group(3)
                elif waits_in and line.startswith(f"Ret  user32.{waits_in}(", 5):
                    waits_in = None
                keydowns += "Call window proc" in line and "msg=WM_KEYDOWN" in line
            now = time.time()
            quiet = now - changed >= 0.4
            if painted_at is None and ("ExtTextOutW" in seen or "ExtTextOutA" in seen or "TextOutA" in seen):
                painted_at = now
            # Keys are typed once the window shows, one at a time as a typist
            # does: the next once the window procedure got the last one
            # (WM_KEYDOWN); one that never arrived is typed again.
            if to_type and painted_at and (quiet or now - painted_at > 1):
                if keys_at_key is not None and keydowns > keys_at_key:
                    to_type.pop(0)
                    keys_at_key = None
                if to_type and (keys_at_key is None or now - key_at > 10):
                    try:
                        window = send_key(display, proc.pid, to_type[0], window)
                    except SystemExit:
                        proc.kill()
                        raise
                    keys_at_key, key_at = keydowns, time.time()
            # At its end the program waits for the user to close the window;
            # a run-time error waits in its message box: both are answered
            # once nothing more happens while the program waits there.
            if quiet and waits_in == "MessageBoxA" and now - boxed > 3:
                close_windows(display, proc.pid)
                boxed = changed = time.time()
            elif quiet and not to_type and waits_in == "GetMessageA" and now - closed > 3:
                close_windows(display, proc.pid)
                closed = changed = time.time()
    with open(log_path, errors="replace") as f:
        lines = f.read().splitlines()
    with open(out, "w", encoding="utf-8") as f:
        f.write(f"{proc.returncode}\n")
        f.write(screen_of(lines))
    return 0


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "check":
        reason = why_not()
        if reason:
            print(reason)
            return SKIP
        return 0
    if len(sys.argv) in (4, 5) and sys.argv[1] == "run":
        reason = why_not()
        if reason:
            print(reason)
            return SKIP
        return run(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) == 5 else "")
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
