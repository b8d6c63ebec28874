"""Debian's chromium, headless, driven over the DevTools protocol: a page to open, its pixels,
the pupil's mouse, keys and fingers. Used by the browser test and the bench."""
import base64
import io
import itertools
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket
from PIL import Image  # Debian's python3-pil


class Chromium:
    def __init__(self, width=1280, height=800, scale=1):
        self.profile = tempfile.mkdtemp(prefix="emk-chromium-")
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
             "--no-first-run", "--no-default-browser-check", "--disable-extensions",
             "--hide-scrollbars", f"--force-device-scale-factor={scale}",
             f"--window-size={width},{height}", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self._port()
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            page = next(t for t in json.load(answer) if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=120)
        self.ids = itertools.count(1)
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=False)

    def _port(self):
        active = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(active):
                with open(active) as file:
                    lines = file.read().split()
                if lines:
                    return int(lines[0])
            time.sleep(0.1)
        raise RuntimeError("chromium did not open its DevTools port")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            self.process.wait(timeout=30)
            shutil.rmtree(self.profile, ignore_errors=True)

    def send(self, method, **params):
        """Calls a DevTools method and returns its result; events meanwhile are passed over."""
        call = next(self.ids)
        self.socket.send(json.dumps({"id": call, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == call:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, address):
        self.send("Page.navigate", url=address)

    def open(self, address):
        """Navigates to address by way of a blank page, so that what is then read of the page
        is never the document before."""
        self.navigate("about:blank")
        self.wait_for("location.href === 'about:blank' && document.readyState === 'complete'")
        self.navigate(address)
        self.wait_for(f"location.href === {json.dumps(address)}")

    def wait_for(self, expression, timeout=60):
        """Waits until expression is truthy in the page; returns its value."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # a page between two documents
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError(f"the page never had {expression}")

    def screenshot(self):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      buttons=0 if kind == "mouseReleased" else 1, clickCount=1)

    def tap(self, x, y):
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    # The keys the pupil plays with: name, DOM code, Windows key code.
    KEYS = {"Tab": ("Tab", 9), " ": ("Space", 32), "Enter": ("Enter", 13), "a": ("KeyA", 65),
            "c": ("KeyC", 67), "Escape": ("Escape", 27)}
    MODIFIERS = {"Alt": 1, "Control": 2, "Shift": 8}

    def key(self, key, *modifiers):
        code, number = self.KEYS[key]
        flags = sum(self.MODIFIERS[m] for m in modifiers)
        text = key if len(key) == 1 and not set(modifiers) & {"Control", "Alt"} else ""
        self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", key=key,
                  code=code, windowsVirtualKeyCode=number, modifiers=flags, text=text)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=number, modifiers=flags)
