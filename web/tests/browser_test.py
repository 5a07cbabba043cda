"""The browser build's tests in headless Chromium: each program's page plays key scripts whose
shots must be pixel-equal to the desktop build's --keys shots of the same scripts; real DOM key
and mouse events reach the programs; files survive a reload; a download gives the bytes the
desktop build writes.

usage: browser_test.py SITE_DIR DESKTOP_BIN_DIR REPO_DIR"""

import base64
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from chromium import Browser

SITE, BIN, REPO = (os.path.abspath(p) for p in sys.argv[1:4])
WORK = tempfile.mkdtemp(prefix="controllab-browser-")

# Key scripts played both ways; every shot they take is compared.
SCRIPTS = {
    "firno": os.path.join(REPO, "web/tests/firno_road.keys"),
    "phaseplane": os.path.join(REPO, "phaseplane/tests/phaseplane_program.keys"),
    "invlaplace": os.path.join(REPO, "tools/screen_shots/invlaplace.keys"),
}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def desktop_run(program, script):
    """The desktop program plays the script in a copy of its folder; the folder and shots."""
    folder = tempfile.mkdtemp(prefix=program + "-", dir=WORK)
    shutil.copytree(BIN, folder, dirs_exist_ok=True)
    shots = tempfile.mkdtemp(prefix=program + "-desktop-shots-", dir=WORK)
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    run = subprocess.run([os.path.join(folder, program), "--keys", script, "--shots", shots],
                         cwd=folder, env=environment, capture_output=True, timeout=300)
    return run.returncode, folder, shots


def differing_pixels(a, b):
    """How many pixels of the two PNG files differ, decoded (ImageMagick), or None when their
    sizes differ."""
    run = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                         text=True)
    if run.returncode == 2:
        return None
    return int(float(run.stderr.split()[0]))


class Page:
    def __init__(self, browser, port, program):
        self.browser, self.port, self.program = browser, port, program
        self.origin = f"http://127.0.0.1:{port}"

    def fresh(self, query=""):
        """The page opened with the original files: its kept folder (an IndexedDB database
        named after the folder) deleted first, from the site's index page."""
        self.browser.call("Page.navigate", url=self.origin + "/index.html")
        self.browser.wait_for("document.readyState === 'complete'", 30, "the index page")
        self.browser.evaluate(
            "new Promise(function (done) { var ask = indexedDB.deleteDatabase("
            f"'/{self.program}'); ask.onsuccess = ask.onerror = ask.onblocked = done; }})",
            awaited=True)
        self.open(query)

    def open(self, query=""):
        self.browser.open(f"{self.origin}/{self.program}.html{query}")
        self.browser.wait_for("controllab.frames > 0", 30, "the first frame")

    def read(self, path):
        text = self.browser.evaluate(f"controllab.readFile({path!r})")
        return None if text is None else base64.b64decode(text)

    def status(self):
        return self.browser.evaluate("controllab.status")

    # ---- the patient typist, through real DOM events ----
    def settle(self):
        """Waits until the program has taken (or passed over) every input sent to it and has
        waited for the next one for a while, its picture shown."""
        deadline = time.time() + 120
        quiet_since = None
        while time.time() < deadline:
            taken, pending, waiting, status = self.browser.evaluate(
                "[Module._controllab_inputs_taken(), Module._controllab_inputs_pending(),"
                " controllab.waiting(), controllab.status]")
            if status is not None:
                return
            if pending == 0 and waiting:
                if quiet_since is None or quiet_since[1] != taken:
                    quiet_since = (time.time(), taken)
                elif time.time() - quiet_since[0] > 0.2:
                    return
            else:
                quiet_since = None
            time.sleep(0.02)
        raise TimeoutError("waited 120 s for the program to wait for the next input")

    def key(self, key, code, text="", modifiers=0, key_code=0):
        self.browser.key(key, code, text, modifiers, key_code)
        self.settle()

    def type(self, text):
        for character in text:
            code = KEY_PLACES.get(character.lower(), "")
            self.key(character, code, character, 8 if character.isupper() else 0)

    def canvas_point(self, x_fraction, y_fraction):
        box = self.browser.evaluate(
            "(function(){var r=document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];})()")
        return box[0] + x_fraction * box[2], box[1] + y_fraction * box[3]

    def click_cell(self, column, row):
        self.browser.click(*self.canvas_point((column - 0.5) / 80, (row - 0.5) / 25))
        self.settle()

    def click_pixel(self, x, y):
        size = self.browser.evaluate("[document.getElementById('screen').width,"
                                     " document.getElementById('screen').height]")
        self.browser.click(*self.canvas_point((x + 0.5) / size[0], (y + 0.5) / size[1]))
        self.settle()

    def screen(self):
        return self.browser.evaluate("controllab.screenText()")


# Where a letter lies on the keyboard, for the DOM's `code` (Russian letters on the usual
# ЙЦУКЕН layout); the programs take typed characters by `key`.
KEY_PLACES = {c: "Key" + c.upper() for c in "abcdefghijklmnopqrstuvwxyz"}
KEY_PLACES.update({r: "Key" + l for r, l in zip("йцукенгшщзфывапролдячсмить",
                                                  "QWERTYUIOPASDFGHJKLZXCVBNM")})
KEY_PLACES.update({"х": "BracketLeft", "ъ": "BracketRight", "ж": "Semicolon", "э": "Quote",
                   "б": "Comma", "ю": "Period", "ё": "Backquote", ".": "Period", "/": "Slash",
                   "0": "Digit0", "1": "Digit1", "2": "Digit2", "3": "Digit3", "5": "Digit5",
                   "9": "Digit9", " ": "Space"})
NAMED = {"F10": ("F10", "F10", 121), "Down": ("ArrowDown", "ArrowDown", 40),
         "Right": ("ArrowRight", "ArrowRight", 39), "Enter": ("Enter", "Enter", 13),
         "Tab": ("Tab", "Tab", 9), "Esc": ("Escape", "Escape", 27),
         "Home": ("Home", "Home", 36), "End": ("End", "End", 35),
         "PgDn": ("PageDown", "PageDown", 34), "Space": (" ", "Space", 32)}


def press(page, name, modifiers=0):
    key, code, key_code = NAMED[name]
    text = {"Enter": "\r", "Space": " "}.get(name, "")
    page.key(key, code, text, modifiers, key_code)


results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("PASS " if ok else "FAIL ") + name + ("" if ok else ": " + detail), flush=True)


ROW_PIXELS = 16  # a text row of the 640x400 text screen


def same_but_folder(desktop_png, web_png, desktop_text, web_text, folder, page_folder):
    """For a text screen that names the program's folder (the protocol in the editor, whose
    title and lines name the files with their folders): every row that names no folder equal
    in text and pixel for pixel; the rows that do differ by the folder alone. None when so,
    else what differs."""
    desktop_rows, web_rows = desktop_text.split("\n"), web_text.split("\n")
    if len(desktop_rows) != len(web_rows):
        return "its text has another number of rows"
    compared = 0
    for row, (mine, theirs) in enumerate(zip(desktop_rows[:25], web_rows[:25])):
        # The desktop's folder, or the start of it where the row cuts it; the page's folder.
        if folder[:12] in mine or page_folder in theirs:
            continue
        if mine != theirs:
            return f"row {row + 1} differs: {theirs!r} in the browser, {mine!r} on the desktop"
        crops = []
        for source in (desktop_png, web_png):
            crop = os.path.join(WORK, f"row-{len(crops)}.png")
            subprocess.run(["convert", source, "-crop", f"640x{ROW_PIXELS}+0+{row * ROW_PIXELS}",
                            "+repage", crop], check=True)
            crops.append(crop)
        differing = differing_pixels(*crops)
        if differing != 0:
            return f"row {row + 1}: {differing} pixels differ"
        compared += 1
    return None if compared >= 12 else f"only {compared} rows name no folder"


def script_shots(page, program, desktop):
    status, folder, shots = desktop
    script = open(SCRIPTS[program], encoding="utf-8").read()
    page.fresh("?keys=" + urllib.parse.quote(script))
    page.browser.wait_for("controllab.status !== null", 300, f"{program}'s script to end")
    page.browser.evaluate("controllab.synced()", awaited=True)  # its files kept, for later
    web_status = page.status()
    names = page.browser.evaluate("Module.FS.readdir('/shots').filter(n => n[0] !== '.')")
    desktop_names = sorted(os.listdir(shots))
    web_shots = os.path.join(WORK, program + "-web-shots")
    os.makedirs(web_shots, exist_ok=True)
    problems = []
    if web_status != status:
        problems.append(f"status {web_status} in the browser, {status} on the desktop")
    if sorted(names) != desktop_names:
        problems.append(f"shots {sorted(names)} in the browser, {desktop_names} on the desktop")
    for name in desktop_names:
        web_file = os.path.join(web_shots, name)
        data = page.read("/shots/" + name)
        if data is None:
            continue
        open(web_file, "wb").write(data)
        text_name = name[:-4] + ".txt"
        desktop_text = os.path.join(shots, text_name)
        naming = (os.path.exists(desktop_text) and
                  (folder + "/") in open(desktop_text, encoding="utf-8").read())
        if naming:
            if name.endswith(".png"):
                web_text = page.read("/shots/" + text_name) or b""
                differs = same_but_folder(os.path.join(shots, name), web_file,
                                          open(desktop_text, encoding="utf-8").read(),
                                          web_text.decode("utf-8"), folder, f"/{program}/")
                if differs:
                    problems.append(f"{name}: {differs}")
        elif name.endswith(".png"):
            differing = differing_pixels(os.path.join(shots, name), web_file)
            if differing != 0:
                problems.append(f"{name}: {differing} pixels differ")
        elif data != open(os.path.join(shots, name), "rb").read():
            problems.append(f"{name} differs")
    png_count = len([n for n in desktop_names if n.endswith(".png")])
    check(f"{program}: {png_count} shots of {os.path.basename(SCRIPTS[program])} pixel-equal "
          "to the desktop's", not problems, "; ".join(problems))


def main():
    try:
        browser = Browser()
    except (RuntimeError, OSError) as error:
        print(f"SKIPPED: the browser tests: Chromium cannot start here ({error})")
        return 0
    server = serve(SITE)
    port = server.server_address[1]
    try:
        desktop = {p: desktop_run(p, s) for p, s in SCRIPTS.items()}
        pages = {p: Page(browser, port, p) for p in SCRIPTS}
        for program in SCRIPTS:
            script_shots(pages[program], program, desktop[program])

        # The protocol the firno road wrote, downloaded from the bar: the desktop's bytes, its
        # folder's name aside (the protocol names the files it read and wrote).
        firno = pages["firno"]
        firno.open()  # again, with the files the road left
        firno.browser.wait_for("controllab.waiting()", 30, "firno to wait for a key")
        downloads = os.path.join(WORK, "downloads")
        os.makedirs(downloads, exist_ok=True)
        browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        browser.wait_for("[].some.call(document.querySelectorAll('#files a'),"
                         " a => a.textContent === 'Otchet.txt')", 30, "Otchet.txt in the bar")
        link = browser.evaluate(
            "(function(){var a=[].slice.call(document.querySelectorAll('#files a'))"
            ".find(a => a.textContent === 'Otchet.txt'); if (!a) return null;"
            "a.scrollIntoView(); var r=a.getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];})()")
        downloaded = os.path.join(downloads, "Otchet.txt")
        if link:
            browser.click(*link)
            deadline = time.time() + 60
            while not os.path.exists(downloaded) and time.time() < deadline:
                time.sleep(0.1)
        folder = desktop["firno"][1]
        expected = open(os.path.join(folder, "Otchet.txt"), "rb").read().replace(
            (folder + "/").encode(), b"/firno/")
        got = open(downloaded, "rb").read() if os.path.exists(downloaded) else None
        check("firno: Otchet.txt downloaded from the bar holds the desktop's CP866 CR LF bytes",
              got == expected and b"\r\n" in got,
              "no download" if got is None else f"{len(got)} bytes, {len(expected)} expected")

        # Keyboard entry through real key events: F10 and the arrows to the dialog, the size,
        # a protocol name in Russian letters, three ordinates, Alt-X on a Russian layout.
        firno.fresh()
        firno.browser.wait_for("controllab.waiting()", 30, "firno to wait for a key")
        press(firno, "F10")
        press(firno, "Down")
        press(firno, "Enter")
        firno.type("3")
        press(firno, "Tab")
        firno.type("1.5")
        press(firno, "Enter")
        press(firno, "Home")
        press(firno, "End", modifiers=8)
        name = "Отчёт Ивановой.txt"
        firno.type(name)
        shown = firno.screen()
        typed_ok = name in shown
        press(firno, "Enter")
        for ordinate in ("0", "0.5", "0.9"):
            firno.type(ordinate)
            press(firno, "Enter")
        asked = "Желаете записать данные в файл ?" in firno.screen()
        press(firno, "Esc")
        firno.key("ч", "KeyX", "", 1, 88)  # Alt-X where the layout makes "ч"
        firno.browser.wait_for("controllab.status !== null", 30, "firno to end")
        firno.browser.evaluate("controllab.synced()", awaited=True)
        protocol = firno.read("/firno/" + name)
        marker = "   Исходные данные вводились с клавиатуры\r\n".encode("cp866")
        check("firno: Russian letters and F-keys typed as DOM key events reach the "
              "keyboard-entry dialog as CP866", typed_ok and asked and firno.status() == 0
              and protocol is not None and marker in protocol,
              f"typed shown {typed_ok}, asked {asked}, status {firno.status()}, "
              f"protocol {'missing' if protocol is None else 'without the entry line'}")

        # The file survives a reload of the page.
        firno.open()
        kept = firno.read("/firno/" + name)
        listed = name in browser.evaluate("controllab.files()")
        check("firno: a file the program wrote survives a reload", kept == protocol and listed,
              f"kept {kept is not None}, listed {listed}")

        # A student's own file uploaded through the bar's file field is in the folder, kept.
        own = os.path.join(WORK, "Мой опыт.dat")
        open(own, "wb").write(b"0.5\r\n2\r\n 0.000\r\n 0.700\r\n")
        document = browser.call("DOM.getDocument")["root"]["nodeId"]
        field = browser.call("DOM.querySelector", nodeId=document, selector="#upload")["nodeId"]
        browser.call("DOM.setFileInputFiles", nodeId=field, files=[own])
        browser.wait_for("controllab.files().indexOf('Мой опыт.dat') >= 0", 20, "the upload")
        browser.evaluate("controllab.synced()", awaited=True)
        firno.open()
        uploaded = firno.read("/firno/Мой опыт.dat")
        check("firno: a file uploaded through the bar is in the folder after a reload",
              uploaded == open(own, "rb").read(), f"{uploaded!r}")

        # "Start again with the original files", its question answered yes: the student's
        # files are gone, the originals back, after the page has loaded again. The old page
        # is marked: the new one can draw its first frame within one look at the page.
        browser.evaluate("window.controllabOldPage = true;"
                         " window.confirm = function () { return true; };"
                         " document.getElementById('original').click(); true")
        browser.wait_for("!window.controllabOldPage && window.controllab &&"
                         " controllab.frames > 0", 30, "the page loaded again")
        files = browser.evaluate("controllab.files()")
        check("firno: starting again with the original files leaves only those",
              "Мой опыт.dat" not in files and name not in files and "Thermal2.dat" in files,
              f"{files}")

        # A mouse click on a menu title and on its first item opens the keyboard-entry dialog.
        firno.fresh()
        firno.browser.wait_for("controllab.waiting()", 30, "firno to wait for an input")
        firno.click_cell(5, 1)
        firno.click_cell(5, 3)
        shown = firno.screen()
        check("firno: mouse clicks on a menu and its item open the dialog",
              "Число ординат (считая с 0)" in shown, shown)

        # A click anywhere on the bar leaves the keys with the program: on its text, on a file's
        # name (its download), on "Сохранить картинку", on "Начать заново…" answered no. After
        # each, F10 Enter typed at once opens the first menu; two Esc close it.
        firno.fresh()
        firno.browser.wait_for("controllab.waiting()", 30, "firno to wait for a key")
        browser.evaluate("window.confirm = function () { return false; }; true")
        browser.wait_for("document.querySelectorAll('#files a').length > 0", 30, "the file list")
        for what, selector in [("the bar's note", "#bar .note"), ("a file's name", "#files a"),
                               ("the picture button", "#picture"),
                               ("the start-again button answered no", "#original"),
                               ("the bar's heading", "#bar h2")]:
            point = browser.evaluate(
                f"(function(){{var e=document.querySelector({selector!r}); e.scrollIntoView();"
                "var r=e.getBoundingClientRect(); return [r.left + r.width / 2,"
                " r.top + Math.min(r.height / 2, 8)];})()")
            browser.click(*point)
            firno.settle()
            press(firno, "F10")
            press(firno, "Enter")
            opened = "Ручной ввод" in firno.screen()
            press(firno, "Esc")
            press(firno, "Esc")
            closed = "Ручной ввод" not in firno.screen()
            focused = browser.evaluate("document.activeElement === document.getElementById('screen')")
            check(f"firno: keys typed after a click on {what} reach the program",
                  opened and closed and focused,
                  f"menu opened {opened}, closed {closed}, canvas focused {focused}")

        # phaseplane: through the selections by DOM keys to a relay run, then two clicks in the
        # phase frame start trajectories; the canvas then equals the desktop's "portrait" shot.
        phase = pages["phaseplane"]
        phase.fresh()
        phase.browser.wait_for("controllab.waiting()", 30, "phaseplane to wait for a key")
        for step in ["Space", "Space", "Right", "Enter", "1", "Enter", "0.5", "Enter", "Space",
                     "Space", "Enter", "Right", "Right", "Enter", "0.5", "Enter", "2", "Enter",
                     "Space", "PgDn", "Enter"]:
            if step in NAMED:
                press(phase, step)
            else:
                phase.type(step)
        phase.click_pixel(500, 60)
        phase.click_pixel(140, 250)
        canvas = os.path.join(WORK, "phaseplane-portrait-canvas.png")
        open(canvas, "wb").write(base64.b64decode(browser.evaluate("controllab.canvasPng()")))
        differing = differing_pixels(os.path.join(desktop["phaseplane"][2], "portrait.png"),
                                     canvas)
        check("phaseplane: mouse clicks on the phase frame draw the desktop's portrait",
              differing == 0, f"{differing} pixels differ ({canvas})")
    finally:
        browser.close()
        server.shutdown()
    passed = sum(results)
    print(f"{passed} passed, {len(results) - passed} failed")
    if all(results):
        shutil.rmtree(WORK, ignore_errors=True)
    else:
        print(f"pictures and files kept in {WORK}")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
