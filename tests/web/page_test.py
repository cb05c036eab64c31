#!/usr/bin/python3
"""The page in headless Chromium on localhost, played by mouse (presses held as a hand holds
them), keys and taps, and stormed; its words and pixels held against the desktop window's.
usage: page_test.py SITE_DIR DESKTOP_TWIN OUT_DIR"""
import functools, http.server, io, random, subprocess, sys, threading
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
ROLES = {"Rect": "checkbox", "totu": "note", "totl": "note", "tott": "note",
         "upscores": "generic", "lwscores": "generic"}  # the rest are buttons

site = functools.partial(http.server.SimpleHTTPRequestHandler, directory=SITE)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), site)
threading.Thread(target=server.serve_forever, daemon=True).start()
URL = f"http://127.0.0.1:{server.server_port}/"
options = webdriver.ChromeOptions()
options.arguments.extend(["--headless=new", "--no-sandbox", "--window-size=800,600",
                          "--force-device-scale-factor=1"])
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


def shown(name, flag="hidden"):  # on view, or for a dialog with "open", open
    return js("const e = document.getElementById(arguments[0]); return !!e && !!e[arguments[1]]"
              " == (arguments[1] == 'open')", name, flag)


def focused():
    return driver.switch_to.active_element.get_attribute("id")


def press(name, dy=0):  # as a hand presses: down, 120 ms, up
    ActionChains(driver).move_to_element_with_offset(el(name), 0, dy).click_and_hold().pause(
        0.12).release().perform()


def key(*keys):
    ActionChains(driver).send_keys(*keys).perform()


def faces():  # the pips on view on each die
    return [len(el(f"Rect({d})").find_elements("css selector", "div:not([hidden])"))
            for d in range(1, 7)]


def held():
    return [d for d in range(1, 7) if el(f"Rect({d})").get_attribute("aria-checked") == "true"]


def news():
    return js("return document.querySelector('.notice').textContent")


def blue_with(name, caption=None):  # a closed category: blue, and its score
    return el(name).value_of_css_property("color") == "rgba(0, 0, 255, 1)" and (
        caption is None or el(name).get_property("textContent") == caption)


def picture():  # the window's pixels, and where its HOLD pictures and pips are on view
    shot = Image.open(io.BytesIO(el("window").screenshot_as_png)).convert("RGB")
    shot.holds = js("""const w = document.getElementById('window').getBoundingClientRect();
        const at = (e) => { const r = e.getBoundingClientRect();
                            return [r.left - w.left, r.top - w.top, r.width, r.height]; };
        return [...document.querySelectorAll('.die[aria-checked=true]')].map((die) =>
            [at(die.querySelector('img')), [...die.querySelectorAll('div:not([hidden])')].map(at)]);""")
    return shot


def words():  # name, description and state of every control, from Chromium's AX tree
    root = cdp("DOM.getDocument", {})["root"]["nodeId"]
    found = {}
    for name in TWIN_NAMES:
        node = cdp("DOM.querySelector", {"nodeId": root, "selector": f'[id="{name}"]'})["nodeId"]
        ax = cdp("Accessibility.getPartialAXTree", {"nodeId": node})["nodes"][0]
        props = {p["name"]: p["value"].get("value") for p in ax.get("properties", [])}
        state = ("hidden" if ax.get("ignored") else "checked" if props.get("checked") == "true"
                 else "disabled" if props.get("disabled") else "")
        found[name] = ("", "", state) if state == "hidden" else (
            ax.get("name", {}).get("value", ""), ax.get("description", {}).get("value", ""), state)
        check(state == "hidden" or ax["role"]["value"] == ROLES.get(name.split("(")[0], "button"),
              f"{name} is a {ax['role']['value']}")
    return found


def twin(steps):  # the desktop window after the same steps: its words, pictures and ratings
    return subprocess.run([TWIN, *steps], capture_output=True, text=True, check=True).stdout


def same_words(page, label):  # a hidden control is heard not at all
    rows = [line.rstrip("\n").split("\t") for line in open(f"{OUT}/desk-{label}.tsv")]
    desktop = {r[0]: ("", "", "hidden") if r[3] == "hidden" else tuple(r[1:]) for r in rows}
    wrong = [(n, page.get(n), desktop[n]) for n in desktop if page.get(n) != desktop[n]]
    check(not wrong, f"{label}: the page's words differ from the desktop's: {wrong[:3]}")


def same_look(page, desktop, label):
    check(page.size == desktop.size, f"{label}: the page's window is {page.size}")
    both = list(zip(page.getdata(), desktop.getdata()))
    # Away from text ink and curve edges (a pixel of either image that is not a box colour,
    # and its neighbours), a box pixel must be the desktop's.
    ink = Image.new("L", page.size)
    ink.putdata([255 * (a not in BOXES or b not in BOXES) for a, b in both])
    boxes = sum(a != b and not k for (a, b), k in
                zip(both, ink.filter(ImageFilter.MaxFilter(3)).getdata()))
    # A HOLD picture, pixel for pixel (ink or paper), clear of the pips over it.
    p, d = page.load(), desktop.load()
    hold = [(x, y) for (hx, hy, hw, hh), pips in page.holds
            for x in range(int(hx), int(hx + hw)) for y in range(int(hy), int(hy + hh))
            if not any(px <= x < px + pw and py <= y < py + ph for px, py, pw, ph in pips)
            and (max(p[x, y]) < 128) != (max(d[x, y]) < 128)]
    print(f"look, {label}: {sum(a != b for a, b in both)} of {len(both)} pixels differ (text "
          f"ink and curve edges); {boxes} box pixels, HOLD pixels {hold}")
    check(boxes == 0 and not hold, f"{label}: boxes or HOLD pictures differ from the desktop's")


twin([f"words={OUT}/desk-start.tsv", f"shot={OUT}/desk-start.png"])
TWIN_NAMES = [line.split("\t")[0] for line in open(f"{OUT}/desk-start.tsv")]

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
same_words(start_words, "start")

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
        check(held() == [1, 4], f"dice {held()} are held, not 1 and 4")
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
    check(blue_with(category), f"{category} is not blue after its claim")
FOCUS_FRAME = "return document.activeElement.matches('#window.keys :focus')"
check(not js(FOCUS_FRAME), "a game by mouse shows the focus frame")
# Behind the rating, the last claim reads blue with its score.
wait(lambda: shown("message", "open"), "no rating after 16 claims")
check(blue_with("chance", f"Chance: {sum(rolled):3d}"), "behind the rating, Chance is not final")
rating = twin(steps + [f"words={OUT}/desk-end.tsv", f"shot={OUT}/desk-end.png"])
check(el("message").text == f"Quorbel\n{rating}OK", f"the rating reads {el('message').text}")
same_words(held_words, "held")
key(Keys.ENTER)
wait(lambda: focused() == "restart", "the focus is not on Restart after the rating")
same_words(words(), "end")
shots["end"] = picture()
for label, page in shots.items():
    page.save(f"{OUT}/page-{label}.png")
    same_look(page, Image.open(f"{OUT}/desk-{label}.png").convert("RGB"), label)

# Restart gives what start-up gave.
press("restart")
wait(lambda: focused() == "press", "Restart does not start on Roll")
check(words() == start_words, "Restart's words are not start-up's")
same_look(picture(), start, "after Restart, against start-up")

# A whole game by keys, heard through the live region, the focus frame on view; Tab walks
# Roll, the dice, then the categories that can be claimed.
key(Keys.F1)
wait(lambda: shown("keys", "open"), "F1 shows no key list")
key(Keys.ESCAPE)
for category in CATEGORIES:
    key("r")
    check(news().startswith("Rolled "), f"a roll said {news()}")
    key("1")
    check(news() == "Die 1 held", f"die 1's key said {news()}")
    for expected in [f"Rect({d})" for d in range(1, 7)] + [category] if category == "numbers(1)" else []:
        key(Keys.TAB)
        check(focused() == expected, f"Tab goes to {focused()}, not {expected}")
    for _ in range(4):
        if focused() != category:
            key(LETTERS[category].lower())
    check(focused() == category and js(FOCUS_FRAME), f"{category} has no focus frame")
    key(Keys.SPACE)
    check(blue_with(category) and "Upper total" in news(), f"a claim said {news()}")
wait(lambda: shown("message", "open"), "no rating by keys")
check(blue_with("chance"), "behind the rating, Chance is not closed")
key(Keys.ESCAPE)
wait(lambda: focused() == "restart", "the keys' game does not end on Restart")

# Exit ends the game; the page offers a new one.
press("exitgame")
wait(lambda: shown("ended") and not shown("window"), "Exit does not end the game")
el("new-game").click()
wait(lambda: shown("press"), "no new game after Exit")

# Taps: Roll rolls and a die is held.
for name in ("press", "Rect(2)"):  # near the top of each
    at = [{"x": el(name).rect["x"] + 30, "y": el(name).rect["y"] + 8}]
    for kind, points in (("touchStart", at), ("touchEnd", [])):
        cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
wait(lambda: all(faces()) and held() == [2], "a tap does not roll or hold")

# A storm of clicks and keys, dialogs up or not: the game's rules hold throughout.
rng = random.Random(7)
storm_keys = [*"r14kcawdo", Keys.SPACE, Keys.ENTER, Keys.TAB, Keys.ESCAPE, Keys.LEFT, Keys.DOWN, Keys.F1]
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
        check(all(0 <= f <= 6 for f in faces()) and (shown("press") != shown("restart")
              or shown("ended")), f"the storm left dice {faces()}, or Roll beside Restart")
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
