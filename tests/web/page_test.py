#!/usr/bin/python3
"""The page in headless Chromium, served on localhost, used as a player uses it: a game by
mouse with presses held as a hand holds them, a game by keys, taps, a storm, the rating,
Restart and Exit, offline after one visit, installable. Every control's role, words and state
are held against the desktop window's in the same state, and so are its pixels.
usage: page_test.py SITE_DIR DESKTOP_TWIN OUT_DIR"""
import http.server, io, random, subprocess, sys, threading
from PIL import Image, ImageFilter
from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE, TWIN, OUT = sys.argv[1:4]
CATEGORIES = [f"numbers({i})" for i in range(1, 7)] + [
    "thpair", "thrkind", "ttkind", "frkind", "fvkind", "sstr", "lstr", "gstr", "sxkind", "chance"]
LETTERS = dict(zip(CATEGORIES, "ATTFFSPKKKKSLGQC"))
# The design's own colours, which fill the boxes: a box pixel must match the desktop's exactly.
BOXES = {(255, 255, 0), (0, 255, 0), (255, 0, 0), (0, 192, 0), (192, 0, 0), (128, 255, 128),
         (255, 128, 128), (128, 255, 255), (255, 255, 255)}


class Site(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=SITE, **kwargs)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Site)
threading.Thread(target=server.serve_forever, daemon=True).start()
URL = f"http://127.0.0.1:{server.server_port}/"
options = webdriver.ChromeOptions()
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=800,600",
                 "--force-device-scale-factor=1"):
    options.add_argument(argument)
options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
cdp = driver.execute_cdp_cmd
js = driver.execute_script


def check(ok, what):
    if not ok:
        driver.save_screenshot(f"{OUT}/page-failure.png")
        sys.exit(f"FAIL: {what} (screenshot: {OUT}/page-failure.png)")


def wait(condition, what, seconds=10):
    try:
        WebDriverWait(driver, seconds, 0.02).until(lambda _: condition())
    except TimeoutException:
        check(False, what)


def el(name):
    return driver.find_element("css selector", f'[id="{name}"]')


def shown(name):
    return js("const e = document.getElementById(arguments[0]); return !!e && !e.hidden", name)


def focused():
    return driver.switch_to.active_element.get_attribute("id")


def press(name, dy=0):  # as a hand presses: down, 120 ms, up
    ActionChains(driver).move_to_element_with_offset(el(name), 0, dy).click_and_hold().pause(
        0.12).release().perform()


def key(*keys, modifier=None):
    chain = ActionChains(driver)
    if modifier:
        chain.key_down(modifier)
    chain.send_keys(*keys)
    if modifier:
        chain.key_up(modifier)
    chain.perform()


def faces():  # the pips on view on each die
    return [len(el(f"Rect({d})").find_elements("css selector", "div:not([hidden])"))
            for d in range(1, 7)]


def news():
    return js("return document.querySelector('.notice').textContent")


def caption(name):
    return el(name).get_property("textContent")


def blue(name):
    return el(name).value_of_css_property("color") == "rgba(0, 0, 255, 1)"


def picture():  # the window's pixels, and where its HOLD pictures and pips are on view
    shot = Image.open(io.BytesIO(el("window").screenshot_as_png)).convert("RGB")
    shot.holds = js("""const w = document.getElementById('window').getBoundingClientRect();
        const at = (e) => { const r = e.getBoundingClientRect();
                            return [r.left - w.left, r.top - w.top, r.width, r.height]; };
        return [...document.querySelectorAll('.die[aria-checked=true]')].map((die) =>
            [at(die.querySelector('img')), [...die.querySelectorAll('div:not([hidden])')].map(at)]);""")
    return shot


def words():  # role, name, description and state of every control on view, from the AX tree
    root = cdp("DOM.getDocument", {})["root"]["nodeId"]
    found = {}
    for name in TWIN_NAMES:
        node = cdp("DOM.querySelector", {"nodeId": root, "selector": f'[id="{name}"]'})["nodeId"]
        ax = cdp("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})
        ax = ax["nodes"][0]
        props = {p["name"]: p["value"].get("value") for p in ax.get("properties", [])}
        state = ("hidden" if ax.get("ignored") else "checked" if props.get("checked") == "true"
                 else "disabled" if props.get("disabled") else "")
        found[name] = ("", "", state) if state == "hidden" else (
            ax.get("name", {}).get("value", ""), ax.get("description", {}).get("value", ""), state)
        roles = {"Rect": "checkbox", "totu": "note", "totl": "note", "tott": "note",
                 "upscores": "generic", "lwscores": "generic"}
        if state != "hidden":
            check(ax["role"]["value"] == roles.get(name.split("(")[0], "button"),
                  f"{name} is a {ax['role']['value']}")
    return found


def twin(steps):  # the desktop window after the same steps: its words, pictures and ratings
    run = subprocess.run([TWIN, *steps], capture_output=True, text=True, check=True)
    return run.stdout.splitlines()


def same_words(page, path, label):
    desktop = desktop_words(path)
    wrong = [(n, page.get(n), desktop[n]) for n in desktop if page.get(n) != desktop[n]]
    check(not wrong, f"{label}: the page's words differ from the desktop's: {wrong[:3]}")


def desktop_words(path):  # a hidden control is heard not at all
    rows = [line.rstrip("\n").split("\t") for line in open(path, encoding="utf-8")]
    return {r[0]: ("", "", "hidden") if r[3] == "hidden" else tuple(r[1:]) for r in rows}


def same_look(page, desktop, label):
    check(page.size == desktop.size, f"{label}: the page's window is {page.size}")
    p, d = page.load(), desktop.load()
    # Away from text ink and curve edges (any pixel of neither image that is not a box colour,
    # and its neighbours), a box pixel must be the desktop's.
    ink = Image.new("L", page.size)
    ink.putdata([255 * (a not in BOXES or b not in BOXES)
                 for a, b in zip(page.getdata(), desktop.getdata())])
    ink = ink.filter(ImageFilter.MaxFilter(3)).load()
    differ = boxes = 0
    hold = []
    for x in range(page.width):
        for y in range(page.height):
            if p[x, y] != d[x, y]:
                differ += 1
                boxes += not ink[x, y]
    for (hx, hy, hw, hh), pips in page.holds:  # pixel for pixel, clear of the pips over them
        for x in range(int(hx), int(hx + hw)):
            for y in range(int(hy), int(hy + hh)):
                under = any(px <= x < px + pw and py <= y < py + ph for px, py, pw, ph in pips)
                if not under and (max(p[x, y]) < 128) != (max(d[x, y]) < 128):  # ink or paper
                    hold.append((x, y, p[x, y], d[x, y]))
    print(f"look, {label}: {differ} of {page.width * page.height} pixels differ (text ink and "
          f"curve edges); {boxes} box pixels, HOLD pixels {hold}")
    check(boxes == 0 and not hold, f"{label}: boxes or HOLD pictures differ from the desktop's")


twin([f"words={OUT}/desk-start.tsv", f"shot={OUT}/desk-start.png"])
TWIN_NAMES = sorted(desktop_words(f"{OUT}/desk-start.tsv"))

# A module that cannot load says so in the page.
cdp("Network.enable", {})
cdp("Network.setBlockedURLs", {"urls": ["*quorbel.wasm"]})
driver.get(URL)
wait(lambda: shown("failure") and not shown("window"), "a missing module shows no message")
cdp("Network.setBlockedURLs", {"urls": []})
driver.get_log("browser")  # that failure's own words
driver.get(URL)
wait(lambda: shown("press") and focused() == "press", "the game does not start on Roll")
check(driver.title == "Quorbel!", f"the page is titled {driver.title}")
start, start_words = picture(), words()
same_words(start_words, f"{OUT}/desk-start.tsv", "start-up")

# A whole game by mouse, the last claim Chance; the desktop replays it on the same dice.
steps, shots = [], {"start": start}
for turn, category in enumerate(CATEGORIES):
    press("press")
    rolled = faces()
    check(all(1 <= f <= 6 for f in rolled), f"rolled {rolled}")
    steps.append("roll=" + ",".join(map(str, rolled)))
    if turn == 0:
        for die in (1, 4):
            press(f"Rect({die})", dy=-20)
            steps.append(f"press={die}")
        check([el(f"Rect({d})").get_attribute("aria-checked") for d in range(1, 7)] ==
              ["true", "false", "false", "true", "false", "false"], "dice 1 and 4 are not held")
        press("press")
        again = faces()
        check(again[0] == rolled[0] and again[3] == rolled[3], "held dice changed")
        steps.append("roll=" + ",".join(str(again[d]) for d in (1, 2, 4, 5)))
        shots["held"] = picture()
        steps += [f"shot={OUT}/desk-held.png", f"words={OUT}/desk-held.tsv"]
        held_words = words()
    press(category)
    steps.append(f"click={category}")
    if turn == 0:
        shots["between"] = picture()
        steps.append(f"shot={OUT}/desk-between.png")
    wait(lambda: blue(category) or turn == 15, f"{category} is not blue after its claim")
check(not js("return document.activeElement.matches('#window.keys :focus')"), "a mouse game shows focus")
# Behind the rating, the last claim reads blue with its score, as do the totals.
wait(lambda: js("return document.getElementById('message').open"), "no rating after 16 claims")
check(blue("chance") and caption("chance") == f"Chance: {sum(rolled):3d}",
      f"behind the rating, Chance reads {caption('chance')}")
steps.append(f"words={OUT}/desk-end.tsv")
rating = twin(steps + [f"shot={OUT}/desk-end.png"])
check(el("message").text.endswith(rating[0] + "\nOK"), f"the rating reads {el('message').text!r}, not {rating}")
same_words(held_words, f"{OUT}/desk-held.tsv", "mid-turn")
key(Keys.ENTER)
wait(lambda: focused() == "restart", "the focus is not on Restart after the rating")
same_words(words(), f"{OUT}/desk-end.tsv", "the end")
shots["end"] = picture()
for label, page in shots.items():
    page.save(f"{OUT}/page-{label}.png")
    same_look(page, Image.open(f"{OUT}/desk-{label}.png").convert("RGB"), label)

# Restart gives what start-up gave.
press("restart")
wait(lambda: focused() == "press", "Restart does not start on Roll")
check(words() == start_words, "Restart's words are not start-up's")
again = picture()
again.save(f"{OUT}/page-restart.png")
same_look(again, start, "after Restart, against start-up")

# A whole game by keys, heard through the live region, the focus frame on view.
key(Keys.F1)
wait(lambda: js("return document.getElementById('keys').open"), "F1 shows no key list")
key(Keys.ESCAPE)
for category in CATEGORIES:
    key("r")
    check(news().startswith("Rolled "), f"a roll said {news()}")
    key("1")
    check(news() == "Die 1 held", f"die 1's key said {news()}")
    for _ in range(4):
        if focused() != category:
            key(LETTERS[category].lower())
    check(focused() == category, f"{LETTERS[category]} does not reach {category}")
    check(js("return document.activeElement.matches('#window.keys :focus')"), "no focus frame")
    key(Keys.SPACE)
    check(blue(category), f"Space does not claim {category}")
    check("Upper total" in news(), f"a claim said {news()}")
wait(lambda: js("return document.getElementById('message').open"), "no rating by keys")
key(Keys.ESCAPE)
wait(lambda: focused() == "restart", "the keys' game does not end on Restart")

# Exit ends the game; the page offers a new one.
press("exitgame")
wait(lambda: shown("ended") and not shown("window"), "Exit does not end the game")
el("new-game").click()
wait(lambda: shown("press"), "no new game after Exit")

# Taps: Roll rolls and a die is held.
for name in ("press", "Rect(2)"):
    r = el(name).rect
    point = [{"x": r["x"] + r["width"] / 2, "y": r["y"] + 8}]
    cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
wait(lambda: all(faces()) and el("Rect(2)").get_attribute("aria-checked") == "true",
     "a tap does not roll or hold")

# A storm of clicks and keys, dialogs up or not: the game's rules hold throughout.
rng = random.Random(7)
storm_keys = ["r", "1", "4", "k", "c", "a", Keys.SPACE, Keys.ENTER, Keys.TAB, Keys.ESCAPE,
              Keys.ARROW_LEFT, Keys.ARROW_DOWN, Keys.F1, "w", "d", "o"]
for event in range(400):
    if shown("ended"):
        el("new-game").click()
        wait(lambda: shown("press"), "no new game in the storm")
    if rng.random() < 0.5:
        ActionChains(driver).move_to_element_with_offset(
            el("window"), rng.randint(-190, 190), rng.randint(-185, 185)).click().perform()
    else:
        key(rng.choice(storm_keys))
    if event % 50 == 49:
        closed = sum(blue(c) for c in CATEGORIES)
        check(closed <= 16 and all(0 <= f <= 6 for f in faces()), f"the storm broke the rules")
        check(shown("press") != shown("restart") or shown("ended"), "Roll and Restart both shown")
errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
check(not errors, f"the page logged errors: {errors}")

# Installable, and after one visit playable with no network.
check(cdp("Page.getInstallabilityErrors", {})["installabilityErrors"] == [], "not installable")
wait(lambda: js("return !!navigator.serviceWorker.controller"), "no service worker in control")
server.shutdown()
server.server_close()
driver.refresh()
wait(lambda: shown("press") and not shown("failure"), "the page does not load offline")
press("press")
check(all(faces()), "the game does not roll offline")
driver.quit()
print("web page: 1 passed, 0 failed")
