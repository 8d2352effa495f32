#!/usr/bin/env python3
"""Drives Debian's Chromium through its DevTools protocol over a pipe (no port of its own).

Usage: cdp_steps.py CHROMIUM STEPS.json -- FLAG...
STEPS.json holds a list of steps, each one object:
  {"do": "open", "url": U}                      load U, wait for its load event
  {"do": "click", "sel": S}                     a mouse click at the middle of S's box
  {"do": "clickAndLoad", "sel": S}              the same, then wait for the next page's load
  {"do": "type", "sel": S, "text": T}           click S and type T into it
  {"do": "shot", "file": F}                     the whole page as a PNG picture
  {"do": "html", "file": F}                     the page's DOM as text
  {"do": "eval", "js": E, "file": F}            the value of the expression E as JSON
  {"do": "noErrors"}                            fails when the page has had a console error or
                                                an uncaught exception so far
Exits 0 when every step was done; otherwise 1 with the step's problem on standard error.
"""
import base64
import json
import os
import subprocess
import sys


class Browser:
    def __init__(self, chromium, flags):
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()

        def descriptors():
            # Chromium reads its commands from descriptor 3 and writes to 4; the pipes' own
            # numbers may be 3 or 4, so they go through numbers above both first.
            reading, writing = os.dup(to_chrome_r) + 100, os.dup(from_chrome_w) + 100
            os.dup2(to_chrome_r, reading)
            os.dup2(from_chrome_w, writing)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
            os.set_inheritable(3, True)
            os.set_inheritable(4, True)

        self.process = subprocess.Popen(
            [chromium, *flags, "--remote-debugging-pipe", "about:blank"],
            preexec_fn=descriptors, close_fds=False,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.errors = []
        self.session = None

    def message(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_chrome, 65536)
            if not chunk:
                raise RuntimeError("Chromium closed its pipe")
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\0", 1)
        reply = json.loads(text)
        self.note_error(reply)
        return reply

    def note_error(self, reply):
        method, params = reply.get("method"), reply.get("params", {})
        if method == "Runtime.exceptionThrown":
            self.errors.append(params["exceptionDetails"].get("text", "exception"))
        elif method == "Runtime.consoleAPICalled" and params.get("type") == "error":
            self.errors.append(json.dumps(params.get("args", [])))
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            self.errors.append(params["entry"].get("text", "error"))

    def call(self, method, params=None, session=True):
        self.next_id += 1
        request = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            request["sessionId"] = self.session
        os.write(self.to_chrome, json.dumps(request).encode() + b"\0")
        while True:
            reply = self.message()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply["result"]
            if "method" in reply:
                self.events.append(reply["method"])

    def wait_for(self, event):
        while event not in self.events:
            reply = self.message()
            if "method" in reply:
                self.events.append(reply["method"])
        self.events.clear()

    def attach(self):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)
        attached = self.call("Target.attachToTarget",
                             {"targetId": target["targetId"], "flatten": True}, session=False)
        self.session = attached["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Log.enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": 1400, "height": 1000, "deviceScaleFactor": 1, "mobile": False})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def centre_of(self, selector):
        box = self.evaluate(
            "(() => { const e = document.querySelector(%s); if (!e) return null;"
            " e.scrollIntoView({block: 'center'}); const r = e.getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % json.dumps(selector))
        if box is None:
            raise RuntimeError(f"no element {selector}")
        return box

    def click(self, selector):
        x, y = self.centre_of(selector)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def shot(self, path):
        height = self.evaluate("document.documentElement.scrollHeight")
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": 1400, "height": min(int(height), 8000), "deviceScaleFactor": 1,
                   "mobile": False})
        picture = self.call("Page.captureScreenshot", {"format": "png"})
        with open(path, "wb") as out:
            out.write(base64.b64decode(picture["data"]))
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": 1400, "height": 1000, "deviceScaleFactor": 1, "mobile": False})

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except RuntimeError:
            pass
        self.process.wait(timeout=30)


def run(browser, step):
    action = step["do"]
    if action == "open":
        browser.call("Page.navigate", {"url": step["url"]})
        browser.wait_for("Page.loadEventFired")
    elif action in ("click", "clickAndLoad"):
        browser.click(step["sel"])
        if action == "clickAndLoad":
            browser.wait_for("Page.loadEventFired")
    elif action == "type":
        browser.click(step["sel"])
        browser.call("Input.insertText", {"text": step["text"]})
    elif action == "shot":
        browser.shot(step["file"])
    elif action == "eval":
        with open(step["file"], "w", encoding="utf-8") as out:
            json.dump(browser.evaluate(step["js"]), out)
    elif action == "noErrors":
        if browser.errors:
            raise RuntimeError(f"console errors: {browser.errors}")
    elif action == "html":
        with open(step["file"], "w", encoding="utf-8") as out:
            out.write(browser.evaluate("document.documentElement.outerHTML"))
    else:
        raise RuntimeError(f"unknown step {action}")


def main():
    chromium, steps_file, separator, *flags = sys.argv[1:]
    assert separator == "--"
    with open(steps_file, encoding="utf-8") as f:
        steps = json.load(f)
    browser = Browser(chromium, flags)
    try:
        browser.attach()
        for number, step in enumerate(steps, 1):
            try:
                run(browser, step)
            except RuntimeError as e:
                page = browser.evaluate("document.body ? document.body.innerText : ''")
                print(f"step {number} {json.dumps(step)}: {e}\npage: {page[:500]}",
                      file=sys.stderr)
                return 1
        return 0
    finally:
        browser.close()


if __name__ == "__main__":
    sys.exit(main())
