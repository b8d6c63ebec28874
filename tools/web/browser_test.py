#!/usr/bin/python3
"""Plays the browser page in Debian's chromium, headless, as a pupil would, and reads its pixels.

usage: tools/web/browser_test.py PAGE_DIR PLAN_JSON [SHOTS_DIR]
PLAN_JSON is what emkostnik_browser_plan writes: the design's windows, controls and litres.
Every puzzle is played by mouse along a shortest solution, checking the bars after each press,
the message and the locked buttons after the last, and the main menu's mark once it is closed;
one puzzle again by keyboard, its plan copied with Ctrl+C and read back from the clipboard; one by
touch. Closing the main menu must leave the page that offers to start again. With SHOTS_DIR, a
PNG of each window as the page shows it is written there, under the names ./dev shots uses.
"""
import base64
import io
import json
import os
import re
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
from serve import serve  # noqa: E402

# Each Qt window of the page: its title, frame and client area in page pixels, whether it is
# shown and whether a modal window blocks it, and where its frame's close button is.
WINDOWS = """(() => {
    const shadow = document.querySelector('#qt-shadow-container')?.shadowRoot;
    if (!shadow) return [];
    const box = (element) => {
        const r = element.getBoundingClientRect();
        return [r.x, r.y, r.width, r.height];
    };
    return [...shadow.querySelectorAll('.qt-window')].map((w) => {
        const buttons = w.querySelectorAll('.title-bar .image-button');
        return {
            title: w.querySelector('.window-name')?.textContent ?? '',
            frame: box(w),
            client: box(w.querySelector('.qt-window-contents')),
            shown: w.style.display === 'block',
            blocked: w.classList.contains('blocked'),
            close: buttons.length ? box(buttons[buttons.length - 1]) : null,
        };
    });
})()"""

CLIPBOARD = """(async () => {
    const out = {};
    for (const item of await navigator.clipboard.read())
        for (const type of item.types)
            out[type] = await (await item.getType(type)).text();
    return out;
})()"""

# The program's own icon, as drawn for each size.
ICON_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "icon")

# The picture in a window's title bar, as the page has it.
TITLE_ICON = """((title) => {
    const shadow = document.querySelector('#qt-shadow-container').shadowRoot;
    const window = [...shadow.querySelectorAll('.qt-window')].find(
        (w) => w.querySelector('.window-name')?.textContent === title);
    return window?.querySelector('.title-bar img')?.getAttribute('src') ?? '';
})"""

failures = []
BLACK = (0, 0, 0)


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def near(pixel, colour, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


class Page:
    def __init__(self, browser, plan):
        self.browser = browser
        self.plan = plan
        self.background = tuple(plan["background"])

    def windows(self):
        return self.browser.evaluate(WINDOWS)

    def shown(self, title, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for window in self.windows():
                if window["shown"] and window["title"] == title:
                    # One frame more, so that what the window draws on showing is in.
                    self.browser.evaluate("new Promise(r => requestAnimationFrame(() => r(1)))")
                    return window
            time.sleep(0.05)
        raise TimeoutError(f"no window titled {title} came up")

    def hidden(self, title, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not any(w["shown"] and w["title"] == title for w in self.windows()):
                return True
            time.sleep(0.05)
        return False

    # The design's client coordinates start below a main menu's menu bar.
    def origin(self, window, client_height):
        x, y, _, height = window["client"]
        return x, y + height - client_height

    def bars(self, image, origin, puzzle):
        """Each vessel's bar height in pixels, its black outline with it, in the column through
        the bar's middle."""
        heights = []
        fill = tuple(self.plan["barFill"])
        for bar in puzzle["bars"]:
            x = round(origin[0] + bar["left"] + bar["width"] // 2)
            top = round(origin[1] + bar["topWhenFull"])
            bottom = round(origin[1] + bar["bottom"])
            heights.append(sum(near(image.getpixel((x, y)), fill) or near(image.getpixel((x, y)), BLACK)
                               for y in range(top - 3, bottom + 3)))
        return heights

    def expected_bars(self, puzzle, litres):
        return [l * bar["pixelsPerLitre"] for l, bar in zip(litres, puzzle["bars"])]

    def bars_become(self, origin, puzzle, litres, timeout=5):
        wanted = self.expected_bars(puzzle, litres)
        deadline = time.monotonic() + timeout
        while True:
            seen = self.bars(self.browser.screenshot(), origin, puzzle)
            if all(abs(a - b) <= 1 for a, b in zip(seen, wanted)) or time.monotonic() > deadline:
                return seen, wanted
            time.sleep(0.05)

    def inked(self, image, origin, rect, colour=None):
        """How many pixels of rect (client coordinates) are not the background (or are colour)."""
        x0, y0 = round(origin[0] + rect[0]), round(origin[1] + rect[1])
        count = 0
        for y in range(y0, y0 + rect[3]):
            for x in range(x0, x0 + rect[2]):
                pixel = image.getpixel((x, y))
                count += near(pixel, colour, 40) if colour else not near(pixel, self.background, 8)
        return count

    def shoot(self, window, name, shots):
        if shots:
            # The client area, as ./dev shots grabs it, so that the two lie side by side.
            x, y, w, h = (round(v) for v in window["client"])
            self.browser.screenshot().crop((x, y, x + w, y + h)).save(
                os.path.join(shots, name + ".png"))


def message_line(puzzle):
    """The message line where the step table, whose edge it lies over, does not show through."""
    x, y, width, height = puzzle["message"]
    return [x, y, width, min(y + height, puzzle["grid"][1]) - y]


def at(origin, rect):
    x, y = centre(rect)
    return origin[0] + x, origin[1] + y


def check_placed(window, frame, client_size, menu_bar, name):
    fx, fy, _, _ = window["frame"]
    check(round(fx) == frame[0] and round(fy) == frame[1],
          f"{name}: its frame at {frame} (is at {round(fx)}, {round(fy)})")
    width, height = window["client"][2], window["client"][3] - menu_bar
    check(round(width) == client_size[0] and round(height) == client_size[1],
          f"{name}: client area {client_size[0]}x{client_size[1]} (is {width}x{height})")


def menu_bar_drawn(page, menu, menu_plan):
    """The main menu's menu bar as drawn: the top button's frame lies its designed top below the
    bar, so the rows of the window above that frame, less that top, are the bar's. A run of
    drawn rows as tall as a button is its frame and face; the bar's text and lines are shorter."""
    top = menu_plan["rows"][0]["rect"]
    x = round(menu["client"][0] + top[0] + 4)
    y0, bottom = round(menu["client"][1]), round(menu["client"][1] + menu["client"][3])
    image = page.browser.screenshot()
    run = 0
    for y in range(y0, bottom):
        run = 0 if near(image.getpixel((x, y)), page.background, 8) else run + 1
        if run == top[3] * 2 // 3:
            return y - run + 1 - y0 - top[1]
    return None


def check_menu_bar(page, menu, menu_plan):
    bar = menu_bar_drawn(page, menu, menu_plan)
    designed = menu_plan["menuBarHeight"]
    # The desktop's menu font draws the bar a pixel short of the design; more is another font.
    check(bar is not None and abs(bar - designed) <= 1,
          f"main menu: its menu bar {designed} px high, as designed (is {bar})")
    if bar is not None:
        width, height = menu["client"][2], menu["client"][3] - bar
        size = menu_plan["clientSize"]
        check(round(width) == size[0] and round(height) == size[1],
              f"main menu: client area under the bar {size[0]}x{size[1]} (is {width}x{height})")


def menu_row(menu_plan, puzzle):
    """The main menu's row that opens the puzzle: its button and its mark."""
    return next(r for r in menu_plan["rows"] if r["button"] == puzzle["menuButton"])


def open_puzzle(page, menu, puzzle, act):
    act(*at(menu["origin"], menu_row(page.plan["menu"], puzzle)["rect"]))
    window = page.shown(puzzle["caption"])
    window["origin"] = page.origin(window, puzzle["clientSize"][1])
    return window


def close(page, window, act):
    act(*centre(window["close"]))
    return page.hidden(window["title"])


def play_by_mouse(page, menu, index, puzzle, shots, act=None, how="mouse"):
    act = act or page.browser.click
    name = f"{puzzle['form']} {puzzle['caption']} ({how})"
    window = open_puzzle(page, menu, puzzle, act)
    origin = window["origin"]
    if how == "mouse":
        check_placed(window, puzzle["frame"], puzzle["clientSize"], 0, name)
        check(any(w["blocked"] for w in page.windows() if w["title"] == page.plan["menu"]["caption"]),
              f"{name}: the main menu is blocked while it is open")
    seen, wanted = page.bars_become(origin, puzzle, puzzle["litresAfterRestart"])
    check(seen == wanted or all(abs(a - b) <= 1 for a, b in zip(seen, wanted)),
          f"{name}: bars after the restart {wanted} px (are {seen})")
    image = page.browser.screenshot()
    if how == "mouse":
        page.shoot(window, puzzle["form"].lower() + "_fresh", shots)
    check(page.inked(image, origin, message_line(puzzle)) == 0, f"{name}: no message yet")
    dark_before = sum(page.inked(image, origin, b, (0, 0, 0)) for b in puzzle["pourButtons"])
    for step, press in enumerate(puzzle["presses"], 1):
        act(*at(origin, puzzle["pourButtons"][press["button"] - 1]))
        seen, wanted = page.bars_become(origin, puzzle, press["litres"])
        check(all(abs(a - b) <= 1 for a, b in zip(seen, wanted)),
              f"{name}: press {step} (Button{press['button']}): bars {wanted} px (are {seen})")
    finish(page, window, origin, puzzle, name, dark_before)
    if how == "mouse":
        page.shoot(window, puzzle["form"].lower() + "_solved", shots)
    check(close(page, window, act), f"{name}: closed by its frame's close button")
    marked(page, menu, puzzle, name)


def finish(page, window, origin, puzzle, name, dark_before):
    time.sleep(0.2)
    image = page.browser.screenshot()
    check(page.inked(image, origin, message_line(puzzle)) > 50, f"{name}: the message is shown")
    dark_after = sum(page.inked(image, origin, b, (0, 0, 0)) for b in puzzle["pourButtons"])
    check(dark_before > 0 and dark_after == 0,
          f"{name}: the pour buttons locked, their captions greyed "
          f"({dark_before} black pixels before, {dark_after} after)")
    # A press on a locked button changes nothing.
    last = puzzle["presses"][-1]["litres"]
    page.browser.click(*at(origin, puzzle["pourButtons"][0]))
    seen, wanted = page.bars_become(origin, puzzle, last, timeout=0.5)
    check(all(abs(a - b) <= 1 for a, b in zip(seen, wanted)), f"{name}: a locked button pours nothing")


def marked(page, menu, puzzle, name):
    plan = page.plan["menu"]
    row = menu_row(plan, puzzle)
    mark = [plan["markLeft"], row["markTop"], plan["markPixels"], plan["markPixels"]]
    time.sleep(0.2)
    check(page.inked(page.browser.screenshot(), menu["origin"], mark) > 0,
          f"{name}: marked solved on the main menu")


def play_by_keyboard(page, menu, puzzle):
    """Opens by mouse and clicks into the story, then plays by Tab and Space alone and copies
    the plan with Ctrl+A, Ctrl+C."""
    browser = page.browser
    name = f"{puzzle['form']} {puzzle['caption']} (keyboard)"
    window = open_puzzle(page, menu, puzzle, browser.click)
    check_placed(window, puzzle["frame"], puzzle["clientSize"], 0, name + ", opened again")
    origin = window["origin"]
    chain = page.plan["tabOrder"][:-1]
    # A window opened again has the focus where it was left; the pupil clicks into the story.
    browser.click(*at(origin, puzzle["memo"]))
    focus = 0
    image = browser.screenshot()
    dark_before = sum(page.inked(image, origin, b, (0, 0, 0)) for b in puzzle["pourButtons"])
    for step, press in enumerate(puzzle["presses"], 1):
        wanted = chain.index(f"Button{press['button']}")
        while focus != wanted:
            forward = (wanted - focus) % len(chain) <= len(chain) // 2
            browser.key("Tab", *([] if forward else ["Shift"]))
            focus = (focus + (1 if forward else -1)) % len(chain)
        browser.key(" ")
        seen, expected = page.bars_become(origin, puzzle, press["litres"])
        check(all(abs(a - b) <= 1 for a, b in zip(seen, expected)),
              f"{name}: press {step} (Button{press['button']} by Space): bars {expected} px (are {seen})")
    finish(page, window, origin, puzzle, name, dark_before)
    # The solve gave "Заново" the focus; the step table is the one before it.
    browser.key("Tab", "Shift")
    browser.key("a", "Control")
    browser.key("c", "Control")
    time.sleep(0.3)
    try:
        copied = browser.evaluate(CLIPBOARD) or {}
    except RuntimeError as error:
        copied = {"error": str(error)}
    text = copied.get("text/plain", "")
    rows = text.split("\n")
    columns = ([puzzle["firstColumn"]] if "firstColumn" in puzzle else []) + \
        [p["column"] for p in puzzle["presses"]]
    cells = [c.split("\t") for c in columns]
    expected_rows = [[header] + [column[r] for column in cells]
                     for r, header in enumerate(puzzle["rowHeaders"])]
    got_rows = [row.split("\t")[:len(columns) + 1] for row in rows[1:1 + len(expected_rows)]]
    check(rows[0].startswith("\t1\t2") and got_rows == expected_rows,
          f"{name}: Ctrl+C put the plan into the clipboard as text "
          f"(expected {expected_rows}, got {text!r} {copied.get('error', '')})")
    check("<table" in copied.get("text/html", ""), f"{name}: Ctrl+C put it in as HTML too")
    check(close(page, window, browser.click), f"{name}: closed")


# A tablet held upright, in CSS pixels: narrower than the windows' designed area.
SMALL_SCREEN = (768, 1024)


def inside(rect, width, height):
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= width + 0.5 and y + h <= height + 0.5


def whole_on_a_small_screen(page, address, width, height):
    """On a tablet narrower than the program, the browser shows the page smaller, so that every
    window lies whole within it, each at its designed place, and the pupil's taps still land."""
    browser = page.browser
    plan = page.plan
    browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=1, mobile=True)
    browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    browser.open(address + "index.html")
    browser.wait_for("window.emkFirstFrame || window.emkFailed", timeout=120)
    # What the device shows of one CSS pixel of the page.
    scale = width / browser.evaluate("innerWidth")
    where = f"on a {width}x{height} tablet"
    check(scale < 1, f"{where}: the page shown smaller (scale {scale:.3f})")
    menu_plan = plan["menu"]

    # How far right and down the windows reach, each at its designed place, in page pixels.
    reach = [0, 0]

    def placed(window, design, name):
        x, y, w, h = window["frame"]
        reach[:] = max(reach[0], x + w), max(reach[1], y + h)
        shown = browser.evaluate("[innerWidth, innerHeight]")
        check(inside(window["frame"], *shown),
              f"{where}: {name} whole on the screen (frame {[round(v) for v in window['frame']]} "
              f"of {shown[0]:.0f}x{shown[1]:.0f})")
        fx, fy = window["frame"][:2]
        check(round(fx) == design["frame"][0] and round(fy) == design["frame"][1],
              f"{where}: {name} at its designed place {design['frame']} (is {fx:.0f}, {fy:.0f})")

    menu = page.shown(menu_plan["caption"])
    placed(menu, menu_plan, "the main menu")
    menu_bar = menu["client"][3] - menu_plan["clientSize"][1]
    origin = (menu["client"][0], menu["client"][1] + menu_bar)
    for puzzle in plan["puzzles"]:
        # DevTools takes a touch's place in the page's own pixels, as the page reads it.
        browser.tap(*at(origin, menu_row(menu_plan, puzzle)["rect"]))
        window = page.shown(puzzle["caption"])
        placed(window, puzzle, puzzle["form"])
        browser.tap(*centre(window["close"]))
        check(page.hidden(window["title"]), f"{where}: {puzzle['form']} closed by a tap")

    # Turned round with a puzzle open, the tablet has room for the windows' area: the page is
    # shown at the device's own scale; turned back, smaller again. The windows stay whole, each
    # at its designed place.
    puzzle = plan["puzzles"][0]
    browser.tap(*at(origin, menu_row(menu_plan, puzzle)["rect"]))
    page.shown(puzzle["caption"])
    for turned, (turned_width, turned_height) in (("landscape", (height, width)),
                                                  ("portrait", (width, height))):
        browser.send("Emulation.setDeviceMetricsOverride", width=turned_width, height=turned_height,
                     deviceScaleFactor=1, mobile=True,
                     screenOrientation={"type": turned + "Primary",
                                        "angle": 90 if turned == "landscape" else 0})
        room = turned_width >= reach[0] and turned_height >= reach[1]
        try:
            browser.wait_for(f"(innerWidth === {turned_width}) === {str(room).lower()}", timeout=10)
            settled = True
        except TimeoutError:
            settled = False
        scale = turned_width / browser.evaluate("innerWidth")
        where = f"turned {turned} ({turned_width}x{turned_height})"
        check(settled,
              f"{where}: the page shown {'at the device scale' if room else 'smaller'} (scale {scale:.3f})")
        placed(page.shown(menu_plan["caption"]), menu_plan, "the main menu")
        window = page.shown(puzzle["caption"])
        placed(window, puzzle, puzzle["form"])
    browser.tap(*centre(window["close"]))
    check(page.hidden(window["title"]), f"{where}: {puzzle['form']} closed by a tap")
    browser.send("Emulation.setTouchEmulationEnabled", enabled=False)
    browser.send("Emulation.setDeviceMetricsOverride", width=1280, height=800,
                 deviceScaleFactor=1, mobile=False)


def check_title_icon(browser, title):
    """The window's title bar shows the program's own icon (not Qt's logo, nor a blank): Qt
    draws it at the bar's size from the program's smallest drawing at least as large."""
    source = browser.evaluate(f"{TITLE_ICON}({json.dumps(title)})")
    if not check(source.startswith("data:image/png;base64,"),
                 f"{title}: its title shows a PNG ({source[:30]!r})"):
        return
    shown = Image.open(io.BytesIO(base64.b64decode(source.split(",", 1)[1]))).convert("RGBA")
    sizes = sorted(int(re.search(r"(\d+)", name).group(1)) for name in os.listdir(ICON_FOLDER))
    drawn = next((size for size in sizes if size >= shown.width), sizes[-1])
    own = Image.open(os.path.join(ICON_FOLDER, f"emkostnik-{drawn}.png")).convert("RGBA")
    own = own.resize(shown.size, Image.BILINEAR)
    # Scaled by Qt and here, the two differ by rounding alone (14 at most, seen).
    worst = max(max(abs(a - b) for a, b in zip(p, q)) for p, q in zip(shown.getdata(), own.getdata()))
    check(worst <= 24, f"{title}: its title icon is the program's {drawn}-pixel icon at "
          f"{shown.width}x{shown.height} (colours off by {worst} at most)")


def failed_starts(browser, page_dir, address):
    """The page says in Russian why the program cannot start: opened from a file, or its
    download failing."""
    browser.open("file://" + os.path.abspath(os.path.join(page_dir, "index.html")))
    said = browser.wait_for("window.emkFailed", timeout=30)
    check(said == "Страницу нужно открыть с веб-сервера.", f"opened from a file: {said!r}")
    with tempfile.TemporaryDirectory() as broken:
        for name in os.listdir(page_dir):
            if name != "emkostnik.wasm":
                os.symlink(os.path.abspath(os.path.join(page_dir, name)), os.path.join(broken, name))
        server, broken_address = serve(broken)
        try:
            browser.open(broken_address + "index.html")
            said = browser.wait_for("window.emkFailed", timeout=30)
            detail = browser.evaluate("document.getElementById('detail').textContent")
            check(said == "Не удалось загрузить программу." and "404" in detail and
                  not re.search("[A-Za-z]", detail) and
                  browser.evaluate("!document.getElementById('again').hidden"),
                  f"a failed download: {said!r} {detail!r}, and a button to try again")
        finally:
            server.shutdown()


def main():
    page_dir, plan_file = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    with open(plan_file) as file:
        plan = json.load(file)
    server, address = serve(page_dir)
    browser = Chromium()
    try:
        browser.send("Browser.grantPermissions", origin=address.rstrip("/"),
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        browser.send("Emulation.setFocusEmulationEnabled", enabled=True)
        browser.navigate(address + "index.html")
        started = time.monotonic()
        browser.wait_for("window.emkFirstFrame || window.emkFailed", timeout=120)
        check(not browser.evaluate("window.emkFailed"), "the page started the program")
        print(f"     main menu drawn {browser.evaluate('window.emkFirstFrame') / 1000:.2f} s "
              f"after navigation ({time.monotonic() - started:.2f} s here)")
        page = Page(browser, plan)
        menu_plan = plan["menu"]
        menu = page.shown(menu_plan["caption"])
        menu_bar = menu["client"][3] - menu_plan["clientSize"][1]
        menu["origin"] = page.origin(menu, menu_plan["clientSize"][1])
        check_placed(menu, menu_plan["frame"], menu_plan["clientSize"], menu_bar, "main menu")
        check_menu_bar(page, menu, menu_plan)
        page.shoot(menu, "form1_main_menu", shots)
        title_face = browser.evaluate("""getComputedStyle(document.querySelector(
            '#qt-shadow-container').shadowRoot.querySelector('.window-name')).fontFamily""")
        check("Arial" in (title_face or ""), f"window titles in the program's face ({title_face})")
        check(browser.evaluate("!document.body.innerHTML.includes('qtlogo')"), "no Qt logo")
        check_title_icon(browser, menu_plan["caption"])

        for index, puzzle in enumerate(plan["puzzles"]):
            play_by_mouse(page, menu, index, puzzle, shots)
        page.shoot(page.shown(menu_plan["caption"]), "form1_main_menu_marked", shots)
        play_by_keyboard(page, menu, plan["puzzles"][0])
        play_by_mouse(page, menu, 4, plan["puzzles"][4], None, act=browser.tap, how="touch")

        # About, from the menu bar's one item.
        browser.click(menu["client"][0] + 40, menu["client"][1] + menu_bar / 2)
        about = page.shown(plan["about"]["caption"])
        check_placed(about, plan["about"]["frame"], plan["about"]["clientSize"], 0, "About")
        page.shoot(about, "form10_about", shots)
        check(close(page, about, browser.click), "About: closed")

        # The end of the program, and a new start.
        menu = page.shown(menu_plan["caption"])
        browser.click(*centre(menu["close"]))
        ended = browser.wait_for("window.emkEnded === true", timeout=10)
        notice = browser.evaluate("document.getElementById('status').textContent")
        check(ended and notice == "Программа завершена.", f"closing the main menu ends the program ({notice})")
        browser.evaluate("document.getElementById('again').click()")
        # The page loads afresh: a new document has not ended.
        browser.wait_for("window.emkEnded === undefined", timeout=30)
        browser.wait_for("window.emkFirstFrame", timeout=60)
        check(page.shown(menu_plan["caption"]) is not None, "\"Начать снова\" starts it again")

        whole_on_a_small_screen(page, address, *SMALL_SCREEN)
        failed_starts(browser, page_dir, address)
    finally:
        browser.close()
        server.shutdown()
    if failures:
        print(f"browser test: {len(failures)} checks failed", file=sys.stderr)
        return 1
    print("browser test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
