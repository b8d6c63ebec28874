#!/usr/bin/python3
"""Opens the browser page in Debian's firefox-esr, headless, driven over its Marionette protocol,
waits for the main menu and writes a screenshot of the page.

usage: tools/web/firefox_shot.py PAGE_DIR PNG
Fails unless the program drew its main menu, as the page reports and the screenshot shows.
"""
import base64
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve import serve  # noqa: E402

# A point of the main menu right of its buttons, where no mark is yet, by the design's frame
# position (321, 138); its background there.
MENU_MIDDLE = (321 + 290, 138 + 200)
BACKGROUND = (255, 255, 225)


class Marionette:
    def __init__(self, port):
        for _ in range(300):
            try:
                self.socket = socket.create_connection(("127.0.0.1", port))
                break
            except OSError:
                time.sleep(0.1)
        else:
            raise RuntimeError("firefox did not open its Marionette port")
        self.buffer = b""
        self.ids = 0
        self.receive()  # its greeting

    def receive(self):
        while b":" not in self.buffer:
            self.buffer += self.socket.recv(65536)
        length, _, rest = self.buffer.partition(b":")
        while len(rest) < int(length):
            rest += self.socket.recv(65536)
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def call(self, command, **params):
        self.ids += 1
        message = json.dumps([0, self.ids, command, params]).encode()
        self.socket.sendall(str(len(message)).encode() + b":" + message)
        while True:
            answer = self.receive()
            if answer[0] == 1 and answer[1] == self.ids:
                if answer[2]:
                    raise RuntimeError(f"{command}: {answer[2]}")
                return answer[3]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    page_dir, png = sys.argv[1], sys.argv[2]
    server, address = serve(page_dir)
    profile = tempfile.mkdtemp(prefix="emk-firefox-")
    port = free_port()
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        prefs.write(f'user_pref("marionette.port", {port});\n')
    firefox = subprocess.Popen(
        ["firefox-esr", "--headless", "--marionette", "--no-remote", "--profile", profile,
         "--width", "1280", "--height", "800", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        driver = Marionette(port)
        driver.call("WebDriver:NewSession", capabilities={})
        driver.call("WebDriver:Navigate", url=address + "index.html")
        deadline = time.monotonic() + 120
        frame = None
        while time.monotonic() < deadline and not frame:
            frame = driver.call("WebDriver:ExecuteScript", args=[],
                                script="return window.emkFirstFrame || window.emkFailed || null;")["value"]
            time.sleep(0.1)
        time.sleep(0.5)
        data = driver.call("WebDriver:TakeScreenshot", full=False)["value"]
        with open(png, "wb") as file:
            file.write(base64.b64decode(data))
        pixel = Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB").getpixel(MENU_MIDDLE)
        ok = isinstance(frame, (int, float)) and all(abs(a - b) <= 8 for a, b in zip(pixel, BACKGROUND))
        print(f"firefox: main menu drawn {frame / 1000:.2f} s after navigation"
              if isinstance(frame, (int, float)) else f"firefox: no main menu ({frame})")
        print(f"firefox: screenshot {png}, the main menu's middle {pixel}: {'ok' if ok else 'FAIL'}")
        driver.call("WebDriver:DeleteSession")
        return 0 if ok else 1
    finally:
        firefox.terminate()
        firefox.wait(timeout=30)
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
