#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quorvane on a real X server, used as a person with a screen reader uses it.

The test starts its own Xvfb on a free display and its own D-Bus session
(which starts the accessibility bus), runs the built program there, types
with xdotool, clicks with the pointer, presses picture buttons through their
accessible Press action and reads every result back from the accessibility
tree. The web site goes to a stand-in `xdg-open` that only writes down its
arguments: the program sees no other program on its PATH, so no browser can
start. Everything the test starts is stopped when it ends, also on failure
or timeout; a failure prints what was seen, with the whole accessible tree.

    /usr/bin/python3 desktop_e2e.py --program build/ui/quorvane \
        --url https://quorvane.example/ --reminder-after 2015-08-18 \
        [--theme dark] [--window-manager openbox]

--theme dark runs the program under qt6ct's "darker" colour scheme, as a
desktop with a dark theme does, and checks the panel keeps its own colours.
--window-manager openbox runs a real window manager on the display: a tap on
the title must not leave the window following the pointer, a drag moves it,
and minimising the reminder's box must take the main window with it, so the
program is found again and stays usable.

It needs Debian's python3 with python3-pyatspi, Xvfb, xdotool, dbus,
at-spi2-core, x11-utils, imagemagick (the screenshot), qt6ct and openbox
(scripts/setup.sh installs them).
"""

import argparse
import datetime
import importlib.util
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

# Seconds. The whole run, and the longest wait for any one thing to happen.
WHOLE_RUN = 240
STEP = 30

# The reminder's words, as the salary panel shows them after a taxed
# calculation once the build's reminder date has passed.
REMINDER_TEXT = "发现新版本，功能更强大，敬请更新！"
REMINDER_CAPTION = "提示"
# The name the desktop and screen readers know the program by.
APP_NAME = "Quorvane"

QT6CT_CONFIG = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
"""

# The key of every button and link, as screen readers list it for the Press
# action: (role name, accessible name, description) -> key.
KEY_BINDINGS = {
    ("push button", "工资", None): "Ctrl+1",
    ("push button", "年终奖", None): "Ctrl+2",
    ("push button", "综合所得", None): "Ctrl+3",
    ("push button", "最小化", None): "Ctrl+M",
    ("push button", "关闭", None): "Ctrl+Q",
    ("link", None, None): "F1",
    ("push button", "计算", None): "Ctrl+Return",
    ("push button", "重置", None): "Esc",
    ("push button", "反算", "应纳税额"): "Alt+T",
    ("push button", "反算", "税后工资"): "Alt+A",
}

# What "复制结果" puts on the clipboard after 10000 less 1000.
SALARY_COPY = "\n".join([
    "税前工资\t10000", "五险一金\t1000", "起征点\t3500", "应纳税所得额\t5500.00", "税率\t20 %",
    "速算扣除数\t555.00", "应纳税额\t545.00", "税后工资\t8455.00",
    "应纳税所得额 = 税前工资 － 五险一金 － 起征点", "= 10000.00 － 1000 － 3500 = 5500.00",
    "应纳税额 = 应纳税所得额 x 税率 － 速算扣除数", "= 5500.00 * 20 % － 555 = 545.00",
    "税后工资 = 税前工资 － 五险一金  － 应纳税额", "= 10000.00 － 1000 － 545.00 = 8455.00"]) + "\n"

# The year 2024 of 12 months of 10000 less 2000 insurance, with a bonus of
# 36000. The wages: 120000 - 60000 - 24000 = 36000 taxable, 3 %, 1080; each
# month 3000 more, 90 more tax. The bonus alone: 36000 / 12 = 3000 a month,
# 3 %, 1080; with the wages, 72000 at 10 % less 2520 is 4680, 3600 of it the
# bonus's. 2160 withheld and due: nothing to settle. Any other bonus costs
# more: below 36000 the wages pay 10 % on what the bonus pays 3 % on, above
# it the whole bonus moves to 10 %.
ANNUAL_RESULTS = {
    "工资预扣合计": "1080.00", "首月预扣": "90.00", "末月预扣": "90.00",
    "奖金单独计税": "1080.00", "并入综合所得": "3600.00", "年度汇算": "无需退补",
}
ANNUAL_BEST_SPLIT = "年终奖为 36000.00 元时全年税额最少：2160.00 元"
ANNUAL_COPY = "\n".join([
    "纳税年度\t2024年", "税前月薪\t10000", "五险一金\t2000", "专项附加扣除\t0", "其他扣除\t0",
    "全年一次性奖金\t36000", "入职月份\t1月", "减除费用\t标准（每月5000元）",
    *(f"{caption}\t{value}" for caption, value in ANNUAL_RESULTS.items()),
    "全年应纳税所得额 = 全年工资 － 60000 － 全年扣除", "= 120000.00 － 60000 － 24000.00 = 36000.00",
    "工资部分税额 = 应纳税所得额 × 税率 － 速算扣除数", "= 36000.00 * 3 % － 0 = 1080.00",
    "年终奖单独计税 = 年终奖 × 税率 － 月度速算扣除数", "= 36000.00 * 3 % － 0 = 1080.00",
    "应补（退）税额 = 工资部分税额 + 年终奖单独计税 － 已预扣", "= 1080.00 + 1080.00 － 2160.00 = 0.00",
    ANNUAL_BEST_SPLIT, "单独计税更少"]) + "\n"

# The same year month by month, as the schedule window's table shows it.
SCHEDULE_HEADERS = ["月份", "本月工资", "五险一金", "专项附加扣除", "累计应纳税所得额", "税率",
                    "累计应纳税额", "本月预扣税额", "税后收入"]
SCHEDULE_ROWS = [[f"{month}月", "10000.00", "2000.00", "0.00", f"{3000 * month}.00", "3%",
                  f"{90 * month}.00", "90.00", "7910.00"] for month in range(1, 13)]
SCHEDULE_COPY = "".join("\t".join(row) + "\n" for row in [SCHEDULE_HEADERS] + SCHEDULE_ROWS)
SCHEDULE_TITLE = "逐月明细"

OPENER = """#!/bin/sh
# Stands in for the desktop's opener: writes down what it was asked to open.
printf '%s\\n' "$*" >> '{record}'
"""


# ---- The outer run: X server, D-Bus session, cleanup ------------------------

def read_line(fd, timeout):
    """Reads up to a newline; Xvfb stops if the pipe closes before its last
    byte is written. Empty on timeout or end of file."""
    deadline = time.monotonic() + timeout
    line = b""
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(fd, 32) if ready else b""
        if not chunk:
            return ""
        line += chunk
    return line.decode().strip()


def start_xvfb(log):
    """Xvfb on the first free display; returns the process and ":N"."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=[write_end], stdout=log, stderr=log, start_new_session=True)
    os.close(write_end)
    number = read_line(read_end, STEP)
    os.close(read_end)
    if not number:
        stop(xvfb)
        raise SystemExit("FAIL: Xvfb did not report a display within %d s" % STEP)
    return xvfb, ":" + number


def stop(process, group=False):
    """Ends a process (with its whole process group when `group`)."""
    if process.poll() is not None and not group:
        return
    for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            if group:
                os.killpg(process.pid, sig)
            else:
                process.send_signal(sig)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=grace)
            if not group:
                return
        except subprocess.TimeoutExpired:
            pass


def session_environment(work, display):
    """A clean desktop session: no desktop environment that would pick a
    browser of its own, settings and sockets inside the test's folder."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                          "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "SNAP",
                          "WAYLAND_DISPLAY", "BROWSER", "DEFAULT_BROWSER", "NO_AT_BRIDGE")}
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    env.update(DISPLAY=display, HOME=work, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_CACHE_HOME=os.path.join(work, "cache"),
               XDG_DATA_HOME=os.path.join(work, "data"),
               LC_ALL="C.UTF-8", LANG="C.UTF-8")
    return env


def outer(args):
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="quorvane-e2e-") as work:
        with open(os.path.join(work, "xvfb.log"), "wb") as xvfb_log:
            xvfb, display = start_xvfb(xvfb_log)
            inner = None
            try:
                print(f"X server {display}, D-Bus session and accessibility bus of its own")
                inner = subprocess.Popen(
                    ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                     "--inner", "--work", work, "--program", args.program, "--url", args.url,
                     "--reminder-after", args.reminder_after, "--theme", args.theme,
                     "--window-manager", args.window_manager],
                    env=session_environment(work, display), start_new_session=True)
                try:
                    result = inner.wait(timeout=WHOLE_RUN)
                except subprocess.TimeoutExpired:
                    print(f"FAIL: the run did not end within {WHOLE_RUN} s")
                    result = 1
            finally:
                if inner is not None:
                    stop(inner, group=True)
                stop(xvfb)
        if result != 0:
            with open(os.path.join(work, "xvfb.log"), errors="replace") as log:
                print("---- X server output ----")
                print(log.read()[-4000:])
    print(f"e2e: {'passed' if result == 0 else 'FAILED'} in {time.monotonic() - started:.1f} s")
    return result


# ---- The inner run: the program and the user's steps ------------------------

class Run:
    """The program under test and the means to drive and read it."""

    def __init__(self, work, url, reminder_after, theme="light"):
        import atspi_tree as tree
        self.tree = tree
        self.work = work
        self.url = url
        self.today = datetime.date.today()  # the day the run began
        self.reminds = reminder_due(self.today, reminder_after)
        self.record = os.path.join(work, "opened.txt")
        self.log_path = os.path.join(work, "program.log")
        self.process = None
        self.app = None
        self.theme = theme

    def start(self, program):
        # The program's PATH holds the stand-in opener and nothing else.
        opener_dir = os.path.join(self.work, "opener")
        os.makedirs(opener_dir)
        opener = os.path.join(opener_dir, "xdg-open")
        with open(opener, "w") as script:
            script.write(OPENER.format(record=self.record))
        os.chmod(opener, 0o755)
        env = dict(os.environ, PATH=opener_dir, QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if self.theme == "dark":
            config = os.path.join(os.environ["XDG_CONFIG_HOME"], "qt6ct")
            os.makedirs(config, exist_ok=True)
            with open(os.path.join(config, "qt6ct.conf"), "w") as conf:
                conf.write(QT6CT_CONFIG)
            env["QT_QPA_PLATFORMTHEME"] = "qt6ct"
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([os.path.abspath(program)], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        # Screen readers announce the program by this name.
        self.app = self.tree.wait_for(f"the application {APP_NAME!r} on the accessibility bus",
                                      lambda: self.tree.find_application(APP_NAME), STEP)

    def stop(self):
        if self.process is not None:
            stop(self.process)
            self.log.close()

    # Keys and pointer through the X server, as from a keyboard and mouse.
    def xdotool(self, *words):
        subprocess.run(["xdotool", *words], check=True, timeout=STEP)

    def type(self, text):
        self.xdotool("type", "--delay", "40", "--", text)

    def key(self, *keys):
        self.xdotool("key", "--delay", "40", *keys)

    def click(self, node):
        x, y = self.tree.centre_on_screen(node)
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def window_ids(self, title, visible=True):
        """The X windows titled `title` (only those shown, when `visible`)."""
        words = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + [
            "--name", f"^{title}$"]
        found = subprocess.run(words, timeout=STEP, capture_output=True, text=True)
        return found.stdout.split()

    def focus_window(self, title):
        """Gives the window the keyboard, as a window manager would when it
        is clicked: Xvfb has no window manager."""
        found = self.tree.wait_for(f"a shown window {title!r}", lambda: self.window_ids(title), STEP)
        self.xdotool("windowfocus", "--sync", found[-1])

    def screen(self):
        """The whole screen: (width, height, rows of RGB bytes)."""
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                              timeout=STEP, capture_output=True).stdout
        # "P6 <width> <height> 255" and one blank, then the pixels (which may
        # begin with bytes that look like blanks).
        fields, at = [], 0
        while len(fields) < 4:
            while shot[at:at + 1].isspace():
                at += 1
            start = at
            while not shot[at:at + 1].isspace():
                at += 1
            fields.append(shot[start:at])
        return int(fields[1]), int(fields[2]), shot[at + 1:]

    def pixels(self, node):
        """The grey levels of every pixel the control covers on the screen."""
        width, _, rgb = self.screen()
        box = node.queryComponent().getExtents(self.tree.pyatspi.DESKTOP_COORDS)
        greys = []
        for y in range(box.y, box.y + box.height):
            for x in range(box.x, box.x + box.width):
                at = 3 * (y * width + x)
                greys.append((rgb[at] * 30 + rgb[at + 1] * 59 + rgb[at + 2] * 11) // 100)
        return greys

    # Reading the tree.
    def find(self, scope, role, name=None, description=None):
        what = f"{role} {name or ''!r} {description or ''!r}"
        return self.tree.wait_for(
            what, lambda: self.tree.find(scope(), role, name, description), STEP)

    def panel(self, title):
        """The panel whose title label reads `title`."""
        def probe():
            label = self.tree.find(self.app, self.tree.pyatspi.ROLE_LABEL, title)
            return label.parent if label is not None else None
        return self.tree.wait_for(f"the panel {title!r}", probe, STEP)

    def expect_texts(self, step, scope, expected):
        """Waits until every control, found by (role, name, description) with
        None for any, shows its expected text."""
        def seen():
            return {key: self.tree.text_of(self.tree.find(scope, *key))
                    for key in expected}
        try:
            self.tree.wait_for(step, lambda: seen() == expected, STEP)
        except self.tree.Failure:
            raise self.tree.Failure(f"{step}: expected {expected}, saw {seen()}")
        print(f"ok - {step}")

    def expect_results(self, step, scope, expected):
        """Waits until every result, found by its caption, says its expected
        value (None: the caption and its value label are not both there)."""
        def seen():
            return {caption: self.tree.result_of(scope, caption) for caption in expected}
        try:
            self.tree.wait_for(step, lambda: seen() == expected, STEP)
        except self.tree.Failure:
            raise self.tree.Failure(f"{step}: expected {expected}, saw {seen()}")
        print(f"ok - {step}")

    def window(self, title):
        """The application's top-level window titled `title`."""
        def probe():
            for window in self.tree.windows(self.app):
                if window.name == title:
                    return window
            return None
        return self.tree.wait_for(f"the window {title!r}", probe, STEP)

    def expect_focus(self, step, node):
        self.tree.wait_for(f"{step}: focus in {self.tree.describe(node)}",
                           lambda: self.tree.has_state(node, self.tree.pyatspi.STATE_FOCUSED),
                           STEP)

    def clipboard(self):
        """The clipboard's text as another program pastes it."""
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              timeout=STEP)
        return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None

    def expect_clipboard(self, step, check):
        try:
            self.tree.wait_for(step, lambda: check(self.clipboard() or ""), STEP)
        except self.tree.Failure:
            raise self.tree.Failure(f"{step}: the clipboard holds {self.clipboard()!r}")
        print(f"ok - {step}")

    def expect_key_bindings(self, step, scope, bindings):
        """Every (role, name, description) lists its key for its Press action."""
        pyatspi = self.tree.pyatspi
        roles = {"push button": pyatspi.ROLE_PUSH_BUTTON, "link": pyatspi.ROLE_LINK}
        for (role, name, description), key in bindings.items():
            node = self.find(scope, roles[role], name, description)
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if "Press" not in names:
                raise self.tree.Failure(f"{step}: {self.tree.describe(node)} has no Press action")
            seen = action.getKeyBinding(names.index("Press"))
            if seen != key:
                raise self.tree.Failure(f"{step}: {self.tree.describe(node)} lists the key "
                                        f"{seen!r}, not {key!r}")
        print(f"ok - {step}: {len(bindings)} keys listed")

    def opened(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record) as record:
            return record.read().splitlines()

    def dismiss_reminder(self, step, calls_before):
        """The reminder box: its words, the results already shown behind it,
        the web site not yet opened; then Enter on its OK button, and the web
        site handed to the opener. Nothing when the reminder is not due."""
        if not self.reminds:
            return
        pyatspi = self.tree.pyatspi

        def box():
            for window in self.tree.windows(self.app):
                if window.name == REMINDER_CAPTION and window.getRole() in (
                        pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FRAME):
                    return window
            return None
        window = self.tree.wait_for(f"{step}: the reminder box {REMINDER_CAPTION!r}", box, STEP)
        if self.tree.find(window, pyatspi.ROLE_LABEL, REMINDER_TEXT) is None:
            raise self.tree.Failure(f"{step}: the box does not say {REMINDER_TEXT!r}")
        if len(self.opened()) != calls_before:
            raise self.tree.Failure(f"{step}: the web site opened before the box was closed: "
                                    f"{self.opened()}")
        self.focus_window(REMINDER_CAPTION)
        self.key("Return")
        self.tree.wait_for(f"{step}: the box to close", lambda: box() is None, STEP)
        # A window manager hands the keyboard back to the main window.
        self.focus_window(APP_NAME)
        expected = [self.url] * (calls_before + 1)
        try:
            self.tree.wait_for(f"{step}: the opener to be called",
                               lambda: self.opened() == expected, STEP)
        except self.tree.Failure:
            raise self.tree.Failure(f"{step}: expected the opener's calls {expected}, "
                                    f"saw {self.opened()}")
        print(f"ok - {step}: reminder shown, dismissed, {self.url} handed to xdg-open")

    def report(self, failure):
        print(f"FAIL: {failure}")
        print("---- accessible tree ----")
        if self.app is not None:
            print("\n".join(self.tree.dump(self.app)))
        print("---- opener calls ----")
        print(self.opened())
        if os.path.exists(self.log_path):
            with open(self.log_path, errors="replace") as log:
                print("---- program output ----")
                print(log.read()[-8000:])


def reminder_due(today, reminder_after):
    """The program compares "yy-mm-dd" texts, so only the two-digit year counts.
    An empty date is a build without the reminder."""
    if not reminder_after:
        return False

    def text(day):
        return f"{day.year % 100:02d}-{day.month:02d}-{day.day:02d}"
    return text(today) > text(datetime.date.fromisoformat(reminder_after))


def salary_steps(run):
    pyatspi = run.tree.pyatspi
    TEXT, LABEL, BUTTON = pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON
    salary = run.panel("工资计算器")
    pre_tax = run.find(lambda: salary, TEXT, "税前工资")
    run.focus_window(APP_NAME)
    run.expect_focus("start-up", pre_tax)
    print("ok - start-up: salary panel shown, focus in 税前工资")
    colour_steps(run, salary)
    run.expect_key_bindings("keys of the main window and the salary panel", lambda: run.app,
                            KEY_BINDINGS)

    # Salary 10000 with 1000 insurance at the 3500 threshold, Enter.
    run.type("10000")
    run.key("Tab")
    run.type("1000")
    run.key("Return")
    run.expect_texts("salary 10000 / 1000", salary, {
        (TEXT, "应纳税额", None): "545.00",
        (TEXT, "税后工资", None): "8455.00",
        (LABEL, None, "应纳税所得额"): "5500.00",
        (LABEL, None, "税率"): "20 %",
        (LABEL, None, "速算扣除数"): "555.00",
        (LABEL, None, "应纳税额 = 应纳税所得额 x 税率 － 速算扣除数"):
            "= 5500.00 * 20 % － 555 = 545.00",
    })
    run.dismiss_reminder("salary 10000 / 1000", 0)
    run.expect_focus("after the calculation", pre_tax)

    # The whole result to the clipboard, as another program pastes it.
    run.key("ctrl+shift+c")
    run.expect_clipboard("复制结果 by Ctrl+Shift+C", lambda text: text == SALARY_COPY)
    held_key_steps(run)

    # Reverse from a tax by its key: 45 is 3 % of 1500 above the threshold
    # and the 1000 of insurance.
    run.key("Tab", "Tab")
    run.expect_focus("Tab to the tax field", run.find(lambda: salary, TEXT, "应纳税额"))
    run.key("ctrl+a")
    run.type("45")
    run.key("alt+t")
    run.expect_texts("reverse from tax 45 by Alt+T", salary, {
        (TEXT, "税前工资", None): "6000",
        (TEXT, "五险一金", None): "1000",
        (TEXT, "应纳税额", None): "45.00",
        (TEXT, "税后工资", None): "4955.00",
    })
    run.dismiss_reminder("reverse from tax 45 by Alt+T", 2 if run.reminds else 1)
    run.expect_focus("after the reverse by key", pre_tax)

    # Reverse from an after-tax salary: Tab to its field, type over it and
    # press the row's Reverse button as a screen reader does.
    after_tax = run.find(lambda: salary, TEXT, "税后工资")
    run.key("Tab", "Tab", "Tab")
    run.expect_focus("Tab to the after-tax field", after_tax)
    run.key("ctrl+a")
    run.type("5000.01")
    run.tree.press(run.find(lambda: salary, BUTTON, "反算", "税后工资"))
    run.expect_texts("reverse from after-tax 5000.01", salary, {
        (TEXT, "税前工资", None): "6050.01",
        (TEXT, "应纳税额", None): "50.00",
        (TEXT, "税后工资", None): "5000.01",
    })
    run.dismiss_reminder("reverse from after-tax 5000.01", 3 if run.reminds else 2)

    # Esc resets the panel as the Reset button does.
    run.key("Escape")
    run.expect_texts("Reset by Esc", salary, {
        (TEXT, "税前工资", None): "",
        (TEXT, "五险一金", None): "",
        (TEXT, "应纳税额", None): "",
        (TEXT, "税后工资", None): "",
        (LABEL, None, "税率"): "0.00%",
    })
    run.expect_focus("after Reset by Esc", pre_tax)
    # Nothing to copy now: the clipboard keeps the last result.
    run.key("ctrl+shift+c")
    time.sleep(0.5)
    if run.clipboard() != SALARY_COPY:
        raise run.tree.Failure(f"a reset panel copied {run.clipboard()!r}")
    print("ok - a reset panel copies nothing")


def held_key_steps(run):
    """Ctrl+Enter held down for two seconds, its repeats coming from the X
    server: one calculation, one reminder box that the repeats do not answer,
    and the web site not opened until a fresh Enter answers it."""
    calls = len(run.opened())
    run.xdotool("keydown", "ctrl+Return")
    time.sleep(2)
    run.xdotool("keyup", "ctrl+Return")
    time.sleep(0.5)
    if len(run.opened()) != calls:
        raise run.tree.Failure(f"a held Ctrl+Enter opened the web site: {run.opened()}")
    if run.reminds:
        boxes = run.window_ids(REMINDER_CAPTION)
        if len(boxes) != 1:
            raise run.tree.Failure(f"a held Ctrl+Enter left {len(boxes)} reminder boxes, not one")
        run.dismiss_reminder("held Ctrl+Enter", calls)
    print("ok - a held Ctrl+Enter calculates once; its repeats answer no box")


def bonus_steps(run):
    pyatspi = run.tree.pyatspi
    TEXT = pyatspi.ROLE_TEXT
    # The big picture button, clicked with the pointer.
    run.click(run.find(lambda: run.app, pyatspi.ROLE_PUSH_BUTTON, "年终奖"))
    bonus = run.panel("年终奖计算器")
    bonus_field = run.find(lambda: bonus, TEXT, "年终奖金")
    run.expect_focus("switch to the bonus panel", bonus_field)
    print("ok - bonus panel chosen by a click, focus in 年终奖金")

    run.type("24000")
    run.key("Return")
    run.expect_texts("bonus 24000", bonus, {
        (TEXT, "应纳税额", None): "2295.00",
        (TEXT, "税后收入", None): "21705.00",
    })

    after_tax = run.find(lambda: bonus, TEXT, "税后收入")
    run.key("Tab", "Tab")
    run.expect_focus("Tab to the after-tax bonus", after_tax)
    run.key("ctrl+a")
    run.type("20000")
    run.key("Return")
    run.expect_texts("bonus reverse from 20000", bonus, {
        (TEXT, "年终奖金", None): "22105.56",
        (TEXT, "税后收入", None): "20000.00",
    })
    reminders = 4 if run.reminds else 0
    if len(run.opened()) != reminders:
        raise run.tree.Failure(f"the web site was opened other than by the reminders: "
                               f"{run.opened()}")
    run.expect_key_bindings("keys of the bonus panel", lambda: bonus, {
        ("push button", "计算", None): "Ctrl+Return",
        ("push button", "重置", None): "Esc",
        ("push button", "反算", "税后收入"): "Alt+R",
    })
    run.key("ctrl+shift+c")
    run.expect_clipboard("复制结果 of the bonus", lambda text: text.startswith(
        "年终奖金\t22105.56\n平均每月\t") and "\n税后收入\t20000.00\n" in text)

    # Esc, then the reverse by its key from the after-tax field.
    run.key("Escape")
    run.expect_texts("bonus Reset by Esc", bonus, {
        (TEXT, "年终奖金", None): "", (TEXT, "税后收入", None): ""})
    run.key("Tab", "Tab")
    run.expect_focus("Tab to the after-tax bonus again", after_tax)
    run.type("20000")
    run.key("alt+r")
    run.expect_texts("bonus reverse from 20000 by Alt+R", bonus, {
        (TEXT, "年终奖金", None): "22105.56",
        (TEXT, "税后收入", None): "20000.00",
    })
    # Ctrl+Enter calculates from any field, also the after-tax one.
    run.expect_focus("after the reverse by Alt+R", bonus_field)
    run.key("ctrl+a")
    run.type("24000")
    run.key("Tab", "Tab")
    run.key("ctrl+Return")
    run.expect_texts("bonus 24000 by Ctrl+Enter", bonus, {
        (TEXT, "应纳税额", None): "2295.00",
        (TEXT, "税后收入", None): "21705.00",
    })

    # The calculators by their keys, each keeping its texts.
    run.key("ctrl+1")
    salary = run.panel("工资计算器")
    run.expect_focus("Ctrl+1 shows the salary panel", run.find(lambda: salary, TEXT, "税前工资"))
    run.key("ctrl+2")
    run.expect_focus("Ctrl+2 shows the bonus panel", bonus_field)
    run.expect_texts("the bonus panel kept its texts", bonus, {
        (TEXT, "年终奖金", None): "24000"})

    # F1 opens the web site.
    run.key("F1")
    run.tree.wait_for("F1 to open the web site",
                      lambda: run.opened() == [run.url] * (reminders + 1), STEP)
    print("ok - F1 hands the web site to xdg-open")


def annual_steps(run):
    """The comprehensive-income panel: a year of the current rules typed in,
    its results read by their captions, the result copied."""
    pyatspi = run.tree.pyatspi
    TEXT, LABEL, BUTTON = pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON
    calls = len(run.opened())
    # The third picture button, pressed as a screen reader does.
    run.tree.press(run.find(lambda: run.app, BUTTON, "综合所得"))
    annual = run.panel("综合所得计算器")
    income = run.find(lambda: annual, TEXT, "税前月薪")
    run.expect_focus("switch to the comprehensive-income panel", income)
    print("ok - comprehensive-income panel chosen by its Press action, focus in 税前月薪")
    run.expect_key_bindings("keys of the comprehensive-income panel", lambda: annual, {
        ("push button", "填写", "专项附加扣除"): "Alt+S",
        ("push button", "计算", None): "Ctrl+Return",
        ("push button", "重置", None): "Esc",
        ("link", "逐月明细", None): "Ctrl+T",
        ("link", "税后曲线", None): "Ctrl+G",
    })
    # Before any calculation the amounts read 0.00 and the settlement nothing.
    run.expect_results("comprehensive income before a calculation", annual, {
        "工资预扣合计": "0.00", "年度汇算": ""})

    # The year 2024 from the list above the salary: the sixth from 2019.
    run.key("shift+Tab")
    run.expect_focus("Shift+Tab to the year list", run.find(lambda: annual, pyatspi.ROLE_COMBO_BOX,
                                                            "纳税年度"))
    run.key("Home", *["Down"] * 5, "Tab")
    # A list tells its choice in its description, as the bridge hands it on.
    run.find(lambda: annual, pyatspi.ROLE_COMBO_BOX, "纳税年度", "2024年")
    print("ok - the year list tells readers its choice: 2024年")
    run.expect_focus("Tab back to 税前月薪", income)
    run.type("10000")
    run.key("Tab")
    run.expect_focus("Tab to 五险一金", run.find(lambda: annual, TEXT, "五险一金"))
    run.type("2000")
    run.key("Tab", "Tab", "Tab")
    run.expect_focus("Tab to the bonus", run.find(lambda: annual, TEXT, "全年一次性奖金"))
    run.type("36000")
    run.key("Return")
    run.expect_results("year 2024, 10000 / 2000, bonus 36000", annual, ANNUAL_RESULTS)
    run.expect_texts("its notes and explanation", annual, {
        (TEXT, "其他扣除", None): "0",
        (LABEL, None, "并入综合所得"): "单独计税更少",
        (LABEL, None, "年终奖的最优金额"): ANNUAL_BEST_SPLIT,
        (LABEL, None, "年终奖单独计税 = 年终奖 × 税率 － 月度速算扣除数"):
            "= 36000.00 * 3 % － 0 = 1080.00",
    })
    if len(run.opened()) != calls:
        raise run.tree.Failure(f"a year's calculation opened the web site: {run.opened()}")
    run.key("ctrl+shift+c")
    run.expect_clipboard("复制结果 of the year by Ctrl+Shift+C",
                         lambda text: text == ANNUAL_COPY)
    schedule_steps(run)

    # The calculators by their keys; the year keeps its texts and results.
    run.key("ctrl+1")
    run.expect_focus("Ctrl+1 from the year", run.find(lambda: run.panel("工资计算器"), TEXT,
                                                      "税前工资"))
    run.key("ctrl+3")
    run.expect_focus("Ctrl+3 shows the comprehensive-income panel", income)
    run.expect_texts("the year kept its texts", annual, {(TEXT, "税前月薪", None): "10000"})
    run.expect_results("the year kept its results", annual, ANNUAL_RESULTS)

    # Esc resets the fields, the results and the year, which goes back to
    # the one of today's date, held to the years the list offers.
    run.key("Escape")
    run.expect_texts("year Reset by Esc", annual, {
        (TEXT, "税前月薪", None): "", (TEXT, "五险一金", None): "",
        (TEXT, "全年一次性奖金", None): ""})
    run.expect_results("year results after Reset by Esc", annual, {
        caption: "0.00" if caption != "年度汇算" else "" for caption in ANNUAL_RESULTS})
    run.type("10000")
    run.key("Return")
    run.expect_results("10000 in the default year", annual, {"首月预扣": "150.00"})
    run.key("ctrl+shift+c")
    years = {min(max(day.year, 2019), 2027) for day in (run.today, datetime.date.today())}
    run.expect_clipboard("the default year in the copy", lambda text: any(
        text.startswith(f"纳税年度\t{year}年\n税前月薪\t10000\n") for year in years))


def schedule_steps(run):
    """The year month by month: Ctrl+T opens it, a table of 12 months and
    9 columns to a screen reader, copied whole by Ctrl+C and by 复制表格;
    Esc closes it."""
    pyatspi = run.tree.pyatspi
    run.key("ctrl+t")
    run.tree.wait_for(f"the window {SCHEDULE_TITLE!r} shown", lambda: run.window_ids(SCHEDULE_TITLE),
                      STEP)
    run.focus_window(SCHEDULE_TITLE)
    window = run.window(SCHEDULE_TITLE)
    grid = run.find(lambda: window, pyatspi.ROLE_TABLE, SCHEDULE_TITLE)
    run.expect_focus("the schedule opened by Ctrl+T", grid)
    expected = (SCHEDULE_HEADERS, SCHEDULE_ROWS)
    try:
        run.tree.wait_for("the schedule's months", lambda: run.tree.table_of(grid) == expected, STEP)
    except run.tree.Failure:
        raise run.tree.Failure(f"the schedule reads {run.tree.table_of(grid)}, not {expected}")
    print("ok - the schedule is a table of 12 months by 9 named columns, 2024's figures")
    run.expect_key_bindings("keys of the schedule", lambda: window, {
        ("push button", "复制表格", None): "Ctrl+C",
        ("push button", "保存为 CSV", None): "Ctrl+S",
    })
    run.key("ctrl+c")
    run.expect_clipboard("复制表格 by Ctrl+C", lambda text: text == SCHEDULE_COPY)

    # Esc closes it; the panel's copy takes the clipboard back, and the
    # button copies the table again.
    run.key("Escape")
    run.tree.wait_for("Esc to close the schedule", lambda: not run.window_ids(SCHEDULE_TITLE), STEP)
    run.focus_window(APP_NAME)
    run.key("ctrl+shift+c")
    run.expect_clipboard("复制结果 after the schedule closed", lambda text: text == ANNUAL_COPY)
    run.key("ctrl+t")
    run.tree.wait_for(f"the window {SCHEDULE_TITLE!r} again", lambda: run.window_ids(SCHEDULE_TITLE),
                      STEP)
    run.tree.press(run.find(lambda: window, pyatspi.ROLE_PUSH_BUTTON, "复制表格"))
    run.expect_clipboard("复制表格 by its Press action", lambda text: text == SCHEDULE_COPY)
    run.focus_window(SCHEDULE_TITLE)
    run.key("Escape")
    run.tree.wait_for("Esc to close the schedule again",
                      lambda: not run.window_ids(SCHEDULE_TITLE), STEP)
    run.focus_window(APP_NAME)


def colour_steps(run, salary):
    """The panel in its own colours whatever the theme: a black caption on
    white, a white empty entry field."""
    pyatspi = run.tree.pyatspi
    caption = run.tree.find(salary, pyatspi.ROLE_LABEL, "五险一金")
    field = run.find(lambda: salary, pyatspi.ROLE_TEXT, "五险一金")
    ink = [grey for grey in run.pixels(caption) if grey < 80]
    paper = [grey for grey in run.pixels(caption) if grey > 235]
    if len(ink) < 20 or len(paper) < len(ink):
        raise run.tree.Failure(f"the caption 五险一金 is not black on white ({run.theme} theme): "
                               f"{len(ink)} dark and {len(paper)} white pixels")
    inside = run.pixels(field)
    if sum(grey > 235 for grey in inside) < len(inside) * 0.8:
        raise run.tree.Failure(f"the empty field 五险一金 is not white ({run.theme} theme)")
    print(f"ok - {run.theme} theme: black captions on the white panel, white fields")


def window_geometry(run, window):
    shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], check=True,
                           timeout=STEP, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in shown.split())
    return int(values["X"]), int(values["Y"])


def name_steps(run):
    """The title and WM_CLASS the task bar and Alt+Tab show."""
    window = run.tree.wait_for(f"the window titled {APP_NAME!r}", lambda: run.window_ids(APP_NAME),
                               STEP)[-1]
    wm_class = subprocess.run(["xprop", "-id", window, "WM_CLASS"], check=True, timeout=STEP,
                              capture_output=True, text=True).stdout
    if f'"{APP_NAME}"' not in wm_class:
        raise run.tree.Failure(f"WM_CLASS does not name {APP_NAME}: {wm_class.strip()}")
    print(f"ok - title {APP_NAME!r}, {wm_class.strip()}")


def move_steps(run):
    """Under a window manager: a tap on the free title picture, press and
    release together, leaves the window where it is however the pointer moves
    afterwards; a press, a drag and a release move it by the drag."""
    window = run.window_ids(APP_NAME)[-1]
    start = window_geometry(run, window)
    title = (start[0] + 400, start[1] + 40)  # free title picture, right of the big buttons
    run.xdotool("mousemove", "--sync", str(title[0]), str(title[1]), "click", "1")
    time.sleep(0.3)
    run.xdotool("mousemove", "--sync", str(title[0] + 150), str(title[1] + 90))
    time.sleep(0.5)
    if window_geometry(run, window) != start:
        raise run.tree.Failure(f"a tap on the title left the window following the pointer: "
                               f"{start} -> {window_geometry(run, window)}")
    print("ok - a tap on the title does not move the window")
    run.xdotool("mousemove", "--sync", str(title[0]), str(title[1]), "mousedown", "1")
    for step in range(1, 6):
        run.xdotool("mousemove", "--sync", str(title[0] - 10 * step), str(title[1] + 6 * step))
        time.sleep(0.05)
    run.xdotool("mouseup", "1")
    time.sleep(0.3)
    moved = window_geometry(run, window)
    if moved != (start[0] - 50, start[1] + 30):
        raise run.tree.Failure(f"a drag by (-50, 30) moved the window from {start} to {moved}")
    run.xdotool("mousemove", "--sync", str(title[0] + 200), str(title[1] + 200))
    time.sleep(0.5)
    if window_geometry(run, window) != moved:
        raise run.tree.Failure("the window kept following the pointer after the release")
    print("ok - a drag on the title moves the window, and it stops at the release")


def minimise_box_steps(run):
    """The reminder's box belongs to the main window: minimising the box
    takes the window with it (never a window left shown but deaf), and
    bringing the window back brings the box, which then closes as usual."""
    if not run.reminds:
        return
    pyatspi = run.tree.pyatspi
    salary = run.panel("工资计算器")
    pre_tax = run.find(lambda: salary, pyatspi.ROLE_TEXT, "税前工资")
    run.key("ctrl+a")
    run.type("9000")
    run.key("Return")
    box = run.tree.wait_for("the reminder box", lambda: run.window_ids(REMINDER_CAPTION), STEP)[-1]
    run.xdotool("windowminimize", "--sync", box)
    time.sleep(0.5)
    if run.window_ids(APP_NAME):
        raise run.tree.Failure("the box was minimised alone: the main window is shown but deaf")
    print("ok - minimising the box minimises the main window with it")
    main = run.window_ids(APP_NAME, visible=False)[-1]
    run.xdotool("windowactivate", "--sync", main)
    run.tree.wait_for("the box back with the window", lambda: run.window_ids(REMINDER_CAPTION), STEP)
    calls = len(run.opened())
    run.focus_window(REMINDER_CAPTION)
    run.key("Return")
    run.tree.wait_for("the box to close", lambda: not run.window_ids(REMINDER_CAPTION), STEP)
    run.tree.wait_for("the opener to be called", lambda: len(run.opened()) == calls + 1, STEP)
    run.focus_window(APP_NAME)
    run.expect_focus("after the box", pre_tax)
    run.key("ctrl+a")
    run.type("5000")
    run.key("Return")
    # Reset by Esc emptied the insurance field earlier: (5000 - 3500) * 3 %.
    run.expect_texts("usable after the box came back", salary, {
        (pyatspi.ROLE_TEXT, "应纳税额", None): "45.00",
    })
    run.dismiss_reminder("salary 5000 after the box came back", calls + 1)


def start_window_manager(display_env):
    """openbox on the test's display; returns once it manages the screen."""
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=display_env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def running():
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], timeout=STEP,
                              capture_output=True, text=True).stdout
        return "window id" in root
    deadline = time.monotonic() + STEP
    while not running():
        if time.monotonic() > deadline or manager.poll() is not None:
            stop(manager)
            raise SystemExit("FAIL: openbox did not start")
        time.sleep(0.1)
    return manager


def close_steps(run):
    run.key("ctrl+q")
    try:
        code = run.process.wait(timeout=STEP)
    except subprocess.TimeoutExpired:
        raise run.tree.Failure("the program did not end after Ctrl+Q")
    if code != 0:
        raise run.tree.Failure(f"the program ended with exit code {code}")
    print("ok - Ctrl+Q (关闭) ends the program")


def inner(args):
    sys.dont_write_bytecode = True  # the helper module sits in the source tree
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    if importlib.util.find_spec("pyatspi") is None:
        print(f"FAIL: {sys.executable} has no pyatspi: run with Debian's /usr/bin/python3 "
              "and python3-pyatspi (scripts/setup.sh)")
        return 1
    run = Run(args.work, args.url, args.reminder_after, args.theme)
    manager = None
    try:
        if args.window_manager == "openbox":
            manager = start_window_manager(os.environ)
        run.start(args.program)
        name_steps(run)
        salary_steps(run)
        if manager is not None:
            move_steps(run)
        bonus_steps(run)
        annual_steps(run)
        if manager is not None:
            run.click(run.find(lambda: run.app, run.tree.pyatspi.ROLE_PUSH_BUTTON, "工资"))
            minimise_box_steps(run)
        close_steps(run)
        return 0
    except (run.tree.Failure, subprocess.SubprocessError, OSError) as failure:
        run.report(failure)
        return 1
    finally:
        run.stop()
        if manager is not None:
            stop(manager)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built quorvane executable")
    parser.add_argument("--url", required=True, help="the web site the build opens")
    parser.add_argument("--reminder-after", required=True, metavar="YYYY-MM-DD",
                        help="the build's new-version reminder date (empty: no reminder)")
    parser.add_argument("--theme", choices=("light", "dark"), default="light",
                        help="the desktop theme's palette the program starts under")
    parser.add_argument("--window-manager", choices=("none", "openbox"), default="none",
                        help="a window manager on the display")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--work", help=argparse.SUPPRESS)
    args = parser.parse_args()
    return inner(args) if args.inner else outer(args)


if __name__ == "__main__":
    sys.exit(main())
