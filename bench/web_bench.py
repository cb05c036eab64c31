#!/usr/bin/python3
"""The page's figures in headless Chromium on localhost: the site's size as served, the time
from navigation to the window's first paint, and the time a roll and a claim take to be
handled and mirrored onto the page. Nothing here fails on time.
usage: web_bench.py SITE_DIR [loads, default 20] [events, default 1000]"""
import http.server, os, statistics, sys, threading
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SITE = sys.argv[1]
LOADS = int(sys.argv[2]) if len(sys.argv) > 2 else 20
EVENTS = int(sys.argv[3]) if len(sys.argv) > 3 else 1000


class Site(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=SITE, **kwargs)

    def end_headers(self):  # cross-origin isolated, so that the page's clock reads microseconds
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, *args):
        pass


served = []
with open(os.path.join(SITE, "sw.js"), encoding="utf-8") as worker:
    listed = worker.read().split("const FILES = [")[1].split("]")[0]
for name in [n.strip(' "') for n in listed.split(",")] + ["sw.js"]:
    if name != "./":  # the page itself, also kept as index.html
        served.append(os.path.getsize(os.path.join(SITE, name)))
everything = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(SITE) for f in fs)
print(f"site: {sum(served) / 1000:.1f} kB as served ({len(served)} files), "
      f"{everything / 1000:.1f} kB with the font licences")

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Site)
threading.Thread(target=server.serve_forever, daemon=True).start()
options = webdriver.ChromeOptions()
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=800,600"):
    options.add_argument(argument)
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
url = f"http://127.0.0.1:{server.server_port}/"



def first_paint():
    driver.get(url)
    return driver.execute_async_script("""const done = arguments[0];
        const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
        const poll = () => seen() ? done(seen().startTime) : setTimeout(poll, 10);
        poll();""")


first_paint()  # the browser's own start-up is not the page's
for kept in (False, True):
    paints = []
    for load in range(LOADS):
        if not kept:  # nothing cached, no service worker: a first visit
            driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                   {"origin": url.rstrip("/"), "storageTypes": "all"})
            driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        paints.append(first_paint())
    print(f"first paint of the window after navigation, "
          f"{'after a visit' if kept else 'on a first visit'}: median "
          f"{statistics.median(paints):.0f} ms, range {min(paints):.0f}-{max(paints):.0f} ms "
          f"over {LOADS} loads")

times = driver.execute_script("""const n = arguments[0];
    const byId = (id) => document.getElementById(id);
    const rolls = [], claims = [];
    while (rolls.length < n) {
        if (!byId('restart').hidden) byId('restart').click();
        let t = performance.now();
        byId('press').click();
        rolls.push(performance.now() - t);
        const open = [...document.querySelectorAll('.category[aria-disabled=false]')][0];
        t = performance.now();
        open.click();
        claims.push(performance.now() - t);
    }
    return [rolls, claims];""", EVENTS)
for name, samples in zip(("roll", "claim"), times):
    print(f"{name}, handled and mirrored: median {statistics.median(samples) * 1000:.0f} us, "
          f"90th percentile {statistics.quantiles(samples, n=10)[-1] * 1000:.0f} us "
          f"over {len(samples)} events")
driver.quit()
server.shutdown()
